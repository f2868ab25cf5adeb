#include "physics/fan_family.h"

#include <gtest/gtest.h>

TEST(FanFamily, TheDutySpeedPutsTheCurveThroughTheDutyPoint)
{
    const CVentFerrari family;
    EXPECT_NEAR(family.FindDutySpeed(900, 15000, 291.142, 1, 0), 475.005, 0.01);
    const double speed = family.FindDutySpeed(400, 5000, 300, 1, 5);
    EXPECT_NEAR(speed, 1330.43, 0.01);
    EXPECT_NEAR(family.GetPressure(5000, 1, 400, speed), 300.07, 0.01);
}

TEST(FanFamily, PowerAndDynamicPressureFollowTheAirAtTheOutlet)
{
    const CVentFerrari family;
    // 5,000 m³/h through the 0.176 m² outlet of the 400 mm size leave at 7.89 m/s: 1.204 / 2 x 7.89² = 37.5 Pa.
    EXPECT_NEAR(family.GetOutletVelocity(5000, 5), 7.89, 0.01);
    EXPECT_NEAR(family.GetDynamicPressure(5000, 1, 5), 37.5, 0.1);
    EXPECT_NEAR(family.GetDynamicPressure(5000, 0.9, 5), 0.9 * 37.5, 0.1);
    // 5,000 m³/h against 300 Pa at 60 %: 1.389 m³/s x 300 Pa / 0.6 = 694 W, whatever the air's density, which the
    // pressure holds already.
    EXPECT_NEAR(family.GetAbsorbedPower(5000, 300, 60), 0.6944, 0.0005);
}

TEST(FanFamily, ADutyOutOfReachTellsWhy)
{
    const CVentFerrari family;
    EXPECT_EQ(family.FindDutySpeed(900, 15000, 262, 1, 0), CVentFerrari::kTooSlow);
    EXPECT_EQ(family.FindDutySpeed(900, 45000, 2600, 1, 0), CVentFerrari::kTooFast);
    EXPECT_EQ(family.FindDutySpeed(400, 100, 300, 1, 5), CVentFerrari::kNoConvergence);
    EXPECT_EQ(family.FindDutySpeed(400, 5000, 0, 1, 5), CVentFerrari::kNoConvergence);
}
