#include "physics/fan_family.h"

#include <gtest/gtest.h>

TEST(FanFamily, TheDutySpeedPutsTheCurveThroughTheDutyPoint)
{
    const CVentFerrari family;
    EXPECT_NEAR(family.FindDutySpeed(900, 15000, 291.142, 1, 0), 475.005, 0.01);
    const double speed = family.FindDutySpeed(400, 5000, 300, 1, 5);
    EXPECT_NEAR(speed, 1330.43, 0.01);
    EXPECT_NEAR(family.GetPressure(5000, 1, 400, speed), 300.07, 0.01);
    EXPECT_NEAR(family.GetDynamicPressure(5000, 1, 5), 6.108, 0.001);
}

TEST(FanFamily, ADutyOutOfReachTellsWhy)
{
    const CVentFerrari family;
    EXPECT_EQ(family.FindDutySpeed(900, 15000, 262, 1, 0), CVentFerrari::kTooSlow);
    EXPECT_EQ(family.FindDutySpeed(900, 45000, 2600, 1, 0), CVentFerrari::kTooFast);
    EXPECT_EQ(family.FindDutySpeed(400, 100, 300, 1, 5), CVentFerrari::kNoConvergence);
    EXPECT_EQ(family.FindDutySpeed(400, 5000, 0, 1, 5), CVentFerrari::kNoConvergence);
}
