/*
 * Exports the workshop's bills from a priced sample unit, reads the files back with openpyxl and
 * compares them with the casing, the sections and the templates. The fixture prices the unit as it
 * is built, so a test starts with its lists of parts filled. Where a change has to make parts or
 * texts anew, the test calls Price again before it exports. Cells are found by row arithmetic: a
 * page is 17 rows for sheet metal and base frames, 32 for panels and profiles. The success message
 * has to be expected before the export that shows it, which Export does for its callers.
 */
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/texts.h"
#include "formats/sheets/workbook.h"
#include "formats/sheets/xlsx_reader.h"
#include "formats/sheets/xlsx_writer.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/pricing/price_run.h"
#include "model/pricing/sheet_prices.h"
#include "model/sections/base_sect.h"
#include "production/exports/bill_export.h"
#include "support/python_reader.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

#include <map>
#include <set>

namespace {

using bills::BillKind;

/// What openpyxl reads of a bill's first sheet: every value by cell name, the edges, wrapping and fills of some cells,
/// and where the pictures are.
constexpr char kBillReader[] = R"(
import json, re, sys, zipfile, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
out = {"values": {}, "look": {}, "pictures": [], "breaks": [b.id for b in ws.row_breaks.brk],
       "landscape": ws.page_setup.orientation == "landscape"}
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            out["values"][c.coordinate] = c.value
for name in filter(None, sys.argv[2].split(",")):
    c = ws[name]
    out["look"][name] = {"top": c.border.top.style, "bottom": c.border.bottom.style, "bold": bool(c.font.b),
                         "wrap": bool(c.alignment.wrap_text),
                         "font": c.font.name, "fill": c.fill.fgColor.rgb if c.fill.fill_type else None,
                         "height": ws.row_dimensions[c.row].height}
with zipfile.ZipFile(sys.argv[1]) as archive:
    for name in archive.namelist():
        if name.startswith("xl/drawings/drawing"):
            for col, row in re.findall(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>",
                                       archive.read(name).decode()):
                out["pictures"].append([int(row) + 1, int(col) + 1])
print(json.dumps(out))
)";

// GoogleTest builds a new fixture for each test, so edits to the unit stay within the test that
// makes them. The global languages are not part of it and have to be put back by hand.
class Bills : public SampleTest {
protected:
    // The check sits in Price because a fatal assertion returns from its function with a void
    // value, which a constructor does not allow.
    Bills() { Price(); }

    // A failed price check ends only this function: the failure is recorded and the caller goes
    // on.
    void Price()
    {
        unit.editor.RecalcUnit();
        ASSERT_GT(unit.offer.GetPrice(), Money());
    }

    /// Exports the bill and reads it back; the cells named get their look read too.
    QJsonObject Export(BillKind kind, const QStringList& look = {})
    {
        // The text is cut at its first percent sign, so only the fixed words before the
        // placeholder are expected. Taking it from UiText keeps the helper usable when a test
        // switches the window to English.
        messages.Expect(UiText(TextId{968000}).section('%', 0, 0)); // "Export completed in", in the window's words
        const QString path = bills::ExportDistintaExcel(unit.offer, kind);
        EXPECT_FALSE(path.isEmpty());
        EXPECT_TRUE(path.endsWith(".xlsx"));
        // The names go to the script as one argument joined by commas. With no names the script's
        // filter drops the empty piece and "look" stays empty.
        return RunPythonReader(kBillReader, {path, look.join(',')});
    }

    // Takes the last word of a total line as its number: "Totale 20/10 kg 12.5" gives 12.5. A last
    // word that is no number gives 0, so a malformed total shows up as a wrong weight.
    static double TotalOf(const QString& text) { return text.section(' ', -1).toDouble(); }

    /// Where the profile bill writes its i-th profile: 18 to a column block, two blocks side by side on a page of 32
    /// rows. The row, and the block's first column less one.
    static std::pair<int, int> ProfilePlace(int i) { return {32 * (i / 36) + 13 + i % 18, 6 * (i / 18 % 2)}; }

    ReferenceUnit unit;
};

