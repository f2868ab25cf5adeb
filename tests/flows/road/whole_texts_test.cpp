// The forms and dialogs that a sales engineer fills show each text whole, in either language: a choice, an
// accessory, a unit's name, the sketch's dimensions.

#include "support/sample_offers.h"
#include "support/ui/cut_texts.h"
#include "support/ui/desktop_font.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QPushButton>

using enum SectionType;

namespace {

class WholeTexts : public FlowTest, public testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(WholeTexts, TheFormsOfTheSectionsShowTheirChoicesWhole)
{
    StartAsUser(GetParam());
    NewUnit(10000);
    for (const SectionType type : {ColdWaterCoil, PackHumidifier}) {
        AddSection(type);
        ui::Click(View(), "calculate");
        const QString shot = QString("whole_%1_%2").arg(static_cast<int>(type)).arg(GetParam());
        ui::Screenshot(Frame(), shot);
        EXPECT_EQ(ui::CutIn(Frame()), QStringList()) << shot.toStdString();
    }
}

// On a screen of 1,366 px in a desktop's font, wider than Qt's own: the wizard's pages and every section's form, its
// result list and its accessories.
TEST_P(WholeTexts, TheWizardAndEverySectionsFormShowTheirTextsWholeInTheDesktopFont)
{
    const ui::DesktopFont desktop;
    const QString language = GetParam();
    StartAsUser(GetParam());
    NewUnit(10000, "newOffer", [&](QWidget& wizard) {
        for (const int page : {0, 1, 2}) {
            ui::ClickTab(wizard, "pages", page);
            const QString shot = QString("desktop_wizard_%1_%2").arg(page).arg(language);
            ui::Screenshot(wizard, shot);
            EXPECT_EQ(ui::CutIn(wizard), QStringList()) << shot.toStdString();
        }
    });
    for (const SectionType type : {TwoWayMixingBox, CellFilter, BagFilter, ColdWaterCoil, HotWaterCoil, ElectricHeater,
                                   SteamHumidifier, PackHumidifier, Silencer, Fan, PlateExchanger}) {
        AddSection(type);
        // What the program tells of the sections' order is not looked at here.
        messages.Take();
        if (const auto* calculate = View().findChild<QPushButton*>("calculate");
            calculate && calculate->isVisible() && calculate->isEnabled())
            ui::Click(View(), "calculate");
        const QString shot = QString("desktop_%1_%2").arg(static_cast<int>(type)).arg(language);
        ui::Screenshot(Frame(), shot);
        EXPECT_EQ(ui::CutIn(Frame()), QStringList()) << shot.toStdString();
    }
}

TEST_P(WholeTexts, ThePrintDialogShowsTheUnitsWhole)
{
    StartAsUser(GetParam());
    ImportThroughWindow(kWheelUnitsOffer);
    const ui::WhenDialogOpens print("printAllDialog", [](QWidget& dialog) {
        ui::Screenshot(dialog, QString("whole_print_%1").arg(GetParam()));
        EXPECT_EQ(ui::CutIn(dialog, ui::Choices::Every), QStringList());
        ui::Click(dialog, "cancel");
    });
    ui::Trigger(Frame(), "printOffer");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WholeTexts, testing::Values(kItalian, kEnglish));
