/*
 * Works the unit's dialogs as a user would, by the object names of their controls, and then reads
 * the offer to see what was stored. A modal dialog blocks its caller, so its steps are registered
 * first in a handler that runs once the dialog opens, while the other dialogs are opened and
 * driven directly. Tests share a fixture with a document and its offer, set to the modular series
 * unless they choose another. Besides stored values, they check what cancelling leaves alone,
 * which controls are enabled, the keyboard order and the size on screen.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/paths.h"
#include "model/casing/sheet_metal.h"
#include "model/offer/document.h"
#include "model/sections/base_sect.h"
#include "model/wizard/unit_accessories.h"
#include "sections/coils/coil_section.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"
#include "ui/unit/fan_curve_dialog.h"
#include "ui/unit/program_options_dialog.h"
#include "ui/unit/standard_options_dialog.h"
#include "ui/unit/template_dialog.h"
#include "ui/unit/unit_wizard_dialog.h"

#include <QFileInfo>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class UnitDialogs : public SampleTest {
protected:
    UnitDialogs() { UseSeries(catalogue::kModularSeries); }

    // The session's preset and the unit's own series are set together, so that a dialog finds the
    // same series whichever of the two it reads. Call it before the dialog is built.
    void UseSeries(int series) { offer.session.m_nSeriePreset = offer.unit.SERIEMAC = series; }

    // The flow is entered before Select is clicked, and the row is clicked last, since sizes are
    // proposed for a flow. It is static so that handlers which capture nothing can call it.
    static void ChooseSize(QWidget& wizard)
    {
        ui::Enter(wizard, "supplyFlow", "10000");
        ui::Click(wizard, "select");
        ui::ClickRow(wizard, "sizes", 2);
    }

    static QTabWidget& Pages(QWidget& wizard) { return ui::Find<QTabWidget>(wizard, "pages"); }

    // Declared before the reference that is taken from it, since members are initialised in this
    // order.
    CZELDoc document;
    COffer& offer = document.Offer();
};

TEST_F(UnitDialogs, AUserTakesAProposedSize)
{
    const ui::WhenDialogOpens user("unitWizard", [this](QWidget& wizard) {
        // Without a size the wizard refuses to leave its first page: the message is announced
        // before the step that causes it, and the index stays 0.
        messages.Expect("Scegliere prima");
        Pages(wizard).setCurrentIndex(1);
        EXPECT_EQ(Pages(wizard).currentIndex(), 0);

        ChooseSize(wizard);
        EXPECT_EQ(ui::TextOf(wizard, "faceVelocity"), "1,91");
        // 10000 / 3600 is shown as 2,778. Read back from that text it would be 2.778 × 3600 =
        // 10000.8, which is why the flow stored at the end must still be exactly 10000.
        ui::Choose(wizard, "flowUnit", "m³/s");
        EXPECT_EQ(ui::TextOf(wizard, "supplyFlow"), "2,778");
        ui::Click(wizard, "baseMore");
        Pages(wizard).setCurrentIndex(1);
        // Typed with a point although the wizard shows decimals with a comma; the value must
        // arrive as 34.5.
        ui::Type(wizard, "summerOutdoorTemperature", "34.5");
        Pages(wizard).setCurrentIndex(2);
        // Switching on option 21 makes option 38 unavailable, and the option's number is also its
        // index in m_accessori.
        ui::Click(wizard, "option21");
        EXPECT_FALSE(ui::IsEnabled(wizard, "option38"));
        ui::Click(wizard, "ok");
    });
    EXPECT_EQ(RunUnitWizard(offer, nullptr), 8);
    EXPECT_EQ(offer.unit.Portata, 10000) << "showing a flow in another unit must not round it";
    EXPECT_EQ(offer.unit.Base1, 1400);
    EXPECT_EQ(offer.unit.TEMPESTESTERNA, 34.5);
    EXPECT_EQ(offer.m_accessori[21].value, 1);
}

// A humidity beside a temperature has no caption of its own: its message calls it by its row and its column.
TEST_F(UnitDialogs, TheDesignPagesHumidityMessageNamesTheField)
{
    const ui::WhenDialogOpens user("unitWizard", [this](QWidget& wizard) {
        ChooseSize(wizard);
        Pages(wizard).setCurrentIndex(1);
        // Announced before the 150 is entered, because the message comes up during that step.
        messages.Expect(UiText(TextId{400002}) + " (" + UiText(TextId{905241}) + "): ");
        ui::Enter(wizard, "summerOutdoorHumidity", "150");
        ui::Click(wizard, "ok");
    });
    RunUnitWizard(offer, nullptr);
    // An upper bound is enough here: the test does not fix whether 150 is cut to the limit or
    // replaced by the earlier value.
    EXPECT_LE(offer.unit.UMESTESTERNA, 100);
}

// The page proposes the water that a new coil would take, and the water typed there is what the coils added after
// it take.
TEST_F(UnitDialogs, TheWaterTypedForTheCoilsReachesTheCoilsAddedAfterwards)
{
    const ui::WhenDialogOpens user("unitWizard", [](QWidget& wizard) {
        ChooseSize(wizard);
        Pages(wizard).setCurrentIndex(1);
        const std::pair<const char*, const char*> fields[] = {
            {"summerWaterIn", "6"}, {"summerWaterOut", "11"}, {"winterWaterIn", "45"}, {"winterWaterOut", "40"}};
        QStringList proposed;
        for (const auto& [name, typed] : fields) {
            // The proposal is read before the field is typed over, otherwise the list would hold
            // the test's own numbers.
            proposed << ui::TextOf(wizard, name);
            ui::Type(wizard, name, typed);
        }
        EXPECT_EQ(proposed, QStringList({"7,0", "12,0", "70,0", "60,0"}));
        ui::Click(wizard, "ok");
    });
    const int machine = RunUnitWizard(offer, nullptr);
    // -1 is what a cancelled wizard returns, and it must not be passed on as a size.
    ASSERT_NE(machine, -1);
    document.Editor().ApplySize(machine);
    // The first entry fixes the element type, from which the braced second entry is built. Each
    // pair of temperatures is inlet, then outlet.
    for (const auto& [type, water] :
         {std::pair(SectionType::ColdWaterCoil, std::pair(6.0, 11.0)), {SectionType::HotWaterCoil, {45.0, 40.0}}}) {
        const auto* coil = dynamic_cast<const CBatteriaSect*>(document.Editor().OnAddSection(type, {}));
        ASSERT_TRUE(coil);
        EXPECT_EQ(std::pair(coil->Tlin, coil->Tlout), water) << Code(type);
    }
}

// Return moves through the first six fields and Tab through the rest. The second loop's first
// check, on "select", also proves where Return on "invertFlows" led.
TEST_F(UnitDialogs, EnterWalksThroughTheFieldsInReadingOrder)
{
    CSelAHUDlgSheet wizard(offer);
    ui::Open(wizard);
    for (const char* name : {"supplyFlow", "returnFlow", "flowUnit", "maxVelocity", "altitude", "invertFlows"}) {
        EXPECT_EQ(wizard.focusWidget()->objectName(), name);
        QTest::keyClick(wizard.focusWidget(), Qt::Key_Return);
    }
    for (const char* name : {"select", "sizes", "catalogue", "passageBase", "passageHeight", "fixedDimensions"}) {
        EXPECT_EQ(wizard.focusWidget()->objectName(), name);
        QTest::keyClick(wizard.focusWidget(), Qt::Key_Tab);
    }
    // None of the Return presses may have set off the dialog's default button and closed it.
    EXPECT_TRUE(wizard.isVisible());
}

TEST_F(UnitDialogs, ClosingTheWizardCancelsIt)
{
    // A copy, not a reference, so that the whole row can be compared after the wizard has worked
    // on the offer.
    const UnitRow before = offer.unit;
    const ui::WhenDialogOpens user("unitWizard", [](QWidget& wizard) {
        ChooseSize(wizard);
        ui::Choose(wizard, "profile", 3);
        ui::Click(wizard, "overallDimensions");
        // A lone minus sign is not a number yet, so the wizard is closed while a field holds an
        // unfinished entry.
        ui::Type(wizard, "altitude", "-");
        wizard.close();
    });
    EXPECT_EQ(RunUnitWizard(offer, nullptr), -1);
    EXPECT_TRUE(offer.unit == before);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(UnitDialogs, TheWizardFitsALaptopScreenInBothLanguages)
{
    SetConfigString("CFGBRAND_EUROVENT", "1");
    for (const QString language : {kItalian, kEnglish}) {
        // The language is set before the wizard is built, and each language gets a wizard of its
        // own.
        InterfaceLanguage().SetLanguage(language);
        CSelAHUDlgSheet wizard(offer);
        ui::Open(wizard);
        ui::Screenshot(wizard, "wizard-new-" + language);
        ChooseSize(wizard);
        ui::Choose(wizard, "profile", 3);
        ui::Choose(wizard, "compartment", 50);
        for (int page = 0; page < Pages(wizard).count(); ++page) {
            Pages(wizard).setCurrentIndex(page);
            ui::Screenshot(wizard, QString("wizard-%1-%2").arg(page + 1).arg(language));
        }
        // Measured after each page has been shown with a size, profile and compartment chosen, so
        // that growth caused by a later page counts too.
        EXPECT_LE(wizard.width(), 1340);
        EXPECT_LE(wizard.height(), 690);
        wizard.reject();
    }
}

TEST_F(UnitDialogs, TheOptionsDialogsOfTheStandardSeriesFitALaptopScreenInBothLanguages)
{
    // A size and a plant for which the ducted series offers the most options.
    offer.unit.IDMacchina = 90;
    offer.unit.TIPOBATTERIA = plant::kFourPipes;
    offer.unit.MODULARE = plant::kModular;
    for (const QString language : {kItalian, kEnglish}) {
        InterfaceLanguage().SetLanguage(language);
        for (const int series : {catalogue::kCompactSeries, catalogue::kDuctedSeries}) {
            UseSeries(series);
            // The conditional compiles because one of the two pointer types converts to the other,
            // so both dialogs are handled through one type.
            const auto dialog = series == catalogue::kCompactSeries ? std::make_unique<CAccessoriDlg>(offer)
                                                                    : std::make_unique<CAccessoriQuilmarDlg>(offer);
            ui::Open(*dialog);
            ui::Screenshot(*dialog, QString("unit-options-%1-%2").arg(series).arg(language));
            EXPECT_LE(dialog->width(), 1340) << series;
            EXPECT_LE(dialog->height(), 690) << series;
        }
    }
}

TEST_F(UnitDialogs, TheDuctedSeriesAsksForThePlantInPlaceOfTheCasing)
{
    // The modular sizes, in a series of their own that is guided but builds no template.
    Edit(CDBMacchine(), "DELETE FROM [SERIE MACCHINE] WHERE IDSERIE <> 1");
    Edit(CDBMacchine(), "DELETE FROM MACCHINE WHERE IDSERIE <> 1");
    Edit(CDBMacchine(), "UPDATE [SERIE MACCHINE] SET IDSERIE = 9, GUIDATA = 1");
    Edit(CDBMacchine(), "UPDATE MACCHINE SET IDSERIE = 9");
    UseSeries(9);
    CSelAHUDlgSheet wizard(offer);
    ui::Open(wizard);
    ChooseSize(wizard);
    EXPECT_FALSE(ui::IsShown(wizard, "profile"));
    EXPECT_FALSE(ui::IsShown(wizard, "returnFlow"));
    ui::Choose(wizard, "modular", plant::kModular);
    ui::Choose(wizard, "coilType", plant::kTwoPipes);
    // Chosen while two pipes still allow it, so that the change to four pipes has a choice to
    // override: the field is then disabled and shows water.
    ui::Choose(wizard, "coldCoil", plant::kExpansionCoil);
    ui::Choose(wizard, "coilType", plant::kFourPipes);
    EXPECT_FALSE(ui::IsEnabled(wizard, "coldCoil"));
    EXPECT_EQ(ui::TextOf(wizard, "coldCoil"), "Ad acqua");
    ui::Screenshot(wizard, "wizard-ducted");

    // Pressed on the first page, OK leads to the second page, and the winter temperature is hidden
    // there.
    ui::Click(wizard, "ok");
    EXPECT_EQ(Pages(wizard).currentIndex(), 1);
    EXPECT_FALSE(ui::IsShown(wizard, "winterOutdoorTemperature"));
}

TEST_F(UnitDialogs, TheOptionsReachTheUnitWithOk)
{
    CDlgProgOptions options(offer);
    ui::Open(options);
    ui::Choose(options, "filterCriterion", 2);
    ui::Enter(options, "maxBaseLength", "2400");
    ui::Screenshot(options, "unit-options");
    // The number is already entered, yet the unit still holds 0: the dialog works on its own
    // values until OK.
    EXPECT_EQ(offer.unit.LENMAXBAS, 0);
    ui::Click(options, "ok");
    EXPECT_EQ(offer.unit.CRITFILTRI, 2);
    EXPECT_EQ(offer.unit.LENMAXBAS, 2400);
    EXPECT_TRUE(document.IsModified());

    // A piece shorter than the casing cuts is kept as what it cuts, which a transfer file then carries.
    CDlgProgOptions again(offer);
    ui::Open(again);
    ui::Enter(again, "maxBaseLength", "0.5");
    ui::Click(again, "ok");
    EXPECT_EQ(offer.unit.LENMAXBAS, casing::kShortestBaseFramePiece);
}

TEST_F(UnitDialogs, ACompactUnitsChangeOverCoilIsCheckedInTheSeasonChosenAndCancelChangesNothing)
{
    using namespace unit_option;
    UseSeries(catalogue::kCompactSeries);
    offer.air.CondizioniBatterie.winter = {{13, 80}, 45, 40};
    // Each run builds its dialog afresh from the offer, so the first checks see what the run
    // before has stored. The winter check can be chosen once the change-over coil is on, and
    // choosing it swaps the summer fields for the winter ones.
    const auto winterCheckAt = [this](const QString& temperature, const char* closeWith) {
        CAccessoriDlg dialog(offer);
        ui::Open(dialog);
        EXPECT_FALSE(ui::IsEnabled(dialog, "winterCheck"));
        EXPECT_FALSE(ui::IsEnabled(dialog, "summerAirTemperature"));
        ui::Click(dialog, QString("option%1").arg(kChangeOverCoil));
        EXPECT_FALSE(ui::IsEnabled(dialog, QString("option%1").arg(kWaterReheater))) << "one coil or the other";
        EXPECT_TRUE(ui::IsEnabled(dialog, "summerAirTemperature"));
        ui::Click(dialog, "winterCheck");
        EXPECT_TRUE(ui::IsEnabled(dialog, "winterLiquidIn"));
        EXPECT_FALSE(ui::IsEnabled(dialog, "summerAirTemperature"));
        ui::Type(dialog, "winterAirTemperature", temperature);
        ui::Click(dialog, closeWith);
    };

    // The cancelled run must come first. Had it stored the coil, the next run would find the
    // option on already and its click would switch it off.
    winterCheckAt("9", "cancel");
    EXPECT_EQ(offer.m_accessori[kChangeOverCoil].value, 0);
    EXPECT_EQ(offer.m_accessori[kWinterCheck].value, 0);
    EXPECT_EQ(offer.air.CondizioniBatterie.winter.air.temperature, 13);

    // No message is expected on cancel, but OK checks the 9 typed, reports the limit and stores
    // 11, where the cancelled run left 13.
    messages.Expect("non scende sotto 11");
    winterCheckAt("9", "ok");
    EXPECT_EQ(offer.m_accessori[kChangeOverCoil].value, 1);
    EXPECT_EQ(offer.m_accessori[kWinterCheck].value, 1);
    EXPECT_EQ(offer.air.CondizioniBatterie.winter.air.temperature, 11);

    // The modulating anti-frost heater takes the winter duty, and the check goes back to the summer.
    CAccessoriDlg dialog(offer);
    ui::Open(dialog);
    // A new dialog shows the winter check because the run closed with OK stored it.
    EXPECT_TRUE(ui::Find<QRadioButton>(dialog, "winterCheck").isChecked());
    ui::Click(dialog, QString("option%1").arg(kModulatingAntifrostHeater));
    EXPECT_TRUE(ui::Find<QRadioButton>(dialog, "summerCheck").isChecked());
    EXPECT_FALSE(ui::IsEnabled(dialog, "winterAirTemperature"));
    // With the heater on, a click on the winter check has no effect and the summer check stays
    // chosen.
    ui::Click(dialog, "winterCheck");
    EXPECT_TRUE(ui::Find<QRadioButton>(dialog, "summerCheck").isChecked()) << "refused";
}

TEST_F(UnitDialogs, TheFanCurveSwitchesItsScaleAndCleansUp)
{
    const QString leftOver = OutputPath(Folder::FanCurves, "curve.png");
    // The file must exist beforehand, or its absence at the end would prove nothing.
    ASSERT_TRUE(WriteFileAtomically(leftOver, "picture"));
    bool logarithmic = false;
    CBaseSect fan(offer, SectionType::Fan);
    CDlgVentGraph dialog(fan, logarithmic, true);
    ui::Open(dialog);
    ui::Click(dialog, "logarithmic");
    // The dialog writes the caller's variable as soon as the box is clicked, so the choice holds
    // although the dialog is then cancelled.
    EXPECT_TRUE(logarithmic);
    ui::Click(dialog, "cancel");
    EXPECT_FALSE(QFileInfo::exists(leftOver));
}

// The compact template has its exhaust line on top: its return flow follows the supply flow as it is typed, and may
// then be given apart. OK wants a size and a template, and keeps the dialog open without them.
TEST_F(UnitDialogs, ATemplateWithAReturnLineTakesItsReturnFlow)
{
    // Searches nested entries too, and wants exactly one match. A failed ASSERT leaves just this
    // lambda, so the handler that called it carries on.
    const auto choose = [](QWidget& dialog, const QString& name) {
        auto& tree = ui::Find<QTreeWidget>(dialog, "templates");
        const QList<QTreeWidgetItem*> found = tree.findItems(name, Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        tree.setCurrentItem(found.front());
    };
    const ui::WhenDialogOpens user("templateDialog", [&](QWidget& dialog) {
        choose(dialog, "ZM mandata con batterie");
        EXPECT_FALSE(ui::IsEnabled(dialog, "returnFlow"));
        choose(dialog, "ZC con recuperatore a piastre");
        EXPECT_TRUE(ui::IsEnabled(dialog, "returnFlow"));
        ui::Type(dialog, "supplyFlow", "3200");
        EXPECT_EQ(ui::TextOf(dialog, "returnFlow"), "3200");
        // From here the return flow is the user's own: picking a size further down must leave it
        // at 2900 and not reset it to the supply flow of 3200.
        ui::Enter(dialog, "returnFlow", "2900");
        messages.Expect("Scegliere prima una grandezza");
        ui::Click(dialog, "ok");
        // If the dialog had closed, the handler stops here, as the remaining steps need it open.
        ASSERT_TRUE(dialog.isVisible());
        ui::Click(dialog, "select");
        ui::ClickRow(dialog, "sizes", 0);
        EXPECT_EQ(ui::TextOf(dialog, "returnFlow"), "2900");
        ui::Click(dialog, "ok");
    });
    CDlgSelectTemplate dialog(document);
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(offer.unit.Portata, 3200);
    EXPECT_EQ(offer.unit.Portatarip, 2900);
    // The fixture started with the modular series, so this value comes from the template chosen.
    EXPECT_EQ(offer.unit.SERIEMAC, catalogue::kCompactSeries);
}

} // namespace
