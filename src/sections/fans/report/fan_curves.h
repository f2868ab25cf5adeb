#pragma once

#include "output/charts/fan_chart.h"

class CVentMandata;

/// Whether the maker has a map of the chosen fan.
bool RefreshCurveData(CVentMandata& fan);

/// The maker supplies the map as a finished picture, whose scale cannot be changed.
bool HasCurvePicture(const CVentMandata& fan);

/// The map of the chosen fan with its working point; empty when the maker's library gives none.
CGXFanGraphControl BuildFanChart(CVentMandata& fan);
