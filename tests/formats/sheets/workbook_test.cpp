/*
 * Reads the supplied xlsx templates, changes them in memory, writes them to temporary folders and
 * looks at the result in two ways: through Python scripts, which see the file as an outside
 * program does, and through ReadXlsx. Other tests cover sheet names, the exchange between a grid
 * and a sheet, and the replacing of an existing file. Several guard sharing: cells may have a look
 * or format in common, and templates are kept between exports, so a change must stay with the cell
 * or file it was made to.
 */
#include "core/paths.h"
#include "formats/sheets/grid_exchange.h"
#include "formats/sheets/template_workbook.h"
#include "formats/sheets/xlsx_reader.h"
#include "formats/sheets/xlsx_writer.h"
#include "support/files.h"
#include "support/printers.h"
#include "support/python_reader.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString SuppliedTemplate(const QString& name)
{
    return SuppliedDataFolder() + "sheets/" + name;
}

// The function returns a value, so it cannot use ASSERT; the exception ends the test and carries
// the reader's reason.
Workbook ReadTemplate(const QString& name)
{
    QString error;
    std::optional<Workbook> workbook = ReadXlsx(SuppliedTemplate(name), &error);
    if (!workbook)
        throw std::runtime_error(error.toStdString());
    return *workbook;
}

/// What openpyxl sees in a cell of the first sheet: its value, its type and the style of its edges.
constexpr char kCellReader[] = R"(
import json, re, sys, zipfile, openpyxl

def pictures(path):
    """openpyxl keeps pictures only with an imaging library; the drawing part says where they are."""
    with zipfile.ZipFile(path) as archive:
        names = archive.namelist()
        drawing = next((archive.read(n).decode() for n in names if n.startswith("xl/drawings/drawing")), "")
        media = [n.rsplit(".", 1)[1] for n in names if n.startswith("xl/media/")]
    anchors = re.findall(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", drawing)
    return [[int(row) + 1, int(col) + 1, kind] for (col, row), kind in zip(anchors, media)]

book = openpyxl.load_workbook(sys.argv[1])
ws = book.worksheets[0]
out = {"sheets": book.sheetnames, "cells": {}, "heights": {}, "widths": {}, "hidden": [], "merged": [],
       "pictures": pictures(sys.argv[1])}
for name in sys.argv[2].split(","):
    c = ws[name]
    out["cells"][name] = {"value": c.value if not isinstance(c.value, float) or c.value == c.value else None,
                          "type": c.data_type, "top": c.border.top.style, "bottom": c.border.bottom.style,
                          "bold": bool(c.font.b), "fill": c.fill.fgColor.rgb if c.fill.fill_type else None}
for row in sys.argv[3].split(","):
    out["heights"][row] = ws.row_dimensions[int(row)].height
for key, dim in ws.column_dimensions.items():
    out["widths"][key] = dim.width
    if dim.hidden:
        out["hidden"].append(key)
out["merged"] = sorted(str(r) for r in ws.merged_cells.ranges)
print(json.dumps(out))
)";

