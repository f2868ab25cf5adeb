#pragma once

#include "physics/finned_coil.h"

#include <QString>

#include <vector>

// The ranges of the coil makers that the stand-ins answer for, as data/makers/coils/range.tsv gives them.
namespace coil_makers {

struct CoilRange {
    physics::TubePattern pattern; ///< m
    int maxRows = 0;
    /// Euros, or the maker's currency; all 0 for a maker that quotes nothing.
    double setUp = 0, perTube = 0, perCircuit = 0, tubePerKg = 0, finPerKg = 0, copperFinPerKg = 0;
    std::vector<double> framePerKg; ///< by the maker's frame, the last serving those after it

    bool IsListed() const { return maxRows > 0; }
    double PriceOf(const physics::FinnedCoil& coil, int frame = 0) const;
};

/// The maker's geometry as the maker names it; a range without it builds nothing.
const CoilRange& RangeOf(const QString& maker, const QString& geometry);

} // namespace coil_makers
