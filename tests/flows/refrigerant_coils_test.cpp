/*
 * Works the condenser and evaporator coil forms as a user would, and reads the results both from
 * the widgets and from the section objects behind them. AddSection leaves the new section's form
 * as the current View(), so each step acts on the coil added last. The first flow repeats one
 * chain per language, from calculation to a saved offer; the second checks how a missing figure is
 * shown.
 */
#include "model/offer/offer.h"
#include "sections/coils/refrigerant_section.h"
#include "support/ui/flow_test.h"

#include <QTabWidget>

using enum SectionType;
using RefrigerantCoilFlow = FlowTest;

TEST_F(RefrigerantCoilFlow, CoilsAreSelectedVerifiedPricedAndSaved)
{
    for (const QString language : {kEnglish, kItalian}) {
        StartAsUser(qPrintable(language));
        NewUnit(10000);

        auto& heater = dynamic_cast<CBatteriaCondSect&>(AddSection(CondenserCoil));
        EXPECT_FALSE(ui::IsShown(View(), "gasCircuits"));
        ui::Enter(View(), "pressure", "3");
        ui::Click(View(), "calculate");
        // Saturated steam at 3 bar absolute condenses at about 133.5 °C, so the pressure entered
        // above settles this temperature.
        EXPECT_NEAR(heater.Tlin, 133.5, 0.1);
        ui::Screenshot(Frame(), "steam_coil_" + language);

        ui::Choose(View(), "fluid", "R410A");
        // Another fluid makes the old result void: the capacity shows a dash until the coil is
        // calculated again.
        EXPECT_EQ(ui::TextOf(View(), "capacity"), "–");
        ui::Enter(View(), "condensing", "45");
        ui::Click(View(), "calculate");
        EXPECT_NEAR(heater.Tlout, 27.3, 0.1);

        auto& cooler = dynamic_cast<CBatteriaEvapSect&>(AddSection(DirectExpansionCoil));
        ui::Choose(View(), "gasCircuits", "2");
        ui::Click(View(), "calculate");
        EXPECT_LE(ui::TextOf(View(), "airOutlet").toDouble(), 16);
        ui::Screenshot(Frame(), "evaporator_" + language);

        auto& tabs = ui::Find<QTabWidget>(View(), "tabs");
        tabs.setCurrentIndex(tabs.indexOf(&ui::Find<QWidget>(View(), "verification")));
        ui::Click(View(), "verify");
        EXPECT_TRUE(cooler.VERIFICA);

        tabs.setCurrentIndex(0);
        ui::Choose(View(), "maker", coil_maker::Tps);
        // Nothing is recalculated by hand here: after the change of maker the coil must still hold
        // a result and stay in verification.
        EXPECT_TRUE(cooler.IsInitialized() && cooler.VERIFICA);
        ui::Screenshot(Frame(), "tps_evaporator_" + language);
        Price();
        EXPECT_TRUE(Offer().HasPrice());
        Save();
        EXPECT_TRUE(Offer().IsSaved());
    }
}

TEST_F(RefrigerantCoilFlow, AFluidFigureThatTheMakerDoesNotTellShowsADash)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    auto& heater = dynamic_cast<CBatteriaCondSect&>(AddSection(CondenserCoil));
    ui::Choose(View(), "maker", coil_maker::HcCoils);
    ui::Enter(View(), "pressure", "3");
    ui::Click(View(), "calculate");
    // A coil without a result shows dashes too, so the dash below proves something only once the
    // coil is calculated.
    ASSERT_TRUE(heater.IsInitialized());
    ASSERT_EQ(heater.DPLIQC, 0) << "steam condenses at one temperature";
    EXPECT_EQ(ui::TextOf(View(), "temperatureDrop"), "–") << "HCCOILS tells no loss of a condenser";
    ui::Screenshot(Frame(), "hccoils_steam_coil");

    ui::Choose(View(), "maker", coil_maker::Dbm);
    ui::Enter(View(), "pressure", "3");
    ui::Click(View(), "calculate");
    ASSERT_TRUE(heater.IsInitialized());
    EXPECT_NE(ui::TextOf(View(), "temperatureDrop"), "–") << "the built-in calculation tells every figure";
}
