#pragma once

#include "core/money.h"

class COffer;

namespace pricing {

/// The price lists of frames. Any other number is looked for as it is.
namespace frame_list {
inline constexpr int Separators = -99;
inline constexpr int Standard = 0;
inline constexpr int Grilles = 1;
inline constexpr int Large = 20;       ///< takes the place of `Standard` for frames that need bearings
inline constexpr int FullHeight = 100; ///< never split in height
inline constexpr int StandardAlias = 555;
} // namespace frame_list

/// A damper, grille or separator, made of equal pieces where it is too large for one.
struct FramePrice {
    Money price; ///< of one piece; -1 when the lists do not cover it
    int pieces = 1;
    int height = 0; ///< of a piece, mm, as priced
    int width = 0;
    double weight = 0; ///< of a piece, kg
};

/// Prices and weighs a frame from the matrices. For a damper, `material` is the unit's damper material plus 1; for a
/// separator it is the separator's type, and a size of 0 or less is the unit's air passage.
FramePrice GetPrezzoSerranda(const COffer& offer, int height, int width, int material, int priceList);

/// The weight in kg of a standard damper of one piece, in the unit's damper material; 0 when it is not listed.
double GetPesoSerranda(const COffer& offer, int height, int width);

} // namespace pricing
