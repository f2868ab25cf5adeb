#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "sections/recovery/recovery_section.h"
#include "support/ui/flow_test.h"
#include "ui/controls/tab_form_view.h"

using RecoveryDampersFlow = FlowTest;

TEST_F(RecoveryDampersFlow, TheDampersAreChosenOnTheSecondTab)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    auto& recovery = dynamic_cast<CRecuperatoreSect&>(AddSection(SectionType::PlateExchanger));
    auto& tabs = dynamic_cast<CTabFormView&>(OpenView(recovery));
    tabs.SetActiveTab(1);
    QWidget& tab = *tabs.GetTabView(1);
    QWidget& outdoor = *tab.findChild<QWidget*>("damper1");

    ui::Choose(*tab.findChild<QWidget*>("damper2"), "accessory121", val::WithRecirculation);
    EXPECT_TRUE(recovery.RecirculationDamper().Exists());

    // A louvre wants slower air, so its damper grows.
    const QString velocity = ui::TextOf(outdoor, "damperVelocity");
    ui::Choose(outdoor, "accessory91", val::RecoveryDamperGrille);
    EXPECT_LT(ui::TextOf(outdoor, "damperVelocity"), velocity);
    EXPECT_FALSE(ui::IsEnabled(outdoor, "accessory219"));
    ui::Screenshot(Frame(), "recovery_dampers");

    for (const int offered : {1, 2}) {
        SetConfigValue("NOSERRANDEREC", offered);
        recovery.Selection().NotifyChanged();
        EXPECT_EQ(ui::IsShown(tab, "damper2"), offered == 1);
        EXPECT_EQ(ui::IsShown(tab, "damper3"), offered == 2);
    }
}
