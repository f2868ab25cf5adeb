/*
 * Checks the two grids of the production panel, the omega profiles and the sections, along with
 * the controls whose state depends on the face shown or on the reduced drawing setting. The tests
 * act through the window and then read the cells, the casing kept in the offer or the hints sent
 * to the document. The section menu needs special handling, because it runs while the signal that
 * opens it is still being handled. Settings are changed while the production views are closed, as
 * the panel reads them on entry.
 */
#include "production_flow.h"

#include "core/config.h"

#include "model/casing/casing_state.h"
#include "production/panel/ui/production_panel_view.h"
#include "support/ui/driver.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

class ProductionPanelGrids : public ProductionFlowTest {
protected:
    QTableWidget& Grid(const char* name) const { return ui::Find<QTableWidget>(Frame(), name); }

    // A copy of what a menu entry showed, kept because the menu's actions may be gone once the
    // menu has closed.
    struct Entry {
        QString name;
        bool enabled = false;
    };

    /// The entries of the section grid's menu on that row; the one named `chosen` is picked, else the menu closes.
    std::vector<Entry> SectionMenu(int row, const QString& chosen = {})
    {
        QTableWidget& grid = Grid("sectionGrid");
        std::vector<Entry> entries;
        // The timer is queued before the signal below, and it fires inside the event loop that the
        // open menu runs. Queued afterwards it would come too late, as the emit returns when the
        // menu has closed. The captured locals are still alive for the same reason.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no popup open the list stays empty, and a caller looking for an entry finds
            // none.
            if (!menu)
                return;
            QAction* picked = nullptr;
            for (QAction* action : menu->actions()) {
                entries.push_back({action->objectName(), action->isEnabled()});
                if (action->objectName() == chosen)
                    picked = action;
            }
            if (picked && picked->isEnabled()) { // a greyed entry cannot be chosen: the menu is left
                // Return triggers the highlighted action, so the entry is made active first. This
                // goes through the menu's own key handling instead of calling the action directly.
                menu->setActiveAction(picked);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                // Closing ends the menu's event loop; without it the emit below would not return.
                menu->close();
            }
        });
        // The signal is emitted directly, at the centre of the row's first cell, so that cell must
        // hold an item.
        emit grid.customContextMenuRequested(grid.visualItemRect(grid.item(row, 0)).center());
        return entries;
    }
};