// Adds up pieces and weights twice, from the sections' parts and from the written cells, and
// compares the two by thickness.
TEST_F(Bills, SheetMetalPartsFillPagesOfTheTemplateWithTheirGroupsWeights)
{
    // The page count is needed before the export, because the cells whose look is read have to be
    // named page by page.
    const int pages = bills::FillBill(unit.offer, BillKind::SheetMetal, nullptr);
    // With fewer pages the checks on repeated headings and page breaks would prove little.
    ASSERT_GE(pages, 3);
    QStringList look;
    // Heading, first item row and total row of each page: A14, A15 and A17 on the first, A31, A32
    // and A34 on the second.
    for (int page = 0; page < pages; ++page)
        look << QString("A%1").arg(17 * page + 14) << QString("A%1").arg(17 * page + 15)
             << QString("A%1").arg(17 * page + 17);
    const QJsonObject bill = Export(BillKind::SheetMetal, look);
    const QJsonObject values = bill["values"].toObject();
    const QJsonObject cells = bill["look"].toObject();

    // Every page has the template's heading, its boxed rows and its total line.
    for (int page = 0; page < pages; ++page) {
        // The number of rows above this page, so that top + n is the page's n-th row: the third
        // page has top 34 and its heading in row 48.
        const int top = 17 * page;
        EXPECT_EQ(values[QString("A%1").arg(top + 1)].toString(), "DISTINTA LAMIERATI") << page;
        const QJsonObject heading = cells[QString("A%1").arg(top + 14)].toObject();
        EXPECT_TRUE(heading["bold"].toBool());
        EXPECT_EQ(heading["fill"].toString(), "FFDCE6F0");
        EXPECT_EQ(heading["font"].toString(), "Liberation Sans");
        EXPECT_TRUE(heading["wrap"].toBool()) << "a long heading wraps in its cell, as the template has it";
        const QJsonObject item = cells[QString("A%1").arg(top + 15)].toObject();
        EXPECT_EQ(item["top"].toString(), "thin") << page;
        EXPECT_NEAR(item["height"].toDouble(), 145, 0.01);
        // The medium edge under the total row closes the page's box, so it shows that the template
        // was laid down to the page's last row.
        EXPECT_EQ(cells[QString("A%1").arg(top + 17)].toObject()["bottom"].toString(), "medium") << page;
        // A thickness as the part was made, never one of the catalogue's codes.
        const QString thickness = values[QString("L%1").arg(top + 4)].toString();
        // The cell reads like "2.00 mm", and its first word has to be a number above 0. A word
        // that is no number converts to 0 and fails; an empty cell is accepted.
        EXPECT_TRUE(thickness.isEmpty() || thickness.section(' ', 0, 0).toDouble() > 0) << thickness.toStdString();
    }

    // Printed a page of the bill on a sheet of paper.
    EXPECT_TRUE(bill["landscape"].toBool());
    ASSERT_EQ(bill["breaks"].toArray().size(), pages - 1);
    // A break's id is the row after which the paper ends, so the first one falls on the last row
    // of the first 17-row page.
    EXPECT_EQ(bill["breaks"].toArray().first().toInt(), 17);

    // The parts of each material and thickness, and their weight, as the sections have them.
    struct Group {
        double pieces = 0;
        double weight = 0;
    };
    // Grouped by material and thickness first; the materials are merged further down, because the
    // written side is keyed by thickness alone.
    std::map<std::pair<int, double>, Group> expected;
    for (CBaseSect* section : unit.offer.Sections())
        for (const CQuotaLamiera& part : section->SheetParts())
            if (part.attivo && part.tipo == part_kind::Numbered) {
                // The subscript creates a group of zeros for the first part of its kind, and later
                // parts add to it.
                Group& group = expected[{part.materiale, part.spessore}];
                group.pieces += part.Dimension(part_dim::Pieces);
                // The area is not multiplied by the pieces here, unlike the base-frame weight,
                // where the quantity is a factor of its own.
                group.weight += part.area * pricing::GetPesoLamiera(unit.offer, part.materiale, part.spessore);
            }
    // With a single group, a bill that mixed its groups up would still give the right sums.
    ASSERT_GE(expected.size(), 2u);
    std::map<std::pair<int, double>, Group> written;
    for (int page = 0; page < pages; ++page) {
        const int top = 17 * page;
        // The material is set to -1 on purpose: pages with the same thickness then add into one
        // entry, whatever their material. The thickness comes back from text and has to give the
        // same double as the part's own for the lookup below to find it.
        const std::pair key{-1, values[QString("L%1").arg(top + 4)].toString().section(' ', 0, 0).toDouble()};
        // A page has two item rows, 15 and 16 below its top; on the last page the second may be
        // empty.
        for (const int row : {top + 15, top + 16})
            if (values.contains(QString("A%1").arg(row))) {
                EXPECT_TRUE(values[QString("A%1").arg(row)].isDouble()); // a number, for the workshop to add up
                written[key].pieces += values[QString("A%1").arg(row)].toDouble();
            }
        const QString total = values[QString("A%1").arg(top + 17)].toString();
        // A page may leave its total line empty, so a group that runs over several pages can carry
        // its weight on one of them.
        if (!total.isEmpty()) {
            // The thickness is written in tenths: 2.00 times 10 without decimals gives "Totale
            // 20/10 kg".
            EXPECT_TRUE(total.startsWith(QString("Totale %1/10 kg").arg(key.second * 10, 0, 'f', 0)));
            written[key].weight += TotalOf(total);
        }
    }
    // Folds the materials together, so that the expected groups have the same key as the written
    // ones.
    std::map<double, Group> byThickness;
    for (const auto& [key, group] : expected) {
        byThickness[key.second].pieces += group.pieces;
        byThickness[key.second].weight += group.weight;
    }
    // Equal sizes catch a thickness that was left out of the bill; the loop below visits only
    // those that were written.
    ASSERT_EQ(written.size(), byThickness.size());
    for (const auto& [key, group] : written) {
        // A written thickness that no part has finds a new group of zeros here, and its pieces
        // then fail the comparison.
        EXPECT_EQ(group.pieces, byThickness[key.second].pieces) << key.second;
        EXPECT_NEAR(group.weight, byThickness[key.second].weight, 0.01) << key.second;
    }
}