TEST(Workbook, ReadsATemplateWithItsLookAndWritesItBackForAnOutsideReader)
{
    Workbook workbook = ReadTemplate("lamierati.xlsx");
    // The lines below take the first sheet, so the test stops here if there is none.
    ASSERT_EQ(workbook.sheets.size(), 1u);
    Worksheet& sheet = workbook.sheets.front();
    EXPECT_EQ(sheet.name, "Lamierati");
    EXPECT_EQ(sheet.grid.Text(1, 1), "DISTINTA LAMIERATI");
    EXPECT_TRUE(sheet.grid.Find(14, 1)->style->bold);
    EXPECT_NEAR(sheet.RowHeightPoints(15), 145, 0.01);
    EXPECT_NEAR(sheet.ColumnWidth(2), 22, 0.01);
    EXPECT_TRUE(sheet.landscape);
    EXPECT_EQ(sheet.fitToWidth, 1);
    // One page wide and 0 high: the height is left open, and a long bill runs over as many pages
    // as it needs.
    EXPECT_EQ(sheet.fitToHeight, 0);
    ASSERT_NE(sheet.FindFormat(15, 1), nullptr);
    EXPECT_EQ(sheet.FindFormat(15, 1)->top, SheetLine::Thin);
    EXPECT_EQ(sheet.FindFormat(17, 1)->bottom, SheetLine::Medium);

    // A second page, a hidden column, typed values, a text that looks like a formula, a sum and a BMP picture.
    sheet.CopyRange({1, 1, 17, 12}, 18, 1);
    // A width of 0 stands for a hidden column; it is looked for below both as the hidden column C
    // and as width 0.
    sheet.columnWidths[3] = 0;
    sheet.grid.SetNumber(32, 1, 4);
    // Set as text, it must reach the file as a string, not as something a spreadsheet would work
    // out.
    sheet.grid.SetText(32, 2, "=HYPERLINK(\"x\")");
    sheet.grid.SetNumber(15, 7, 12.5);
    sheet.grid.SetNumber(16, 7, 7.5);
    // The last argument is the result stored with the formula, 12.5 + 7.5. The writer does not
    // have to work it out, and a reader that does not calculate can still show it.
    sheet.SetFormula(33, 7, "SUM(G15:G16)", 20);
    sheet.SetNumberFormat(33, 7, "0.00");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QTemporaryDir folder;
    image.save(folder.filePath("part.bmp"));
    sheet.pictures.push_back({.row = 15,
                              .column = 11,
                              .dx = 5,
                              .dy = 5,
                              .width = 181,
                              .height = 135,
                              .data = ReadFile(folder.filePath("part.bmp"))});
    // The name has signs that a sheet name may not hold and is longer than the 31 characters
    // allowed. The colon and the slash become spaces and the rest is cut after "disti".
    workbook.Rename(0, "Lamiere: pagina 1/2 della distinta di produzione");

    const QString path = folder.filePath("bill.xlsx");
    QString error;
    ASSERT_TRUE(WriteXlsx(workbook, path, &error)) << error.toStdString();

    // The second argument names the cells to report and the third the rows whose heights are
    // wanted.
    const QJsonObject seen = RunPythonReader(kCellReader, {path, "A1,A14,A15,A17,A31,A32,A34,B32,G33", "15,16,32,33"});
    EXPECT_EQ(seen["sheets"].toArray().first().toString(), "Lamiere  pagina 1 2 della disti");
    const QJsonObject cells = seen["cells"].toObject();
    EXPECT_EQ(cells["A1"].toObject()["value"].toString(), "DISTINTA LAMIERATI");
    EXPECT_TRUE(cells["A14"].toObject()["bold"].toBool());
    // The colour is written with its alpha first: FF, then DCE6F0.
    EXPECT_EQ(cells["A14"].toObject()["fill"].toString(), "FFDCE6F0");
    // The borders of the first page, and of the copied one.
    EXPECT_EQ(cells["A15"].toObject()["top"].toString(), "thin");
    // Rows 1 to 17 were copied to row 18, so each one moves down by 17: row 15 becomes 32, row 17
    // becomes 34 and the heading in row 14 becomes 31.
    EXPECT_EQ(cells["A32"].toObject()["top"].toString(), "thin");
    EXPECT_EQ(cells["A17"].toObject()["bottom"].toString(), "medium");
    EXPECT_EQ(cells["A34"].toObject()["bottom"].toString(), "medium");
    EXPECT_TRUE(cells["A31"].toObject()["bold"].toBool()); // the heading row of page 2
    EXPECT_EQ(cells["A32"].toObject()["type"].toString(), "n");
    EXPECT_EQ(cells["A32"].toObject()["value"].toDouble(), 4);
    EXPECT_EQ(cells["B32"].toObject()["type"].toString(), "s");
    EXPECT_EQ(cells["B32"].toObject()["value"].toString(), "=HYPERLINK(\"x\")");
    // The sheet keeps a formula without its equals sign; openpyxl puts one in front.
    EXPECT_EQ(cells["G33"].toObject()["value"].toString(), "=SUM(G15:G16)");
    const QJsonObject heights = seen["heights"].toObject();
    // Row heights go along with the copy, so 32 and 33 are as high as 15 and 16.
    for (const char* row : {"15", "16", "32", "33"})
        EXPECT_NEAR(heights[row].toDouble(), 145, 0.01) << row;
    EXPECT_TRUE(seen["hidden"].toArray().contains("C"));
    // The script has added 1 to the anchor's row and column, which the file counts from 0, so they
    // match the picture's own numbers.
    const QJsonArray picture = seen["pictures"].toArray().first().toArray();
    EXPECT_EQ(picture[0].toInt(), 15);
    EXPECT_EQ(picture[1].toInt(), 11);
    // The picture went in as a BMP and is stored in the package as a PNG.
    EXPECT_EQ(picture[2].toString(), "png");

    // Our own reader sees the same again, the sum's value with it.
    const std::optional<Workbook> again = ReadXlsx(path, &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(again->sheets[0].grid.Find(33, 7)->number, 20);
    EXPECT_EQ(again->sheets[0].formulas.at({33, 7}), "SUM(G15:G16)");
    EXPECT_EQ(again->sheets[0].ColumnWidth(3), 0);
    ASSERT_EQ(again->sheets[0].pictures.size(), 1u);
    EXPECT_NEAR(again->sheets[0].pictures[0].width, 181, 1);
}

TEST(Workbook, CopiedSheetsGetNamesOfTheirOwn)
{
    Workbook workbook = ReadTemplate("inputTime.xlsx");
    // The last sheet, the original "Tempi", is copied to the front each time. The newest copy
    // therefore comes first and the numbers run down: (4), (3), (2).
    for (int n = 0; n < 3; ++n)
        workbook.CopySheet(workbook.sheets.size() - 1, 0);
    QStringList names;
    for (const Worksheet& sheet : workbook.sheets)
        names << sheet.name;
    EXPECT_EQ(names, QStringList({"Tempi (4)", "Tempi (3)", "Tempi (2)", "Tempi"}));

    // SheetName is asked while the workbook already holds "Tempi" to "Tempi (4)", which is why
    // "tempi" gets number 5. Signs that are not allowed become spaces and the one in front is
    // dropped, long names are cut to 31 characters, and an empty name gets a stand-by.
    const struct {
        QString wanted;
        QString name;
    } cases[] = {
        {"Modulo A", "Modulo A"},
        {"tempi", "tempi (5)"}, // names differ in more than their case
        {"[a]:b*?/c\\d", "a  b   c d"},
        {QString(40, 'x'), QString(31, 'x')},
        {"", "Sheet"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(workbook.SheetName(test.wanted), test.name) << test.wanted.toStdString();
}

TEST(Workbook, TheGridGoesIntoTheSheetCellForCellAndKeepsItsLook)
{
    Workbook workbook = ReadTemplate("lamierati.xlsx");
    // Returns a copy of the style, so a later change to the cell cannot reach the value that was
    // noted.
    const auto styleOf = [](const Workbook& book, int row, int column) {
        const GridCell* cell = book.sheets.front().grid.Find(row, column);
        return cell ? *cell->style : CellStyle{};
    };
    // Noted before anything is written, to be compared at the end with a template read afresh.
    const CellStyle templateStyle = styleOf(workbook, 16, 4);
    GridDocument grid;
    grid.SetNumber(15, 7, 12.5);
    // A text with an equals sign in front must arrive as text: below, the cell has no number and
    // the sheet no formula.
    grid.SetText(15, 2, "=SUM(A1:A2)");
    // Column 17 lies outside the template's columns, and the exchange leaves such a cell out.
    grid.SetText(40, 17, "beyond the bill's columns");
    grid.SetText(16, 2, "Totale");
    grid.SetBold(16, 2);
    // A line of width 2 comes out as a medium border in the sheet.
    grid.Cell(16, 3).style.Edit().bottom = {2, 0xff000000};
    grid.SetText(16, 3, "x");
    // Three cells with one and the same look, two in the template's rows and one far below them,
    // so that they are likely to share a style.
    for (const auto& [row, column] : {std::pair(16, 4), {16, 5}, {200, 2}}) {
        grid.SetText(row, column, "y");
        grid.SetBold(row, column);
    }
    CExcelExchange(grid, workbook).WriteGridColumns();

    const Worksheet& sheet = workbook.sheets.front();
    EXPECT_EQ(sheet.grid.Find(15, 7)->number, 12.5);
    EXPECT_FALSE(sheet.grid.Find(15, 2)->number);
    EXPECT_FALSE(sheet.formulas.contains({15, 2}));
    // An empty place in the grid does not clear what the template has there.
    EXPECT_EQ(sheet.grid.Text(14, 2), "Sezione"); // the template's own, where the grid has nothing
    EXPECT_EQ(sheet.grid.Find(40, 17), nullptr);
    EXPECT_TRUE(sheet.grid.Find(16, 2)->style->bold);
    EXPECT_EQ(sheet.FindFormat(16, 3)->bottom, SheetLine::Medium);
    EXPECT_EQ(sheet.FindFormat(15, 7)->top, SheetLine::Thin); // the template's box stays
    // Cells of one look may share it: a change to one's is its own, and the kept template's and a new cell's stay.
    workbook.sheets.front().grid.Cell(16, 4).style.Edit().italic = true;
    // The neighbour keeps the bold it was given and does not turn italic with cell (16, 4).
    EXPECT_TRUE(sheet.grid.Find(16, 5)->style->bold);
    EXPECT_FALSE(sheet.grid.Find(16, 5)->style->italic);
    EXPECT_FALSE(sheet.grid.Find(16, 2)->style->italic);
    EXPECT_TRUE(sheet.grid.Find(200, 2)->style->bold); // a cell that the template does not have
    // Reading the template again gives the style noted at the start, so the edit has not leaked
    // into anything shared between workbooks.
    EXPECT_EQ(styleOf(ReadTemplate("lamierati.xlsx"), 16, 4), templateStyle);
    GridDocument fresh;
    fresh.SetText(1, 1, "z");
    // The default style may be shared by all new cells; had the edit changed it in place, this one
    // would be italic.
    EXPECT_EQ(*fresh.Find(1, 1)->style, CellStyle{});

    GridDocument back;
    // The other direction: the sheet's texts and numbers come back into an empty grid at the same
    // rows and columns.
    CExcelExchange(back, workbook).ReadGrid();
    EXPECT_EQ(back.Text(1, 1), "DISTINTA LAMIERATI");
    EXPECT_EQ(back.Find(15, 7)->number, 12.5);
}

/// The parts of two packages, and those whose bytes differ; the properties hold the time of writing.
constexpr char kPartsCompared[] = R"(
import json, sys, zipfile
a, b = (zipfile.ZipFile(path) for path in sys.argv[1:3])
names = a.namelist()
print(json.dumps({"parts": names, "same names": names == b.namelist(),
                  "differ": [n for n in names if n != "docProps/core.xml" and a.read(n) != b.read(n)]}))
)";

TEST(Workbook, AWorkbookFreedAsItIsWrittenGivesTheFileOfOneKept)
{
    // Two sheets, the first freed while the second is written, each with a picture and a page break, which the
    // library reads only when it packs the file.
    Workbook workbook = ReadTemplate("lamierati.xlsx");
    Worksheet& first = workbook.sheets.front();
    first.CopyRange({1, 1, 17, 12}, 18, 1);
    first.pageStarts.insert(18);
    first.grid.SetNumber(15, 7, 12.5);
    // G15 holds 12.5, so the stored result is 25.
    first.SetFormula(16, 7, "G15*2", 25);
    first.grid.SetText(15, 2, "Pannello superiore");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QTemporaryDir folder;
    image.save(folder.filePath("part.bmp"));
    first.pictures.push_back(
        {.row = 15, .column = 11, .width = 181, .height = 135, .data = ReadFile(folder.filePath("part.bmp"))});
    workbook.CopySheet(0, 1);
    // Copying adds a sheet and may move those already there, so the earlier reference to the first
    // one is no longer used; the second is fetched anew.
    Worksheet& second = workbook.sheets[1];
    second.grid.SetText(1, 1, "SECONDA");
    // Replaces the page start at 18 that came with the copy, so the two sheets break at different
    // rows.
    second.pageStarts = {10, 30};
    image.fill(Qt::blue);
    image.save(folder.filePath("other.png"));
    // Blue instead of red, and with no size given, so this picture differs from the one on the
    // first sheet.
    second.pictures.push_back({.row = 20, .column = 11, .data = ReadFile(folder.filePath("other.png"))});

    const QString kept = folder.filePath("kept.xlsx");
    const QString freed = folder.filePath("freed.xlsx");
    QString error;
    ASSERT_TRUE(WriteXlsx(workbook, kept, &error)) << error.toStdString();
    // This must come second: the writer may empty a workbook that is moved in, and afterwards
    // nothing is left to compare with. From here on the test reads the two files and not the
    // workbook.
    ASSERT_TRUE(WriteXlsx(std::move(workbook), freed, &error)) << error.toStdString();

    const QJsonObject compared = RunPythonReader(kPartsCompared, {kept, freed});
    // The script compares the lists as they stand, so the order of the parts counts as well as
    // their names.
    EXPECT_TRUE(compared["same names"].toBool());
    const QJsonArray parts = compared["parts"].toArray();
    // Makes sure that the second sheet, its drawing and its picture are in the package at all;
    // otherwise equal files could mean that both lack them.
    for (const char* part : {"xl/worksheets/sheet2.xml", "xl/drawings/drawing2.xml", "xl/media/image2.png"})
        EXPECT_TRUE(parts.contains(part)) << part;
    // Compared as a list, so that a failure prints the names of the parts that differ.
    EXPECT_EQ(compared["differ"].toArray(), QJsonArray());
}

TEST(Workbook, AWrittenWorkbookTakesThePlaceOfTheOldFileInOneStep)
{
    const Workbook workbook = ReadTemplate("lamierati.xlsx");
    QTemporaryDir folder;
    const QString path = folder.filePath("bill.xlsx");
    ASSERT_TRUE(WriteXlsx(workbook, path));
    // The watch starts after the first write, so it sees the replacement alone. A file renamed
    // over another raises no delete event in the folder, while removing the old one first would.
    const FolderEvents deleted(folder.path(), IN_DELETE);
    ASSERT_TRUE(WriteXlsx(workbook, path));
    EXPECT_TRUE(deleted.Names().isEmpty()) << "a kill in between would have lost the old workbook";
    // No temporary file may be left beside the workbook either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"bill.xlsx"});
}

// A template is read once and kept for the next export, as long as its file keeps its size and time of change.
TEST(Workbook, AChangedTemplateIsReadAgain)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("own.xlsx");
    // Starts from the supplied template each time and sets the time of change by hand, so the test
    // does not depend on how fast it runs. An ASSERT in here leaves the lambda, not the test.
    const auto write = [&](const QString& heading, const QDateTime& changed) {
        Workbook workbook = ReadTemplate("lamierati.xlsx");
        workbook.sheets.front().grid.SetText(1, 1, heading);
        ASSERT_TRUE(WriteXlsx(workbook, path));
        QFile file(path);
        // The file has to be open for its time to be set; ReadWrite keeps the content, where
        // WriteOnly would empty it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(changed, QFileDevice::FileModificationTime));
    };
    // Goes through ReadTemplateWorkbook, the way that keeps what it has read, whereas the lambda
    // above reads its source with ReadXlsx.
    const auto heading = [&] { return ReadTemplateWorkbook(path).value().sheets.front().grid.Text(1, 1); };
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);

    write("FIRST", hourAgo);
    EXPECT_EQ(heading(), "FIRST");
    // A minute later than the first write, though still far in the past: the new time must be
    // enough to drop the kept workbook.
    write("SECOND", hourAgo.addSecs(60));
    EXPECT_EQ(heading(), "SECOND");
}

