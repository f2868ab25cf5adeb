/*
 * Exercises the production views through their widgets: the tree pane beside the drawing, the
 * options dialog, the profile grid, and the sizes, machining and import dialogs. Tests of the
 * first fixture work on the whole frame and read the outcome from widgets, the grabbed drawing,
 * files or the offer. Those of the second open one dialog directly, without the frame. Handlers
 * for dialogs and expected messages are set up before the action that brings them up.
 */
#include "production_flow.h"

#include "core/profile.h"
#include "model/casing/cased_unit.h"
#include "model/casing/casing_state.h"
#include "model/offer/unit_layout.h"
#include "production/drawing/ui/production_drawing_view.h"
#include "production/panel/sheet_metal_export.h"
#include "production/panel/ui/machining_dialog.h"
#include "production/panel/ui/openings_dialog.h"
#include "production/panel/ui/panel_import_dialog.h"
#include "production/panel/ui/production_panel_view.h"
#include "production/panel/ui/sheet_metal_bar.h"
#include "support/ui/driver.h"

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class SheetMetalPaneFlow : public ProductionFlowTest {
protected:
    // Both accessors look their widget up by object name on each call, so no pointer is kept from
    // one use to the next.
    CWorkspaceLamBar& Pane() const { return ui::Find<CWorkspaceLamBar>(Frame(), "sheetMetalPane"); }
    CProduzioneDwgView& DrawingView() const { return ui::Find<CProduzioneDwgView>(Frame(), "productionDrawing"); }

    /// The first item of the tree whose text starts so, looked for depth first.
    static QTreeWidgetItem* FindItem(QTreeWidget& tree, const std::function<bool(QTreeWidgetItem&)>& wanted)
    {
        // The stack is filled in reverse, for the top level and for children alike, so its back is
        // the uppermost item and the visit runs from top to bottom. A parent is tested before its
        // children, and nullptr comes back when nothing satisfies the predicate.
        std::vector<QTreeWidgetItem*> pending;
        for (int index = tree.topLevelItemCount() - 1; index >= 0; --index)
            pending.push_back(tree.topLevelItem(index));
        while (!pending.empty()) {
            QTreeWidgetItem* item = pending.back();
            pending.pop_back();
            if (wanted(*item))
                return item;
            for (int index = item->childCount() - 1; index >= 0; --index)
                pending.push_back(item->child(index));
        }
        return nullptr;
    }

    static int DarkPixels(const QImage& image)
    {
        // Greys below 128 on the scale of 0 to 255 count as drawn, so a light background adds
        // nothing to the number.
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    }
};

TEST_F(SheetMetalPaneFlow, ThePaneOpensWithTheProductionDrawingAndASkinShowsItsFlatPattern)
{
    EnterProduction();
    ASSERT_TRUE(ui::IsShown(Frame(), "sheetMetalPane"));
    auto& tabs = ui::Find<QTabWidget>(Pane(), "sheetMetalTabs");
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.currentWidget()->objectName(), "panelsTree");
    auto& panels = ui::Find<QTreeWidget>(Pane(), "panelsTree");
    ASSERT_GE(panels.topLevelItemCount(), 2) << "panels and modules";
    EXPECT_TRUE(panels.topLevelItem(0)->text(0).startsWith("Panels N°"));
    EXPECT_EQ(panels.topLevelItem(0)->childCount(), std::ssize(Offer().Casing().m_pannelli));

    // The outer skin of the first panel: the first "length x height - thickness" item.
    QTreeWidgetItem* skin = FindItem(panels, [](QTreeWidgetItem& item) {
        // Asking for no children passes over a group whose text happens to have the same shape.
        return item.childCount() == 0 && item.text(0).contains(" - ") && item.text(0).endsWith("/10");
    });
    ASSERT_TRUE(skin);
    panels.setCurrentItem(skin);
    // Lets the events queued by the selection run before the drawing is grabbed.
    QApplication::processEvents();
    const QImage detail = DrawingView().grab().toImage();
    EXPECT_GT(DarkPixels(detail), 200) << "the flat pattern is drawn";
    ui::Screenshot(Frame(), "sheet_metal_pane_skin");

    // A face draws nothing: the skin stays shown.
    QTreeWidgetItem* face = FindItem(panels, [](QTreeWidgetItem& item) {
        // The missing "x" tells a face from a leaf that carries its sizes as "length x height".
        return item.text(0).contains(" N°") && item.childCount() == 0 && !item.text(0).contains("x");
    });
    ASSERT_TRUE(face);
    panels.setCurrentItem(face);
    // Equal counts stand for an unchanged picture. A view that had been emptied would fail as
    // well, since the skin's count is above 200.
    EXPECT_EQ(DarkPixels(DrawingView().grab().toImage()), DarkPixels(detail));

    tabs.setCurrentWidget(&ui::Find<QTreeWidget>(Pane(), "partsTree"));
    auto& parts = ui::Find<QTreeWidget>(Pane(), "partsTree");
    QTreeWidgetItem* part = FindItem(parts, [](QTreeWidgetItem& item) { return item.text(0).contains(" -ID "); });
    ASSERT_TRUE(part) << "the sections' parts";
    parts.setCurrentItem(part);
    QApplication::processEvents();
    ui::Screenshot(Frame(), "sheet_metal_pane_part");

    ui::Trigger(Frame(), "switchProduction");
    EXPECT_FALSE(Pane().isVisible()) << "only beside the production drawing";
}