TEST_F(Bills, BaseFramePiecesComeWithTheirPicturesAndTheirWeight)
{
    // Set before the export because the header cells of every page are compared with them below.
    unit.offer.header.REVISIONE = "B";
    unit.offer.unit.NUMEROSERIE = "ZM-0042";
    const CSortingBasamentoArray& pieces = unit.offer.Casing().m_basamenti;
    // The third piece is the first to go on a second page, so both page layouts are exercised.
    ASSERT_GE(pieces.size(), 3u);
    const QJsonObject bill = Export(BillKind::BaseFrame, {"A15", "A32", "A49"});
    const QJsonObject values = bill["values"].toObject();
    // A cell without a value reads as an empty text or as 0, so an unwritten one fails against a
    // real expected value instead of stopping the test.
    const auto cell = [&](char column, int row) { return values[QString("%1%2").arg(column).arg(row)]; };

    // Two pieces a page, the first page below its heading: rows 15, 16, 32, 33, 49, 50.
    const int rows[] = {15, 16, 32, 33, 49, 50};
    // Keeps rows[n] within its six entries; a unit with more pieces needs more rows listed above.
    ASSERT_LE(pieces.size(), std::size(rows));
    double weight = 0;
    for (int n = 0; n < std::ssize(pieces); ++n) {
        const BasamentoInfo& piece = pieces[n];
        const int row = rows[n];
        SCOPED_TRACE(row);
        EXPECT_EQ(cell('A', row).toDouble(), piece.quantita);
        // The order decides: a piece with both flags set is expected as "Rinforzo", not as
        // "Traversa".
        EXPECT_EQ(cell('F', row).toString(), piece.brinforzo ? "Rinforzo" : piece.subase ? "Traversa" : "Telaio");
        EXPECT_EQ(cell('G', row).toDouble(), piece.lunghezza);
        EXPECT_EQ(cell('H', row).toDouble(), piece.atelaio);
        EXPECT_EQ(cell('I', row).toDouble(), piece.lunghezzaSvil);
        EXPECT_EQ(cell('J', row).toDouble(), piece.larghezzaSvil);
        // The developed sizes are divided by 1000 before they are multiplied: 2000 by 500 gives 2
        // x 0.5 = 1, then times the pieces and the sheet's weight.
        weight += piece.lunghezzaSvil / 1000 * piece.larghezzaSvil / 1000 * piece.quantita *
                  pricing::GetPesoLamiera(unit.offer, piece.mat, piece.spess);
    }
    // Each page's header, where the page begins: the first at row 1, the others at 18, 35 ...
    for (int top = 0; top < rows[pieces.size() - 1]; top += 17) {
        SCOPED_TRACE(top + 1);
        EXPECT_EQ(cell('H', top + 2).toString(), "02-03-2026");
        EXPECT_EQ(cell('H', top + 3).toString(), "0002-26 rev. B"); // the offer that the unit is of
        EXPECT_EQ(cell('H', top + 4).toString(), "ZM-0042");
        EXPECT_EQ(cell('H', top + 5).toString(), unit.offer.header.Cliente);
        EXPECT_EQ(cell('L', top + 3).toString(), "2.00 mm");
        EXPECT_EQ(cell('L', top + 4).toString(), "Acciaio zincato");
    }
    EXPECT_EQ(bill["look"].toObject()["A32"].toObject()["top"].toString(), "thin");
    // Integer division finds the top of the last page in use: a last piece in row 50 gives 50 / 17
    // = 2, so top 34 and the total in row 51; one in row 32 gives top 17 and row 34.
    const int last = rows[pieces.size() - 1] / 17 * 17;
    const QString total = cell('A', last + 17).toString();
    EXPECT_TRUE(total.startsWith("Totale peso lamiera 20/10 kg")) << total.toStdString();
    EXPECT_NEAR(TotalOf(total), weight, 0.05);

    // Each piece's picture in column J of its row.
    QJsonArray expected;
    for (int n = 0; n < std::ssize(pieces); ++n)
        expected.append(QJsonArray{rows[n], 10});
    // The whole lists are compared, so an extra picture or a different order fails too. Column 10
    // is J, as the reader counts from 1.
    EXPECT_EQ(bill["pictures"].toArray(), expected);
}

