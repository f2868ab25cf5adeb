#pragma once

#include "makers/coils/coil_range.h"
#include "physics/finned_coil.h"

#include <QString>

// What the stand-in of HCCOILS builds, whatever the coil: its two geometries, its fins, its prices and its codes.
namespace hccoils::range {

inline constexpr double kMillimetresPerInch = 25.4;

// What the frame adds to the finned size of a coil, or of coils stacked in its height, mm.
inline constexpr double kFrameHeight = 50;
inline constexpr double kFrameLength = 140; ///< the bends and the manifolds

/// Of 1/2" or of 5/8" tubes, `length` and `height` in mm, `finsPerInch` 10 where not given; fin material 1
/// aluminium, 2 copper, 3 and 4 coated aluminium.
physics::FinnedCoil CoilOf(bool large, double length, double height, double finsPerInch, int finMaterial);
/// Of its 1/2" or its 5/8" coils: their pattern, their rows and their prices.
const coil_makers::CoilRange& RangeOf(bool large);
/// "HC5/8-4R-20T-1200x635-8FPI".
QString CodeOf(const char* tube, const physics::FinnedCoil& coil);
/// The texts of the last answer, which the library gives by calls of their own.
struct LastCodes {
    QString supply, exhaust, connection;
};
LastCodes& Last();

/// The steel connection of this bore (m), in inches as the maker writes them: ½", 1¼" and so on.
QString SteelSize(double bore);

} // namespace hccoils::range
