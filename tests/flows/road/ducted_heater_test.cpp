// A heating coil that the user adds to a ducted unit from the gallery.

#include "formats/pages/grid_document.h"
#include "model/offer/offer.h"
#include "model/wizard/plant_choices.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_section.h"
#include "support/ui/flow_test.h"

using enum SectionType;

using DuctedHeaterFlow = FlowTest;

// A ducted unit takes in no outdoor air: the heater starts from the room's 20 °C 50 %, not from -5 °C. Asked for more
// than its catalogue coil gives, it says so on its form and on its page.
TEST_F(DuctedHeaterFlow, AHeaterTreatsTheRoomAirAndSaysWhenItFallsShortOfItsTarget)
{
    StartAsUserOnGuidedUnit("series9", 4500, kItalian,
                            [](QWidget& wizard) { ui::Choose(wizard, "coilType", plant::kTwoPipes); });
    auto& heater = dynamic_cast<CBatteriaSect&>(AddSection(HotWaterCoil));
    const UnitRow& unit = Offer().unit;
    EXPECT_EQ(std::pair(heater.Tgin, heater.Umgin), std::pair(unit.TEMPINVRICIR, unit.UMINVRICIR));
    ui::Click(View(), "calculate");
    ASSERT_TRUE(heater.IsInitialized());
    ASSERT_GE(heater.Tgout, heater.target);
    EXPECT_FALSE(ui::TextOf(View(), "message").contains("richiesti"));

    ui::Enter(View(), "target", "40");
    ui::Click(View(), "calculate");
    ASSERT_TRUE(heater.IsInitialized());
    ASSERT_LT(heater.Tgout, 40);
    const QString reached = QString::number(heater.Tgout, 'f', 1);
    const QString onForm = ui::TextOf(View(), "message");
    EXPECT_TRUE(onForm.contains("porta l'aria a " + reached + " °C invece dei 40 °C richiesti"))
        << onForm.toStdString();
    ui::Screenshot(Frame(), "ducted-heater-short");
    const QString page = OfferPrinter(*Offer().Document()).PrintUnit().value().grid.ToPlainText();
    const QString printed = "porta l'aria a " + QString(reached).replace('.', ',') + " °C invece dei 40,0 °C richiesti";
    EXPECT_TRUE(page.contains(printed)) << page.toStdString();
}
