/*
 * Drives the right-click menu of the sheet-metal pane and checks what its commands do to the
 * casing. A test enters the production views, finds a panel in the tree by its wall, picks a menu
 * entry by its object name and then reads the offer, the grids and the refilled tree. Tree items
 * do not outlast a command, so they are looked up again, while a PanelPlace is kept to reach the
 * same panel in the casing.
 */
#include "production_flow.h"

#include "core/texts.h"
#include "model/casing/casing_state.h"
#include "model/casing/roof_and_base.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"
#include "production/panel/ui/machining_dialog.h"
#include "production/panel/ui/production_panel_view.h"
#include "production/panel/ui/sheet_metal_bar.h"
#include "support/ui/driver.h"

#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

/// A right click on a developed panel of a module wall in the sheet-metal pane, with the entry chosen from its menu.
class PanelMenu : public ProductionFlowTest {
protected:
    CWorkspaceLamBar& Pane() const { return ui::Find<CWorkspaceLamBar>(Frame(), "sheetMetalPane"); }

    /// The first item of the panels tree that stands for a developed panel of that wall.
    QTreeWidgetItem* PanelItem(int wall, PanelPlace* place = nullptr) const
    {
        QTreeWidget& tree = Pane().Tree(true);
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            // An item carries its number in the pane's model as user data; the model answers no
            // place for an item that is not a panel.
            const std::optional<PanelPlace> at = Pane().Model().PanelAt((*it)->data(0, Qt::UserRole).toInt());
            if (at && at->wall == wall) {
                // The place is written only on a match, so a caller's variable stays as it was
                // when null is returned.
                if (place)
                    *place = *at;
                return *it;
            }
        }
        return nullptr;
    }

    /// Right-clicks the item and picks the menu entry of that name; the entries the menu offered.
    QStringList RightClick(QTreeWidgetItem& item, const QString& entry)
    {
        QTreeWidget& tree = *item.treeWidget();
        tree.scrollToItem(&item);
        QStringList offered;
        // The timer is started before the menu is asked for, because the menu runs its own event
        // loop inside the emit below. The lambda fires in that loop, and the list it fills by
        // reference is complete when the emit returns.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                offered << action->objectName();
            // findChild also searches below the menu's own children, hence the second test that
            // the action is an entry of this menu.
            if (QAction* chosen = menu->findChild<QAction*>(entry); chosen && menu->actions().contains(chosen)) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                // An entry that is not offered closes the menu; otherwise its loop would go on and
                // the emit would not return. The caller still gets the names that were offered.
                menu->close();
            }
        });
        // The signal is sent directly with the middle of the item as its position, which is why
        // the item was scrolled into view first.
        emit tree.customContextMenuRequested(tree.visualItemRect(&item).center());
        return offered;
    }

    // Reads the casing afresh at each call, so the result reflects the last command.
    svilPann& Developed(const PanelPlace& place) const { return *Offer().Casing().Panel(place); }
};

TEST_F(PanelMenu, AProfileAddedAcrossAPanelSplitsItAndShowsInTheOmegaGrid)
{
    EnterProduction();
    PanelPlace place;
    QTreeWidgetItem* item = PanelItem(wall::SideB, &place);
    ASSERT_NE(item, nullptr);
    // The panel is copied because the command divides it, while the wall is held by reference so
    // that its new sizes can be read after the command.
    const svilPann panel = Developed(place);
    const infoPareteSezione& wall = Offer().Casing().m_moduli[place.module].pareti[place.wall];
    const size_t profiles = wall.size();
    const size_t panels = wall.pannelli.size();

    RightClick(*item, "addVerticalOmega");
    ASSERT_EQ(wall.size(), profiles + 1);
    // The new profile stands across the middle of the panel, and the wall has one panel more on either side.
    const double omega = Offer().GetOmega();
    bool found = false;
    // The position is the profile's left edge: for a panel at 0 with an opening of 1000 and an
    // omega of 50, it is 0 + 500 - 25 = 475. Half a unit of tolerance allows for rounding.
    for (const infoOmega& profile : wall)
        found |= !profile.orizzontale && std::abs(profile.posx - (panel.posx + panel.lucex / 2 - omega / 2)) < 0.5;
    EXPECT_TRUE(found);
    // One panel gives way to two, so the count rises by one.
    EXPECT_EQ(wall.pannelli.size(), panels + 1);
    EXPECT_TRUE(ui::Find<CProduzioneInfoView>(Frame(), "productionPanel").Model().unsaved);
    EXPECT_EQ(ui::Find<QTableWidget>(Frame(), "omegaGrid").rowCount(), static_cast<int>(profiles + 1));
}

