/*
 * Takes one unit through the staff's reports, from the price detail to the bills and the structure
 * detail, and checks which commands each setting or user level shows, greys or hides. The steps
 * build on each other: the coils and the fan are calculated before any report is opened, and the
 * bill stays the current view until the unit is edited. Values written straight into the offer,
 * the configuration or the profile reach the commands through NotifyUnitChanged. A second flow
 * checks that the options dialog stores its printing values in the profile.
 */
#include "core/config.h"
#include "core/profile.h"
#include "model/offer/offer.h"
#include "support/ui/flow_test.h"
#include "support/ui/opened_files.h"

#include <QAction>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

using enum SectionType;
using ReportsFlow = FlowTest;

TEST_F(ReportsFlow, TheStaffSeeTheDetailAndTheBills)
{
    StartAsUser(kItalian);
    // The bars are made at the start: DISTINTABASE 0 leaves the bill of materials to the menu, and the reduced
    // drawing's bar (CADRIDOTTO 1) loses its preview and price detail.
    const auto carries = [this](const char* bar, const char* command) {
        // Looks at the bars as they were built, whereas the loop below asks OnToolBar, which
        // answers for the setting of the moment.
        return Frame().findChild<QToolBar*>(bar)->actions().contains(Frame().findChild<QAction*>(command));
    };
    EXPECT_TRUE(carries("toolBar", "billOfMaterials"));
    EXPECT_TRUE(carries("cadBar", "cadPriceDetail"));
    // One value goes to both settings. The bill is lost only at 0 and the two drawing commands
    // only at 1, while -1 keeps them all; the price command stays in all three passes.
    for (const auto& [setting, billShown, previewShown] :
         {std::tuple{-1, true, true}, {0, false, true}, {1, true, false}}) {
        SetConfigValue("DISTINTABASE", setting);
        SetConfigValue("CADRIDOTTO", setting);
        EXPECT_EQ(CMainFrame::OnToolBar("billOfMaterials"), billShown) << setting;
        EXPECT_EQ(CMainFrame::OnToolBar("previewDrawing"), previewShown) << setting;
        EXPECT_EQ(CMainFrame::OnToolBar("cadPriceDetail"), previewShown) << setting;
        EXPECT_TRUE(CMainFrame::OnToolBar("price")) << setting;
    }
    // The rest of the flow runs without the two settings, so the bill's command is back in its
    // default state.
    RemoveConfigValue("DISTINTABASE");
    RemoveConfigValue("CADRIDOTTO");
    NewUnit(10000);
    AddSection(TwoWayMixingBox);
    AddSection(CellAndBagFilter);
    for (const SectionType type : {HotWaterCoil, ColdWaterCoil, Fan}) {
        AddSection(type);
        ui::Click(View(), "calculate");
    }
    {
        // The block ends this handler before others are set up for the same dialog name further
        // down.
        ui::WhenDialogOpens preview("printPreview", [](QWidget& dialog) { ui::Screenshot(dialog, "price_detail"); });
        ui::Trigger(Frame(), "priceDetail");
    }
    // Has to exist before the print is triggered, to record the file that it opens. If none is
    // opened, value(0) gives an empty path and the check fails without reading past the list's
    // end.
    OpenedFiles opened;
    ui::Trigger(Frame(), "printPreviewed");
    EXPECT_TRUE(opened.paths.value(0).endsWith("ADettaglioPrezzi.PDF"));

    // The economic summary's spreadsheet has no content: its command stands greyed in both bills.
    const auto summaryOffered = [this] { return View().findChild<QAction*>("economicSummaryBill")->isEnabled(); };
    // The lambda above looks the action up in the current view at each call, so it tests the
    // reduced cost here and the bill of materials after the next command.
    ui::Trigger(Frame(), "reducedCost");
    ui::Screenshot(Frame(), "reduced_cost");
    EXPECT_FALSE(summaryOffered());
    ui::Trigger(Frame(), "billOfMaterials");
    ui::Screenshot(Frame(), "bill_of_materials");
    EXPECT_FALSE(summaryOffered());
    {
        // Sorted by a figure, not by its text; regrouped by who supplies what; the unit's order comes back.
        auto& bill = ui::Find<QTreeWidget>(View(), "bill");
        // The first two groups are noted in the default grouping, to be compared once the grouping
        // has been changed twice and set back.
        const QStringList modules = {bill.topLevelItem(0)->text(0), bill.topLevelItem(1)->text(0)};
        ui::Choose(View(), "groupBy", "Nessun gruppo");
        EXPECT_GT(bill.topLevelItemCount(), 20);
        bill.sortByColumn(6, Qt::DescendingOrder);
        const auto total = [&](int row) { return bill.topLevelItem(row)->data(6, Qt::UserRole).toDouble(); };
        for (int row = 1; row < bill.topLevelItemCount(); ++row)
            ASSERT_GE(total(row - 1), total(row)) << row;
        EXPECT_GT(total(0), 700) << "the cooling coil, of the mixed air";
        ui::Choose(View(), "groupBy", "A cura di");
        // The factory supplies every line of this unit, so the whole bill falls into a single
        // group.
        ASSERT_EQ(bill.topLevelItemCount(), 1);
        EXPECT_EQ(bill.topLevelItem(0)->text(0), "Fabbrica");
        ui::Choose(View(), "groupBy", "Modulo e gruppo");
        EXPECT_EQ(QStringList({bill.topLevelItem(0)->text(0), bill.topLevelItem(1)->text(0)}), modules);
    }
    for (const char* command : {"previewBill", "reducedList"}) {
        ui::WhenDialogOpens preview("printPreview", [&](QWidget& dialog) { ui::Screenshot(dialog, command); });
        ui::Trigger(View(), command);
    }
    // Both previews are opened from the bill and must leave it as the current view.
    EXPECT_EQ(View().objectName(), "DistBase");

    {
        // In production, what the casing is made of, module by module.
        Offer().modes.production = true;
        Frame().Document().NotifyUnitChanged();
        // Shows that the preview did open; the handler's own body checks nothing.
        bool shown = false;
        ui::WhenDialogOpens preview("printPreview", [&](QWidget& dialog) {
            shown = true;
            ui::Screenshot(dialog, "structure_detail");
        });
        ui::Trigger(Frame(), "structureDetail");
        EXPECT_TRUE(shown);
        Offer().modes.production = false;
    }

    {
        // A dealer's ordinary user is shown the reduced cost only of a unit that the dealer assembles himself.
        const QString user = GetConfigString("USOINTERNO");
        // The user's level is stored under the user's own name. It is kept here because the block
        // lowers it to 0 and puts it back at its end.
        const int level = GetProfileInt("Options", user);
        WriteProfileInt("Options", user, 0);
        SetConfigValue("DEALER", 1);
        const QAction& reducedCost = *Frame().findChild<QAction*>("reducedCost");
        for (const bool assembled : {false, true}) {
            Offer().unit.ASSEMBLEDUNIT = assembled;
            Frame().Document().NotifyUnitChanged();
            // The command is visible in both passes and only its enabled state follows
            // ASSEMBLEDUNIT, so a unit assembled elsewhere shows it greyed, not missing.
            EXPECT_TRUE(reducedCost.isVisible()) << assembled;
            EXPECT_EQ(reducedCost.isEnabled(), assembled);
        }
        Offer().unit.ASSEMBLEDUNIT = false;
        RemoveConfigValue("DEALER");
        WriteProfileInt("Options", user, level);
        // Comes after all three values are restored, so that the commands are worked out from the
        // final state.
        Frame().Document().NotifyUnitChanged();
    }

    Offer().MarkEdited();
    Frame().Document().NotifyUnitChanged();
    EXPECT_NE(View().objectName(), "DistBase") << "a bill goes with the price";

    // The same level 0 as in the dealer's block, but with no DEALER setting: now the reduced cost
    // is hidden altogether, along with the other three commands.
    WriteProfileInt("Options", GetConfigString("USOINTERNO"), 0);
    Frame().Document().NotifyUnitChanged();
    for (const char* command : {"priceDetail", "billOfMaterials", "reducedCost", "priceDetailFiles"})
        EXPECT_FALSE(Frame().findChild<QAction*>(command)->isVisible()) << command;
}

TEST_F(ReportsFlow, TheOptionsSetTheFooterAndTheMargins)
{
    StartAsUser();
    SetConfigValue("CFGBRAND", 0);
    ui::WhenDialogOpens options("options", [](QWidget& dialog) {
        // Pages count from 0, so this is the third one.
        ui::Find<QTabWidget>(dialog, "pages").setCurrentIndex(2);
        ui::Type(dialog, "FootCompany", "Aria Nova");
        ui::Type(dialog, "TopMargin", "35");
        ui::Screenshot(dialog, "options_printing");
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "options");
    EXPECT_EQ(GetProfileString("Options", "FootCompany"), "Aria Nova");
    // The default of 0 differs from the 35 typed, so a margin that was never stored fails the
    // check.
    EXPECT_EQ(GetProfileInt("Options", "TopMargin", 0), 35);
}
