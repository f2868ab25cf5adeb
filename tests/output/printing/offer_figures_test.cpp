/*
 * Compares figures that an offer keeps with the sections and prices they come from. The chart test
 * recalculates and prints a reference unit before it reads the chart points, then ties the winter
 * supply point to the humidifier's outlet. The price test prices one small unit at several
 * discounts and expects an unchanged list price.
 */
#include "model/pricing/price_steps.h"
#include "output/printing/offer_printer.h"
#include "sections/humidifiers/humidifier.h"

#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"
#include <ranges>

using OfferFigures = SampleTest;

namespace {

int SupplyLabels(const std::vector<infoPuntoAria>& points, bool winter)
{
    return static_cast<int>(std::ranges::count_if(
        points, [winter](const infoPuntoAria& point) { return point.winter == winter && point.label == "S"; }));
}

} // namespace

TEST_F(OfferFigures, TheChartMarksEachSeasonsSupplyAirWhereItsTreatmentEnds)
{
    ReferenceUnit unit;
    unit.editor.RecalcUnit();
    ASSERT_TRUE(OfferPrinter(unit.document).PrintUnit());
    const std::vector<infoPuntoAria>& points = unit.offer.air.chartPoints;
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(SupplyLabels(points, true), 1);
    EXPECT_LE(SupplyLabels(points, false), 1);

    // In winter the steam humidifier after the heating coil ends the treatment.
    const auto supply = std::ranges::find_if(points, [](const auto& p) { return p.winter && p.label == "S"; });
    ASSERT_NE(supply, points.end());
    // The search yields a section index; its iterator outlives the temporary iota view because
    // that view is a borrowed range. The cast to a reference throws if the section is of another
    // class.
    const auto& humidifier = dynamic_cast<const CUmidificatore&>(
        *unit.offer.GetSection(*std::ranges::find_if(std::views::iota(0, unit.offer.GetSectionCount()), [&](int index) {
            return unit.offer.GetSection(index)->Is(SectionType::SteamHumidifier);
        })));
    EXPECT_DOUBLE_EQ(supply->temperature, humidifier.TempOut);
    EXPECT_DOUBLE_EQ(supply->humidity, humidifier.UmOut);
}

TEST_F(OfferFigures, TheListPriceStaysWhateverTheDiscount)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Inspection});
    // The price without an override stands for the list price, so this relies on a new TestUnit
    // starting without a discount.
    const Money list = unit.offer.GetPrice();
    ASSERT_GT(list, Money());
    for (const double discount : {10.0, 25.0, 33.3}) {
        SCOPED_TRACE(discount);
        const Money net = unit.offer.GetPrice({.discountOverride = discount});
        EXPECT_LT(net, list);
        EXPECT_EQ(pricing::AsOffered(unit.offer, unit.offer.totals.m_listPrice), list);
    }
}
