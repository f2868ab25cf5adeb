/*
 * Treats the production panel as part of a running window: wheel and focus, a change of language
 * while it is open, dialogs started from it, and commands that report what they wrote. Expected
 * messages and dialog watchers are set up before the action that triggers them, because dialogs
 * and messages are handled while that action runs. The later tests also check that a repricing
 * keeps an edit of the omega grid and that a bill comes in sight when its command is used.
 */
#include "production_flow.h"

#include "model/casing/casing_state.h"
#include "production/exports/unit_xml.h"
#include "production/panel/ui/production_panel_view.h"
#include "production/panel/view_choices.h"
#include "support/ui/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

/// The production panel as a window: what the mouse, the language and the commands do to it.
class ProductionPanelWindow : public ProductionFlowTest {};

/// One notch of the mouse wheel, down, over the middle of a widget, delivered as the application delivers it.
void TurnWheel(QWidget& widget)
{
    const QPointF middle = QRectF(widget.rect()).center();
    // A negative vertical delta is a turn towards the user, which moves a combo box to its next
    // item.
    QWheelEvent turn(middle, widget.mapToGlobal(middle), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent through the application, so event filters see it first; calling the widget's own
    // handler would bypass them. The call returns once the event is handled, so the result can be
    // read straight away.
    QApplication::sendEvent(&widget, &turn);
}

TEST_F(ProductionPanelWindow, AWheelTurnChangesABoxOnlyWhileItHasTheFocus)
{
    EnterProduction();
    // A widget has the keyboard focus just while its window is active, so the focus checks below
    // mean nothing before this.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    // Held by value: a reference could change along with the offer and would then compare equal to
    // itself.
    const panel::ViewChoices before = panel::ChoicesOf(Offer());
    auto& grid = ui::Find<QTableWidget>(Frame(), "omegaGrid");
    for (const char* name : {"sheetFormat", "titleScale", "solidEngine", "faceSelector", "application"}) {
        auto& box = ui::Find<QComboBox>(Frame(), name);
        ASSERT_GT(box.count(), 1) << name;
        // From the first of at least two items a downward notch has somewhere to go, so a box that
        // reacts is caught. On the last item the wheel would change nothing either way.
        box.setCurrentIndex(0);
        grid.setFocus();
        TurnWheel(box);
        EXPECT_EQ(box.currentIndex(), 0) << name << " changed under a passing wheel";
        EXPECT_FALSE(box.hasFocus()) << name << " took the focus from the wheel";
    }
    const panel::ViewChoices& after = panel::ChoicesOf(Offer());
    // The copy was taken before the boxes were put on their first item, so neither that nor the
    // wheel may have stored a new choice.
    EXPECT_EQ(after.sheetFormat, before.sheetFormat);
    EXPECT_EQ(after.titleScale, before.titleScale);

    // Once chosen by a click or the tab key, the box takes the wheel as usual.
    auto& format = ui::Find<QComboBox>(Frame(), "sheetFormat");
    format.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(format.hasFocus());
    TurnWheel(format);
    // The loop left this box at index 0, so one notch brings it to 1, and unlike before the new
    // choice must reach the offer.
    EXPECT_EQ(format.currentIndex(), 1);
    EXPECT_EQ(panel::ChoicesOf(Offer()).sheetFormat, format.currentData().toInt());
}

TEST_F(ProductionPanelWindow, AChangeOfLanguageReachesThePanelThePaneAndThe3dDialogAtOnce)
{
    EnterProduction();
    // Waits for the options sheet, chooses Italian and confirms it, all while the trigger below is
    // being handled.
    const ui::WhenDialogOpens options("options", [](QWidget& sheet) {
        ui::Choose(sheet, "language", kItalian);
        ui::Click(sheet, "ok");
    });
    messages.Expect("La lingua è stata cambiata");
    ui::Trigger(Frame(), "options");

    auto& panel = ui::FindWidget(Frame(), "productionPanel");
    EXPECT_EQ(panel.windowTitle(), "Pannello di produzione");
    EXPECT_EQ(ui::TextOf(Frame(), "saveProduction"), "Salva info esecutivo");
    EXPECT_EQ(ui::TextOf(Frame(), "moveAdjacent"), "Sposta omega adiacenti");
    EXPECT_EQ(ui::Find<QComboBox>(Frame(), "faceSelector").itemText(0), "A - Ingresso");
    EXPECT_TRUE(ui::Find<QComboBox>(Frame(), "sheetFormat").itemText(0).startsWith("Formato"));
    const auto& omegas = ui::Find<QTableWidget>(Frame(), "omegaGrid");
    EXPECT_EQ(omegas.horizontalHeaderItem(CProduzioneInfoView::OmegaModule)->text(), "Modulo");
    ASSERT_GT(omegas.rowCount(), 0);
    EXPECT_TRUE(omegas.item(0, CProduzioneInfoView::OmegaModule)->text().startsWith("Modulo"));

    auto& tabs = ui::Find<QTabWidget>(Frame(), "sheetMetalTabs");
    EXPECT_EQ(ui::FindWidget(Frame(), "sheetMetalPane").windowTitle(), "Lamierati");
    // The tab is found by the widget it holds, not by position, so reordering the tabs does not
    // break this.
    EXPECT_EQ(tabs.tabText(tabs.indexOf(&ui::FindWidget(Frame(), "panelsTree"))), "Pannelli");
    ui::Screenshot(Frame(), "production_views_after_change_to_italian");

    // The 3-D dialog speaks the window's language, made after the change as before it.
    QStringList texts;
    {
        const ui::WhenDialogOpens model("model3dDialog", [&](QWidget& dialog) {
            texts << dialog.windowTitle();
            // findChildren searches the whole tree below the dialog, so buttons inside group boxes
            // or frames are included.
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                texts << button->text();
            ui::Screenshot(dialog, "model3d_dialog_italian");
        });
        ui::Click(Frame(), "create3dModel");
    }
    EXPECT_TRUE(texts.contains("Integrazione 3D")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("Crea lavorazioni su profili"));
    EXPECT_TRUE(texts.contains("Chiudi"));
}

TEST_F(ProductionPanelWindow, The3dDialogSpeaksEnglishInTheEnglishWindow)
{
    EnterProduction();
    QStringList texts;
    {
        const ui::WhenDialogOpens model("model3dDialog", [&](QWidget& dialog) {
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                texts << button->text();
            ui::Screenshot(dialog, "model3d_dialog_english");
        });
        ui::Click(Frame(), "create3dModel");
    }
    for (const char* english : {"Machine the profiles", "Assemble panels", "Create solid model", "Close"})
        EXPECT_TRUE(texts.contains(english)) << english << " in " << texts.join(" | ").toStdString();
}

TEST_F(ProductionPanelWindow, TheRoofBillIsOfferedOnlyForAUnitWithARoof)
{
    EnterProduction();
    for (const int roof : {0, 1}) {
        // The unit is changed directly in the offer; the dialog is opened afterwards and has to
        // read it then.
        Offer().unit.Costruzione = roof;
        // The flags start at the opposite of what is expected: for roof 0 they are true and must
        // become false. If the dialog never opens, the checks fail instead of passing by default.
        bool enabled = !roof, ticked = !roof, tickedByAll = !roof;
        const ui::WhenDialogOpens options("sheetMetalOptionsDialog", [&](QWidget& dialog) {
            const auto& box = ui::Find<QCheckBox>(dialog, "roofBill");
            enabled = box.isEnabled();
            ticked = box.isChecked();
            // Everything is cleared first, so a tick found afterwards was set by selectAll.
            // Without a roof, selectAll has to leave this box alone.
            ui::Click(dialog, "deselectAll");
            ui::Click(dialog, "selectAll");
            tickedByAll = box.isChecked();
            ui::Screenshot(dialog, QString("sheet_metal_options_roof_%1").arg(roof));
            ui::Click(dialog, "cancel");
        });
        ui::Trigger(Frame(), "sheetMetalOptions");
        EXPECT_EQ(enabled, roof == 1) << "roof " << roof;
        EXPECT_EQ(ticked, roof == 1) << "roof " << roof;
        EXPECT_EQ(tickedByAll, roof == 1) << "roof " << roof;
    }
}

TEST_F(ProductionPanelWindow, SavingTheChangesAndWritingTheXmlSayWhatWasDoneAndWhere)
{
    EnterProduction();
    Save();
    messages.Expect("The production changes are saved with the offer");
    ui::Click(Frame(), "saveProduction");

    const QString xml = unit_xml::FilePath(Offer());
    // A name ending in an empty field would look like "unit-.xml" and contain "-."; "unit-3.xml"
    // does not.
    EXPECT_FALSE(QFileInfo(xml).fileName().contains("-.")) << "no empty field ends the name";
    // The message shows the path with the platform's separators, so the expected text is converted
    // in the same way.
    messages.Expect("The unit's XML file is written to:\n" + QDir::toNativeSeparators(xml));
    ui::Click(Frame(), "generateXml");
    EXPECT_TRUE(QFileInfo::exists(xml));
}

TEST_F(ProductionPanelWindow, TheCasingWorkedOutAgainKeepsTheOmegaGridAndRebuildsTheDrawing)
{
    EnterProduction();
    auto& grid = ui::Find<QTableWidget>(Frame(), "omegaGrid");
    ASSERT_GT(grid.rowCount(), 0);
    // Reads the positions from the cells' text, that is, what the user sees and not what the model
    // holds.
    const auto shownX = [&] {
        std::vector<double> x;
        for (int row = 0; row < grid.rowCount(); ++row)
            x.push_back(grid.item(row, CProduzioneInfoView::OmegaX)->text().toDouble());
        return x;
    };
    const std::vector<double> standard = shownX();
    // The grid takes a profile 40 mm along; without the automatic recalculation the edit waits to be applied.
    auto& panel = static_cast<CProduzioneInfoView&>(ui::FindWidget(Frame(), "productionPanel"));
    // Switched off so that the edit stays pending; omegasChanged below confirms that it does. With
    // it on, the test could not tell a kept edit from one already applied.
    ui::Find<QCheckBox>(panel, "autoRecalculation").setChecked(false);
    // The first profile moves by 40 from wherever it stood, for instance from 500 to 540, so no
    // absolute position is assumed.
    grid.item(0, CProduzioneInfoView::OmegaX)->setText(QString::number(standard[0] + 40));
    ASSERT_NE(shownX(), standard);
    ASSERT_TRUE(panel.Model().omegasChanged);

    // Pricing works the casing out again from the sections; the office's edit of a profile that is no section's own
    // goes back on its wall, and the grid and the casing that the drawing shows agree.
    HintRecorder notices(*Offer().Document(), {Hint::SectionBuilt, Hint::ModulesBuilt, Hint::RedrawProduction});
    Price();
    // Lets queued work run, such as a redraw posted to the event loop, before the grid and the
    // hints are read.
    QApplication::processEvents();
    EXPECT_EQ(shownX().front(), standard.front() + 40);
    for (const panel::OmegaRow& row : panel.Model().omegas) {
        // A row carries its address in the casing: the module, the face within it and the index
        // along that wall. The index is checked against the wall's size before use, as the casing
        // has just been built anew.
        const CSortingArray& wall = Offer().Casing().m_moduli.at(row.module).pareti[row.face];
        ASSERT_LT(row.index, std::ssize(wall));
        EXPECT_EQ(wall[row.index].posx, row.omega.posx) << "module " << row.module << " face " << row.face;
    }
    const std::vector<Hint> perSection(Offer().Sections().size(), Hint::SectionBuilt);
    // Guards the comparison and the index below. With three sections at least five hints are
    // needed: three SectionBuilt, then ModulesBuilt, and RedrawProduction at the end.
    ASSERT_GE(notices.hints.size(), perSection.size() + 2);
    EXPECT_TRUE(std::equal(perSection.begin(), perSection.end(), notices.hints.begin()));
    EXPECT_EQ(notices.hints[perSection.size()], Hint::ModulesBuilt);
    // Looks at the last hint and not at a fixed place, since further hints may come between the
    // modules and the redraw.
    EXPECT_EQ(notices.hints.back(), Hint::RedrawProduction) << "the drawing follows";
    EXPECT_FALSE(panel.Model().omegasChanged) << "the grid's edits are on the casing: none waits to be applied";
}

} // namespace

// In production the section pane lies under the production panel's tab; a bill's command brings it in sight.
TEST_F(ProductionPanelWindow, TheBillsCommandsShowWhatTheyFilled)
{
    EnterProduction(false, kItalian);
    for (const char* command : {"billOfMaterials", "reducedCost"}) {
        // Each round must begin with the panel in front; if the bill were already in sight, the
        // command would prove nothing.
        ASSERT_TRUE(ui::IsShown(Frame(), "productionPanel"));
        ui::Trigger(Frame(), command);
        QApplication::processEvents();
        // Under a tab the bill's view counts as visible, but no part of it is in sight.
        EXPECT_FALSE(ui::FindWidget(Frame(), "bill").visibleRegion().isEmpty()) << command;
        ui::Screenshot(Frame(), QString("production_%1").arg(command));
        ui::FindWidget(Frame(), "productionPanel").raise(); // the user clicks the panel's tab again
        QApplication::processEvents();
    }
}
