/*
 * Drives the water coil views as a user would: sections are added to a new unit, widgets are found
 * by object name in the current View(), and outcomes are read from the widgets, from the
 * CBatteriaSect and from Offer(). The steps of a test build on each other, since which tabs show
 * depends on the coils already in the unit. One test goes from selection to saving in two
 * languages, the other follows tab order and titles with the advanced options on.
 */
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
        // Looked up anew at each use, because View() is asked again after every AddSection.
        const auto tabs = [&]() -> QTabWidget& { return ui::Find<QTabWidget>(View(), "tabs"); };

        auto& heater = dynamic_cast<CBatteriaSect&>(AddSection(HotWaterCoil));
        EXPECT_FALSE(tabs().isTabVisible(1));
        EXPECT_FALSE(ui::IsShown(View(), "separator"));
        ui::Click(View(), "calculate");
        EXPECT_TRUE(heater.IsInitialized());
        ui::Enter(View(), "target", "30");
        // A new target blanks the old result: capacity stays a dash until the next calculate.
        EXPECT_EQ(ui::TextOf(View(), "capacity"), "–");
        ui::Click(View(), "calculate");
        EXPECT_GE(ui::NumberIn(View(), "airOutlet"), 30);

        auto& cooler = dynamic_cast<CBatteriaSect&>(AddSection(ColdWaterCoil));
        ui::Choose(View(), "geometry", coil_geometry::P40);
        // The pitch reads in the window's number format; the coil's code is made as the maker writes it.
        ui::Choose(View(), "finPitch", language == kItalian ? "3,0 mm" : "3.0 mm");
        ui::Click(View(), "calculate");
        EXPECT_TRUE(cooler.coilCode.startsWith("P40") && cooler.coilCode.contains("3.0"))
            << cooler.coilCode.toStdString();
        ui::Screenshot(Frame(), "water_coil_" + language);

        tabs().setCurrentIndex(1);
        ui::Click(View(), "verify");
        ui::Click(View(), "printVerification");
        EXPECT_TRUE(cooler.VERIFICA && cooler.STAMPAVERIFICA);
        ui::Screenshot(Frame(), "coil_verification_" + language);

        // This heater follows a cooler, so it re-heats and has tab 1, which the first heater
        // lacked.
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

TEST_F(WaterCoilFlow, TheVerificationKeepsItsTabBesideTheAdvancedOne)
{
    StartAsUser(kEnglish);
    // Set before the sections are added: the advanced tab then takes index 1 and verification
    // moves to 2.
    SetConfigValue("SHOWADVOPTION", 2);
    NewUnit(10000);
    const auto tabs = [&]() -> QTabWidget& { return ui::Find<QTabWidget>(View(), "tabs"); };
    const QString verification = UiText(TextId{10237});

    AddSection(HotWaterCoil);
    ASSERT_EQ(tabs().count(), 3);
    // The options are the coil's, and say so.
    const auto advanced = [&] { return tabs().tabText(0) + " - " + UiText(TextId{60200}); };
    EXPECT_EQ(tabs().tabText(1), advanced());
    EXPECT_TRUE(tabs().isTabVisible(1));
    EXPECT_FALSE(tabs().isTabVisible(2)) << "a heater that re-heats nothing is not verified";

    AddSection(ColdWaterCoil);
    EXPECT_TRUE(tabs().isTabVisible(2));
    EXPECT_EQ(tabs().tabText(2), verification);
    // Calculating with this flag on retitles the verification tab; it is cleared again so the
    // re-heater below gets the usual title.
    Offer().unit.CALCOLOPOST = true;
    ui::Click(View(), "calculate");
    EXPECT_EQ(tabs().tabText(2), UiText(TextId{10238}));
    EXPECT_EQ(tabs().tabText(1), advanced());
    Offer().unit.CALCOLOPOST = false;

    // A re-heater gets its verification only when its tabs are refreshed.
    AddSection(HotWaterCoil);
    EXPECT_TRUE(tabs().isTabVisible(1));
    EXPECT_TRUE(tabs().isTabVisible(2));
    EXPECT_EQ(tabs().tabText(2), verification);
    EXPECT_EQ(tabs().tabText(1), advanced());
}
