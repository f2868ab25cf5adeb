#pragma once

#include "model/sections/section_kinds.h"

/// The air that enters a line of the unit, in the two design cases.
struct AirState {
    AirLine line = AirLine::Supply; ///< The line asked for.
    double airFlow = 0;             ///< m³/h
    double winterTemperature = 0;   ///< °C
    double summerTemperature = 0;
    double winterHumidity = 0; ///< %
    double summerHumidity = 0;
};