// Walks the casing's panels and profiles in order and works out where each should stand, so a line
// out of order fails as well as a wrong value.
TEST_F(Bills, PanelsAndProfilesAreThoseOfTheCasing)
{
    const CasingState& casing = unit.offer.Casing();
    const PriceRun& run = unit.offer.UnitState<PriceRun>();
    const QJsonObject panels = Export(BillKind::Panels)["values"].toObject();
    double count = 0;
    for (int i = 0; i < std::ssize(casing.m_pannelliVista); ++i) {
        // Eighteen panels to a page of 32 rows, from row 15: panel 17 is in row 32, and panel 18
        // begins the second page in row 47.
        const int row = 32 * (i / 18) + 15 + i % 18;
        count += panels[QString("G%1").arg(row)].toDouble();
        const PannelliDim& panel = casing.m_pannelliVista[i];
        // The cut size is expected where the panel has one above 0, otherwise the panel's own x.
        EXPECT_NEAR(panels[QString("I%1").arg(row)].toDouble(), panel.taglio1 > 0 ? panel.taglio1 : panel.x, 0.05);
        EXPECT_GT(panels[QString("J%1").arg(row)].toDouble(), 100);
        // Both directions are checked: a door has to read "PORTA", and a panel that is no door
        // must not.
        EXPECT_EQ(panels[QString("H%1").arg(row)].toString() == "PORTA", casing.m_pannelliVista[i].bDoor >= 1);
    }
    // The quantities on the bill have to add up to the number of panels the price was made with.
    EXPECT_EQ(count, run.panelCount);
    // The skin text checked next belongs to material 5, so another sample unit should stop here
    // and not at a puzzling text.
    ASSERT_EQ(unit.offer.unit.MatEsterno, 5);
    EXPECT_EQ(panels["H5"].toString(), "ZINCATO VERNICIATO 6/10");
    EXPECT_EQ(panels["H7"].toString(), "POLIURETANO");

    const QJsonObject profiles = Export(BillKind::Profiles)["values"].toObject();
    double metres = 0;
    for (int i = 0; i < std::ssize(casing.m_profili); ++i) {
        const auto [row, block] = ProfilePlace(i);
        // Pieces times length, from columns D and E in the left block and J and K in the right
        // one.
        metres += profiles[CellName(row, block + 4)].toDouble() * profiles[CellName(row, block + 5)].toDouble();
    }
    double expectedMetres = 0;
    // Each length is rounded to one decimal before it is multiplied, as the bill's figures are;
    // rounding only the sum would drift with the number of pieces.
    for (const ProfiliDim& profile : casing.m_profili)
        expectedMetres += profile.quantita * RoundDecimals(profile.lunghezza, 1);
    EXPECT_NEAR(metres, expectedMetres, 0.01);
}

/// The cells of each page of a bill whose look is not that of the template's page: wrapping, number format, the four
/// edges' styles, alignment and weight; and whether the bill hides what the template hides.
constexpr char kLookAgainstTemplate[] = R"(
import json, sys, openpyxl
def look(c):
    edge = lambda side: side.style if side is not None else None
    b = c.border
    return [bool(c.alignment.wrap_text), c.number_format, edge(b.left), edge(b.right), edge(b.top), edge(b.bottom),
            c.alignment.horizontal, c.alignment.vertical, bool(c.font.b)]
page = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
bill = openpyxl.load_workbook(sys.argv[2]).worksheets[0]
rows = page.max_row
pages = (bill.max_row + rows - 1) // rows
differ = [f"page {p + 1} {c.coordinate}" for p in range(pages) for line in page.iter_rows() for c in line
          if look(c) != look(bill.cell(p * rows + c.row, c.column))]
hidden = lambda ws: sorted([k for k, d in ws.column_dimensions.items() if d.hidden] +
                           [str(k) for k, d in ws.row_dimensions.items() if d.hidden])
print(json.dumps({"pages": pages, "differ": differ, "hidden": hidden(page) == hidden(bill),
                  "wraps": sum(look(c)[0] for line in page.iter_rows() for c in line),
                  "edges": sorted({s for line in page.iter_rows() for c in line for s in look(c)[2:6] if s})}))
)";

// The templates' cells wrap their texts and are edged thin and medium; the values go over them, and every page of
// each bill keeps that look, as the page of the template has it.
TEST_F(Bills, EveryPageOfEachBillKeepsItsTemplatesLook)
{
    // These four kinds have rows in the reference unit; a roof bill would be empty here and leave
    // no file to compare.
    for (const BillKind kind : {BillKind::Panels, BillKind::Profiles, BillKind::SheetMetal, BillKind::BaseFrame}) {
        SCOPED_TRACE(bills::TemplateName(kind).toStdString());
        messages.Expect("Esportazione completata in");
        // Calls the export directly and not through the fixture's helper, because the script needs
        // the file's path beside the template's.
        const QString path = bills::ExportDistintaExcel(unit.offer, kind);
        ASSERT_FALSE(path.isEmpty());
        const QJsonObject look =
            RunPythonReader(kLookAgainstTemplate, {FindFile(Folder::Spreadsheets, bills::TemplateName(kind)), path});
        EXPECT_GE(look["pages"].toInt(), 1);
        // Guards the comparison: if the template itself had no wrapped or edged cells, a bill
        // stripped of its look would pass.
        EXPECT_GT(look["wraps"].toInt(), 0);
        EXPECT_TRUE(look["edges"].toArray().contains("thin"));
        EXPECT_EQ(look["differ"].toArray(), QJsonArray()) << QJsonDocument(look).toJson().toStdString();
        EXPECT_TRUE(look["hidden"].toBool());
    }
}

TEST_F(Bills, EachSheetMetalPartIsNamedByItsCodeAndItsDescriptionBesideItsPicture)
{
    const QJsonObject bill = Export(BillKind::SheetMetal);
    const QJsonObject values = bill["values"].toObject();
    EXPECT_EQ(values["D14"].toString(), "Codice");
    EXPECT_EQ(values["F14"].toString(), "Descrizione");
    EXPECT_EQ(values["K14"].toString(), "Disegno");
    // Holds every part of the sections, active or not, so the loop proves only that a written pair
    // exists in the catalogue's own pairing of code and name.
    std::set<std::pair<QString, QString>> parts; // the catalogue's codes and names
    for (CBaseSect* section : unit.offer.Sections())
        for (const CQuotaLamiera& part : section->SheetParts())
            parts.insert({part.testo, part.testo2});
    std::set<std::pair<int, int>> rows;
    for (auto cell = values.begin(); cell != values.end(); ++cell) {
        const auto [row, column] = ParseCellName(cell.key());
        // Keeps column D in the item rows. On the second page rows 32 and 33 leave 15 and 16 when
        // divided by 17, while heading row 31 leaves 14 and total row 34 leaves 0.
        if (column != 4 || row % 17 < 15 || row % 17 > 16)
            continue;
        const QString code = cell.value().toString(), name = values[CellName(row, 6)].toString();
        EXPECT_TRUE(parts.contains({code, name})) << row << ": " << code.toStdString() << ", " << name.toStdString();
        EXPECT_NE(name, code);
        // The picture is expected in column 11, K, of the same row.
        rows.insert({row, 11});
    }
    // Without any rows, two empty sets would compare equal below.
    ASSERT_FALSE(rows.empty());
    // Each part's picture in its row's "Disegno" column, as the workshop sees it.
    std::set<std::pair<int, int>> pictures;
    for (const auto& at : bill["pictures"].toArray())
        pictures.insert({at.toArray()[0].toInt(), at.toArray()[1].toInt()});
    // Sets ignore the order of the drawings but still catch a row without its picture and a
    // picture without its row.
    EXPECT_EQ(pictures, rows);
}

