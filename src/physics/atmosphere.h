#pragma once

#include <cmath>

/// Pa in the standard atmosphere at that many metres above sea level.
inline double PressureAtAltitude(double metres)
{
    return 101325 * std::pow(1 - 0.0065 * metres / 288.15, 5.25588);
}
