#pragma once

#include "model/offer/offer.h"
#include "model/pricing/structure_prices.h"

#include <array>
#include <vector>

/// What a standard unit, which is copied from a template and chooses no cells, knows of its filters' pressure drop.
/// One record a unit: `offer.UnitState<StandardUnitFilters>()`.
struct StandardUnitFilters {
    static constexpr int kPolynomialSeries = 9;

    /// One term of the polynomial in the air flow that gives the drop of the part `code`.
    struct Term {
        int code = 0;
        double coefficient = 0;
        double exponent = 0;
    };

    // Of a unit of `kPolynomialSeries`
    std::vector<Term> terms;
    bool coarseFilter = false;
    bool fineFilter = false;
    bool electrostaticFilter = false;
    std::vector<int> fanOptions; ///< The codes, 210 to 213, of the fitted options that the fan counts as its own.

    bool prefilter = false; ///< Of a unit that has coefficients.

    int machine = -1; ///< whose terms these are
};

/// The unit's record, with the terms of its size and the filter and fan options that it has chosen.
const StandardUnitFilters& StandardFiltersOf(COffer& offer);

/// The size's row of [COEFFUNIT], which starts with the nominal flow; null when the unit has none.
inline const std::array<double, 29>* UnitCoefficients(COffer& offer)
{
    const auto& coefficients = offer.UnitState<pricing::StructurePrices>().coefficients;
    return offer.modes.m_isTemplateUnit && coefficients[0] > 0 ? &coefficients : nullptr;
}
