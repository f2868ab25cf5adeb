#include "model/offer/offer.h"
#include "sections/coils/refrigerant_section.h"
#include "support/ui/flow_test.h"

using enum SectionType;

using SteamCoilPressure = FlowTest;

// A steam coil heated at the pressure typed keeps it when the user tries other makers and comes back to the
// program's own: each is rated at the steam's 133.5 °C of saturation at 3 bar (steam tables), and the field shows it.
TEST_F(SteamCoilPressure, TheTypedPressureOutlivesAChangeOfMaker)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    auto& heater = dynamic_cast<CBatteriaCondSect&>(AddSection(CondenserCoil));
    ui::Choose(View(), "fluid", kSteam);
    ui::Enter(View(), "pressure", "3");
    ui::Click(View(), "calculate");
    for (const int maker : {coil_maker::Dbm, coil_maker::ThreeS, coil_maker::HcCoils, coil_maker::Dbm}) {
        ui::Choose(View(), "maker", maker);
        ASSERT_EQ(heater.COSTRUTTORE, maker);
        EXPECT_TRUE(heater.IsInitialized()) << maker;
        EXPECT_EQ(heater.Tlout, 3) << maker;
        EXPECT_NEAR(heater.TempCond, 133.5, 0.1) << maker;
        EXPECT_EQ(ui::TextOf(View(), "pressure"), "3.00") << maker;
    }
}
