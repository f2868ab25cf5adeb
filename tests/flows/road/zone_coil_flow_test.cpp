#include "model/offer/offer.h"
#include "sections/other/multizone/multizone.h"
#include "support/ui/flow_test.h"

using enum SectionType;

using ZoneCoilFlow = FlowTest;

// A size change that raises the unit's flow gives the zones' coils the new flow, as it gives a coil section's, for
// the same size and for a larger one; their next calculation and the dampers that feed them are for that flow.
TEST_F(ZoneCoilFlow, ASizeChangeGivesTheZonesCoilsTheUnitsNewFlow)
{
    StartAsUser(kEnglish);
    NewUnit(6000);
    auto& zones = dynamic_cast<CMultizonaSect&>(AddSection(Multizone));
    ui::Click(View(), "calculate");
    for (const int flow : {6500, 9000}) {
        const ui::WhenDialogOpens wizard("unitWizard", [flow](QWidget& dialog) { ChooseSize(dialog, flow); });
        ui::Trigger(Frame(), "selectSize");
        ASSERT_EQ(Offer().unit.Portata, flow);
        for (const CBatteriaSect* coil : zones.Coils())
            EXPECT_EQ(coil->PORT, flow) << Code(coil->GetSectType());
        ui::Click(OpenView(zones), "calculate");
        for (const CBatteriaSect* coil : zones.Coils())
            EXPECT_EQ(coil->PORT, flow) << Code(coil->GetSectType());
        EXPECT_EQ(zones.HotDamper().Damper().airFlow, flow);
        EXPECT_EQ(zones.ColdDamper().Damper().airFlow, flow);
    }
}
