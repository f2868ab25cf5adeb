// A cell's text is broken into lines once for each way it can come out: a change of anything that shapes it is laid
// out anew.

#include "formats/pages/cell_text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace {

TEST(KeptCellText, ATextIsLaidOutAgainWhenWhatShapesItChanges)
{
    // The longest line without its padding, and the height in a cell narrow enough to break the text.
    const auto shape = [](const GridCell& cell) {
        return std::pair(std::round((CellTextWidth(cell) - 2 * cell.style->padding) * 1000), CellTextHeight(cell, 100));
    };
    GridCell cell;
    cell.text = "Portata aria 10000 m³/h";
    const auto laidOut = shape(cell);
    EXPECT_GT(laidOut.second, CellTextHeight(cell, 1000)) << "the narrow cell breaks the text";

    const std::pair<const char*, std::function<void(GridCell&)>> changes[] = {
        {"text", [](GridCell& changed) { changed.text += " x"; }},
        {"size", [](GridCell& changed) { changed.style.Edit().size = 12; }},
        {"bold", [](GridCell& changed) { changed.style.Edit().bold = true; }},
        {"padding", [](GridCell& changed) { changed.style.Edit().padding = 40; }},
        {"emphasis", [](GridCell& changed) { changed.emphasis = {{.start = 0, .length = 7, .bold = true}}; }},
    };
    for (const auto& [what, change] : changes) {
        GridCell changed = cell;
        change(changed);
        EXPECT_NE(shape(changed), laidOut) << what;
    }
    EXPECT_EQ(shape(cell), laidOut);
}

} // namespace
