/*
 * Turns fin pitches and wall thicknesses in mm into FACO's code numbers by looking up the value
 * rounded to two decimals, so that a pitch of 2.499 is taken as 2.5 and gets code 3.
 */
#include "sections/coils/faco_coil.h"

#include "core/numbers.h"

#include <initializer_list>
#include <utility>

namespace faco_coil {
namespace {

int CodeOf(std::initializer_list<std::pair<double, int>> codes, double value, int other)
{
    for (const auto& [known, code] : codes)
        if (RoundDecimals(value, 2) == known)
            return code;
    return other;
}

} // namespace

int FinPitchCode(double pitch)
{
    // The codes are not consecutive: 5.0 mm is 6, but 6.0 mm is 8.
    return CodeOf({{1.6, 1}, {2.0, 2}, {2.5, 3}, {3.0, 4}, {4.0, 5}, {5.0, 6}, {6.0, 8}, {7.0, 9}, {8.0, 10}}, pitch,
                  -1);
}

int FinThicknessCode(double thickness)
{
    return CodeOf({{0.1, 0}, {0.13, 1}, {0.25, 2}, {0.4, 3}, {0.2, 4}, {0.11, 5}}, thickness, 6);
}

int TubeWallCode(double thickness)
{
    return CodeOf({{0.35, 0}, {0.4, 1}, {0.7, 2}, {1.0, 3}, {1.5, 4}}, thickness, 5);
}

} // namespace faco_coil