TEST_F(SheetMetalPaneFlow, TheOptionsWriteTheChosenDrawingsIntoTheOffersFolder)
{
    EnterProduction();
    QTemporaryDir base;
    // Has to be set before the options are confirmed: the drawings go into a folder below this
    // one, named by OfferFolderName.
    WriteProfileString("Path", "DWGLAMPATH", base.path());
    ui::WhenDialogOpens options("sheetMetalOptionsDialog", [](QWidget& dialog) {
        ui::Click(dialog, "deselectAll");
        ui::Click(dialog, "panelDrawings");
        ui::Screenshot(dialog, "sheet_metal_options");
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Pane(), "sheetMetalOptions");
    const QDir folder(QDir(base.path()).filePath(panel::OfferFolderName(Offer())));
    // Looks at the files directly in the offer's folder, not in folders below it. With 10 panels
    // the count has to be 20, so a further kind of dxf left ticked would upset it, which is why
    // the dialog is cleared first.
    const QStringList files = folder.entryList({"*.dxf"}, QDir::Files);
    EXPECT_EQ(files.size(), 2 * std::ssize(Offer().Casing().m_pannelli)) << "both skins of each panel";
}

/// The texts of a tree, depth first.
QStringList TextsOf(QTreeWidget& tree)
{
    QStringList texts;
    // A std::function, because the lambda calls itself by name. It holds its captures by reference
    // and is used only while this function runs.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        texts << item->text(0);
        for (int index = 0; index < item->childCount(); ++index)
            walk(item->child(index));
    };
    for (int index = 0; index < tree.topLevelItemCount(); ++index)
        walk(tree.topLevelItem(index));
    return texts;
}

TEST_F(SheetMetalPaneFlow, MovingAProfileInTheProductionPanelShowsInTheDrawingAndThePanelsTree)
{
    EnterProduction();
    ASSERT_TRUE(ui::IsShown(Frame(), "productionPanel"));
    auto& omegas = ui::Find<QTableWidget>(Frame(), "omegaGrid");
    auto& panels = ui::Find<QTreeWidget>(Pane(), "panelsTree");
    // A click turns the switch over, so a box that was already ticked would end up off. The check
    // after it makes sure that the move below runs with the switch on.
    ui::Click(Frame(), "moveAdjacent");
    ASSERT_TRUE(ui::Find<QCheckBox>(Frame(), "moveAdjacent").isChecked());

    // The first vertical profile of the inspection side that stands inside the module.
    int row = -1;
    // The row stays at -1 until the first match, which also ends the loop. An unticked horizontal
    // column means a vertical profile, and an x above 100 mm leaves out those standing near the
    // module's start.
    for (int each = 0; each < omegas.rowCount() && row < 0; ++each)
        if (omegas.item(each, CProduzioneInfoView::OmegaHorizontal)->checkState() == Qt::Unchecked &&
            omegas.item(each, CProduzioneInfoView::OmegaX)->text().toDouble() > 100)
            row = each;
    ASSERT_GE(row, 0) << "the unit has a vertical profile between its sections";
    const double x = omegas.item(row, CProduzioneInfoView::OmegaX)->text().toDouble();
    // Texts and picture are copies taken before the edit, since the tree and the view are the same
    // widgets afterwards.
    const QStringList before = TextsOf(panels);
    const QImage drawn = DrawingView().grab().toImage();
    ui::Screenshot(Frame(), "production_panel_before");

    // Setting the text sends the grid's change signal, which is how the edit reaches the views. A
    // profile at 600 mm is moved to 700.
    omegas.item(row, CProduzioneInfoView::OmegaX)->setText(QString::number(x + 100));
    QApplication::processEvents();
    // The item is fetched from the grid again and not kept from before the edit, so the check
    // holds even if the grid was refilled.
    EXPECT_DOUBLE_EQ(omegas.item(row, CProduzioneInfoView::OmegaX)->text().toDouble(), x + 100);
    EXPECT_NE(TextsOf(panels), before) << "the panels either side changed size";
    EXPECT_NE(DrawingView().grab().toImage(), drawn) << "the drawing shows the profile where it now stands";
    EXPECT_TRUE(Pane().Model().panels.items.size() > 0);
    ui::Screenshot(Frame(), "production_panel_after");
}

