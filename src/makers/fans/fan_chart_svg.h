#pragma once

#include "makers/fans/fan_map.h"

#include <QSizeF>

/// A picture of static pressure and shaft power over the flow, at the duty's speed and at the fan's highest.
QString DrawFanChartSvg(const FanMap& map, const physics::FanPoint& duty, const QString& title, QSizeF size);
