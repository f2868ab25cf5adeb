/*
 * Derives the measures of a rain hood from the opening's height and width, with a slope fixed at
 * 65 degrees, and returns the one whose name is asked for.
 */
#include "model/sections/rain_hood.h"

#include "core/numbers.h"
#include "model/sections/damper.h"

#include <cmath>
#include <numbers>

std::optional<double> RainHoodVariable(const infoSerranda& opening, const QString& name)
{
    constexpr double kSlope = 65 * std::numbers::pi / 180;
    // mm
    constexpr double kPlay = 2;
    constexpr double kLip = 29;
    constexpr double kSlantCut = 59;
    constexpr double kWallFlange = 25;
    constexpr double kSlantFlange = 28.5;

    const double height = opening.height - kPlay;
    // An opening 502 high gives a height of 500, a reach of 233 and so an LCUFFIA of 262.
    const double reach = RoundDecimals(std::abs(height) / std::tan(kSlope), 0);
    const double slant = height / std::sin(kSlope) - kSlantCut;
    // In mm²: the triangle under the slope with its lip, the flange at the wall, then the flange
    // along the slant.
    const double side =
        height * (reach / 2 + kLip) + (opening.height + 2 * kWallFlange) * kWallFlange + slant * kSlantFlange;
    for (const auto& [key, value] : {std::pair{"ANGOLOCUFFIA", kSlope},
                                     {"HCUFFIA", height},
                                     {"BCUFFIA", opening.width},
                                     {"LCUFFIA", reach + kLip},
                                     {"LCUFFIAOBLIQUO", slant},
                                     {"AREALATCUFFIA", side / 1000}}) {
        if (name == QLatin1String(key))
            return value;
    }
    // An unknown name gives nothing, which a caller can tell from a value of 0.
    return {};
}
