#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "support/ui/flow_test.h"

using enum SectionType;

using CoilFormInputs = FlowTest;

// Each kind of humidity has its own limits, and the message names the kind: a relative humidity is a share of 0 to
// 100 %, a wet bulb a temperature.
TEST_F(CoilFormInputs, TheHumidityIsCheckedAndNamedByItsKind)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    const auto& coil = dynamic_cast<const CBatteriaSect&>(AddSection(ColdWaterCoil));
    const double humidity = coil.Umgin;
    for (const char* wrong : {"-30", "150"}) {
        messages.Expect("Relative humidity (%): enter a value between 0.0 and 100.0.");
        ui::Enter(View(), "humidity", wrong);
        EXPECT_EQ(coil.Umgin, humidity) << wrong;
    }
    ui::Choose(View(), "humidityKind", "Wet bulb");
    ui::Enter(View(), "humidity", "-5");
    EXPECT_EQ(coil.Umgin, -5);
    messages.Expect("Wet bulb (°C): enter a value between");
    ui::Enter(View(), "humidity", "200");
    EXPECT_EQ(coil.Umgin, -5);
}

// Another kind of target takes the calculated coil's own figure of that kind, which the coil meets: its result stays.
TEST_F(CoilFormInputs, AnotherKindOfTargetTakesTheCoilsOwnFigure)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    auto& coil = dynamic_cast<CBatteriaSect&>(AddSection(ColdWaterCoil));
    ui::Click(View(), "calculate");
    ASSERT_TRUE(coil.IsInitialized());
    const double duty = ui::NumberIn(View(), "capacity");
    const double outlet = ui::NumberIn(View(), "airOutlet");

    ui::Choose(View(), "targetKind", "Capacity (kW)");
    EXPECT_TRUE(coil.IsInitialized());
    EXPECT_EQ(ui::NumberIn(View(), "capacity"), duty);
    EXPECT_NEAR(ui::NumberIn(View(), "target"), duty, 0.05);
    ui::Choose(View(), "targetKind", "Outlet temperature");
    EXPECT_NEAR(ui::NumberIn(View(), "target"), outlet, 0.05);
    ui::Click(View(), "calculate");
    EXPECT_NEAR(ui::NumberIn(View(), "capacity"), duty, 0.01 * duty) << "the same coil meets its own figure";

    // A coil not calculated has no figure of the other kind: the field is emptied for the user's.
    ui::Enter(View(), "target", "14");
    ASSERT_FALSE(coil.IsInitialized());
    ui::Choose(View(), "targetKind", "Capacity (kW)");
    EXPECT_EQ(coil.target, 0);
}
