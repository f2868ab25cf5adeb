/*
 * Prices the reference unit and checks the order line that MakeOrderLine builds from it: its
 * components, such as transport, extra items and overheads, and its materials, which are held
 * against the bill of the same offer. The fixture recalculates and prices the unit first. A test
 * that changes how the unit is assembled or sold prices it again before making the line.
 */
#include "core/config.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_run.h"
#include "office/orders/order_lines.h"
#include "output/reports/bill_of_materials.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <algorithm>

namespace {

class OrderLines : public SampleTest {
protected:
    OrderLines()
    {
        unit.editor.RecalcUnit();
        EXPECT_GT(unit.offer.GetPrice(), Money());
    }

    // The result points into the line's own components and is null where the code is absent. It is
    // lost once that line is assigned again.
    static const orders::infoCompStrut* Line(const orders::ord& line, const QString& code)
    {
        const auto found = std::ranges::find(line.components, code, &orders::infoCompStrut::code);
        return found == line.components.end() ? nullptr : &*found;
    }

    ReferenceUnit unit;
};

TEST_F(OrderLines, TransportAndExtraItemsFollowTheStructure)
{
    COffer& offer = unit.offer;
    offer.header.TRASPORTOC = Money();
    offer.extraPrices = {{"Quadro elettrico", Money::FromDouble(300), 3}};
    orders::ord line = orders::MakeOrderLine(offer);
    EXPECT_EQ(Line(line, "TRASPORTO"), nullptr);
    const std::vector<BillRow> bill = MakeBillOfMaterials(offer);
    // Only parts and sections of the bill become materials of the line, so rows of any other
    // source are left out of the count.
    EXPECT_EQ(line.bomLines.size(), std::ranges::count_if(bill, [](const BillRow& row) {
                  return row.source == BillRow::Source::Part || row.source == BillRow::Source::Section;
              }));
    EXPECT_EQ(line.price, offer.totals.m_price);
    // The extra item is looked up by position: it comes last among the components.
    const orders::infoCompStrut& extra = line.components.back();
    EXPECT_EQ(extra.description, QString("Quadro elettrico UNIT %1 - 1").arg(offer.unit.IDOfferRighe));
    EXPECT_EQ(extra.unit, "NR");
    EXPECT_EQ(extra.quantity, 3);
    // The extra price is given at list level and carried divided by the multiplier: with a
    // multiplier of 1.5, 300 would become 200.
    const double multiplier = pricing::GetMoltiplicatore(offer, pricing::Multiplier::List);
    EXPECT_NEAR(CurrencyToDouble(extra.price), 300 / multiplier, 0.01);

    offer.header.TRASPORTOC = Money::FromDouble(450);
    line = orders::MakeOrderLine(offer);
    const orders::infoCompStrut* transport = Line(line, "TRASPORTO");
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->category, "TRP");
    EXPECT_EQ(transport->unit, "NR");
    EXPECT_EQ(transport->price, Money::FromDouble(450));
    EXPECT_TRUE(transport->description.endsWith(QString(" UNIT %1").arg(offer.unit.IDOfferRighe)));
}

TEST_F(OrderLines, AUnitAssembledByTheDealerCarriesItsOwnCosts)
{
    COffer& offer = unit.offer;
    offer.unit.ASSEMBLEDUNIT = true;
    EXPECT_GT(offer.GetPrice(), Money());
    orders::ord line = orders::MakeOrderLine(offer);
    EXPECT_NE(Line(line, "COSTOGESTIONE"), nullptr);
    EXPECT_EQ(Line(line, "TOTALEALTRICOMP"), nullptr);

    SetConfigValue("DEALER", 1);
    // The price has to be run again after the setting changes, because the reduced cost read below
    // comes from that run.
    EXPECT_GT(offer.GetPrice(), Money());
    const PriceRun& run = offer.UnitState<PriceRun>();
    line = orders::MakeOrderLine(offer);
    EXPECT_EQ(Line(line, "COSTOGESTIONE"), nullptr);
    EXPECT_EQ(Line(line, "TOTALEALTRICOMP") != nullptr, run.reducedCost > Money());
    // The materials at the bill's cost: a section's line at its price times its factor.
    const std::vector<BillRow> bill = MakeBillOfMaterials(offer);
    const auto section = std::ranges::find(bill, BillRow::Source::Section, &BillRow::source);
    ASSERT_NE(section, bill.end());
    const auto ordered = std::ranges::find(line.bomLines, section->orderCode, &elemdistbase::articleCode);
    ASSERT_NE(ordered, line.bomLines.end());
    // The order holds a price for one piece, the bill the cost of the whole row, hence the
    // division.
    EXPECT_EQ(ordered->price, section->cost / section->quantity);
}

} // namespace
