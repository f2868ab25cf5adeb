/*
 * Checks refrigerant properties against tables, then coils that evaporate, condense or take steam,
 * and last a pair of coils joined by a liquid loop. The coil tests share one geometry and air flow
 * and compare the heat on the refrigerant or liquid side with AirHeat, which works it out from the
 * air's enthalpies alone.
 */
#include "physics/refrigerant_coil.h"
#include "physics/run_around.h"

#include <gtest/gtest.h>

using namespace physics;

namespace {

const FinnedCoil kCoil{.pattern = kPattern30x26, .length = 1.2, .tubesPerRow = 30, .rows = 4};

AirStream Stream(double t, double humidity)
{
    return AirStream::FromStandardVolume(Air::FromRelHumidity(t, humidity), 2.7);
}

// Positive when the air is heated and negative when it is cooled, which is why callers negate it
// for a cooling coil.
double AirHeat(const AirStream& stream, const CoilAirSide& side)
{
    return stream.massFlow * (side.airOut.Enthalpy() - stream.air.Enthalpy());
}

TEST(Refrigerant, AgreesWithTablesBetweenItsPoints)
{
    // The name is found whatever its case.
    EXPECT_NEAR(FindRefrigerant("r134A")->DewPressure(5), 349.7e3, 3e3);
    // Saturated vapour, kg/m³ (ASHRAE Handbook, Fundamentals, R-134a and steam tables)
    const std::tuple<const char*, double, double> vapour[] = {
        {"R134a", -10, 10.04}, {"R134a", 5, 17.13},   {"R134a", 20, 27.78}, {"R134a", 40, 50.09},
        {"R718", 50, 0.0831},  {"R718", 100, 0.5978}, {"R718", 150, 2.548},
    };
    for (const auto& [name, t, density] : vapour)
        EXPECT_NEAR(FindRefrigerant(name)->VapourDensity(t) / density, 1, 0.01) << name << ' ' << t;
    EXPECT_NEAR(Steam().DewTemperature(3e5), 133.5, 0.1);
    EXPECT_NEAR(Steam().LatentHeat(133.5), 2163.5e3, 5e3);
    EXPECT_FALSE(FindRefrigerant("R744"));
}

TEST(RefrigerantCoil, AWarmerEvaporatorCoolsAndDriesLess)
{
    const AirStream air = Stream(30, 55);
    for (const char* name : {"R410A", "R134a", "R32", "R290", "R717"}) {
        RefrigerantSupply supply{FindRefrigerant(name)};
        const auto cold = SelectCircuits(kCoil, air, supply).value();
        supply.evaporating += 3;
        const auto warm = SelectCircuits(kCoil, air, supply).value();
        EXPECT_NEAR(cold.air.capacity / -AirHeat(air, cold.air), 1, 0.001) << name;
        EXPECT_LT(warm.air.capacity, cold.air.capacity) << name;
        EXPECT_LT(warm.air.condensate, cold.air.condensate) << name;
        EXPECT_TRUE(cold.air.airOut.t > 12 && cold.air.airOut.t < 19) << name << ' ' << cold.air.airOut.t;
    }
    // From 42 °C liquid to vapour at 5 °C with 5 K of superheat, R410A takes up about 159 kJ/kg.
    EXPECT_NEAR(RefrigerantSupply{FindRefrigerant("R410A")}.HeatPerKg(), 159e3, 6e3);
    // With 5 K of superheat the vapour would have to leave at about 10 °C, which air at 8 °C
    // cannot give.
    EXPECT_FALSE(SelectCircuits(kCoil, Stream(8, 50), {FindRefrigerant("R410A")}));
}

TEST(RefrigerantCoil, CondensersAndSteamHeatUpToTheirOwnTemperature)
{
    const AirStream air = Stream(-5, 80);
    const RefrigerantSupply gas{FindRefrigerant("R410A"), RefrigerantSupply::Change::Condensing};
    EXPECT_GE(SelectRows(kCoil, air, gas, {CoilDuty::Kind::AirOutlet, 30}, 8).value().air.airOut.t, 30);
    // More rows only bring the air closer to the condensing temperature, so an outlet beyond it
    // must fail rather than return the largest coil.
    EXPECT_FALSE(SelectRows(kCoil, air, gas, {CoilDuty::Kind::AirOutlet, 46}, 8));

    const auto steam =
        SelectRows(kCoil, air, RefrigerantSupply::SaturatedSteam(120), {CoilDuty::Kind::AirOutlet, 30}, 8).value();
    EXPECT_EQ(steam.coil.rows, 1);
    // Steam at 120 °C gives up about 2202 kJ/kg as it condenses, so its mass flow times that must
    // equal the heat the air takes up.
    EXPECT_NEAR(steam.massFlow * 2202e3 / AirHeat(air, steam.air), 1, 0.01);
}

TEST(RunAround, BothCoilsCarryOneHeat)
{
    const Liquid glycol{Glycol::Ethylene, 0.3};
    FinnedCoil coil = kCoil;
    coil.rows = 10;
    for (const auto& [outdoor, room] : {std::pair{Stream(-10, 80), Stream(22, 50)}, {Stream(34, 50), Stream(25, 50)}}) {
        // The order matters: the circuits are chosen for the loop's flow, and the rating needs
        // both.
        const double flow = BestLoopFlow(outdoor, room, glycol);
        coil.circuits = CircuitsForFlow(coil, flow);
        const auto pair = RateRunAround(coil, outdoor, coil, room, glycol, flow).value();
        // One air stream gains what the other loses, in winter and in summer alike, so the
        // quotient is positive either way.
        EXPECT_NEAR(AirHeat(outdoor, pair.supply.air) / -AirHeat(room, pair.exhaust.air), 1, 0.01);
        EXPECT_TRUE(pair.temperatureEfficiency > 0.45 && pair.temperatureEfficiency < 0.7)
            << pair.temperatureEfficiency;
    }
    EXPECT_FALSE(RateRunAround(coil, Stream(-25, 80), coil, Stream(10, 20), {}, 0.8)) << "water freezes";
}

} // namespace
