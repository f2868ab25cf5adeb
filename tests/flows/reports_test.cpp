#include "core/config.h"
#include "core/profile.h"
#include "model/offer/offer.h"
#include "support/ui/flow_test.h"
#include "support/ui/opened_files.h"

#include <QAction>
#include <QTabWidget>

using enum SectionType;
using ReportsFlow = FlowTest;

TEST_F(ReportsFlow, TheStaffSeeTheDetailAndTheBills)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    AddSection(TwoWayMixingBox);
    AddSection(CellAndBagFilter);
    for (const SectionType type : {HotWaterCoil, ColdWaterCoil, Fan}) {
        AddSection(type);
        ui::Click(View(), "calculate");
    }
    {
        ui::WhenDialogOpens preview("printPreview", [](QWidget& dialog) { ui::Screenshot(dialog, "price_detail"); });
        ui::Trigger(Frame(), "priceDetail");
    }
    OpenedFiles opened;
    ui::Trigger(Frame(), "printPreviewed");
    EXPECT_TRUE(opened.paths.value(0).endsWith("ADettaglioPrezzi.PDF"));

    ui::Trigger(Frame(), "reducedCost");
    ui::Screenshot(Frame(), "reduced_cost");
    ui::Trigger(Frame(), "billOfMaterials");
    ui::Screenshot(Frame(), "bill_of_materials");
    for (const char* command : {"previewBill", "reducedList"}) {
        ui::WhenDialogOpens preview("printPreview", [&](QWidget& dialog) { ui::Screenshot(dialog, command); });
        ui::Trigger(View(), command);
    }
    EXPECT_EQ(View().objectName(), "DistBase");

    Offer().MarkEdited();
    Frame().Document().NotifyUnitChanged();
    EXPECT_NE(View().objectName(), "DistBase") << "a bill goes with the price";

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
        ui::Find<QTabWidget>(dialog, "pages").setCurrentIndex(2);
        ui::Type(dialog, "FootCompany", "Aria Nova");
        ui::Type(dialog, "TopMargin", "35");
        ui::Screenshot(dialog, "options_printing");
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "options");
    EXPECT_EQ(GetProfileString("Options", "FootCompany"), "Aria Nova");
    EXPECT_EQ(GetProfileInt("Options", "TopMargin", 0), 35);
}
