#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"
#include "support/sample_offers.h"
#include "support/ui/flow_test.h"

using enum SectionType;

using FailedCoilFlow = FlowTest;

namespace {

struct UnitFigures {
    int length = 0;
    QString fan;
    double fanPower = 0;
    int fanPressure = 0;
    QString coil;
    double duty = 0;

    bool operator==(const UnitFigures&) const = default;
};

} // namespace

// A coil whose calculation fails, for an air flow no coil takes, leaves nothing behind: with the saved inputs typed
// again the coil and the whole unit, its length and its fan, are those that the offer was saved with. The sample's
// fan is not the first of its list, and the fan chosen on the coil's estimated drop in between must not stay.
TEST_F(FailedCoilFlow, TheSavedInputsAfterAFailedCalculationGiveTheSameUnit)
{
    StartAsUser(kEnglish);
    SetConfigValue("MODDIMMAC", 1); // the coil's air flow can be typed
    ImportThroughWindow(kSupplyUnitOffer);
    auto& cooler = dynamic_cast<CBatteriaSect&>(*Offer().FindSection(ColdWaterCoil));
    auto& fan = dynamic_cast<CVentMandata&>(*Offer().FindSection(Fan));
    const auto figures = [&] {
        return UnitFigures{Offer().CalcolaLunghezzaMacchina(),
                           fan.GetCodiceVentilatore(),
                           fan.GetPotenzaAssorbita(),
                           fan.GetPerditeInterne(),
                           cooler.coilCode,
                           cooler.Potenza};
    };
    OpenView(cooler);
    ui::Click(View(), "calculate");
    const UnitFigures saved = figures();
    ASSERT_TRUE(cooler.IsInitialized());
    const QString flow = ui::TextOf(View(), "airFlow");

    // A humidity below zero is refused as it is typed; an air flow that no coil takes fails the calculation.
    messages.Expect("Relative humidity (%): enter a value between 0.0 and 100.0.");
    ui::Enter(View(), "humidity", "-30");
    ui::Enter(View(), "airFlow", "600000");
    ui::Click(View(), "calculate");
    ASSERT_FALSE(cooler.IsInitialized());
    EXPECT_NE(fan.GetCodiceVentilatore(), saved.fan) << "the fan is chosen again on the coil's estimated drop";

    ui::Enter(View(), "airFlow", flow);
    ui::Click(View(), "calculate");
    ASSERT_TRUE(cooler.IsInitialized());
    const UnitFigures again = figures();
    EXPECT_EQ(again.coil, saved.coil);
    EXPECT_EQ(again.duty, saved.duty);
    EXPECT_EQ(again.length, saved.length);
    EXPECT_EQ(again.fan, saved.fan);
    EXPECT_EQ(again.fanPower, saved.fanPower);
    EXPECT_EQ(again.fanPressure, saved.fanPressure);
}

// A maker chosen for the fan while the coil is uncalculated is the user's new choice: once the coil is calculated
// again, the fan is that maker's, not the one last chosen on known drops.
TEST_F(FailedCoilFlow, AnotherMakerChosenMeanwhileGivesThatMakersFan)
{
    StartAsUser(kEnglish);
    SetConfigValue("MODDIMMAC", 1);
    ImportThroughWindow(kSupplyUnitOffer);
    auto& cooler = dynamic_cast<CBatteriaSect&>(*Offer().FindSection(ColdWaterCoil));
    auto& fan = dynamic_cast<CVentMandata&>(*Offer().FindSection(Fan));
    ui::Click(OpenView(cooler), "calculate");
    const QString savedFan = fan.GetCodiceVentilatore();
    const FanMaker savedMaker = fan.request.marca;
    const QString flow = ui::TextOf(View(), "airFlow");
    ui::Enter(View(), "airFlow", "600000");
    ui::Click(View(), "calculate");
    ASSERT_FALSE(cooler.IsInitialized());

    const FanMaker other = savedMaker == FanMaker::ZiehlAbegg ? FanMaker::Nicotra : FanMaker::ZiehlAbegg;
    OpenView(fan);
    ui::Choose(View(), "maker", static_cast<int>(other));
    OpenView(cooler);
    ui::Enter(View(), "airFlow", flow);
    ui::Click(View(), "calculate");
    ASSERT_TRUE(cooler.IsInitialized());
    EXPECT_EQ(fan.request.marca, other);
    EXPECT_TRUE(fan.IsInitialized());
    EXPECT_NE(fan.GetCodiceVentilatore(), savedFan);
}
