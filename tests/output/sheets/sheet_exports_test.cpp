#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/pricing/price_run.h"
#include "output/reports/bill_of_materials.h"
#include "output/reports/sheet_exports.h"
#include "production/exports/bill_export.h"
#include "support/files.h"
#include "support/python_reader.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QJsonArray>

namespace {

/// Every sheet of a workbook as openpyxl reads it: its name, its values by cell, its row heights and hidden columns.
constexpr char kWorkbookReader[] = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in book.worksheets:
    out.append({"name": ws.title,
                "values": {c.coordinate: c.value for row in ws.iter_rows() for c in row if c.value is not None},
                "heights": {str(r): d.height for r, d in ws.row_dimensions.items() if d.height},
                "hidden": [k for k, d in ws.column_dimensions.items() if d.hidden]})
print(json.dumps({"sheets": out}))
)";

class SheetExports : public SampleTest {
protected:
    SheetExports()
    {
        unit.editor.RecalcUnit();
        EXPECT_GT(unit.offer.GetPrice(), Money());
    }

    QJsonArray Read(const QString& path) { return RunPythonReader(kWorkbookReader, {path})["sheets"].toArray(); }

    QString Target(const QString& name) { return OutputPath(Folder::Spreadsheets, name); }

    ReferenceUnit unit;
};

TEST_F(SheetExports, TheBillOfMaterialsGoesIntoItsTemplateAsTheReportShowsIt)
{
    messages.Expect("Esportazione completata!");
    const QString path = Target("DB.xlsx");
    ASSERT_TRUE(sheet_exports::ExportDistintaBaseExcel(unit.offer, path));
    EXPECT_EQ(messages.All().back().caption, "Esportazione") << "the box's title in the window's language";
    const QJsonObject sheet = Read(path).first().toObject();
    const QJsonObject values = sheet["values"].toObject();
    EXPECT_EQ(values["A1"].toString(), "Descrizione"); // the template's own
    EXPECT_EQ(values["G1"].toString(), BillHeadings()[kTotal]);
    EXPECT_EQ(sheet["heights"].toObject()["1"].toDouble(), 35);
    EXPECT_TRUE(sheet["hidden"].toArray().contains("O")); // the module number

    // A caption row for each module and group, and the components' totals as numbers that add up to the bill's.
    const std::vector<BillRow> rows = MakeBillOfMaterials(unit.offer);
    double bill = 0;
    for (const BillRow& row : rows)
        bill += CurrencyToDouble(row.total);
    double written = 0;
    int captions = 0;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int row = it.key().mid(1).toInt();
        if (it.key().startsWith('G') && row > 1) {
            ASSERT_TRUE(it.value().isDouble()) << it.key().toStdString();
            written += it.value().toDouble();
        }
        if (it.key().startsWith('A') && row > 1 && !values.contains(QString("D%1").arg(row))) {
            ++captions;
            EXPECT_EQ(sheet["heights"].toObject()[QString::number(row)].toDouble(), 35);
        }
    }
    EXPECT_NEAR(written, bill, 0.01);
    EXPECT_GE(captions, 2);
}

TEST_F(SheetExports, ProductionTimesHaveASheetForEachModuleAndASummary)
{
    messages.Expect("Esportazione completata!");
    const QString path = Target("TIMES.xlsx");
    ASSERT_TRUE(sheet_exports::ExportTempiExcel(unit.offer, path));
    const QJsonArray sheets = Read(path);
    const auto& modules = unit.offer.Casing().m_moduli;
    ASSERT_EQ(sheets.size(), std::ssize(modules) + 1);
    EXPECT_EQ(sheets.first().toObject()["name"].toString(), "Modulo A");
    const QJsonObject summary = sheets.last().toObject();
    EXPECT_EQ(summary["name"].toString(), "Riepilogo");
    const QJsonObject values = summary["values"].toObject();
    EXPECT_EQ(values["D2"].toString(), "Taglio");
    EXPECT_EQ(values["C22"].toString(), "Modulo A");
    EXPECT_EQ(values["C23"].toString(), "Modulo B 1/2"); // the reference unit ships its second module in two

    // The second part of that module lists its section below its own times, without the section's, which the first
    // part has; its two totals follow.
    const QJsonObject second = sheets[2].toObject();
    EXPECT_EQ(second["name"].toString(), "Modulo B 2");
    const QJsonObject part = second["values"].toObject();
    EXPECT_EQ(part["C6"].toString(), "Sezione");
    EXPECT_FALSE(part.contains("D6"));
    EXPECT_EQ(part["C7"].toString(), "Totale minuti");
    EXPECT_EQ(part["D7"].toDouble(), part["D5"].toDouble());
    EXPECT_EQ(part["C8"].toString(), "Costo totale");
    const QJsonObject first = sheets[1].toObject()["values"].toObject();
    EXPECT_EQ(first["B6"].toString(), part["B6"].toString());
    EXPECT_TRUE(first["D6"].isDouble());

    // The total of the third block is every minute of the unit's production.
    const int totals = 28 + std::ssize(modules) + std::ssize(unit.offer.Sections());
    EXPECT_EQ(values[QString("C%1").arg(totals)].toString(), "Totale minuti");
    const PriceRun& run = unit.offer.UnitState<PriceRun>();
    EXPECT_NEAR(values[QString("K%1").arg(totals)].toDouble(), run.productionMinutes, 0.5);
    double phases = 0;
    for (const char column : {'D', 'E', 'F', 'G', 'H', 'I', 'J'})
        phases += values[QString("%1%2").arg(column).arg(totals)].toDouble();
    EXPECT_NEAR(phases, values[QString("K%1").arg(totals)].toDouble(), 0.05);
}