// A long list fills the template's two blocks of a page before it begins the next page, and stays in its columns.
TEST_F(Bills, TheProfileBillFillsBothBlocksOfAPageBeforeTheNext)
{
    CSortingProfiliArray& profiles = unit.offer.Casing().m_profili;
    ASSERT_FALSE(profiles.empty());
    // A copy, not a reference: assign replaces the elements, including the one it would be reading
    // from.
    const ProfiliDim like = profiles.front();
    // Fifty fill both blocks of the first page with 18 each and leave 14 for the second page.
    profiles.assign(50, like);
    // A different length for each profile makes its place on the bill recognisable.
    for (int i = 0; i < std::ssize(profiles); ++i)
        profiles[i].lunghezza = 1000 + i;
    const QJsonObject values = Export(BillKind::Profiles)["values"].toObject();
    for (int i = 0; i < std::ssize(profiles); ++i) {
        // Profile 18 goes to row 13 of the right block, and profile 36 to row 45 of the left one.
        const auto [row, block] = ProfilePlace(i);
        EXPECT_EQ(values[CellName(row, block + 5)].toDouble(), 1000 + i) << i;
        // Under its block's heading, which every page repeats.
        EXPECT_EQ(values[CellName(row - row % 32 + 12, block + 1)].toString(), "Tipo") << i;
    }
    // Column 11 is the last of the right block, so a third block begun beside it would fail.
    for (auto cell = values.begin(); cell != values.end(); ++cell)
        EXPECT_LE(ParseCellName(cell.key()).second, 11) << cell.key().toStdString();
}

TEST_F(Bills, TheFrameProfilesAreListedUnderTheirCode)
{
    const QJsonObject values = Export(BillKind::Profiles)["values"].toObject();
    const CSortingProfiliArray& profiles = unit.offer.Casing().m_profili;
    int frames = 0;
    for (int i = 0; i < std::ssize(profiles); ++i) {
        const auto [row, block] = ProfilePlace(i);
        if (profiles[i].tipo != summary_kind::FrameProfile)
            continue;
        ++frames;
        EXPECT_EQ(values[CellName(row, block + 1)].toString(), "Profilo");
        // An empty code would match an empty cell in the next check, so it is ruled out first.
        EXPECT_FALSE(profiles[i].codice.isEmpty());
        EXPECT_EQ(values[CellName(row, block + 2)].toString(), profiles[i].codice) << row;
    }
    // Fails if the loop skipped every profile and so checked nothing.
    EXPECT_GT(frames, 0);
}

// A bill is written in the print language from its template to its rows, whatever the window speaks.
TEST_F(Bills, EachBillIsInTheWindowsLanguageAlone)
{
    // For each bill, "own" lists beginnings that at least one cell must have, and "foreign" those
    // that no cell may have.
    struct Case {
        const char* language;
        std::map<BillKind, QStringList> own, foreign;
    };
    // The blank in the foreign "Total " matters: the Italian "Totale" also begins with "Total",
    // and without the blank a correct Italian bill would fail.
    const Case cases[] = {
        {kItalian,
         {{BillKind::SheetMetal, {"DISTINTA LAMIERATI", "Descrizione", "ZINCATO", "Totale"}},
          {BillKind::BaseFrame, {"DISTINTA BASAMENTO", "Telaio", "Totale peso lamiera"}},
          {BillKind::Profiles, {"DISTINTA PROFILI", "Profilo", "Alluminio"}},
          {BillKind::Panels, {"DISTINTA PANNELLI", "POLIURETANO", "ZINCATO VERNICIATO 6/10"}}},
         {{BillKind::SheetMetal, {"Description", "GALVANISED", "Total "}},
          {BillKind::BaseFrame, {"Frame", "Total sheet weight"}},
          {BillKind::Profiles, {"Frame profile", "Aluminium"}},
          {BillKind::Panels, {"POLYURETHANE"}}}},
        {kEnglish,
         {{BillKind::SheetMetal, {"SHEET-METAL BILL", "Description", "GALVANISED", "Total"}},
          {BillKind::BaseFrame, {"BASE-FRAME BILL", "Frame", "Total sheet weight"}},
          {BillKind::Profiles, {"PROFILE BILL", "Frame profile", "Aluminium"}},
          {BillKind::Panels, {"PANEL BILL", "POLYURETHANE", "PAINTED GALVANISED 6/10"}}},
         {{BillKind::SheetMetal, {"Descrizione", "ZINCATO", "Totale", "Codice"}},
          {BillKind::BaseFrame, {"Telaio", "Totale peso lamiera", "Lunghezza"}},
          {BillKind::Profiles, {"Profilo", "Alluminio"}},
          {BillKind::Panels, {"POLIURETANO", "Cliente"}}}},
    };
    // Offers print in their customer's language; the workshop reads the window's.
    for (const Case& each : cases) {
        InterfaceLanguage().SetLanguage(each.language);
        PrintLanguage().SetLanguage(each.language == std::string_view(kItalian) ? kEnglish : kItalian);
        Price(); // the rows' own texts come with the price
        for (const auto& [kind, words] : each.own) {
            SCOPED_TRACE(testing::Message() << each.language << " bill " << static_cast<int>(kind));
            QStringList texts;
            const QJsonObject values = Export(kind)["values"].toObject();
            // Numbers become empty texts here, which match none of the words.
            for (const auto& value : values)
                texts << value.toString();
            const QString all = texts.join(" | ");
            for (const QString& word : words)
                EXPECT_TRUE(std::ranges::any_of(texts, [&](const QString& text) { return text.startsWith(word); }))
                    << word.toStdString() << " in " << all.toStdString();
            // Each kind listed under "own" needs an entry under "foreign" as well, since at()
            // throws for a key it does not find.
            for (const QString& word : each.foreign.at(kind))
                EXPECT_FALSE(std::ranges::any_of(texts, [&](const QString& text) { return text.startsWith(word); }))
                    << word.toStdString() << " in " << all.toStdString();
        }
    }
    // The languages outlive the fixture, and other tests here expect Italian texts.
    InterfaceLanguage().SetLanguage(kItalian);
    PrintLanguage().SetLanguage(kItalian);
}

