/*
 * Writes small layout sources to a temporary folder and loads them with LoadLayout, which returns
 * a grid or an error text. One test follows cells, spans and styles into the grid, the other
 * checks that each mistake is named in the error.
 */
#include "formats/pages/layout_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

class LayoutFile : public testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& content)
    {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file is closed on return, so its content is on disk before the caller loads it.
        return file.fileName();
    }

    QTemporaryDir m_folder;
};

TEST_F(LayoutFile, PlacesAndStylesCells)
{
    // Written first, because a.ogl names this file in its "use" line.
    Write("house.ogs", "style ruled below=0.5,#102030\nstyle line 22 keep ruled bold\n");
    const LoadedLayout layout = LoadLayout(Write("a.ogl", "use house.ogs\n"
                                                          "row line | 10x2: a: b\\|c\\nd | 6 regular right\n"
                                                          "         | 4: m³/h\n"
                                                          "row | 5: beside\n"
                                                          "break\n"
                                                          "row\n"));
    ASSERT_TRUE(layout) << layout.error.toStdString();
    const GridDocument& grid = layout.grid;
    EXPECT_EQ(grid.Text(1, 1), "a: b|c\nd");
    // "10x2" spans ten columns and two rows. The cell of 6 then starts at column 11 and that of 4
    // at 17, while the second row's first free column is 11.
    EXPECT_EQ(grid.Range(1, 1), (CellRange{1, 1, 2, 10}));
    EXPECT_EQ(grid.Text(1, 17), "m³/h");
    EXPECT_EQ(grid.Text(2, 11), "beside");
    EXPECT_EQ(grid.Row(1).height, 22);
    EXPECT_TRUE(grid.Row(1).keepWithNext && grid.Row(3).startsPage);
    // The style "line" makes the row bold, and "regular" takes that back for the cell at column
    // 11.
    EXPECT_TRUE(grid.Find(1, 1)->style->bold && !grid.Find(1, 11)->style->bold);
    EXPECT_EQ(grid.Find(1, 11)->style->bottom.color, 0xff102030);
}

TEST_F(LayoutFile, AMistakeIsNamedWithItsFileAndLine)
{
    // Each source overwrites bad.ogl, so "use bad.ogl" makes the file include itself. The expected
    // piece is a file with its line, the offending word or part of the message.
    const std::pair<const char*, const char*> cases[] = {{"row\nrow | 30: a | 30: b", "bad.ogl:2"},
                                                         {"row | 4 blod: a", "blod"},
                                                         {"row fill=nocolour", "nocolour"},
                                                         {"row | wide: a", "wide"},
                                                         {"| 4: a", "bad.ogl:1"},
                                                         {"use missing.ogs", "missing.ogs"},
                                                         {"use bad.ogl", "circle"},
                                                         {"row | 4x2: a", "last row"},
                                                         {"row | 4: \xff\xfe", "UTF-8"},
                                                         {"row size=nan", "nan"},
                                                         {"style a | 4: x", "in a row"}};
    for (const auto& [source, expected] : cases)
        EXPECT_THAT(LoadLayout(Write("bad.ogl", source)).error.toStdString(), testing::HasSubstr(expected)) << source;
}

} // namespace
