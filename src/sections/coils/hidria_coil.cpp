/*
 * Finds the depth of a coil's tube bundle, first in a table by geometry, outlet header and number
 * of rows, then by a formula where the table gives 0. The table is searched from the top and the
 * first fitting row answers, so the order of its rows is part of the rule.
 */
#include "sections/coils/hidria_coil.h"

#include <algorithm>
#include <array>

namespace hidria_coil {
namespace {

/// The depth of the table's row for this outlet header (mm) and rows; 0 where none is listed.
double ListedDepth(int geometry, double header, int rows)
{
    struct Row {
        int geometry;
        double diameter;
        std::array<double, 10> byRows;
    };
    static const Row kRows[] = {
        {2, 18, {29, 29, 58, 86, 115, 144, 173, 202, 230, 259}},
        {2, 22, {29, 29, 58, 86, 115, 144, 173, 202, 230, 259}},
        {2, 28, {29, 29, 58, 86, 115, 144, 173, 202, 230, 259}},
        {2, 35, {58, 58, 58, 86, 115, 144, 173, 202, 230, 259}},
        {2, 42, {58, 58, 58, 86, 115, 144, 173, 202, 230, 259}},
        {2, 48, {58, 58, 58, 86, 115, 144, 173, 202, 230, 259}},
        {2, 54, {58, 58, 58, 86, 115, 144, 173, 202, 230, 259}},
        {2, 76, {86, 86, 86, 86, 115, 144, 115, 144, 173, 202}},
        {2, 90, {115, 115, 115, 115, 115, 144, 115, 144, 173, 202}},
        {2, 108, {115, 115, 115, 115, 115, 144, 115, 144, 173, 202}},
        {1, 18, {30, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
        {1, 22, {30, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
        {1, 28, {30, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
        {1, 35, {60, 60, 60, 90, 120, 150, 180, 210, 240, 270}},
        {1, 42, {60, 60, 60, 90, 120, 150, 180, 210, 240, 270}},
        {1, 48, {60, 60, 60, 90, 120, 150, 180, 210, 240, 270}},
        {1, 54, {60, 60, 60, 90, 120, 150, 180, 210, 240, 270}},
        {1, 76, {90, 90, 90, 90, 120, 90, 120, 150, 180, 210}},
        {1, 90, {90, 90, 90, 90, 120, 90, 120, 150, 180, 210}},
        {1, 108, {120, 120, 120, 120, 120, 150, 120, 150, 180, 210}},
    };
    for (std::size_t n = 0; n < std::size(kRows); ++n) {
        const Row& row = kRows[n];
        // The bound on n comes first, so that the row after the last is not read.
        const bool next = n + 1 < std::size(kRows) && header > row.diameter && header <= kRows[n + 1].diameter;
        if (row.geometry != geometry || !(header <= row.diameter || next))
            continue;
        // The columns are 1 to 10 rows: geometry 2 with a 16 mm header and 4 rows takes the fourth
        // figure of the 18 mm row, 86. Other numbers of rows end in 0.
        if (rows >= 1 && rows <= 10)
            return row.byRows[rows - 1];
    }
    return 0;
}

} // namespace

double BundleDepth(int geometry, double outletHeader, double inletHeader, int rows)
{
    constexpr int kSmallGeometry = 2;
    if (const double listed = ListedDepth(geometry, outletHeader, rows); listed > 0)
        return listed;
    // Twelve rows of geometry 2 are beyond the table and give 11 × 26 = 286 mm, unless the inlet
    // header is larger. With a single row the pitches come to 0 and the header decides.
    return std::max(inletHeader, (rows - 1) * (geometry == kSmallGeometry ? 26.0 : 30.0));
}

} // namespace hidria_coil
