/*
 * Writes a sheet with cells and a merged range to the right of the page raster to an xlsx file,
 * reads it back and finds them in the same columns. A page grid, given the same far column, is the
 * counterpart.
 */
#include "formats/sheets/xlsx_reader.h"
#include "formats/sheets/xlsx_writer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A page's grid keeps to its raster of columns; a sheet reaches as far as its cells do.
TEST(WideSheet, CellsBeyondThePageRasterKeepTheirColumnThroughAFile)
{
    const int far = GridDocument::kColumns + 30;
    Workbook workbook;
    Worksheet& sheet = workbook.sheets.emplace_back();
    sheet.name = "Tabella";
    // The raster's last column and one 30 beyond it must stay two cells; pulled back to the
    // raster, the second would overwrite the first.
    sheet.grid.SetNumber(1, GridDocument::kColumns, 1);
    sheet.grid.SetNumber(1, far, 2);
    sheet.grid.Merge({2, 2, 2, far});

    QTemporaryDir folder;
    const QString path = folder.filePath("wide.xlsx");
    QString error;
    ASSERT_TRUE(WriteXlsx(workbook, path, &error)) << error.toStdString();
    const std::optional<Workbook> read = ReadXlsx(path, &error);
    ASSERT_TRUE(read) << error.toStdString();
    const SheetGrid& grid = read->sheets.front().grid;
    EXPECT_EQ(grid.Find(1, GridDocument::kColumns)->number, 1);
    ASSERT_NE(grid.Find(1, far), nullptr);
    EXPECT_EQ(grid.Find(1, far)->number, 2);
    EXPECT_EQ(grid.Range(2, 2).right, far);

    GridDocument page;
    page.SetNumber(1, far, 3);
    // In a page grid the far column is drawn in to the last one, so the number lands there.
    EXPECT_EQ(page.Find(1, far), nullptr);
    EXPECT_EQ(page.Find(1, GridDocument::kColumns)->number, 3);
}