TEST_F(PanelMenu, APanelLeftOutLeavesThePanelListAndCanOnlyBePutBack)
{
    EnterProduction();
    PanelPlace place;
    ASSERT_NE(PanelItem(wall::SideB, &place), nullptr);
    // One row may stand for several equal panels, so the quantities are added up and not the rows.
    const auto panelsListed = [this] {
        int count = 0;
        for (const PannelliDim& row : Offer().Casing().m_pannelli)
            count += row.quantita;
        return count;
    };
    const int before = panelsListed();

    // The names are gathered while the menu is open, before the command takes effect, so they
    // describe a panel that is still in place.
    const QStringList offered = RightClick(*PanelItem(wall::SideB), "leavePanelOut");
    EXPECT_FALSE(offered.contains("putPanelBack"));
    EXPECT_TRUE(offered.contains("panelMachining"));
    ASSERT_TRUE(Developed(place).bEmpty);
    EXPECT_EQ(panelsListed(), before - 1);

    // The tree was filled again: find the panel anew.
    QTreeWidgetItem* again = nullptr;
    QTreeWidget& tree = Pane().Tree(true);
    for (QTreeWidgetItemIterator it(&tree); *it && !again; ++it) {
        const std::optional<PanelPlace> at = Pane().Model().PanelAt((*it)->data(0, Qt::UserRole).toInt());
        // Compared by the identity of the place and not by the wall alone, since a wall may have
        // several panels.
        if (at && at->Id() == place.Id())
            again = *it;
    }
    ASSERT_NE(again, nullptr) << "the tree does not list the panel that was left out";
    EXPECT_TRUE(again->text(0).endsWith("(left out)"));
    // The whole list is compared: a panel that was left out offers this one entry and nothing
    // else.
    EXPECT_EQ(RightClick(*again, "putPanelBack"), QStringList{"putPanelBack"});
    EXPECT_FALSE(Developed(place).bEmpty);
    EXPECT_EQ(panelsListed(), before);
}

TEST_F(PanelMenu, TheMachiningDialogOpensForThePanelAndItsCutOutStays)
{
    EnterProduction();
    PanelPlace place;
    QTreeWidgetItem* item = PanelItem(wall::SideB, &place);
    ASSERT_NE(item, nullptr);
    const size_t cutOuts = Developed(place).lavorazioni.size();
    {
        // The handler has to be waiting before the right click, which returns after the dialog has
        // been closed with OK.
        const ui::WhenDialogOpens dialog("machiningDialog", [](QWidget& window) {
            ui::Click(window, "rectangular");
            ui::Type(window, "sizeX", "100");
            ui::Type(window, "sizeY", "80");
            ui::Type(window, "posX", "50");
            ui::Type(window, "posY", "60");
            ui::Click(window, "add");
            ui::Screenshot(window, "machining_dialog_from_pane");
            ui::Click(window, "ok");
        });
        RightClick(*item, "panelMachining");
    }
    // The panel may have had machinings before, so the count is compared with the earlier one and
    // the new cut-out is looked for at the end.
    ASSERT_EQ(Developed(place).lavorazioni.size(), cutOuts + 1);
    const lavPann& added = Developed(place).lavorazioni.back();
    EXPECT_EQ(added.tipo, machining::CutOut);
    EXPECT_DOUBLE_EQ(added.x, 50);
    // The panel list carries the machining, so that the pane lists it under its panel.
    bool listed = false;
    for (const PannelliDim& row : Offer().Casing().m_pannelli)
        listed |= !row.lavorazioni.empty();
    EXPECT_TRUE(listed);
}

