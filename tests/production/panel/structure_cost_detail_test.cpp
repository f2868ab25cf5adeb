/*
 * Checks the production office's cost breakdown of a unit's structure against the figures that the
 * pricing left behind. The fixture builds a unit whose panels are priced by their layers, and a
 * test first asks for the price, then calls the panel cost functions or lets them write rows into
 * a grid. Several tests also compare the unit before and after, since working out a cost must not
 * change it.
 */
#include "production/panel/structure_cost_detail.h"

#include "core/database.h"
#include "formats/pages/grid_document.h"
#include "model/casing/cased_unit.h"
#include "model/casing/component_costs.h"
#include "model/casing/panel.h"
#include "model/casing/structure_items.h"
#include "model/pricing/price_run.h"

namespace {

// Grid columns, as passed to GridDocument::Text; the rows are counted from 1.
constexpr int kLabel = 3;
constexpr int kSheet = 5;
constexpr int kAmount = 18;
constexpr int kInsulation = 36;

/// The typical unit, its panels without a price per m², so that they are priced by layers.
class StructureCostDetail : public CasedUnitTest {
protected:
    StructureCostDetail()
    {
        // The prices per m² go before the unit is computed and priced, so that GetPrezzoPannelloMq
        // answers kNotByArea and the layers decide the cost.
        Edit(CDBMacchine(), "DELETE FROM [PREZZI PANNELLI]");
        AddTypicalSections();
        Compute();
    }

    const PriceRun& Run() { return offer.UnitState<PriceRun>(); }

