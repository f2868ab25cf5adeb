/*
 * Puts an electric heater behind a cold water coil and checks that it warms the air the coil
 * leaves, and that its data is printed in the commercial form, in the other form and in English.
 */
#include "formats/pages/page_files.h"
#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "output/printing/print_settings.h"
#include "sections/coils/electric_heater.h"
#include "support/ui/flow_test.h"

#include <QWidget>
#include <gmock/gmock.h>

namespace {

using ElectricHeaterFlow = FlowTest;

TEST_F(ElectricHeaterFlow, ReheatsTheCoolersAirAndIsPrintedWithIt)
{
    StartAsUser();
    NewUnit(10000);
    auto& cooler = dynamic_cast<CBatteriaSect&>(AddSection(SectionType::ColdWaterCoil));
    // The cooler is calculated first, because the heater's result is measured from its outlet
    // temperature.
    ASSERT_TRUE(cooler.Selection().OnCalcola());
    AddSection(SectionType::ElectricHeater);
    ui::Enter(View(), "power", "20");
    ui::Click(View(), "calculate");
    EXPECT_NEAR(ui::TextOf(View(), "outletTemperature").toDouble(), cooler.Tgout + 6, 0.1);
    ui::Screenshot(Frame(), "electric_heater");

    ASSERT_GT(Offer().GetPrice(), Money());
    cooler.VERIFICA = cooler.STAMPAVERIFICA = 1;
    for (const bool commercial : {false, true}) {
        Offer().OfferState<PrintSettings>().commercial = commercial;
        const auto pages = OfferPrinter(*Offer().Document()).PrintUnit();
        ASSERT_TRUE(pages);
        WritePdf(*pages, ArtifactPath(commercial ? "coils_commercial.pdf" : "coils.pdf"), "Coils");
        // The commercial page is recognised by the power with a decimal comma, the other by the
        // heater's code.
        EXPECT_TRUE(pages->grid.ToPlainText().contains(commercial ? "kW 20,00" : "E08-024"));
    }
    // Its power and stages in the words and the count of the page's language.
    Offer().OfferState<PrintSettings>().language = kEnglish;
    const std::string english = OfferPrinter(*Offer().Document()).PrintUnit().value().grid.ToPlainText().toStdString();
    EXPECT_THAT(english, testing::HasSubstr("kW 20.00"));
    EXPECT_THAT(english, testing::Not(testing::HasSubstr("N°")));
}

} // namespace
