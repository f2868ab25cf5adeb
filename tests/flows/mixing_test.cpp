/*
 * Configures mixing boxes through the tabs of their form and follows the damper sizes into the
 * price. One test checks the flows and sizes in the form and then saves the unit. The other
 * compares printed prices to show that a size still being typed counts in the print.
 */
#include "core/config.h"
#include "core/profile.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "support/ui/flow_test.h"
#include "ui/controls/tab_form_view.h"

using enum SectionType;
using MixingFlow = FlowTest;

TEST_F(MixingFlow, AUnitWithMixingBoxesIsConfiguredPricedAndSaved)
{
    StartAsUser(kItalian);
    WriteProfileInt("Options", GetConfigString("USOINTERNO"), 11);
    NewUnit(10000);
    Offer().unit.CALCOLATRATTAMENTI = true;
    AddSection(OneWayMixingBox);
    AddSection(CellFilter);
    CBaseSect& box = AddSection(ThreeWayMixingBox);
    AddSection(BagFilter);

    auto& tabs = dynamic_cast<CTabFormView&>(OpenView(box));
    ASSERT_EQ(tabs.GetTabCount(), 4) << "the box, its two dampers and the advanced options";
    ui::Click(*tabs.GetTabView(0), "vertical");
    EXPECT_TRUE(Offer().unit.Verticale);
    tabs.SetActiveTab(1);
    // The two dampers share the unit's 10000 m³/h: 7000 typed for one leaves 3000 for the other,
    // which its own tab has to show.
    ui::Enter(*tabs.GetTabView(1), "mixingFlow", "7000");
    tabs.SetActiveTab(2);
    QWidget& outdoor = *tabs.GetTabView(2);
    EXPECT_EQ(ui::TextOf(outdoor, "mixingFlow"), "3000");

    // The sizes can be typed only after manualSizes is clicked, and they are confirmed with a
    // button of their own.
    EXPECT_FALSE(ui::IsEnabled(outdoor, "width"));
    ui::Click(outdoor, "manualSizes");
    ui::Enter(outdoor, "width", "900");
    ui::Enter(outdoor, "height", "710");
    ui::Click(outdoor, "confirmSizes");
    EXPECT_EQ(ui::NumberIn(outdoor, "velocity"), 4.35);
    ui::Screenshot(Frame(), "mixing");

    Price();
    EXPECT_TRUE(Offer().HasPrice());
    Save();
    EXPECT_TRUE(Offer().IsSaved());
}

// A damper's size typed into its form and not yet confirmed is taken before the print prices the unit: the page states
// the price of the damper that the unit is left with.
TEST_F(MixingFlow, ASizeTypedAndNotConfirmedIsPrintedAtItsPrice)
{
    StartAsUser(kItalian);
    WriteProfileInt("Options", GetConfigString("USOINTERNO"), 11);
    NewUnit(10000);
    CBaseSect& box = AddSection(ThreeWayMixingBox);
    AddSection(BagFilter);
    Price();
    Save();
    messages.Allow("Sostituirlo?", Answer::Yes); // each print writes the same file
    // The price with the calculated damper, before any size is typed, for comparison with the next
    // print.
    const QString calculated = PrintedUnitPrice(PrintOfferToPdf("mixing_calculated_damper"));

    auto& tabs = dynamic_cast<CTabFormView&>(OpenView(box));
    tabs.SetActiveTab(2);
    QWidget& outdoor = *tabs.GetTabView(2);
    ui::Click(outdoor, "manualSizes");
    ui::Enter(outdoor, "width", "1200");
    ui::Enter(outdoor, "height", "900");
    // confirmSizes is left unclicked on purpose: the print itself has to take 1200 by 900.
    const QString printed = PrintedUnitPrice(PrintOfferToPdf("mixing_typed_damper"));
    EXPECT_EQ(ui::NumberIn(outdoor, "width"), 1200);
    EXPECT_NE(printed, calculated);

    Price();
    // Pricing the unit explicitly must change nothing, which shows that the print before it had
    // already used the typed size.
    EXPECT_EQ(printed, PrintedUnitPrice(PrintOfferToPdf("mixing_typed_damper_priced")));
}
