#include "core/config.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "sections/coils/coil_section.h"
#include "sections/humidifiers/steam/steam_humidifier.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;

using SteamDoor = SampleTest;

// The casing calls every section once for each part of a section shipped in parts: those calls leave the steam
// humidifier's door as its own part framed it, so that the door falls on the opening of that size.
TEST_F(SteamDoor, TheDoorIsTheFramedOpeningAlsoWhereTheCasingHasFurtherParts)
{
    TestUnit unit(12, 30000, {HotWaterCoil, SteamHumidifier});
    ASSERT_TRUE(unit.Find<CBatteriaSect>().Selection().OnCalcola());
    auto& steam = unit.Find<CUmidifVapore>();
    steam.portataVapore = 60;
    ASSERT_TRUE(steam.Selection().OnCalcola());
    const int inspection = wall::OfSide(unit.offer.unit.latoispezione);
    const double standardDoor = GetConfigValue("LENPORTA1");
    for (int build = 0; build < 2; ++build) {
        unit.offer.CalcolaProfili();
        unit.offer.CalcolaPannelli(true);
        std::vector<svilPann> doors;
        for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
            for (const svilPann& panel : module.pareti[inspection].pannelli)
                if (panel.bDoor != door_kind::None && module.Holds(&steam))
                    doors.push_back(panel);
        ASSERT_EQ(doors.size(), 1u) << "build " << build;
        EXPECT_EQ(doors[0].lucex, standardDoor) << "not the filler beside it";
        EXPECT_EQ(steam.Door().width, standardDoor);
        EXPECT_EQ(doors[0].lucey, steam.Door().height);
    }
}