TEST_F(ProductionPanelGrids, TheOmegaGridNamesEachProfilesDirectionInWordsThatCannotBeEdited)
{
    EnterProduction();
    QTableWidget& omegas = Grid("omegaGrid");
    ASSERT_GT(omegas.rowCount(), 0);
    EXPECT_TRUE(omegas.isColumnHidden(CProduzioneInfoView::OmegaHorizontal));
    EXPECT_FALSE(omegas.isColumnHidden(CProduzioneInfoView::OmegaOrientation));
    EXPECT_EQ(omegas.horizontalHeaderItem(CProduzioneInfoView::OmegaOrientation)->text(), "Orientation");
    for (int row = 0; row < omegas.rowCount(); ++row) {
        const QTableWidgetItem* words = omegas.item(row, CProduzioneInfoView::OmegaOrientation);
        // The check state of the hidden column serves as the reference for the words: a ticked row
        // must read "Horizontal", an unticked one "Vertical".
        const bool horizontal = omegas.item(row, CProduzioneInfoView::OmegaHorizontal)->checkState() == Qt::Checked;
        EXPECT_EQ(words->text(), horizontal ? "Horizontal" : "Vertical") << "row " << row;
        // Its module by the word of the column's heading, in the window's language.
        EXPECT_TRUE(omegas.item(row, CProduzioneInfoView::OmegaModule)->text().startsWith("Module ")) << "row " << row;
        EXPECT_FALSE(words->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(omegas.item(row, CProduzioneInfoView::OmegaHorizontal)->flags() & Qt::ItemIsUserCheckable);
    }
    ui::Screenshot(Frame(), "production_panel_grids");
}

TEST_F(ProductionPanelGrids, TheSectionMenuShowsTheModuleEntriesGreyedAndTheyChangeNothing)
{
    EnterProduction();
    // Counts the profiles over the walls of all modules, so a change anywhere in the casing's
    // profiles alters the sum, unless additions and removals balance.
    const auto profiles = [&] {
        size_t count = 0;
        for (const infoPannelliSezione& module : Offer().Casing().m_moduli)
            for (const CSortingArray& wall : module.pareti)
                count += wall.size();
        return count;
    };
    const size_t before = profiles();
    const double length = Offer().Casing().m_moduli.front().lunghezza;
    // Asks for a greyed entry on purpose. SectionMenu then closes the menu without picking it, and
    // the casing must be as it was.
    const std::vector<Entry> entries = SectionMenu(0, "editModuleSizes");
    // Gives an empty optional for a missing entry, which equals neither true nor false. An entry
    // that vanished therefore fails the check instead of passing as greyed.
    const auto find = [&](const char* name) {
        const auto found = std::ranges::find(entries, QString(name), &Entry::name);
        return found == entries.end() ? std::optional<bool>() : std::optional<bool>(found->enabled);
    };
    EXPECT_EQ(find("editModuleSizes"), std::optional(false));
    EXPECT_EQ(find("editModuleWalls"), std::optional(false));
    EXPECT_EQ(find("joinNextModule"), std::optional(true));
    EXPECT_EQ(profiles(), before);
    EXPECT_EQ(Offer().Casing().m_moduli.front().lunghezza, length);
}

TEST_F(ProductionPanelGrids, TheCentringIsNotOfferedOnTheInspectedWallAndADeletionPutsTheCursorOnTheLastRow)
{
    EnterProduction();
    // A latoispezione of 1 puts the inspection on side B, and any other value is taken as side D.
    const int inspected = Offer().unit.latoispezione == 1 ? wall::SideB : wall::SideD;
    const int other = inspected == wall::SideB ? wall::SideD : wall::SideB;
    const auto centring = [&] { return ui::Find<QPushButton>(Frame(), "centreOmega").isEnabled(); };
    // Face B is the one shown on entry, so the button starts enabled just when the inspected wall
    // is the other one.
    EXPECT_EQ(centring(), inspected != wall::SideB) << "on entry, with the inspection side shown";
    auto& face = ui::Find<QComboBox>(Frame(), "faceSelector");
    // Both walls are tried, so the button must change with the face: with B inspected it is off on
    // B and on again on D. The wall constants serve as the selector's indexes.
    for (const int shown : {inspected, other}) {
        face.setCurrentIndex(shown);
        EXPECT_EQ(centring(), shown != inspected) << "face " << shown;
    }

    QTableWidget& omegas = Grid("omegaGrid");
    face.setCurrentIndex(wall::SideB);
    ASSERT_EQ(omegas.rowCount(), 2);
    ui::ClickRow(Frame(), "omegaGrid", 0, CProduzioneInfoView::OmegaX);
    // The answer is set up before the click, because the deletion asks its question while the
    // click is being handled.
    messages.Expect("omega", Answer::Yes);
    ui::Click(Frame(), "deleteOmega");
    // The casing keeps a profile where the wall's panel would be too long; the cursor goes to the last row.
    ASSERT_GT(omegas.rowCount(), 0);
    // Stated relative to the row count, which may have stayed at two: one row left means row 0,
    // two mean row 1.
    EXPECT_EQ(omegas.currentRow(), omegas.rowCount() - 1);
}

TEST_F(ProductionPanelGrids, AReducedDrawingHidesTheShiftsTheDivisionsAndTheCommandsItDoesNotDraw)
{
    StartAsUser();
    const auto shown = [&](const char* name) { return ui::Find<QWidget>(Frame(), name).isVisible(); };
    // Pairs the setting with what it should show: 0 stands for the full drawing, 1 for the reduced
    // one.
    struct Case {
        int reduced;
        bool full;
    };
    EnterProduction(true);
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.reduced);
        // The panel takes the setting each time the production views are shown.
        ui::Trigger(Frame(), "switchProduction");
        // Written between leaving and entering. Changed while the panel is shown, it would not be
        // taken up until the next entry.
        SetConfigValue("CADRIDOTTO", c.reduced);
        ui::Trigger(Frame(), "switchProduction");
        EXPECT_EQ(!Grid("sectionGrid").isColumnHidden(CProduzioneInfoView::SectionDeltaX), c.full);
        EXPECT_EQ(!Grid("sectionGrid").isColumnHidden(CProduzioneInfoView::SectionDeltaY), c.full);
        EXPECT_EQ(!Grid("omegaGrid").isColumnHidden(CProduzioneInfoView::OmegaDivision), c.full);
        for (const char* name :
             {"compartmentOnly", "dimensionLayer", "panelDimensionLayer", "omegaProfileLayer", "omegaLayer",
              "dimensionTextSize", "applyView", "centreOmega", "editUnitSizes", "moveAdjacent", "autoRecalculation"})
            EXPECT_EQ(shown(name), c.full) << name;
        // These controls must stay in both cases, so hiding too much fails as well as hiding too
        // little.
        for (const char* name : {"showPlan", "showTitle", "estimateDimensions", "faceSelector", "standardLengths",
                                 "standardOmegas", "deleteOmega", "saveProduction", "loadProduction"})
            EXPECT_TRUE(shown(name)) << name;
        // Below the plan switch, the four layer switches in two rows, then the estimate's dimensions.
        QApplication::processEvents();
        QWidget& plan = ui::Find<QWidget>(Frame(), "showPlan");
        // Measures from the top of one box to the top of the other, in screen coordinates so that
        // differing parents do not matter. With a plan box 20 pixels high, the full panel must put
        // more than 40 between them and the reduced one at most 40.
        const int below =
            ui::Find<QWidget>(Frame(), "estimateDimensions").mapToGlobal(QPoint()).y() - plan.mapToGlobal(QPoint()).y();
        EXPECT_EQ(below > 2 * plan.height(), c.full) << "the rows of hidden controls take no room";
    }
    ui::Screenshot(Frame(), "production_panel_reduced");
}

TEST_F(ProductionPanelGrids, ThePanelTellsTheViewsWhenItIsFilledAndWhenTheProductionViewsAreLeft)
{
    EnterProduction();
    // The hints the panel sends on entering and leaving the production views, in order.
    HintRecorder notices(*Offer().Document(), {Hint::ProductionPanelFilled, Hint::ProductionViewsLeft});
    ui::Trigger(Frame(), "switchProduction");
    ui::Trigger(Frame(), "switchProduction");
    // The whole sequence is compared, so a repeated hint or the reverse order fails. The recorder
    // is made after the first entry, which is why that entry's hint is not in the list.
    EXPECT_EQ(notices.hints, (std::vector{Hint::ProductionViewsLeft, Hint::ProductionPanelFilled}));
}

} // namespace
