/*
 * Rates plate packs and wheels through RateRecovery and checks what must hold for any exchanger:
 * heat and water balance, no air leaves oversaturated, and more flow means less efficiency and
 * more pressure drop. ExpectPhysical holds these shared checks for all types, over four climates
 * and three flows. The other tests compare wheel coatings by the moisture they carry.
 */
#include "physics/recovery.h"

#include <gtest/gtest.h>

using namespace physics;

namespace {

template <class Exchanger>
void ExpectPhysical(const Exchanger& exchanger)
{
    const std::pair<Air, Air> seasons[] = {{Air::FromRelHumidity(-5, 80), Air::FromRelHumidity(20, 50)},
                                           {Air::FromRelHumidity(-20, 90), Air::FromRelHumidity(24, 65)},
                                           {Air::FromRelHumidity(5, 70), Air::FromRelHumidity(25, 10)},
                                           {Air::FromRelHumidity(34, 80), Air::FromRelHumidity(24, 50)}};
    for (const auto& [outdoor, room] : seasons) {
        // An efficiency of 1 is the ceiling, so the first flow's rating has to come out below it;
        // from then on each flow is compared with the one before.
        RecoveryRating before{.dryTemperatureEfficiency = 1};
        for (const double flow : {1.5, 2.5, 3.5}) {
            SCOPED_TRACE(testing::Message() << outdoor.t << " °C, " << flow << " m³/s");
            const AirStream supply = AirStream::FromStandardVolume(outdoor, flow);
            const AirStream exhaust = AirStream::FromStandardVolume(room, 0.9 * flow);
            const RecoveryRating r = RateRecovery(exchanger, supply, exhaust).value();

            // In summer the exhaust air gains heat and the heat to the supply air is negative too,
            // so the ratio stays 1 in both seasons.
            EXPECT_NEAR(exhaust.massFlow * (room.Enthalpy() - r.exhaust.out.Enthalpy()) / r.heatToSupply, 1, 0.001);
            // Water that leaves one stream must turn up in the other or as condensate on either
            // side.
            EXPECT_NEAR(supply.massFlow * (outdoor.x - r.supply.out.x) + exhaust.massFlow * (room.x - r.exhaust.out.x),
                        r.supply.condensate + r.exhaust.condensate, 1e-8);
            EXPECT_LE(std::max(r.supply.out.RelHumidity(), r.exhaust.out.RelHumidity()), 100.001);
            EXPECT_TRUE(r.temperatureEfficiency > 0.3 && r.temperatureEfficiency < 1) << r.temperatureEfficiency;
            EXPECT_LT(r.dryTemperatureEfficiency, before.dryTemperatureEfficiency);
            EXPECT_GT(r.supply.pressureDrop, before.supply.pressureDrop);
            before = r;
        }
    }
    EXPECT_FALSE(RateRecovery(exchanger, {}, {}));
}

TEST(Recovery, PlatesBalanceHeatAndWater)
{
    for (const auto flow : {PlatePack::Flow::Cross, PlatePack::Flow::Counter})
        ExpectPhysical(PlatePack{flow, 1.2, 1.4, 0.004});
}

TEST(Recovery, WheelsBalanceHeatAndWater)
{
    for (const auto coating : {Wheel::Coating::None, Wheel::Coating::Hygroscopic, Wheel::Coating::Sorption})
        ExpectPhysical(Wheel{coating, 1.7});
}

TEST(Recovery, OnlyACoatedWheelDriesSummerAir)
{
    // This air's dew point is about 20 °C, below the room's 26 °C, so nothing can condense on a
    // bare rotor and any drying is the coating's work.
    const AirStream supply = AirStream::FromStandardVolume(Air::FromRelHumidity(32, 50), 2.5);
    const AirStream exhaust = AirStream::FromStandardVolume(Air::FromRelHumidity(26, 50), 2.5);
    EXPECT_NEAR(RateRecovery(Wheel{Wheel::Coating::None, 1.7}, supply, exhaust)->humidityEfficiency, 0, 1e-9);
    EXPECT_GT(RateRecovery(Wheel{Wheel::Coating::Sorption, 1.7}, supply, exhaust)->humidityEfficiency, 0.7);
}

} // namespace

namespace {

// A hygroscopic coating takes up water from the humid room air, and on a cold day more still condenses on the
// rotor: the wheel carries both.
TEST(Recovery, AHygroscopicWheelCarriesWhatItSorbsAndWhatCondenses)
{
    // Here the room air's dew point, about 11 °C, is far above the outdoor temperature, so even
    // the bare rotor carries water across.
    const AirStream supply = AirStream::FromStandardVolume(Air::FromRelHumidity(-15, 80), 2.5);
    const AirStream exhaust = AirStream::FromStandardVolume(Air::FromRelHumidity(22, 50), 2.5);
    const auto bare = RateRecovery(Wheel{Wheel::Coating::None, 1.7}, supply, exhaust).value();
    const auto coated = RateRecovery(Wheel{Wheel::Coating::Hygroscopic, 1.7}, supply, exhaust).value();
    EXPECT_GT(bare.humidityEfficiency, 0.2) << "condensation alone";
    EXPECT_GT(coated.humidityEfficiency, bare.humidityEfficiency + 0.05);
    EXPECT_LT(coated.humidityEfficiency, 0.9);
}

} // namespace