/// Each cost row of a times workbook against the minutes above it and the hourly rates of its block, as openpyxl reads
/// them: a row of what does not agree, "sheet cell: written, expected".
constexpr char kTimesCostsReader[] = R"(
import json, sys, openpyxl
rate_label, cost_labels = sys.argv[2], sys.argv[3].split("|")
wrong, checked = [], 0
for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:
    rates = None
    for r in range(1, ws.max_row + 1):
        label = ws.cell(r, 3).value
        if label == rate_label:
            rates = [ws.cell(r, c).value or 0 for c in range(4, 11)]
        if label not in cost_labels or rates is None:
            continue
        costs = [ws.cell(r, c).value or 0 for c in range(4, 11)]
        for c in range(4, 11):
            minutes = ws.cell(r - 1, c).value or 0
            expected = minutes * rates[c - 4] / 60
            checked += 1
            if abs(costs[c - 4] - expected) > 0.011:
                wrong.append(f"{ws.title} {ws.cell(r, c).coordinate}: {costs[c - 4]}, {expected:.2f}")
        total = ws.cell(r, 11).value or 0
        if abs(total - sum(costs)) > 0.02:
            wrong.append(f"{ws.title} {ws.cell(r, 11).coordinate}: {total}, {sum(costs):.2f}")
print(json.dumps({"wrong": wrong, "checked": checked}))
)";

// Every cost of the workbook is its column's minutes at the rate that heads the column, sections' minutes included,
// and the row's total is the sum of its columns.
TEST_F(SheetExports, EachTimesCostIsItsMinutesAtItsPhasesRate)
{
    messages.Expect("Esportazione completata!");
    const QString path = Target("TIMES.xlsx");
    ASSERT_TRUE(sheet_exports::ExportTempiExcel(unit.offer, path));
    const QJsonObject result = RunPythonReader(
        kTimesCostsReader, {path, UiText(TextId{154000}), UiText(TextId{153980}) + "|" + UiText(TextId{153990})});
    const int costRows = std::ssize(unit.offer.Casing().m_moduli) + 3; // one a module's sheet, three of the summary
    EXPECT_EQ(result["checked"].toInt(), 7 * costRows);
    QStringList wrong;
    for (const auto& each : result["wrong"].toArray())
        wrong << each.toString();
    EXPECT_THAT(wrong, testing::IsEmpty());
}

/// What openpyxl reads of a workbook: its figures that show as "General", how many figures it has, every text, and the
/// value of the cell named on the first sheet.
constexpr char kFiguresReader[] = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
cells = [(ws, c) for ws in book.worksheets for row in ws.iter_rows() for c in row if c.value is not None]
figures = [(ws, c) for ws, c in cells if isinstance(c.value, (int, float))]
print(json.dumps({"general": [f"{ws.title} {c.coordinate}" for ws, c in figures if c.number_format == "General"],
                  "figures": len(figures), "texts": [c.value for ws, c in cells if isinstance(c.value, str)],
                  "cell": str(book.worksheets[0][sys.argv[2]].value)}))
)";

