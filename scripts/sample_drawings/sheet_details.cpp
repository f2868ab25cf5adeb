#include "sample_drawings.h"

// The workshop's ready-made drawings of the sheet-metal parts that are always folded alike (DettagliLamiere): the
// production drawing shows one in place of the part's flat pattern.

namespace {

/// The filter rail's section: a channel 40 mm wide with two 20 mm flanges of 1 mm sheet, drawn five to one. Its
/// length follows the section's width: the program writes it under the detail.
void FilterRail(cad::Drawing& d)
{
    constexpr double kScale = 5, kWidth = 40 * kScale, kFlange = 20 * kScale, kSheet = 1 * kScale;
    const double outline[][2] = {{0, kFlange},
                                 {0, 0},
                                 {kWidth, 0},
                                 {kWidth, kFlange},
                                 {kWidth - kSheet, kFlange},
                                 {kWidth - kSheet, kSheet},
                                 {kSheet, kSheet},
                                 {kSheet, kFlange},
                                 {0, kFlange}};
    for (std::size_t i = 0; i + 1 < std::size(outline); ++i)
        d.AddLine(outline[i][0], outline[i][1], outline[i + 1][0], outline[i + 1][1]).layer = "0";
    // Its sizes, written beside the edges that they measure.
    d.AddText(kWidth / 2 - 10, -30, "40", 12).layer = "0";
    d.AddText(kWidth + 20, kFlange / 2, "20", 12).layer = "0";
    d.AddText(0, -140, "GUIDA FILTRI - sezione 5:1 - 40 x 20 x 1 mm", 12).layer = "0";
}

} // namespace

cad::Drawing MakeSheetDetails()
{
    cad::Drawing library;
    AddTemplateLayers(library);
    AddBlock(library, "GUIDAFILTRI", FilterRail);
    return library;
}
