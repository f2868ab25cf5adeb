// The unit's length as the window shows it once a fan is added.

#include "model/offer/offer.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

using enum SectionType;

using FanLengthFlow = FlowTest;

// A fan added after calculated coils chooses its fan on their drops at once, and its section takes that fan's length:
// the info bar and the sketch's length figure show the unit as long as its sections and its two end panels.
TEST_F(FanLengthFlow, TheUnitIsAsLongAsItsSectionsAsSoonAsTheFanIsAdded)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    for (const SectionType type : {TwoWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil}) {
        const CBaseSect& section = AddSection(type);
        if (COffer::IsBatteria(&section))
            ui::Click(View(), "calculate");
    }
    CBaseSect& fan = AddSection(Fan);
    ui::Screenshot(Frame(), "fan_added");

    int sections = 0;
    for (CBaseSect* section : Offer().Sections())
        sections += section->GetLength();
    ASSERT_GT(fan.GetLength(), 0);
    EXPECT_EQ(Offer().layout.length, sections + 2 * Offer().GetProf());
    const QString shown = ui::TextOf(Frame(), "infoDimensions");
    EXPECT_TRUE(shown.contains(QString(": %1x").arg(Offer().layout.length))) << shown.toStdString();
}
