/*
 * Checks the price detail, the structure summary, the bill of materials and the reduced cost
 * against the price run they are drawn from. The fixture selects the coils and the fan of a supply
 * unit and composes its modules, after which a test changes the unit or the databases and creates
 * the report. Detail reads a printed price detail back by row description, so sums can be
 * recomputed from what the reader sees. Reports that list charges are compared with the materials
 * of the last price run, so GetPrice has to come first.
 */
#include "core/database.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/profile.h"
#include "formats/pages/page_files.h"
#include "model/casing/casing_state.h"
#include "model/casing/compartment.h"
#include "model/pricing/price_run.h"
#include "model/pricing/reduced_cost.h"
#include "model/sections/section_selection.h"
#include "output/reports/bill_of_materials.h"
#include "output/reports/detail_sheet.h"
#include "output/reports/price_detail_report.h"
#include "output/reports/structure_detail.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/water_coil_selection.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QDir>

using enum SectionType;

namespace {

/// The rows of a price detail in English, as its reader sees them.
class Detail {
public:
    explicit Detail(const PagedDocument& pages) : m_grid(pages.grid) {}

    /// The first row from `from` on whose description starts so; 0 when there is none.
    int Row(const QString& text, int from = 1) const
    {
        // Rows count from 1, which leaves 0 free for "not found" and lets tests use the result as
        // a condition.
        for (int row = from; row <= m_grid.RowCount(); ++row)
            if (m_grid.Text(row, kDescription).startsWith(text))
                return row;
        return 0;
    }
    QString Cell(const QString& text) const { return m_grid.Text(Row(text), kAmount); }
    QString Text(int row) const { return m_grid.Text(row, kDescription); }
    double Amount(const QString& text) const { return Amount(Row(text)); }
    double Amount(int row) const
    {
        // Reads amounts in euros only: a row of 0, an empty cell or another currency gives 0.
        // Dropping all but digits and the minus sign removes both separators, so "€ 1,234.50"
        // becomes 123450 and, divided by 100, 1234.5. This relies on two printed decimals.
        QString text = row > 0 ? m_grid.Text(row, kAmount) : QString();
        return text.startsWith("€") ? text.removeIf([](QChar c) { return !c.isDigit() && c != '-'; }).toDouble() / 100
                                    : 0;
    }
    /// Of the rows between these two.
    double Sum(int after, int before) const
    {
        // Both bounding rows are left out, so a heading and a total can be passed as they are.
        double sum = 0;
        for (int row = after + 1; row < before; ++row)
            sum += Amount(row);
        return sum;
    }

private:
    static constexpr int kDescription = 2;
    static constexpr int kAmount = 23;
    GridDocument m_grid;
};

/// A supply unit for 10,000 m³/h: mixing box, filters, two coils and a fan, with roof and packing.
class Reports : public SampleTest {
protected:
    Reports()
    {
        // The printing language stays as it is; a test below checks that a detail in the interface
        // language leaves it Italian.
        InterfaceLanguage().SetLanguage(kEnglish);
        for (const int coil : {0, 1})
            unit.Find<CBatteriaSect>(coil).Selection().OnCalcola();
        unit.Find<CVentMandata>().Selection().OnCalcola();
        offer.unit.Costruzione = 1;
        offer.unit.IMBALLAGGIO = true;
        // Comes last, so that the modules are composed from the selected sections and the
        // construction set above.
        unit.editor.RicomponiModuli();
    }

    const PriceRun& Run() { return offer.UnitState<PriceRun>(); }
    Detail MakeDetail(DetailKind kind = DetailKind::Preview) { return Detail(MakePriceDetail(offer, kind).value()); }

    /// What the last price run of that unit charged for materials, without labour.
    static double Materials(COffer& of)
    {
        // Reads the run as it stands and does not price, so after a change to the unit GetPrice
        // must run before this.
        const PriceRun& run = of.UnitState<PriceRun>();
        return (run.sectionsTotal + run.structure.full + run.packingTotal + run.modulePartsTotal + run.m_unitPartsPrice)
            .ToDouble();
    }
    double Materials() { return Materials(offer); }

