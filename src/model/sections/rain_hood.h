#pragma once

#include <QString>

#include <optional>

struct infoSerranda;

/// The formula variables of the rain hood over an opening, by their names in capitals: ANGOLOCUFFIA (radians);
/// HCUFFIA, BCUFFIA, LCUFFIA and LCUFFIAOBLIQUO (mm); AREALATCUFFIA, one side's sheet in thousandths of a m².
std::optional<double> RainHoodVariable(const infoSerranda& opening, const QString& name);
