#include "formats/pages/grid_document.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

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

// A sheet keeps a row's cells in one block, a page in a tree: the same edits leave both with the same cells, in column
// order, and a sheet read into a page keeps them.
template <typename Grid>
class EveryGrid : public testing::Test {
};
using Grids = testing::Types<GridDocument, SheetGrid>;
TYPED_TEST_SUITE(EveryGrid, Grids);

TYPED_TEST(EveryGrid, AMergeTakesTheCellsItCoversAndAPasteGoesBetweenCells)
{
    TypeParam grid;
    for (const int column : {1, 2, 3, 4, 6})
        grid.SetNumber(1, column, column);
    grid.Merge({1, 2, 1, 3});
    EXPECT_EQ(grid.ToPlainText(), "1\t2\t4\t6");

    TypeParam pasted;
    pasted.SetText(1, 1, "a");
    grid.Paste(pasted, 1, 4);
    EXPECT_EQ(grid.ToPlainText(), "1\t2\t4\ta\t6");
    grid.SetText(1, 5, "b");
    EXPECT_EQ(grid.Text(1, 5), "b");

    const GridDocument page(grid);
    EXPECT_EQ(page.ToPlainText(), grid.ToPlainText());
    EXPECT_EQ(page.Range(1, 2), (CellRange{1, 2, 1, 3}));
    EXPECT_EQ(page.Find(1, 4)->text, "4"); // what a page paints
}

// A sheet keeps a number without its text: what a cell was given last is what it reads as.
TYPED_TEST(EveryGrid, ACellReadsAsTheLastNumberOrTextGivenIt)
{
    TypeParam grid;
    grid.SetText(1, 1, "a");
    grid.SetNumber(1, 1, 2.5);
    EXPECT_EQ(grid.Text(1, 1), "2.5");
    EXPECT_EQ(grid.Find(1, 1)->number, 2.5);
    grid.SetText(1, 1, "b");
    EXPECT_EQ(grid.Text(1, 1), "b");
    EXPECT_EQ(grid.Find(1, 1)->number, std::nullopt);
    grid.SetNumber(1, 1, NAN);
    EXPECT_EQ(grid.Text(1, 1), "");
    EXPECT_EQ(GridDocument(grid).Text(1, 1), "");
}

// A layout is read once and copied for every unit it prints, and its cells share their styles with the copies: a look
// given to one cell of one copy is that cell's alone.
TEST(GridDocument, ALookGivenToACellIsThatCellsAlone)
{
    GridDocument layout;
    layout.Cell(1, 1).style.Edit().align = CellAlign::Right;
    layout.SetText(1, 5, "plain");

    GridDocument unit = layout;
    unit.SetBold(1, 1);
    unit.Cell(1, 5).style.Edit().fill = qRgb(255, 0, 16);
    GridDocument print;
    print.Append(unit);
    print.Cell(2, 9).style.Edit().italic = true; // a new cell, made with the plain style

    EXPECT_FALSE(layout.Find(1, 1)->style->bold);
    EXPECT_FALSE(layout.Find(1, 5)->style->fill);
    EXPECT_TRUE(print.Find(1, 1)->style->bold);
    EXPECT_EQ(print.Find(1, 1)->style->align, CellAlign::Right);
    EXPECT_EQ(print.Find(1, 5)->style->fill, qRgb(255, 0, 16));
    EXPECT_FALSE(print.Cell(2, 1).style->italic);
    EXPECT_FALSE(GridCell().style->italic);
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

// A number's text is Qt's with ten significant digits: the fixed and the exponent forms and the edges between them,
// halves that round away from zero, signed zeros, subnormals, and values drawn at random: whole ones of every length,
// figures and bits.
TEST(GridDocument, ANumbersTextHasTenSignificantDigitsAsQtWritesThem)
{
    std::vector<double> values{0.0,
                               -0.0,
                               1,
                               -1,
                               0.1,
                               1e-4,
                               1.5e-5,
                               1e9,
                               1e10,
                               -1e10,
                               1e21,
                               1e100,
                               1e-300,
                               5e-324,
                               2.5e-310,
                               1234.5678,
                               -42.125,
                               0.3,
                               0.1 + 0.2,
                               9999999999,
                               99999999995,
                               -3166473662.5,
                               1.7976931348623157e308};
    std::mt19937_64 random(63);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    std::uniform_int_distribution<int> power(-30, 30);
    std::uniform_int_distribution<int> cents(-10'000'000, 10'000'000);
    std::uniform_int_distribution<long long> whole(-99'999'999'999, 99'999'999'999);
    std::uniform_int_distribution<int> shorter(0, 36); // bits taken off, for the shorter ones
    for (int draw = 0; draw < 20'000; ++draw) {
        values.push_back(std::ldexp(spread(random), power(random)));
        values.push_back(cents(random) / 100.0);
        values.push_back(static_cast<double>(whole(random) >> shorter(random)));
        if (const double bits = std::bit_cast<double>(random()); std::isfinite(bits))
            values.push_back(bits);
    }
    GridDocument grid;
    for (const double value : values) {
        grid.SetNumber(1, 1, value);
        ASSERT_EQ(grid.Text(1, 1), QString::number(value, 'g', 10)) << value;
        ASSERT_EQ(grid.Find(1, 1)->number, value);
    }
}

} // namespace
