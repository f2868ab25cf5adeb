/*
 * Checks each impeller type of a 0.5 m fan against the fan laws and the falling curve of a real
 * fan, then one plug fan against catalogue sound. ForStaticPressure finds the speed for a duty,
 * and At reads the fan at a given speed and flow.
 */
#include "physics/fan.h"

#include <gtest/gtest.h>

using namespace physics;

namespace {

constexpr Impeller kImpellers[] = {Impeller::ForwardCurved, Impeller::BackwardCurved, Impeller::Plug};

TEST(Fan, FollowsTheFanLaws)
{
    for (const Impeller impeller : kImpellers) {
        const Fan fan{impeller, 0.5};
        // Twice the flow against four times the pressure is the same point of the curve at twice
        // the speed, so shaft power grows 2³ = 8 times and sound by 50 log 2 = 15.05 dB.
        const FanPoint slow = fan.ForStaticPressure(2, 300).value();
        const FanPoint fast = fan.ForStaticPressure(4, 1200).value();
        EXPECT_NEAR(slow.StaticPressure(), 300, 0.01);
        EXPECT_NEAR(fast.speed / slow.speed, 2, 1e-6);
        EXPECT_NEAR(fast.shaftPower / slow.shaftPower, 8, 1e-5);
        EXPECT_NEAR(TotalLevel(fast.outletSound) - TotalLevel(slow.outletSound), 15.05, 0.01);
        EXPECT_NEAR(fan.At(slow.speed, 2, 0.6).totalPressure, slow.totalPressure / 2, 0.01);
        EXPECT_FALSE(fan.ForStaticPressure(0.2, 1200)) << "stalled";
    }
}

TEST(Fan, HasARealFansCurve)
{
    for (const Impeller impeller : kImpellers) {
        const Fan fan{impeller, 0.5};
        double best = 0;
        // Higher than the first point's pressure can be, so the falling check also holds there.
        double before = 1e9;
        for (double flow = fan.MinFlow(1400); flow <= fan.MaxFlow(1400); flow += 0.05) {
            const FanPoint point = fan.At(1400, flow);
            EXPECT_LT(point.StaticPressure(), before);
            EXPECT_GT(point.StaticPressure(), 0);
            before = point.StaticPressure();
            best = std::max(best, point.TotalEfficiency());
        }
        EXPECT_NEAR(best, 0.74, 0.07);
    }
    // Catalogues give about 88 dB(A) for a 630 mm plug fan at 10,000 m³/h and 800 Pa.
    EXPECT_NEAR(AWeightedLevel(Fan{Impeller::Plug, 0.63}.ForStaticPressure(10000 / 3600.0, 800)->outletSound), 88, 3);
}

} // namespace
