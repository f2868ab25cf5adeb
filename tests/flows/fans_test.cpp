/*
 * Selects a fan for a required pressure, looks at its curve, changes to another maker's fans in a
 * wall of four, and then prices and saves the offer.
 */
#include "model/offer/offer.h"
#include "sections/fans/fan_section.h"
#include "support/ui/flow_test.h"
#include "ui/controls/result_table.h"

using FanFlow = FlowTest;

TEST_F(FanFlow, AFanIsSelectedChangedPricedAndSaved)
{
    StartAsUser(kItalian);
    NewUnit(12000);
    AddSection(SectionType::BagFilter);
    auto& fan = static_cast<CVentMandata&>(AddSection(SectionType::Fan));
    ui::Enter(View(), "usefulPressure", "450");
    ui::Click(View(), "calculate");
    ASSERT_TRUE(fan.IsInitialized());
    // The fan has to deliver the 450 entered and overcome the internal losses as well, so the two
    // are added.
    EXPECT_EQ(fan.duty.designPressure, 450 + fan.duty.perditeInterne);
    EXPECT_TRUE(ui::TextOf(View(), "chosenFan").contains(fan.infoMotore.code));
    ui::Screenshot(Frame(), "fan_belt");
    {
        const ui::WhenDialogOpens user("fanCurve", [](QWidget& dialog) {
            ui::Screenshot(dialog, "fan_curve");
            dialog.close();
        });
        ui::Click(View(), "fanCurve");
    }

    ui::Choose(View(), "maker", static_cast<int>(FanMaker::ZiehlAbegg));
    EXPECT_FALSE(ui::IsEnabled(View(), "motorType"));
    ui::Choose(View(), "series", 1);
    ui::Choose(View(), "fanWall", 4);
    ui::ClickRow(View(), "fans", 1);
    // Rows of the table count from 0 and selPos from 1, so a click on row 1 selects position 2.
    EXPECT_EQ(fan.request.selPos, 2);
    EXPECT_EQ(fan.nVentTot, 4);
    ui::Screenshot(Frame(), "fan_wall");

    Price();
    EXPECT_TRUE(Offer().HasPrice());
    Save();
    EXPECT_TRUE(Offer().IsSaved());
}
