/*
 * Checks that the drawing bar's price detail is disabled for a priced unit until production is
 * switched on, and then opens the print preview.
 */
#include "model/offer/offer.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QAction>

namespace {

using CadBarPriceDetail = FlowTest;

// The drawing's bar has the price detail too, for the unit in production.
TEST_F(CadBarPriceDetail, TheDrawingsBarShowsThePriceDetailInProduction)
{
    StartAsUser();
    NewUnit(10000);
    AddSection(SectionType::CellFilter);
    AddSection(SectionType::Silencer);
    Price();
    const auto& command = *Frame().findChild<QAction*>("cadPriceDetail");
    EXPECT_FALSE(command.isEnabled()) << "outside production";

    ui::Trigger(Frame(), "switchProduction");
    ASSERT_TRUE(Offer().modes.production);
    EXPECT_TRUE(command.isEnabled());
    bool shown = false;
    {
        // The watcher is set up before the command is triggered, so that it is there when the
        // preview opens.
        ui::WhenDialogOpens preview("printPreview", [&](QWidget&) { shown = true; });
        ui::Trigger(Frame(), "cadPriceDetail");
    }
    EXPECT_TRUE(shown);
}

} // namespace