// Each bill and workbook of the production office names the offer and its revision, writes every figure as a number
// with its format, and speaks the window's language alone, whatever language the offer prints in.
TEST_F(SheetExports, EveryBillAndWorkbookNamesItsOfferAndShowsItsFiguresInTheWindowsLanguage)
{
    unit.offer.header.REVISIONE = "B";
    const QString offer = "0002-26 rev. B";
    struct Case {
        const char* language;
        QStringList foreign; ///< words of the other language that no file may hold
    };
    const Case cases[] = {{kItalian, {"Description", "Customer", "PRODUCTION TIMES", "Hourly rate", "GALVANISED"}},
                          {kEnglish, {"Descrizione", "Cliente", "TEMPI DI PRODUZIONE", "Costo orario", "ZINCATO"}}};
    for (const Case& each : cases) {
        InterfaceLanguage().SetLanguage(each.language);
        PrintLanguage().SetLanguage(kItalian);
        unit.editor.RecalcUnit();
        ASSERT_GT(unit.offer.GetPrice(), Money());
        // The path, and the cell that names the offer. (The unit has no roof to bill.)
        std::vector<std::pair<QString, QString>> files;
        for (const auto& [kind, cell] : {std::pair{bills::BillKind::Panels, "C3"},
                                         {bills::BillKind::Profiles, "C3"},
                                         {bills::BillKind::SheetMetal, "I3"},
                                         {bills::BillKind::BaseFrame, "H3"}}) {
            messages.Expect(UiText(TextId{968000}).section('%', 0, 0));
            files.emplace_back(bills::ExportDistintaExcel(unit.offer, kind), cell);
        }
        messages.Expect(UiText(TextId{968002}));
        ASSERT_TRUE(sheet_exports::ExportDistintaBaseExcel(unit.offer, Target("DB.xlsx")));
        // past the headings of the grid's columns and the offer's label
        files.emplace_back(Target("DB.xlsx"),
                           QString(QChar(static_cast<char16_t>('A' + BillHeadings().size() + 1))) + "1");
        messages.Expect(UiText(TextId{968002}));
        ASSERT_TRUE(sheet_exports::ExportTempiExcel(unit.offer, Target("TIMES.xlsx")));
        files.emplace_back(Target("TIMES.xlsx"), "J1");
        ASSERT_TRUE(sheet_exports::ExportRiepilogoCostiExcel(unit.offer, sheet_exports::CostList(unit.offer),
                                                             Target("RIEP.xlsx")));
        files.emplace_back(Target("RIEP.xlsx"), "B4");
        for (const auto& [path, cell] : files) {
            SCOPED_TRACE(testing::Message() << each.language << " " << path.toStdString());
            ASSERT_FALSE(path.isEmpty());
            const QJsonObject read = RunPythonReader(kFiguresReader, {path, cell});
            EXPECT_EQ(read["cell"].toString(), offer);
            EXPECT_GT(read["figures"].toInt(), 0);
            EXPECT_EQ(read["general"].toArray(), QJsonArray());
            for (const auto& text : read["texts"].toArray())
                for (const QString& word : each.foreign)
                    EXPECT_FALSE(text.toString().contains(word)) << text.toString().toStdString();
        }
    }
    InterfaceLanguage().SetLanguage(kItalian);
}

TEST_F(SheetExports, TheCostSummaryAddsUpItsGroupsWithASumFormula)
{
    unit.offer.header.Cliente = "=2+2";
    const QString path = Target("RIEP.xlsx");
    const int panels = static_cast<int>(CostKind::Panels);
    const int roof = static_cast<int>(CostKind::Roof);
    ASSERT_TRUE(sheet_exports::ExportRiepilogoCostiExcel(
        unit.offer, {{panels, 10}, {sheet_exports::kNeverWritten, 4}, {roof, 3.5}, {0, 0}, {panels, 15}, {-1, 2}},
        path));
    QJsonObject values = Read(path).first().toObject()["values"].toObject();
    EXPECT_EQ(values["B2"].toString(), "=2+2"); // a text, not a formula
    EXPECT_EQ(values["A8"].toString(), UiText(TextId{panels}));
    EXPECT_EQ(values["B8"].toDouble(), 25);
    EXPECT_EQ(values["B10"].toDouble(), 3.5);
    EXPECT_EQ(values["A12"].toString(), "N.A.");
    EXPECT_EQ(values["B14"].toString(), "=B8+B10+B12");

    EXPECT_FALSE(sheet_exports::ExportRiepilogoCostiExcel(unit.offer, {}, path));
    ASSERT_TRUE(sheet_exports::ExportRiepilogoCostiExcel(unit.offer, {{panels, 0}}, path));
    values = Read(path).first().toObject()["values"].toObject();
    EXPECT_EQ(values["B8"].toDouble(), 0);

    ASSERT_FALSE(sheet_exports::CostList(unit.offer).empty());
}

TEST_F(SheetExports, TheCsvFileIsUtf16WithSemicolons)
{
    sheet_exports::BillTable table;
    table.columns = {{"a"}, {"hidden", false}, {"b"}};
    table.rows = {{"Modulo A", {}}, {{}, {QString("Filtro; G4"), QString("x"), 2.5}}};
    const QString path = Target("DB.csv");
    ASSERT_TRUE(sheet_exports::ExportCsv(table, path));
    const QByteArray bytes = ReadFile(path);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_FALSE(bytes.startsWith("\xff\xfe"));
    EXPECT_EQ(bytes[1], '\0');
    EXPECT_EQ(text, "Modulo A\r\n\"Filtro; G4\";2.5\r\n");
}

TEST_F(SheetExports, TheSpreadsheetIsChosenUnlessABrandAsksForANewerOne)
{
    EXPECT_TRUE(sheet_exports::IsSpreadsheetNewEnough());
    WriteProfileInt("Options", "EXCELMINVER", 20);
    EXPECT_FALSE(sheet_exports::IsSpreadsheetNewEnough());

    WriteProfileString("Options", "UserName", "U1");
    unit.offer.header.ANNO = 2024;
    unit.offer.header.PROGR = 15;
    EXPECT_EQ(sheet_exports::ExportName(unit.offer, "DB_"), "DB_U12024-15");
    EXPECT_EQ(sheet_exports::ExportName(unit.offer, "DB_", "A/B"), "DB_A B");
}

} // namespace
