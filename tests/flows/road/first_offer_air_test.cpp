// The air that the coils of the README's first offer treat, as a new user builds it: whatever the pages looked at in
// the wizard and whatever the order in which the coils are calculated.

#include "formats/pages/grid_document.h"
#include "model/offer/offer.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_section.h"
#include "support/hand_air.h"
#include "support/page_figures.h"
#include "support/ui/flow_test.h"

using enum SectionType;
using namespace hand_air;

namespace {

struct CoilAir {
    double inletTemperature = 0;
    double inletHumidity = 0;
    double printedDuty = 0; ///< kW
};

/// What the unit gives once built: the mixing box's flows, m³/h, and what each coil treats.
struct FirstOfferAir {
    double outdoor = 0;
    double recirculated = 0;
    CoilAir cooler;
    CoilAir heater;
};

/// How the user goes about it.
struct Road {
    const char* name;
    bool looksAtDesignPage; ///< opens the wizard's "Dati di progetto" and leaves it as it is
    bool heaterFirst;       ///< presses the heater's Calculate before the cooler's
};

constexpr int kDesignPage = 1;

} // namespace

class FirstOfferAirFlow : public FlowTest {
protected:
    struct Sections {
        CBatteriaSect& cooler;
        CBatteriaSect& heater;
        CBaseSect& fan;
    };

    /// A unit sized in the wizard with the README's sections, in Italian: a two-damper mixing box, a bag filter, a
    /// cooler, a heater, a fan and a silencer.
    Sections AddTheSections(const Road& road)
    {
        StartAsUser(kItalian);
        NewUnit(10000, "newOffer", [&](QWidget& wizard) {
            if (road.looksAtDesignPage)
                ui::ClickTab(wizard, "pages", kDesignPage);
        });
        std::vector<CBaseSect*> added;
        for (const SectionType type : {TwoWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil, Fan, Silencer})
            added.push_back(&AddSection(type));
        return {dynamic_cast<CBatteriaSect&>(*added[2]), dynamic_cast<CBatteriaSect&>(*added[3]), *added[4]};
    }

    void Calculate(const CBaseSect& section) { ui::Click(OpenView(section), "calculate"); }

    /// The coils calculated in the road's order, the fan last; then priced and printed.
    FirstOfferAir Build(const Road& road)
    {
        const Sections unit = AddTheSections(road);
        Calculate(road.heaterFirst ? unit.heater : unit.cooler);
        Calculate(road.heaterFirst ? unit.cooler : unit.heater);
        Calculate(unit.fan);
        Price();

        const QString page = OfferPrinter(*Offer().Document()).PrintUnit().value().grid.ToPlainText();
        const auto printed = [&](const char* label) {
            const std::vector<double> figures = Figures(page, label, "kW");
            return figures.empty() ? -1 : figures.front();
        };
        return {Offer().unit.PORTESTESTERNA,
                Offer().unit.PORTESTRICIR,
                {unit.cooler.Tgin, unit.cooler.Umgin, printed("Potenza frigorifera")},
                {unit.heater.Tgin, unit.heater.Umgin, printed("Potenza termica")}};
    }
};

// Worked by hand: 30 % of 32 °C 50 % outdoor air, the brand's share, with 26 °C 50 % room air mix to 27.8 °C; the
// cooler takes the mix to its outlet, and the heater after it re-heats that outlet to the unit's 22 °C.
TEST_F(FirstOfferAirFlow, TheCoilsTreatTheAirOfTheSectionsBeforeThemHoweverTheUserGoesAboutIt)
{
    const Road asInTheReadMe{"as in the README", false, false};
    const FirstOfferAir reference = Build(asInTheReadMe);
    const auto& cooler = dynamic_cast<const CBatteriaSect&>(*Offer().FindSection(ColdWaterCoil));
    const auto& heater = dynamic_cast<const CBatteriaSect&>(*Offer().FindSection(HotWaterCoil));
    EXPECT_EQ(reference.outdoor, 3000);
    EXPECT_EQ(reference.recirculated, 7000);

    const HandAir mix = Mix(HandAir::Of(32, 50), 0.3, HandAir::Of(26, 50));
    EXPECT_NEAR(reference.cooler.inletTemperature, mix.t, 0.05);
    EXPECT_NEAR(reference.cooler.inletHumidity, mix.RelHumidity(), 0.3);
    const HandAir cooled = HandAir::Of(cooler.Tgout, cooler.Umgout);
    const double cooling = Duty(kDryAirOf10000, mix, cooled);
    EXPECT_NEAR(reference.cooler.printedDuty, cooling, 0.01 * cooling);

    EXPECT_NEAR(reference.heater.inletTemperature, cooler.Tgout, 0.01);
    EXPECT_NEAR(reference.heater.inletHumidity, cooler.Umgout, 0.01);
    const double heating = Duty(kDryAirOf10000, cooled, {heater.Tgout, cooled.x});
    EXPECT_NEAR(reference.heater.printedDuty, heating, 0.01 * heating);
    EXPECT_NEAR(heater.Tgout, Offer().unit.TEMPPOST, 0.1);
    // Its valve holds the 70 °C water back to what the duty takes: the coil's water leaves below the 60 °C asked, and
    // the flow shown carries the duty.
    EXPECT_EQ(std::pair(heater.Tlin, heater.Tlout), std::pair(70.0, 60.0));
    EXPECT_LT(heater.TLOUT1, heater.Tlout);
    const double water = heater.PortataLiq / 3600 * 0.978 * 4.19 * (heater.Tlin - heater.TLOUT1); // kW
    EXPECT_NEAR(water, heating, 0.02 * heating);

    const auto same = [](double figure, double expected) { return std::abs(figure - expected) <= 0.005 * expected; };
    for (const Road& road : {Road{"the design page looked at", true, false},
                             Road{"the heater calculated first", false, true}, Road{"both", true, true}}) {
        SCOPED_TRACE(road.name);
        const FirstOfferAir air = Build(road);
        EXPECT_EQ(air.outdoor, reference.outdoor);
        EXPECT_EQ(air.recirculated, reference.recirculated);
        for (const auto& [coil, expected] : {std::pair(air.cooler, reference.cooler), {air.heater, reference.heater}}) {
            EXPECT_NEAR(coil.inletTemperature, expected.inletTemperature, 0.01);
            EXPECT_NEAR(coil.inletHumidity, expected.inletHumidity, 0.01);
            EXPECT_PRED2(same, coil.printedDuty, expected.printedDuty);
        }
    }
}

// "Aria dall'unità" on the heater takes the air that the cooler before it gives: what the cooler gets while it is not
// calculated, its outlet once it is; the heater follows the cooler whichever is calculated first.
TEST_F(FirstOfferAirFlow, TheHeaterTakesWhatTheCoolerBeforeItPassesOn)
{
    const Sections unit = AddTheSections({"as in the README", false, false});
    const auto expectHeaterInlet = [&](double temperature, double humidity) {
        EXPECT_NEAR(unit.heater.Tgin, temperature, 0.01);
        EXPECT_NEAR(unit.heater.Umgin, humidity, 0.01);
    };
    ui::Click(OpenView(unit.heater), "inletFromUnit");
    expectHeaterInlet(unit.cooler.Tgin, unit.cooler.Umgin);
    Calculate(unit.cooler);
    expectHeaterInlet(unit.cooler.Tgout, unit.cooler.Umgout);
}
