// The forms and dialogs that a sales engineer fills show each text whole, in either language: a choice, an
// accessory, a unit's name, the sketch's dimensions.

#include "core/profile.h"
#include "model/wizard/plant_choices.h"
#include "support/sample_offers.h"
#include "support/ui/cut_texts.h"
#include "support/ui/desktop_font.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "support/ui/sideways.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/workspace_bar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <optional>

using enum SectionType;

namespace {

/// What a list's entry leaves beside its text, in pixels.
constexpr int kItemPadding = 4;
/// Longer than a box takes to fit itself to entries that changed, in ms.
constexpr int kAfterTheListsAreFilled = 100;

/// Takes the steps in Qt's own font, then in a desktop's wider one; they get "qt" or "desktop" to name what they see.
void InEitherFont(const std::function<void(const QString& font)>& steps)
{
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop font" : "Qt's font");
        std::optional<ui::DesktopFont> font;
        if (desktop)
            font.emplace();
        steps(desktop ? "desktop" : "qt");
    }
}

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

// On a screen of 1,366 px, in Qt's font and in a desktop's wider one: the wizard's pages and every section's form, its
// result list and its accessories, before and after its calculation. Each form fits the width of the pane under the
// strip, so that its results are read beside its inputs without scrolling sideways.
TEST_P(WholeTexts, TheWizardAndEverySectionsFormShowTheirTextsWholeInEitherFont)
{
    const QString language = GetParam();
    InEitherFont([&](const QString& font) {
        const auto look = [&](QWidget& window, const QString& name) {
            const QString shot = QString("%1_%2_%3").arg(font, name, language);
            ui::Screenshot(window, shot);
            EXPECT_EQ(ui::CutIn(window), QStringList()) << shot.toStdString();
        };
        const auto lookAtForm = [&](const QString& name) {
            look(Frame(), name);
            EXPECT_EQ(ui::SidewaysIn(Frame().Workspace()), QStringList())
                << QString("%1_%2_%3").arg(font, name, language).toStdString();
        };
        StartAsUser(GetParam());
        NewUnit(10000, "newOffer", [&](QWidget& wizard) {
            for (const int page : {0, 1, 2}) {
                ui::ClickTab(wizard, "pages", page);
                look(wizard, QString("wizard_%1").arg(page));
            }
        });
        for (const SectionType type :
             {TwoWayMixingBox, CellFilter, BagFilter, ColdWaterCoil, HotWaterCoil, ElectricHeater, SteamHumidifier,
              PackHumidifier, Silencer, Fan, PlateExchanger, RotaryExchanger, RunAroundCoil}) {
            AddSection(type);
            // What the program tells of the sections' order is not looked at here.
            messages.Take();
            const QString name = QString::number(Code(type));
            if (const auto* calculate = View().findChild<QPushButton*>("calculate");
                calculate && calculate->isVisible() && calculate->isEnabled()) {
                lookAtForm(name + "_new");
                ui::Click(View(), "calculate");
                messages.Take();
            }
            lookAtForm(name);
        }
    });
}

// Every accessory's list, opened for the first time in a fresh window and again, is as wide as its longest choice:
// the pack humidifier with its 125 mm pack chosen, which then stands out in bold, in Qt's font and a desktop's.
TEST_P(WholeTexts, EveryAccessoryListOpensWideEnoughForItsChoicesFromTheFirstTime)
{
    const QString language = GetParam();
    InEitherFont([&](const QString& font) {
        StartAsUser(GetParam());
        NewUnit(10000);
        AddSection(PackHumidifier);
        QWidget& grid = ui::Find(View(), "accessories");
        const QString pack = language == kItalian ? "Pacco da 125 mm" : "Pack 125 mm deep";
        for (const QComboBox* list : grid.findChildren<QComboBox*>())
            if (list->findText(pack) >= 0)
                ui::Choose(grid, list->objectName(), pack);
        for (const int opening : {1, 2}) {
            for (QComboBox* list : grid.findChildren<QComboBox*>()) {
                list->showPopup();
                ui::SettleLayouts();
                const QAbstractItemView& choices = *list->view();
                const QString shot =
                    QString("accessory_list_%1_%2_%3_%4").arg(list->objectName(), language, font).arg(opening);
                if (opening == 1 && list->currentText().contains("125"))
                    ui::Screenshot(*choices.window(), shot);
                for (int index = 0; index < list->count(); ++index)
                    EXPECT_LE(choices.fontMetrics().horizontalAdvance(list->itemText(index)),
                              choices.viewport()->width() - kItemPadding)
                        << shot.toStdString() << ": " << list->itemText(index).toStdString();
                list->hidePopup();
            }
        }
        // A box that has fitted itself to its entries keeps the width of its row.
        QTest::qWait(kAfterTheListsAreFilled);
        const auto& table = dynamic_cast<const QTableWidget&>(grid);
        for (int row = 0; row < table.rowCount(); ++row)
            EXPECT_EQ(table.cellWidget(row, 0)->width(), table.visualItemRect(table.item(row, 0)).width())
                << table.item(row, 0)->text().toStdString();
        EXPECT_EQ(ui::CutIn(Frame()), QStringList());
        ui::Screenshot(Frame(), QString("accessory_lists_%1_%2").arg(language, font));
    });
}

// The properties pane beside the forms, with its ecodesign figures, for each sample offer and a ducted ZD30, in Qt's
// font and a desktop's.
TEST_P(WholeTexts, ThePropertiesPaneShowsItsValuesWholeInEitherFont)
{
    const QString language = GetParam();
    InEitherFont([&](const QString& font) {
        const auto look = [&](const QString& name) {
            const QString shot = QString("properties_%1_%2_%3").arg(name, language, font);
            QWidget& pane = ui::Find(Frame(), "propertiesPane");
            ui::Screenshot(pane, shot);
            EXPECT_EQ(ui::CutIn(pane), QStringList()) << shot.toStdString();
        };
        StartAsUser(GetParam());
        for (const char* offer : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
            ImportThroughWindow(offer);
            look(QString(offer).section('.', 0, 0));
        }
        StartAsUserOnGuidedUnit("series9", 3000, GetParam(),
                                [](QWidget& wizard) { ui::Choose(wizard, "coilType", plant::kFourPipes); });
        ChooseStandardUnit("ZD30");
        look("ZD30");
        WriteProfileInt("Options", "GUIDA", 0);
    });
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