TEST_F(PanelMenu, OkOnADoorMarksTheSectionsDoorPanelsWhenTheUnitMakesThem)
{
    EnterProduction();
    struct Case {
        const char* name;
        bool unitMakesDoorPanels;
        const char* kind;
        bool marked; ///< The section's marks before
        bool expected;
    };
    // The first two cases start from the opposite of what is expected, so OK must change the
    // marks. The last two start from the expected value, so OK must leave them alone, whichever
    // kind is chosen.
    const Case cases[] = {
        {"door, door panels", true, "doorPanel", false, true},
        {"plain panel, door panels", true, "plainPanel", true, false},
        {"door, no door panels", false, "doorPanel", false, false},
        {"plain panel, no door panels", false, "plainPanel", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Offer().unit.DOORPANELS = c.unitMakesDoorPanels;
        // Looked up again for each case, because OK in the previous one may have filled the tree
        // anew.
        QTreeWidgetItem* item = PanelItem(wall::SideB);
        ASSERT_NE(item, nullptr);
        CBaseSect* section = nullptr;
        {
            const ui::WhenDialogOpens dialog("machiningDialog", [&](QWidget& window) {
                section = static_cast<CDlgLavorazioni&>(window).Section();
                // The dialog knows which section the panel belongs to, so the starting marks are
                // set from inside it, before the kind is chosen and OK applies it.
                if (section)
                    section->Door().doorPanels = {c.marked, c.marked};
                ui::Click(window, c.kind);
                ui::Click(window, "ok");
            });
            RightClick(*item, "panelMachining");
        }
        // Stays null if the dialog did not open or has no section, and the marks could not be read
        // then.
        ASSERT_NE(section, nullptr);
        const std::array<bool, 2> expected{c.expected, c.expected};
        EXPECT_EQ(section->Door().doorPanels, expected);
    }
}

TEST_F(PanelMenu, AReinforcementAddedToTheBaseFrameRunsBesideItsChannelAndJoinsTheBaseFrameList)
{
    EnterProduction();
    PanelPlace place;
    QTreeWidgetItem* item = PanelItem(wall::SideB, &place);
    ASSERT_NE(item, nullptr);
    // A reference to the module's live list: the added piece shows up at its end without another
    // lookup.
    const std::vector<infoBasamento>& frame = Offer().Casing().m_moduli[place.module].basamento;
    ASSERT_FALSE(frame.empty());
    // Gives the length of the first channel that runs in the direction asked for. The frame must
    // have one, as the result of the search is used at once.
    const auto channel = [&](bool across) {
        return std::ranges::find_if(
                   frame, [&](const infoBasamento& piece) { return !piece.brinforzo && piece.subase == across; })
            ->btelaio;
    };
    // Adds up the reinforcements in the list for the whole unit, where one row may stand for
    // several pieces.
    const auto listed = [this] {
        int reinforcements = 0;
        for (const BasamentoInfo& row : Offer().Casing().m_basamenti)
            reinforcements += row.brinforzo ? row.quantita : 0;
        return reinforcements;
    };
    // The pairs tie each menu entry to the direction of the piece it adds: horizontal goes with
    // subase false, vertical with true.
    for (const auto& [entry, across] :
         {std::pair{"addHorizontalReinforcement", false}, {"addVerticalReinforcement", true}}) {
        // Counted anew in each round, since the first round has already added a piece.
        const size_t pieces = frame.size();
        const int before = listed();
        // The tree is filled again after each command.
        item = PanelItem(wall::SideB);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(RightClick(*item, entry).contains(entry));
        ASSERT_EQ(frame.size(), pieces + 1) << entry;
        const infoBasamento& added = frame.back();
        EXPECT_TRUE(added.brinforzo) << entry;
        EXPECT_EQ(added.subase, across) << entry;
        // Sized from the module's own base frame: as long as the channel it runs beside.
        EXPECT_EQ(added.btelaio, channel(across)) << entry;
        EXPECT_EQ(listed(), before + 1) << entry;
    }
    ui::Screenshot(Frame(), "base_frame_reinforcements");
}

// A reinforcement is a copy of one that the module's base frame has: a frame of channels alone, as a short module of
// the two-deck sample has, offers none, where the entries did nothing.
TEST_F(PanelMenu, AModuleWhoseBaseFrameHasNoReinforcementOffersNoneToAdd)
{
    EnterProduction();
    PanelPlace place;
    ASSERT_NE(PanelItem(wall::SideB, &place), nullptr);
    std::vector<infoBasamento>& frame = Offer().Casing().m_moduli[place.module].basamento;
    // Taken straight out of the casing without a recalculation, which leaves the channels and the
    // rest of the unit alone.
    std::erase_if(frame, [](const infoBasamento& piece) { return piece.brinforzo; });
    ASSERT_FALSE(frame.empty());
    const QStringList offered = RightClick(*PanelItem(wall::SideB), {});
    // RightClick returns an empty list if no menu appears, and the two checks below would then
    // pass for the wrong reason.
    EXPECT_TRUE(offered.contains("panelMachining")) << "the menu opened";
    EXPECT_FALSE(offered.contains("addHorizontalReinforcement"));
    EXPECT_FALSE(offered.contains("addVerticalReinforcement"));
}

} // namespace

