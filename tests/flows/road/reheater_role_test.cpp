#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "support/hand_air.h"
#include "support/ui/flow_test.h"

#include <QLocale>

using enum SectionType;

using ReheaterRoleFlow = FlowTest;

namespace {

/// The re-heat's duty is what its air takes, Q = m·cp·ΔT at the air's own humidity and Q = m·Δh, and what its water
/// gives over its flow, each within 1 %.
void ExpectDutyOfAirAndWater(const CBatteriaSect& heater)
{
    using namespace hand_air;
    const double duty = heater.Potenza / kKcalPerKw;
    const HandAir in = HandAir::Of(heater.Tgin, heater.Umgin);
    const double dryAir = heater.PORT * kStandardDryAir;
    EXPECT_NEAR(dryAir * (1.006 + 1.86 * in.x) * (heater.Tgout - heater.Tgin) / duty, 1, 0.01);
    EXPECT_NEAR(Duty(dryAir, in, HandAir::Of(heater.Tgout, heater.Umgout)) / duty, 1, 0.01);
    // Water at about 50 °C, the mean of a re-heat's held-back flow: 0.988 kg/dm³, 4.18 kJ/(kg·K).
    const double water = heater.PortataLiq / 3600 * 0.988 * 4.18 * (heater.Tlin - heater.TLOUT1);
    EXPECT_NEAR(water / duty, 1, 0.01) << heater.PortataLiq << " dm³/h " << heater.Tlin << "→" << heater.TLOUT1;
}

} // namespace

// A new heater after a cooling coil is its re-heater, and its form starts from the air that the cooler gives.
TEST_F(ReheaterRoleFlow, ANewReheaterStartsFromTheCoolersOutlet)
{
    StartAsUser(kEnglish);
    NewUnit(6000);
    const auto& cooler = dynamic_cast<const CBatteriaSect&>(AddSection(ColdWaterCoil));
    ui::Click(View(), "calculate");
    ASSERT_LT(cooler.Tgout, 20);
    const auto& heater = dynamic_cast<const CBatteriaSect&>(AddSection(HotWaterCoil));
    ASSERT_TRUE(heater.reheater);
    EXPECT_NEAR(ui::NumberIn(View(), "airInlet"), cooler.Tgout, 0.05);
    EXPECT_NEAR(ui::NumberIn(View(), "humidity"), cooler.Umgout, 0.05);
}

// A humidifier after a calculated re-heater makes it the unit's winter heater. The user is told which coil it is and
// which summer duty it no longer gives, and the coil waits to be calculated again in its new role, in either language.
TEST_F(ReheaterRoleFlow, AHumidifierAfterAReheaterSaysThatItsSummerDutyIsGone)
{
    const std::pair<const char*, SectionType> roads[] = {{kEnglish, SteamHumidifier}, {kItalian, PackHumidifier}};
    for (const auto& [language, humidifier] : roads) {
        SCOPED_TRACE(language);
        StartAsUser(language);
        NewUnit(6000);
        AddSection(ColdWaterCoil);
        ui::Click(View(), "calculate");
        auto& heater = dynamic_cast<CBatteriaSect&>(AddSection(HotWaterCoil));
        ui::Click(View(), "calculate");
        ASSERT_TRUE(heater.reheater && heater.IsInitialized());
        const QString summer =
            QLocale(language == kEnglish ? "en" : "it").toString(heater.Potenza / kKcalPerKw, 'f', 2);

        messages.Expect(heater.GetSectionName());
        const size_t before = messages.All().size();
        AddSection(humidifier);
        ASSERT_EQ(messages.All().size(), before + 1);
        EXPECT_TRUE(messages.All().back().text.contains(summer)) << messages.All().back().text.toStdString();
        EXPECT_FALSE(heater.reheater) << "a heater before a humidifier serves the winter";
        EXPECT_FALSE(heater.IsInitialized()) << "its rows were chosen for the summer";
        EXPECT_NEAR(heater.Tgin, Offer().air.winterInlet.temperature, 0.05);

        OpenView(heater);
        EXPECT_EQ(ui::TextOf(View(), "capacity"), "–");
        ui::Click(View(), "calculate");
        EXPECT_TRUE(heater.IsInitialized());
        EXPECT_NEAR(heater.Tgout, Offer().air.heating.temperature, 0.1);
    }
}

// A heater that the user has calculated for the winter becomes the re-heater when the humidifier after it is deleted,
// or when a cooling coil is moved before it: it is chosen again for the summer re-heat, and the user is told which
// winter duty it gave up and what it now gives, in either language.
TEST_F(ReheaterRoleFlow, AHeaterTurnedReheaterSaysWhichWinterDutyItGaveUp)
{
    for (const char* language : {kItalian, kEnglish}) {
        SCOPED_TRACE(language);
        const bool byDeleting = language == kItalian;
        StartAsUser(language);
        NewUnit(6000);
        const QLocale locale(byDeleting ? "it" : "en");
        const CBaseSect* cooler = byDeleting ? &AddSection(ColdWaterCoil) : nullptr;
        if (cooler)
            ui::Click(View(), "calculate");
        auto& heater = dynamic_cast<CBatteriaSect&>(AddSection(HotWaterCoil));
        ui::Click(View(), "calculate");
        const CBaseSect* humidifier = nullptr;
        if (byDeleting) {
            messages.Expect(heater.GetSectionName());
            humidifier = &AddSection(SteamHumidifier);
            ui::Click(OpenView(heater), "calculate");
        } else {
            cooler = &AddSection(ColdWaterCoil);
            ui::Click(View(), "calculate");
        }
        ASSERT_TRUE(!heater.reheater && heater.IsInitialized());
        const QString winter = locale.toString(heater.Potenza / kKcalPerKw, 'f', 2);

        messages.Allow("?", Answer::Yes);
        messages.Expect(heater.GetSectionName());
        const size_t before = messages.All().size();
        if (byDeleting)
            UseContextMenu(*humidifier, "deleteSection");
        else
            Drag(*cooler, heater);
        ASSERT_LT(cooler->GetPosition(), heater.GetPosition());
        EXPECT_TRUE(heater.reheater);
        ASSERT_TRUE(heater.IsInitialized());
        ASSERT_GT(messages.All().size(), before);
        const QString told = messages.All().back().text;
        EXPECT_TRUE(told.contains(winter)) << told.toStdString();
        EXPECT_TRUE(told.contains(locale.toString(heater.Potenza / kKcalPerKw, 'f', 2))) << told.toStdString();
        EXPECT_LT(heater.Tgin, 20) << "it takes the cooler's outlet";
        ExpectDutyOfAirAndWater(heater);
        ui::Screenshot(Frame(), QString("heater_turned_reheater_%1").arg(language));
    }
}