TEST_F(SheetMetalPaneFlow, NewOutsideSizesHoldWhileTheProductionViewsAreShown)
{
    EnterProduction();
    // The sizes before the change serve twice: the dialog has to open with them, and the height
    // has to be back once the production views are left.
    const double width = Offer().GetBaseEsterna(kWholeUnit);
    const double height = Offer().GetAltEsterna(kWholeUnit);
    // The cast drops the fraction before 200 is added, so the typed text and the value compared
    // later are the same whole number: 1234.5 gives 1434.
    const int higher = static_cast<int>(height) + 200;
    // The locals are captured by reference, which holds because the dialog opens from the click
    // below while they are still alive.
    ui::WhenDialogOpens sizes("openingsDialog", [&](QWidget& dialog) {
        EXPECT_EQ(ui::TextOf(dialog, "supplyWidth").toDouble(), width);
        EXPECT_EQ(ui::TextOf(dialog, "supplyHeight").toDouble(), height);
        ui::Enter(dialog, "supplyHeight", QString::number(higher));
        ui::Screenshot(dialog, "openings_dialog");
        ui::Click(dialog, "ok");
    });
    ui::Click(Frame(), "editUnitSizes");
    EXPECT_EQ(Offer().GetAltEsterna(kWholeUnit), higher);
    ui::Screenshot(Frame(), "production_panel_higher_unit");

    // Leaving the production views gives the unit its own sizes back.
    messages.Expect("Save the changes", Answer::No);
    // The question about saving comes up while this action runs, so its answer has to be in place
    // already.
    ui::Trigger(Frame(), "switchProduction");
    EXPECT_EQ(Offer().GetAltEsterna(kWholeUnit), height);
}

// Adds the sections and computes the unit in the constructor, so each dialog finds a casing with
// its panels in place. No frame is needed; the dialogs get a null parent.
class OpeningsDialog : public CasedUnitTest {
protected:
    OpeningsDialog()
    {
        AddTypicalSections();
        Compute();
    }
};

TEST_F(OpeningsDialog, SizesThatASectionDoesNotFitAreKeptOnlyWhenTheUserAccepts)
{
    // The clearance alone makes the check fail, as no size is typed in the dialog. The cast to a
    // reference throws if the section is of another type, so a changed set of sections shows at
    // once.
    dynamic_cast<StandInSection&>(*offer.GetSection(2)).upperClearance = 40;
    CDlgSetDimZEL dialog(offer, nullptr);
    ui::Open(dialog);
    // Each press of OK asks again, so the message is announced once per press: No leaves the
    // dialog open, Yes closes it as accepted.
    messages.Expect("non stanno", Answer::No);
    ui::Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible()) << "No keeps the dialog open";
    messages.Expect("non stanno", Answer::Yes);
    ui::Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(OpeningsDialog, TheMachiningDialogAddsACutOutThatFitsAndShowsItInItsGrid)
{
    svilPann* panel = nullptr;
    // Takes the first panel not marked as empty; once one is found, the test on the pointer passes
    // over the others.
    for (svilPann& each : Module(0).pareti[wall::SideB].pannelli)
        if (!each.bEmpty && !panel)
            panel = &each;
    ASSERT_TRUE(panel);
    // Starts from no cut-outs, so the grid's one row and the element at index 0 are the one added
    // here.
    panel->lavorazioni.clear();
    CDlgLavorazioni dialog(offer, Module(0), *panel, wall::SideB, nullptr);
    ui::Open(dialog);
    auto& grid = ui::Find<QTableWidget>(dialog, "cutOuts");
    ui::Type(dialog, "sizeX", "120");
    ui::Type(dialog, "sizeY", "120");
    ui::Type(dialog, "posX", "100");
    ui::Type(dialog, "posY", "100");
    ui::Click(dialog, "add");
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(panel->lavorazioni.at(0).sx, 120);
    // The distance from the edge falls from 100 to 10 mm. The row count staying at 1 is what shows
    // that the second cut-out was refused.
    ui::Type(dialog, "posX", "10");
    ui::Click(dialog, "add");
    EXPECT_EQ(grid.rowCount(), 1) << "a round hole 10 mm from the edge does not fit";
    ui::Screenshot(dialog, "machining_dialog");
}

TEST_F(OpeningsDialog, ThePanelImportDialogGivesBackTheChosenSkinsInTenths)
{
    panel::PanelImportSettings settings;
    // Set before the dialog is built, because the dialog selects its entry from the settings it is
    // given.
    settings.innerThickness = 0.8;
    CPannelliDlg dialog(settings);
    ui::Open(dialog);
    EXPECT_EQ(ui::TextOf(dialog, "innerThickness"), "0.80 mm") << "the stored thickness is selected";
    ui::Type(dialog, "file", "/tmp/pannelli.xlsx");
    ui::Choose(dialog, "outerThickness", "1.00 mm");
    ui::Screenshot(dialog, "panel_import_dialog");
    ui::Click(dialog, "ok");
    // The dialog writes into the settings it was built with. Thicknesses come back as numbers in
    // mm: the entry "1.00 mm" gives 1.0, and the inner one, left alone, is still 0.8.
    EXPECT_EQ(settings.file, "/tmp/pannelli.xlsx");
    EXPECT_DOUBLE_EQ(settings.outerThickness, 1.0);
    EXPECT_DOUBLE_EQ(settings.innerThickness, 0.8);
    EXPECT_GT(settings.outerMaterial, 0);
}

} // namespace