TEST(Workbook, CellsOfOneLookKeepTheirOwnFormatsWhenOneChanges)
{
    Worksheet sheet;
    const SheetCellFormat boxed{.wrap = true, .top = SheetLine::Thin};
    // Set out of column order, so that the formats have to be found whatever order they arrive in.
    for (const int column : {3, 1, 2})
        sheet.SetFormat(4, column, boxed);
    // Column 2 has its look in common with columns 1 and 3; the number format must change there
    // alone, and its wrap and top line must stay.
    sheet.SetNumberFormat(4, 2, "0.00");
    // This cell had no format yet, so setting the number format has to create one.
    sheet.SetNumberFormat(5, 1, "0");

    EXPECT_EQ(sheet.FormatAt(4, 1), boxed);
    EXPECT_EQ(sheet.FormatAt(4, 3), boxed);
    EXPECT_EQ(sheet.FindFormat(4, 2)->numberFormat, "0.00");
    EXPECT_EQ(sheet.FindFormat(4, 2)->top, SheetLine::Thin);
    EXPECT_EQ(sheet.FindFormat(5, 1)->numberFormat, "0");
    // A cell whose format was never set gives null, even beside one that has a format.
    EXPECT_EQ(sheet.FindFormat(5, 2), nullptr);

    // A block copied below carries each cell's own format.
    sheet.CopyRange({4, 1, 4, 3}, 9, 1);
    EXPECT_EQ(sheet.FindFormat(9, 2)->numberFormat, "0.00");
    EXPECT_EQ(sheet.FormatAt(9, 3), boxed);
}

TEST(Workbook, CellNames)
{
    EXPECT_EQ(CellName(15, 10), "J15");
    // Columns count in letters from A = 1, so 28 is 26 + 2, which is AB; 702 is 26 * 26 + 26, the
    // last name of two letters.
    EXPECT_EQ(CellName(3, 28), "AB3");
    EXPECT_EQ(ColumnName(702), "ZZ");
    EXPECT_EQ(ParseCellName("AB3"), std::make_pair(3, 28));
    // Digits before letters are no cell name, and the answer is row 0 and column 0, which no real
    // cell has.
    EXPECT_EQ(ParseCellName("3AB"), std::make_pair(0, 0));
}

TEST(Workbook, ANonWorkbookIsRefusedWithAReason)
{
    QTemporaryDir folder;
    // The name ends in .xlsx but the content is no zip package, so the refusal has to come from
    // what is inside.
    WriteFile(folder.filePath("not.xlsx"), "plain text");
    QString error;
    EXPECT_FALSE(ReadXlsx(folder.filePath("not.xlsx"), &error));
    EXPECT_TRUE(error.contains("not a workbook"));
}

} // namespace