TEST_F(Bills, ARoofBillCountsEveryUnitsWeight)
{
    messages.Allow("");
    unit.offer.unit.Costruzione = 1;
    unit.offer.unit.NMACCHINE = 1;
    // The roof sheets come with the price, so the construction has to be set before this call and
    // the list read after it.
    Price();
    const CSortingCoperturaArray& roofs = unit.offer.Casing().m_coperture;
    ASSERT_FALSE(roofs.empty());
    const auto total = [](const QJsonObject& values) {
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.value().toString().startsWith("Totale peso lamiera"))
                return TotalOf(it.value().toString());
        // A bill without a total line gives -1, which the check for a weight above 0 then rejects.
        return -1.0;
    };
    const QJsonObject one = Export(BillKind::Roof)["values"].toObject();
    EXPECT_EQ(one["B1"].toString(), QString());
    // The first sheet's first module, on the first page's second line: its pieces, module, running number and sizes.
    const CoperturaInfo& sheet = roofs.front();
    // The module number counts from 1 and is lowered for the list, while the index within the
    // module's roof is used as it stands.
    const profModulo& share = sheet.moduli.front();
    const infoCopertura& element = unit.offer.Casing().m_moduli.at(share.modulo - 1).copertura.at(share.indice);
    EXPECT_EQ(one["A15"].toDouble(), share.quantita);
    EXPECT_EQ(one["D15"].toString(), QString("Sez. %1").arg(share.modulo));
    EXPECT_EQ(one["G15"].toString(), QString("ID%1").arg(element.indice));
    // The larger size goes to H and the smaller to I, whichever of the two the element calls its
    // length.
    EXPECT_EQ(one["H15"].toDouble(), RoundDecimals(std::max(element.lunghezza, element.larghezza), 1));
    EXPECT_EQ(one["I15"].toDouble(), RoundDecimals(std::min(element.lunghezza, element.larghezza), 1));
    // Changed without pricing again, so the factor of three has to come from the export itself.
    unit.offer.unit.NMACCHINE = 3;
    const QJsonObject three = Export(BillKind::Roof)["values"].toObject();
    EXPECT_GT(total(one), 0);
    // The tolerance leaves room for rounding: an error in the single unit's total counts three
    // times on this side.
    EXPECT_NEAR(total(three), 3 * total(one), 0.02);
}

