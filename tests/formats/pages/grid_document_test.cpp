#include "formats/pages/grid_document.h"

#include <gtest/gtest.h>

namespace {

TEST(GridDocument, MergesAndBreaksFollowTheirRows)
{
    GridDocument grid;
    grid.Merge({1, 1, 3, 10});
    grid.SetText(1, 1, "picture");
    grid.SetText(4, 1, "after");
    grid.Row(1).startsPage = true;

    grid.InsertRows(2, 2);
    EXPECT_EQ(grid.Range(1, 1), (CellRange{1, 1, 5, 10}));
    grid.RemoveRows(1);
    EXPECT_EQ(grid.Range(1, 1), (CellRange{1, 1, 4, 10}));
    EXPECT_EQ(grid.Text(1, 1), "picture");
    EXPECT_TRUE(grid.Row(1).startsPage);
    grid.RemoveRows(3, 2);
    EXPECT_EQ(grid.Range(1, 1), (CellRange{1, 1, 2, 10}));
    EXPECT_EQ(grid.Text(3, 1), "after");
}

TEST(GridDocument, RtfBecomesTextWithEmphasis)
{
    GridDocument grid;
    grid.SetText(1, 1, R"({\rtf1{\fonttbl{\f0 Arial;}}{\*\generator x;}Unit\'e0 {\b alta}\par 5 \u8364? \{x\}\par})");
    EXPECT_EQ(grid.Text(1, 1), "Unità alta\n5 € {x}");
    const auto& emphasis = grid.Find(1, 1)->emphasis;
    ASSERT_EQ(emphasis.size(), 1u);
    EXPECT_TRUE(emphasis[0].bold && emphasis[0].start == 6 && emphasis[0].length == 4);
}

} // namespace