    TestUnit unit{7, 10000, {TwoWayMixingBox, CellAndBagFilter, HotWaterCoil, ColdWaterCoil, Fan}};
    COffer& offer = unit.offer;
};

TEST_F(Reports, TheLinesOfTheDetailLeadToThePrice)
{
    offer.unit.Sconto = 12.5;
    offer.extraPrices = {{"Switchboard", Money::FromUnits(850), 1}};
    const PagedDocument pages = MakePriceDetail(offer, DetailKind::Preview).value();
    WritePdf(pages, ArtifactPath("price_detail.pdf"), {});
    const Detail detail(pages);
    // Each printed line is rounded to a cent, so a recomputed sum may differ from the printed
    // total by a few cents.
    constexpr double kCents = 0.06;

    double sections = 0;
    // Walks from one section total to the next: each block is summed between the previous total
    // and its own, and a search that returns 0 ends the loop. "Sections total" is not caught,
    // since it does not start with "Section total".
    for (int start = 1, end = 0; (end = detail.Row("Section total", start + 1)) != 0; start = end) {
        EXPECT_NEAR(detail.Sum(start, end), detail.Amount(end), kCents) << "the section that ends in row " << end;
        sections += detail.Amount(end);
    }
    EXPECT_NEAR(sections, detail.Amount("Sections total"), kCents);
    const double structure = detail.Sum(detail.Row("Structure"), detail.Row("Structure total"));
    EXPECT_NEAR(structure, detail.Amount("Structure total"), kCents);

    // The labour is looked up from the packing row on, so that a labour row further up is not
    // taken for it.
    const double cost =
        sections + structure + detail.Amount("Packing") + detail.Amount(detail.Row("Labour", detail.Row("Packing")));
    EXPECT_NEAR(cost, detail.Amount("Production cost"), kCents);
    const double parts = detail.Sum(detail.Row("Production cost"), detail.Row("Unit and module parts total"));
    // The 3 % applies to sections and structure alone, and the three factors then multiply the
    // whole by 1.8564.
    const double list = (cost + parts + 0.03 * (sections + structure)) * 1.40 * 1.02 * 1.30;
    EXPECT_NEAR(list, detail.Amount("List price"), 2 * kCents);
    // The switchboard's 850 joins the list price before the discount of 12.5 %, which leaves 0.875
    // of the sum. The factors work on rounded lines here, so a whole euro of difference is
    // allowed.
    EXPECT_NEAR((list + 850) * 0.875, detail.Amount("Net price"), 1);
    EXPECT_EQ(detail.Amount("Net price"), offer.GetPrice().ToDouble());
    EXPECT_GT(list, 8000);
    EXPECT_LT(list, 14000);

    EXPECT_TRUE(detail.Row("Profile summary"));
    EXPECT_TRUE(detail.Row("End damper, recirculated air")) << "the sections' lines in the screen's language too";
    EXPECT_EQ(PrintLanguage().Name(), kItalian);
    EXPECT_FALSE(MakeDetail(DetailKind::ShortPreview).Row("Profile summary"));
}

// The casing's sheet is named by the material's wording, unless the sheet's own name has room for its thickness.
TEST_F(Reports, TheHeaderNamesTheCasingSheet)
{
    EXPECT_TRUE(MakeDetail().Row("Galvanised sheet 12/10"));
    Edit(CDBMacchine(), "UPDATE [INFO LAMIERE] SET IDDESCR = 65070 WHERE IDMAT = 1");
    EXPECT_TRUE(MakeDetail().Row("AISI 316 stainless sheet 12/10"));
}

TEST_F(Reports, OnlyThePriceIsInTheOffersCurrency)
{
    offer.unit.IDValuta = 1;
    offer.unit.cambio = 0.92;
    const Detail detail = MakeDetail();
    // Compared as text, because Amount gives 0 for a cell in dollars.
    EXPECT_EQ(detail.Cell("Net price"), "$ " + FormatCurrency(offer.totals.m_price));
    EXPECT_TRUE(detail.Cell("List price").startsWith("€"));
}

TEST_F(Reports, TheCompartmentHasItsOwnBlockOfRows)
{
    offer.unit.VanoTecnico = 1;
    const Detail detail = MakeDetail();
    const int heading = detail.Row("Vano tecnico");
    ASSERT_TRUE(heading);
    EXPECT_EQ(detail.Row("Lunghezza"), heading + 2);
    EXPECT_EQ(detail.Text(heading + 2), Format("Lunghezza %d mm", casing::GetLunghezzaVano(offer)));
    EXPECT_EQ(detail.Text(heading + 3), "") << "its time stands two rows below its length";
    EXPECT_EQ(detail.Text(heading + 4), "Tempo per vano tecnico 0.0 ore");
}

// The sample's 8 joining brackets of each module are one row of the detail, with the pieces and the price (1.60
// each) of all three modules of 1.5 m at most.
TEST_F(Reports, APartOfEveryModuleIsOneRowForThemAll)
{
    for (const char* name : {"MAXLENMODULO1", "MAXLENMODULO2"})
        SetConfigValue(name, 1500);
    // The length limits must be set before the module length is chosen, and the modules composed
    // again after it; otherwise the unit keeps its earlier division.
    offer.ChooseModuleLength();
    unit.editor.RicomponiModuli();
    const Detail detail = MakeDetail();
    ASSERT_EQ(offer.Casing().m_moduli.size(), 3u);
    const int row = detail.Row("Module joining bracket");
    // 8 brackets for each of 3 modules are 24 pieces, and 24 x 1.60 gives 38.40.
    EXPECT_EQ(detail.Text(row), "Module joining bracket N. 24.0");
    EXPECT_EQ(detail.Row("Module joining bracket", row + 1), 0);
    EXPECT_NEAR(detail.Amount(row), 24 * 1.6, 0.005);
}

TEST_F(Reports, AFailedPricingShowsNoEarlierDetail)
{
    // Leaves a finished detail behind, which the Pdf kind can still show once the multipliers are
    // gone.
    offer.GetPrice({.detail = true});
    Edit(CDBPrezzi(), "DELETE FROM MOLTIPLICATORI");
    EXPECT_TRUE(MakePriceDetail(offer, DetailKind::Pdf)) << "this kind does not price";

    // Plants a foreign detail where this unit's is kept. The failed pricing must give no document
    // rather than show this one.
    WriteFileAtomically(DumpPath(offer, true), "row | 48: of another unit");
    messages.Expect("ultiplier");
    messages.Expect("Dettaglio non creato");
    EXPECT_FALSE(MakePriceDetail(offer, DetailKind::Preview));

    // A bad section price leaves the lines up to that section, where the user can look for it.
    Edit(CDBPrezzi(), "DELETE FROM PREZZI WHERE UM = 'NR'");
    messages.Allow("The price list lacks the price code");
    const Detail detail = MakeDetail();
    EXPECT_TRUE(detail.Row("1 - "));
    EXPECT_FALSE(detail.Row("Net price"));
    TakeDataFaults();
}

TEST_F(Reports, EveryUnitGetsItsFileInThePdfFolder)
{
    WriteProfileString("Options", "UserName", "../a:b");
    offer.GetPrice();
    unit.Save();
    // This second unit is not saved by the test and still has to get its file.
    unit.NewUnit(3, 0, {CellFilter});
    const QStringList files = RunAllUnits(unit.document);
    ASSERT_EQ(files.size(), 2);
    for (char letter = 'A'; const QString& file : files) {
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(QFileInfo(file).dir(), QDir(FolderPath(Folder::Pdf)));
        // The files carry the letters A, B and so on in unit order. The letter moves on inside the
        // check, so this expression must be evaluated once for each file.
        EXPECT_TRUE(file.endsWith(letter++ + QString("DettaglioPrezzi.PDF")) && !file.contains(':'))
            << qPrintable(file);
    }
    // The open unit is again the second one, with its single section, after the run has gone
    // through both.
    EXPECT_EQ(offer.GetSectionCount(), 1);
}

TEST_F(Reports, TheStructureSummariesCountTheUnitsOffered)
{
    offer.GetPrice();
    offer.unit.NMACCHINE = 3;
    const auto frameMetres = [&](bool perUnit) {
        GridDocument grid;
        OfferLines lines(grid, "€");
        PrintDettaglioStruttura(offer, lines, perUnit);
        // The figure stands in the last row but one; the part before the first space is the number
        // and the rest its unit.
        return grid.Text(grid.RowCount() - 1, OfferLines::kAmountColumn).section(' ', 0, 0).toDouble();
    };
    // The summary lists 6 % more than the metres of the price run. That run is for one unit, so
    // the summary for the whole offer is three times as much.
    EXPECT_NEAR(frameMetres(true), 1.06 * Run().profileMetres, 0.05);
    EXPECT_NEAR(frameMetres(false), 3 * 1.06 * Run().profileMetres, 0.05);
}

TEST_F(Reports, TheBillAndTheSummaryListWhatThePriceCharges)
{
    for (const char* variation : {"as supplied", "panels by their layers", "rolled base frame", "compartment"}) {
        const QString name = variation;
        // The deletion lasts for the rounds after this one too, so the order of the variations
        // matters: only the first is priced with the panel price table filled.
        if (name.startsWith("panels"))
            Edit(CDBMacchine(), "DELETE FROM [PREZZI PANNELLI]");
        offer.unit.Basamento = name.startsWith("rolled") ? 3 : 1;
        offer.unit.VanoTecnico = name == "compartment";
        ASSERT_GT(offer.GetPrice(), Money());

        Money bill;
        for (const BillRow& row : MakeBillOfMaterials(offer)) {
            bill += row.total;
            EXPECT_FALSE(row.description[0].contains("(V"));
            // The unit price is rounded, so the allowance grows with the row: 0.05 plus 0.2 % of
            // its total, or 2.05 on a row of 1,000.
            EXPECT_NEAR(row.quantity * row.unitPrice.ToDouble(), row.total.ToDouble(),
                        0.05 + row.total.ToDouble() / 500)
                << qPrintable(row.description[0]);
        }
        EXPECT_NEAR(bill.ToDouble(), Materials(), 0.5) << variation;
        EXPECT_NEAR(pricing::CalcolaCostoRidotto(offer).cost.ToDouble(), Materials(), 0.5) << variation;
    }
}

TEST_F(Reports, TheBillListsWhatARecoveryAndAHumidifierCharge)
{
    TestUnit other(6, 5400);
    other.Add(Fan, true);
    other.Add(RotaryExchanger);
    other.Add(BagFilter);
    other.Add(HotWaterCoil);
    other.Add(SteamHumidifier);
    other.Add(Fan);
    // The size is set again now that the sections are there, before their selections are
    // calculated.
    other.SetSize(6, 5400);
    // Selects by type and not by place in the unit: the coil, then the humidifier, then both fans.
    for (const SectionType type : {HotWaterCoil, SteamHumidifier, Fan}) {
        for (CBaseSect* section : other.offer.Sections(true)) {
            if (section->Is(type)) {
                EXPECT_TRUE(section->Selection().OnCalcola()) << section->GetSectionName().toStdString();
            }
        }
    }
    ASSERT_GT(other.offer.GetPrice(), Money());

    const double materials = Materials(other.offer);
    Money bill;
    for (const BillRow& row : MakeBillOfMaterials(other.offer))
        bill += row.total;
    EXPECT_NEAR(bill.ToDouble(), materials, 0.5);
    EXPECT_NEAR(pricing::CalcolaCostoRidotto(other.offer).cost.ToDouble(), materials, 0.5);
}

TEST_F(Reports, ModulesAreLabelledByLetterAndPart)
{
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    // Four modules get only three letters: the third, with tipoModulo 1, continues the one before
    // it, and the two become B 1/2 and B 2/2.
    modules.assign(4, {});
    modules[2].tipoModulo = 1;
    modules[3].sigla = kCompartmentName;
    EXPECT_EQ(ModuleLabels(offer), QStringList({"Module A", "Module B 1/2", "Module B 2/2", "Module C VTEC"}));
}

TEST_F(Reports, ADealerSeesWhatTheFactorySuppliesAsOneLine)
{
    const auto euros = [](int amount) { return Money::FromUnits(amount); };
    const auto item = [&](CostKind kind, int price, int exclusion) {
        return elemdistbase{
            .quantity = 3, .price = euros(price), .factor = 0.5, .category = int(kind), .inclusion = exclusion};
    };
    // The run is filled by hand and not priced, so the figures below depend on these few lines
    // alone. The reference stays tied to the offer, and later changes to run reach the next
    // calculation.
    PriceRun& run = offer.UnitState<PriceRun>() = {};
    offer.Casing().m_compStruttura.clear();
    run.m_bomLines = {item(CostKind::Roof, 10, 0), item(CostKind::Panels, 20, 0), item(CostKind::Panels, 40, 1)};
    // The labour at the second rate counts in what the dealer is charged, not in the cost of the unit.
    run.m_riepilogo = {
        {CostKind::ExtraItems, euros(7)}, {CostKind::Labour, euros(100)}, {CostKind::SecondLabour, euros(50)}};
    Edit(CDBMacchine(), "UPDATE RIEPILOGOECO SET INTERNO = 1 WHERE IDDESCR = 356045");

    pricing::ReducedCost costs = pricing::CalcolaCostoRidotto(offer);
    // The roof line alone: 3 x 10. The factor 0.5 has no part in it.
    EXPECT_EQ(costs.inHouse, euros(30));
    // 3 x (10 + 20 + 40) for the three lines, without the labour entries.
    EXPECT_EQ(costs.cost, euros(210));
    // 278.46 is brought up to 279, and the extra items' 7 are added after the factors.
    EXPECT_EQ(costs.listPrice, euros(279 + 7)); // 210 x 1.02 x 1.30 = 278.46

    SetConfigValue("DEALER", 1);
    costs = pricing::CalcolaCostoRidotto(offer);
    EXPECT_EQ(costs.lines.size(), 5u);
    // For the dealer the factor counts: the flagged line gives 3 x 40 x 0.5 = 60, the unflagged
    // ones 3 x (10 + 20) x 0.5 = 45, to which the second labour's 50 is added.
    EXPECT_EQ(costs.excluded, euros(60));
    EXPECT_EQ(costs.dealerCost, euros(45 + 50));

    // The lines of one kind, flagged or not, make one line, which keeps the flag of the first of them; every other
    // unflagged line joins the first unflagged line.
    const struct {
        const char* order;
        std::vector<elemdistbase> lines;
        size_t summaryLines;
        int excluded;
    } merges[] = {{"unflagged first", {item(CostKind::Roof, 10, 0), item(CostKind::Roof, 20, 1)}, 1, 0},
                  {"flagged first", {item(CostKind::Panels, 40, 1), item(CostKind::Panels, 30, 0)}, 1, 60 + 45},
                  {"another kind between",
                   {item(CostKind::Roof, 10, 0), item(CostKind::Panels, 40, 1), item(CostKind::Panels, 30, 0)},
                   2,
                   60}};
    run.m_riepilogo.clear();
    // In the first case the flagged roof joins an unflagged one, so nothing is excluded. In the
    // second the flag comes first and covers both lines, 60 + 45. In the third the unflagged
    // panels join the roof, which leaves 60 excluded.
    for (const auto& each : merges) {
        run.m_bomLines = each.lines;
        costs = pricing::CalcolaCostoRidotto(offer);
        EXPECT_EQ(costs.lines.size(), each.summaryLines) << each.order;
        EXPECT_EQ(costs.excluded, euros(each.excluded)) << each.order;
    }

    // Without the table the calculation reports it and gives a cost of zero.
    Edit(CDBMacchine(), "DROP TABLE RIEPILOGOECO");
    messages.Expect("REDUCED COST TABLE");
    EXPECT_EQ(pricing::CalcolaCostoRidotto(offer).cost, Money());
}

} // namespace
