/*
 * Checks how ExpandTokens turns the tokens of a small text layout into printed rows. Each test has
 * Layout build a grid from a string and Expanded fill it with the fixed answers of Values, then
 * compares the plain text or single cells. Plain text joins cells with tabs and rows with line
 * breaks.
 */
#include "output/printing/layout_tokens.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

class Values : public TokenValues {
public:
    QString Label(int number, bool) override { return QString("text%1").arg(number); }
    QString Value(int field) override
    {
        // Field 20 is a single space, which /n treats like an empty value when it drops a row.
        // Field 30 holds text that looks like tokens and must come out as it stands, without a
        // second expansion.
        const std::map<int, QString> values = {{10, "a"}, {11, "b"}, {12, "c"}, {20, " "}, {30, "C:/tmp/b/v10/n"}};
        return values.contains(field) ? values.at(field) : QString();
    }
    QString PicturePath(const QString& name) override { return "/tmp/" + name; }
    std::optional<CellDrawing> Drawing(QChar, const QSizeF&) override { return std::nullopt; }
};

/// Rows are separated by '\n' and cells by '|'.
GridDocument Layout(const QString& source)
{
    GridDocument grid;
    for (const QString& line : source.split('\n')) {
        const int row = grid.AppendRow();
        int column = 0;
        for (const QString& text : line.split('|'))
            grid.Cell(row, ++column) = {.text = text, .fromLayout = true};
    }
    return grid;
}

GridDocument Expanded(GridDocument grid)
{
    Values values;
    ExpandTokens(grid, values);
    return grid;
}

TEST(LayoutTokens, FillAndDropAndRepeatRows)
{
    // In "/v10/t" the row repeats for fields 10, 11 and 12, and the empty field 13 ends it as a
    // blank row; with /n added that last row goes too.
    const std::pair<const char*, const char*> cases[] = {
        {"/d7|/v10|m³/h", "text7\ta\tm³/h"},
        {"/n/v20\nend", "end"},
        {"/n/v20|/v10", " \ta"},
        {"/c7|/v20/n\n/c8|/v10/n", "text8\ta"},
        {"/v10/t\nend", "a\nb\nc\n\nend"},
        {"/v10/t/n|/v11/n\nend", "a\tb\nb\tc\nc\nend"},
        {"/i/v10\n/v99\n/v11\n/e", "a\nb\n \n"},
        {"/v30/t/n", "C:/tmp/b/v10/n"},
        // A heading goes with the optional rows under it, up to the next row that must print.
        {"/d7/H\n/v20/n\n/v99/n\n/d8", "text8"},
        {"/d7/H\n/v20/n\n/v10/n\n/d8", "text7\na\ntext8"},
        {"/d7/H\n/d9/H\n/v11/n", "text9\nb"},
        {"/d7/H\n/v20/n", ""},
    };
    for (const auto& [layout, expected] : cases)
        EXPECT_EQ(Expanded(Layout(layout)).ToPlainText(), QString(expected)) << layout;
}

TEST(LayoutTokens, ColourPicturesAndAnUnwantedDrawing)
{
    // In the third cell /v10 gives "a" first, and PicturePath then makes "/tmp/a" of it.
    GridDocument layout = Layout("/p255;0;16;note|/blogo.bmp|/b/v10\n/w\n\n\nend");
    layout.Merge({2, 1, 4, 10});
    const GridDocument grid = Expanded(layout);
    EXPECT_EQ(grid.Find(1, 1)->style->fill, qRgb(255, 0, 16));
    EXPECT_EQ(grid.Text(1, 2), "/tmp/logo.bmp");
    EXPECT_EQ(grid.Text(1, 3), "/tmp/a");
    EXPECT_EQ(grid.ToPlainText(), "note\n\nend");
}

} // namespace