    /// The rows of the breakdown, their texts in the columns that name them.
    std::vector<QString> Breakdown()
    {
        // Writing starts with the row counter at 0 and must leave it at the last row written,
        // which the check against RowCount holds. The three texts of a row are joined without a
        // separator, so a blank in an expected text comes from the cells themselves.
        GridDocument grid;
        panel::DetailGrid out{&grid, 0};
        panel::DettaglioCostiStruttura(offer, out);
        EXPECT_EQ(out.row, grid.RowCount());
        std::vector<QString> rows;
        for (int row = 1; row <= grid.RowCount(); ++row)
            rows.push_back(grid.Text(row, kLabel) + grid.Text(row, kSheet) + grid.Text(row, kInsulation));
        return rows;
    }
};

TEST_F(StructureCostDetail, PanelsCostWhatThePricingChargedForThem)
{
    // If a price per m² applied, the layered calculation below would not be the one that the
    // pricing had used.
    ASSERT_EQ(casing::GetPrezzoPannelloMq(offer), casing::kNotByArea);
    ASSERT_GT(offer.GetPrice(), Money());
    Money charged;
    for (const PanelCost& cost : Run().panelCosts)
        charged += cost.cost;
    ASSERT_GT(charged, Money());
    // The area, the times and the unit are copied before the call, because the calculation works
    // on the same offer and pricing state that the pricing filled.
    const double area = Run().m_areaPannelli;
    const PhaseTimes times = Run().m_tempiStruttura[component::Panels];
    const UnitRow before = offer.unit;

    EXPECT_EQ(panel::CalcolaCostoPannelli(offer), charged);
    EXPECT_DOUBLE_EQ(Run().m_areaPannelli, area);
    EXPECT_EQ(Run().m_tempiStruttura[component::Panels], times);
    EXPECT_EQ(offer.unit.MatEsterno, before.MatEsterno);
    EXPECT_EQ(offer.unit.SpessorePannelli, before.SpessorePannelli);
}

TEST_F(StructureCostDetail, AnInsulationWithoutPriceGivesNoCostAndLeavesTheUnitAsItWas)
{
    ASSERT_GT(offer.GetPrice(), Money());
    // Only the last panel gets the insulation without a price, so the calculation may already have
    // dealt with others when it fails and must still restore the unit.
    State().m_pannelli.back().Isolamento = 9;
    const UnitRow before = offer.unit;
    const int insulation = offer.build.insulationKind;
    messages.Expect("Impossibile calcolare: 9");
    // Minus one unit of money marks a cost that could not be worked out, which keeps it apart from
    // a cost of zero.
    EXPECT_EQ(panel::CalcolaCostoPannelli(offer), Money::FromUnits(-1));
    // The missing price is reported twice: as a message to the user and as a data fault, which is
    // taken here by its exact text.
    EXPECT_EQ(TakeDataFaults(), QStringList{"missing price code: 9"});
    EXPECT_EQ(offer.unit.MatInterno, before.MatInterno);
    EXPECT_EQ(offer.unit.SpessorePannelli, before.SpessorePannelli);
    EXPECT_EQ(offer.build.insulationKind, insulation);
}

TEST_F(StructureCostDetail, BreakdownLabelsEachKindAndItemisesThePanels)
{
    ASSERT_GT(offer.GetPrice(), Money());
    std::vector<ProfiliDim>& summary = State().m_riepilogoCodici;
    summary.push_back({.quantita = 3, .tipo = 7});                                    // a joint without code: no row
    // The 2.5 of this entry comes back as "mq 2.50" in the last expected row. With no panel behind
    // the code, no sheet or insulation rows follow it, unlike 5-1-2-1.
    summary.push_back({.lunghezza = 2.5, .quantita = 1, .tipo = 5, .codice = "9-9"}); // no such panel
    const std::vector<QString> rows = Breakdown();
    // The sample's sheets are 0.6 mm thick; a profile's summary is in mm, a gasket's in m.
    const std::vector<QString> expected{
        "Totale costo profili PROF50 m. PROF50 40.28",
        "Guarnizione per profili GUARN  113.19 m",
        "Angolari ANG50  N° 16 ",
        "Profili omega OMEGA50 m. OMEGA50 16.32",
        "Pannelli 5-1-2-1 5-1-2-1-060-060 mq 24.02",
        "Costo lamiere Lamiera preverniciata 6/10 - 0.60 mm 0.37 mq",
        "Costo lamiere Lamiera zincata 6/10 - 0.60 mm 0.27 mq",
        "Isolamento Poliuretano 40 kg/m³ 49 mm 0.23 mq",
        "Pannelli 9-9 9-9 mq 2.50",
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(StructureCostDetail, PanelRowsCostTheirAreaAndTheirSkinsAddUp)
{
    ASSERT_GT(offer.GetPrice(), Money());
    const PannelliDim& first = State().m_pannelli.front();
    const std::optional<panel::PanelCostDetail> cost = panel::CostoPannello(offer, first);
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->total, cost->outer.amount + cost->inner.amount + cost->insulationAmount);
    // A skin weighs its steel, 7.85 kg/dm³, with the offcuts on top.
    const double steel = 7.85 * cost->outer.thickness * cost->outer.area;
    EXPECT_GT(cost->outer.weight, steel);
    EXPECT_LT(cost->outer.weight, 1.25 * steel);
    EXPECT_EQ(cost->outer.amount, ConvertCurrency(cost->outer.pricePerKg, cost->outer.weight));
}

TEST(StructureTexts, AMissingTextKeepsTheFixedOne)
{
    // The caller's text serves as the fallback: a failed lookup returns false and must not empty
    // it.
    QString text = "Totale costo profili (V1) m.";
    EXPECT_FALSE(panel::GetTestoStruttura(TextId{959999}, text));
    EXPECT_EQ(text, "Totale costo profili (V1) m.");
}

TEST_F(StructureCostDetail, ShorterBreakdownHasARowForEachProfileKindInItsOrder)
{
    ASSERT_GT(offer.GetPrice(), Money());
    GridDocument grid;
    panel::DetailGrid out{&grid, 0};
    panel::DettaglioProfili(offer, out);
    std::vector<QString> codes;
    for (int row = 1; row <= grid.RowCount(); ++row)
        codes.push_back(grid.Text(row, 33));
    // The order differs from the full breakdown, where the gasket comes second and the omega
    // profile fourth.
    EXPECT_EQ(codes, (std::vector<QString>{"PROF50", "OMEGA50", "GUARN", "ANG50", "5-1-2-1-060-060"}));
}

} // namespace