// The office's command looks each file up once for all the bills it writes; the next command sees the folders anew.
TEST_F(Bills, EachExportTakesTheTemplateAsItStandsOnDiskWhenItBegins)
{
    // The scope lives for one call, so files looked up during one export are not remembered for
    // the next.
    const auto heading = [&] {
        const FileLookupScope asTheCommand;
        return Export(BillKind::BaseFrame)["values"].toObject()["A1"].toString();
    };
    // Builds a usable template by changing only cell A1 of the supplied one. The file name is in
    // capitals while the supplied one is in small letters, so the lookup has to ignore case.
    const auto ownTemplate = [&](const QString& text) {
        Workbook workbook = ReadXlsx(SuppliedDataFolder() + "sheets/basamento.xlsx").value();
        workbook.sheets.front().grid.SetText(1, 1, text);
        ASSERT_TRUE(WriteXlsx(workbook, FolderPath(Folder::Spreadsheets) + "BASAMENTO.xlsx"));
    };
    EXPECT_EQ(heading(), "DISTINTA BASAMENTO");
    ownTemplate("BASAMENTO NOSTRO");
    EXPECT_EQ(heading(), "BASAMENTO NOSTRO") << "a template of one's own, in any case, before the supplied one";
    // Replaces the file under the same name, which a lookup or content kept from the export before
    // would not notice.
    ownTemplate("BASAMENTO RIFATTO");
    EXPECT_EQ(heading(), "BASAMENTO RIFATTO") << "a template replaced between two exports";
}

TEST_F(Bills, ABillWithoutRowsLeavesNoFile)
{
    // Makes sure that the roof bill really has nothing to list; otherwise the empty path below
    // would mean something else.
    ASSERT_TRUE(unit.offer.Casing().m_coperture.empty());
    EXPECT_EQ(bills::ExportDistintaExcel(unit.offer, BillKind::Roof), QString());
    EXPECT_EQ(bills::ExportDistintaExcel(unit.offer, BillKind::EconomicSummary), QString());
    EXPECT_FALSE(QFile::exists(FolderPath(Folder::Spreadsheets) + bills::BillFileName(unit.offer, BillKind::Roof)));
}

TEST_F(Bills, AFileThatCannotBeWrittenEndsTheExportWithItsReason)
{
    // A folder where the bill should be.
    QDir().mkpath(FolderPath(Folder::Spreadsheets) + bills::BillFileName(unit.offer, BillKind::BaseFrame));
    // Expected before the call, since the export reports the failure by a message and returns an
    // empty path.
    messages.Expect("Esportazione non riuscita!");
    EXPECT_EQ(bills::ExportDistintaExcel(unit.offer, BillKind::BaseFrame), QString());
}

TEST_F(Bills, TheFileIsNamedByTheUserAndTheUnit)
{
    WriteProfileString("Options", "UserName", "MR");
    unit.offer.unit.RIFERIMENTO = "AHU 1/2";
    // The name is made of the bill's prefix, the user, a dash and the unit's reference. The slash
    // in "1/2" becomes an underscore, as it would otherwise separate folders.
    EXPECT_EQ(bills::BillFileName(unit.offer, BillKind::Panels), "PANMR-AHU 1_2.xlsx");
}

TEST_F(Bills, ASkinWithoutItsPartIsCutAsItsPanel)
{
    CasingState& casing = unit.offer.Casing();
    bills::FillBill(unit.offer, BillKind::Panels, nullptr); // loads the skin parts
    ASSERT_GE(casing.m_lamierati.size(), 1u);
    // Leaves index 0 as the only part, so index 1 is the first one past the end; both skins have
    // to answer 0 for it.
    casing.m_lamierati.resize(1);
    EXPECT_EQ(bills::GetCorrezioneLamiera(unit.offer, 1, true), 0);
    EXPECT_EQ(bills::GetCorrezioneLamiera(unit.offer, 1, false), 0);
    casing.m_lamierati.clear();
    // The first index on an empty list is the other edge, and it also gives no correction.
    EXPECT_EQ(bills::GetCorrezioneLamiera(unit.offer, 0, true), 0);
}

TEST_F(Bills, ASkinMaterialWithoutANameLeavesOnlyItsThickness)
{
    // Material 6 has no outer-skin name, so the cell should hold the thickness alone, without a
    // leading blank.
    unit.offer.unit.MatEsterno = 6;
    EXPECT_EQ(Export(BillKind::Panels)["values"].toObject()["H5"].toString(), "6/10");
}

using BillMaterials = SampleTest;

// The outer and inner skins have separate lists: number 5 has a name outside and none inside. A
// number without a name gives an empty text, as 8 does for sheet metal.
TEST_F(BillMaterials, NamesOfSkinsAndSheets)
{
    EXPECT_EQ(bills::OuterSkinMaterial(5), "ZINCATO VERNICIATO");
    EXPECT_EQ(bills::OuterSkinMaterial(6), QString());
    EXPECT_EQ(bills::InnerSkinMaterial(5), QString());
    EXPECT_EQ(bills::SheetMetalMaterial(3), "INOX304");
    EXPECT_EQ(bills::SheetMetalMaterial(7), "FORATA");
    EXPECT_EQ(bills::SheetMetalMaterial(8), QString());
}

} // namespace