// The production views' deletes ask first, with No as the default so that Return keeps the work, and No keeps it:
// nothing brings a deleted omega profile or machining back.
TEST_F(PanelMenu, EveryDeleteAsksWithNoAsItsDefault)
{
    EnterProduction();
    PanelPlace place;
    ASSERT_NE(PanelItem(wall::SideB, &place), nullptr);
    {
        // A cut-out is added first, so that two of the three deletes below have something to
        // remove.
        const ui::WhenDialogOpens dialog("machiningDialog", [](QWidget& window) {
            ui::Click(window, "rectangular");
            for (const char* field : {"sizeX", "sizeY", "posX", "posY"})
                ui::Type(window, field, "100");
            ui::Click(window, "add");
            ui::Click(window, "ok");
        });
        RightClick(*PanelItem(wall::SideB), "panelMachining");
    }
    // The panels tree lists the cut-out under its panel.
    const auto machiningItem = [this]() -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(&Pane().Tree(true)); *it; ++it)
            if (Pane().Model().RightClick((*it)->data(0, Qt::UserRole).toInt()))
                return *it;
        return nullptr;
    };
    ASSERT_NE(machiningItem(), nullptr);

    // The cases hold these texts by reference, so they are named variables that live as long as
    // the cases do.
    const QString omegaQuestion = UiText(TextId{963017});
    const QString machiningQuestion = UiText(TextId{963018});
    struct Case {
        const char* what;
        const QString& question;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"the panel's Delete omega", omegaQuestion,
         [this] {
             // The row is selected first, so that the delete has a profile to ask about.
             ui::ClickRow(Frame(), "omegaGrid", 0, CProduzioneInfoView::OmegaX);
             ui::Click(Frame(), "deleteOmega");
         }},
        {"the machining dialog's Delete", machiningQuestion,
         [this] {
             const ui::WhenDialogOpens dialog("machiningDialog", [](QWidget& window) {
                 ui::ClickRow(window, "cutOuts", 0);
                 ui::Click(window, "delete");
                 // The dialog is left with Cancel after the refused delete, so that nothing but
                 // the delete itself could change the panel.
                 ui::Click(window, "cancel");
             });
             RightClick(*PanelItem(wall::SideB), "panelMachining");
         }},
        {"the pane's Remove machining", machiningQuestion, [&] { RightClick(*machiningItem(), "removeMachining"); }},
    };
    // Counts the profiles shown in the grid and the machinings of the panel; a delete carried out
    // in spite of No would lower one of them.
    const auto kept = [&] {
        return std::pair(ui::Find<QTableWidget>(Frame(), "omegaGrid").rowCount(), Developed(place).lavorazioni.size());
    };
    const auto before = kept();
    for (const Case& one : cases) {
        // The answer is set up before the command, because the question comes while the command is
        // running.
        messages.Expect(one.question, Answer::No);
        one.command();
        ASSERT_FALSE(messages.All().empty()) << one.what;
        // The answer given and the default offered are separate things: No is given here in any
        // case, so the default has to be checked on the recorded message.
        EXPECT_EQ(messages.All().back().defaultAnswer, Answer::No) << one.what;
        EXPECT_EQ(kept(), before) << one.what;
    }
}
