#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "support/ui/flow_test.h"

#include <QTabWidget>

using enum SectionType;
using WaterCoilFlow = FlowTest;

TEST_F(WaterCoilFlow, CoilsAreSelectedVerifiedPricedAndSaved)
{
    for (const QString language : {kEnglish, kItalian}) {
        StartAsUser(qPrintable(language));
        NewUnit(10000);
        const auto tabs = [&]() -> QTabWidget& { return ui::Find<QTabWidget>(View(), "tabs"); };

        auto& heater = dynamic_cast<CBatteriaSect&>(AddSection(HotWaterCoil));
        EXPECT_FALSE(tabs().isTabVisible(1));
        EXPECT_FALSE(ui::IsShown(View(), "separator"));
        ui::Click(View(), "calculate");
        EXPECT_TRUE(heater.IsInitialized());
        ui::Enter(View(), "target", "30");
        EXPECT_EQ(ui::TextOf(View(), "capacity"), "–");
        ui::Click(View(), "calculate");
        EXPECT_GE(ui::TextOf(View(), "airOutlet").toDouble(), 30);

        auto& cooler = dynamic_cast<CBatteriaSect&>(AddSection(ColdWaterCoil));
        ui::Choose(View(), "geometry", coil_geometry::P40);
        ui::Choose(View(), "finPitch", "3.0 mm");
        ui::Click(View(), "calculate");
        EXPECT_TRUE(cooler.coilCode.startsWith("P40") && cooler.coilCode.contains("3.0"));
        ui::Screenshot(Frame(), "water_coil_" + language);

        tabs().setCurrentIndex(1);
        ui::Click(View(), "verify");
        ui::Click(View(), "printVerification");
        EXPECT_TRUE(cooler.VERIFICA && cooler.STAMPAVERIFICA);
        ui::Screenshot(Frame(), "coil_verification_" + language);

        AddSection(HotWaterCoil);
        EXPECT_TRUE(tabs().isTabVisible(1));
        ui::Click(View(), "inletFromUnit");
        ui::Click(View(), "calculate");
        Price();
        EXPECT_TRUE(Offer().HasPrice());
        Save();
        EXPECT_TRUE(Offer().IsSaved());
    }
}
