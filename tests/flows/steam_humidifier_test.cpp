/*
 * Takes one humidifier from steam producers to pressurised water, first in its form and then in
 * the dialog that the change of kind opens. Refused input, a confirmed selection and a cancelled
 * one follow each other on the same section, so each step starts from what the last one left. Both
 * selections are priced and printed.
 */
#include "formats/pages/page_files.h"
#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "sections/humidifiers/steam/steam_humidifier.h"
#include "support/ui/flow_test.h"

#include <QLineEdit>
#include <QTest>

namespace {

using SteamHumidifierFlow = FlowTest;

TEST_F(SteamHumidifierFlow, SelectsProducersThenPressurisedWaterInItsDialog)
{
    StartAsUser(kItalian);
    NewUnit(25000);
    ASSERT_TRUE(AddSection(SectionType::HotWaterCoil).Selection().OnCalcola());
    auto& steam = dynamic_cast<CUmidifVapore&>(AddSection(SectionType::SteamHumidifier));
    const auto print = [&](const char* name) {
        EXPECT_GT(Offer().GetPrice(), Money());
        // When nothing is printed, value() throws and the test ends here.
        const auto pages = OfferPrinter(*Offer().Document()).PrintUnit().value();
        WritePdf(pages, ArtifactPath(name), "Humidifier");
        return pages.grid.ToPlainText();
    };

    EXPECT_EQ(ui::TextOf(View(), "outletTemperature"), "–") << "no outlet before the first calculation";
    EXPECT_EQ(ui::TextOf(View(), "outletHumidity"), "–");
    ui::Enter(View(), "moisture", "4.5");
    // The form works the flow out as soon as the moisture is typed, before any calculation.
    EXPECT_EQ(ui::NumberIn(View(), "steamFlow"), 135);
    ui::Click(View(), "calculate");
    EXPECT_NEAR(ui::NumberIn(View(), "outletTemperature"), steam.TempOut, 0.01);
    EXPECT_TRUE(ui::TextOf(View(), "model").endsWith("VE120 + VE015"));
    ui::Choose(View(), "accessory80", 713);
    ui::Screenshot(Frame(), "steam_humidifier");
    EXPECT_TRUE(print("steam_humidifier.pdf").contains("VE015"));

    {
        ui::WhenDialogOpens user("fogDialog", [&](QWidget& dialog) {
            ui::Enter(dialog, "moisture", "12");
            // A message has to be announced before the click that brings it up. Both clicks are
            // refused and the dialog stays open for the corrections below.
            messages.Expect(UiText(TextId{507382}));
            ui::Click(dialog, "calculateFog");
            messages.Expect(UiText(TextId{30240}));
            ui::Click(dialog, "ok");

            auto* moisture = dialog.findChild<QLineEdit*>("moisture");
            // With the whole text selected, one Delete empties the field.
            moisture->selectAll();
            QTest::keyClick(moisture, Qt::Key_Delete);
            EXPECT_EQ(ui::NumberIn(dialog, "waterFlow"), 150);
            ui::Enter(dialog, "safetyFactor", "10");
            ui::Enter(dialog, "waterFlow", "90");
            // Here the moisture follows from the water flow, the reverse of the form's direction.
            EXPECT_EQ(ui::NumberIn(dialog, "moisture"), 3.3);
            ui::Click(dialog, "calculateFog");
            EXPECT_EQ(ui::TextOf(dialog, "model"), "HFP120B");
            ui::Screenshot(dialog, "fog_dialog");
            ui::Click(dialog, "ok");
        });
        // The choice itself opens the dialog, so its handler is already waiting.
        ui::Choose(View(), "accessory78", static_cast<int>(SteamKind::Fog));
    }
    EXPECT_TRUE(steam.IsInitialized());
    ui::Screenshot(Frame(), "fog_humidifier");

    ui::WhenDialogOpens user("fogDialog", [](QWidget& dialog) {
        ui::Enter(dialog, "waterFlow", "900");
        ui::Click(dialog, "cancel");
    });
    ui::Click(View(), "calculate");
    // The 900 typed before Cancel is dropped, and the 90 confirmed earlier stays.
    EXPECT_EQ(steam.portataVapore, 90);
    EXPECT_TRUE(print("fog_humidifier.pdf").contains("HFP120B"));
}

} // namespace
