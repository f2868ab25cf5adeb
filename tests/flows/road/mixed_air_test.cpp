#include "formats/pages/grid_document.h"
#include "model/offer/offer.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"
#include "sections/humidifiers/steam/steam_humidifier.h"
#include "support/hand_air.h"
#include "support/page_figures.h"
#include "support/ui/flow_test.h"

using enum SectionType;

using namespace hand_air;

using MixedAirFlow = FlowTest;

// The sales road of the README: a mixing box from the gallery mixes 3,000 m³/h of outdoor air with 7,000 of room
// air, and a cooling coil, a heating coil and a steam humidifier after it are each calculated with one press. Their
// duties are those worked by hand from the mixed air; their drops add up to the fan's internal pressure on the page.
TEST_F(MixedAirFlow, CoilsAndHumidifierBehindAMixingBoxTreatTheMixedAir)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    AddSection(ThreeWayMixingBox);
    std::vector<CBaseSect*> treatment;
    for (const SectionType type : {ColdWaterCoil, HotWaterCoil, SteamHumidifier, Fan}) {
        // The humidifier makes the re-heater the winter heater, which the user is told to calculate again.
        if (type == SteamHumidifier)
            messages.Expect(treatment[1]->GetSectionName());
        treatment.push_back(&AddSection(type));
        if (type == SteamHumidifier) {
            ui::Click(OpenView(*treatment[1]), "calculate");
            OpenView(*treatment.back());
        }
        ui::Click(View(), "calculate");
    }
    const auto& cooler = dynamic_cast<const CBatteriaSect&>(*treatment[0]);
    const auto& heater = dynamic_cast<const CBatteriaSect&>(*treatment[1]);
    const auto& steam = dynamic_cast<const CUmidifVapore&>(*treatment[2]);
    const auto& fan = dynamic_cast<const CVentMandata&>(*treatment[3]);
    Price();
    ASSERT_TRUE(Offer().HasPrice());

    // 10,000 m³/h of standard air are 3.344 kg/s; 30 % of it is outdoor air.
    constexpr double kDryAir = kDryAirOf10000;
    constexpr double kOutdoorShare = 0.3;
    const UnitRow& unit = Offer().unit;
    EXPECT_EQ(unit.PORTESTESTERNA, 3000);
    EXPECT_EQ(unit.PORTESTRICIR, 7000);

    // Summer: 32 °C 50 % with 26 °C 50 % mix to 27.8 °C 50.6 %, 58.2 kJ/kg; the cooler takes them to its outlet.
    const HandAir summer = Mix(HandAir::Of(32, 50), kOutdoorShare, HandAir::Of(26, 50));
    EXPECT_NEAR(cooler.Tgin, summer.t, 0.05);
    EXPECT_NEAR(cooler.Umgin, summer.RelHumidity(), 0.3);
    const HandAir cooled = HandAir::Of(cooler.Tgout, cooler.Umgout);
    const double cooling = kDryAir * (summer.Enthalpy() - cooled.Enthalpy());
    EXPECT_NEAR(cooler.Potenza / kKcalPerKw / cooling, 1, 0.01);
    EXPECT_LE(cooler.Tgout, unit.TEMPESTRICIR - 10) << "cooled to the unit's target of 16 °C";

    // Winter: -5 °C 80 % with 20 °C 50 % mix to 12.5 °C; with a humidifier after it the heater serves the winter,
    // heating the mix to the 20 °C asked, not beyond: its valve holds the 70 °C water back, which leaves below 60 °C.
    const HandAir winter = Mix(HandAir::Of(-5, 80), kOutdoorShare, HandAir::Of(20, 50));
    EXPECT_NEAR(heater.Tgin, winter.t, 0.05);
    EXPECT_GE(heater.Tgout, 20);
    EXPECT_LT(heater.Tgout, 20.1);
    const double heating = kDryAir * (1.006 + 1.86 * winter.x) * (heater.Tgout - heater.Tgin);
    EXPECT_NEAR(heater.Potenza / kKcalPerKw / heating, 1, 0.01);
    EXPECT_LT(heater.TLOUT1, heater.Tlout);
    const double water = heater.PortataLiq / 3600 * 0.978 * 4.19 * (heater.Tlin - heater.TLOUT1); // kW
    EXPECT_NEAR(water / heating, 1, 0.02);

    // The humidifier wets the heated air: its 5 g/kg in 12,000 kg/h of air are 60 kg/h of steam.
    EXPECT_NEAR(steam.TempIn, heater.Tgout, 0.01);
    EXPECT_NEAR(steam.UmRel, (HandAir{heater.Tgout, winter.x}.RelHumidity()), 0.5);
    EXPECT_NEAR(steam.portataVapore, 10000 * 1.2 * 5 / 1000, 0.01 * 60);
    EXPECT_NEAR(steam.UmOut, (HandAir{steam.TempOut, winter.x + 0.005}.RelHumidity()), 0.5);

    // The page prints the same figures, and the drops of the sections are the fan's internal pressure.
    const QString page = OfferPrinter(*Offer().Document()).PrintUnit().value().grid.ToPlainText();
    ASSERT_EQ(Figures(page, "Potenza frigorifera", "kW").size(), 1u) << page.toStdString();
    EXPECT_NEAR(Figures(page, "Potenza frigorifera", "kW")[0], cooling, 0.01 * cooling);
    EXPECT_NEAR(Figures(page, "Potenza termica", "kW")[0], heating, 0.01 * heating);
    EXPECT_NEAR(Figures(page, "Portata vapore", "kg/h")[0], 60, 0.6);

    double drops = Figures(page, "Perdita di carico di progetto", "Pa").at(0); // the box
    drops += Figures(page, "Perdita di carico del separatore:", "Pa").at(0);   // the cooler's
    for (const double drop : Figures(page, "Perdita di carico", "Pa"))         // coils, humidifier
        drops += drop;
    const std::vector<double> fanPressure = Figures(page, "Pressione utile + perdite interne", "Pa");
    ASSERT_EQ(fanPressure.size(), 2u);
    EXPECT_NEAR(fanPressure[1], drops, 2) << "each printed drop is rounded";
    EXPECT_EQ(fanPressure[1], fan.GetPerditeInterne());
    EXPECT_NEAR(Figures(page, "Pressione totale", "Pa").at(0),
                fanPressure[0] + fanPressure[1] + Figures(page, "Pressione dinamica", "Pa").at(0), 1);
}
