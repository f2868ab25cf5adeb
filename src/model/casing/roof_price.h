#pragma once

#include "core/money.h"

class COffer;

namespace casing {

struct RoofPrice {
    Money price;            ///< 0 without a roof, -1 when its sheet has no price
    Money withCoefficient;  ///< with the sheets' price factors
    double coefficient = 1; ///< these two, of the last sheet
    int exclusion = 0;
    double area = 0;   ///< m²
    double weight = 0; ///< kg
};

/// Prices the roof sheets of the modules in scope, and rebuilds the unit's roof list. With `accumulate` the sheets'
/// weight goes into each module's `peso` and `pesoCopertura`, in place of the one that was there.
RoofPrice GetPrezzoCopertura(COffer& offer, bool accumulate = false);

/// The thickness of the unit's roof sheets, mm; -1 when it is not known.
double GetSpessoreTetto(COffer& offer);

} // namespace casing
