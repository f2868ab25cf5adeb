/*
 * Checks CrossFlowEffectiveness and ExchangeHeat against slow numerical references built here.
 * Cross flow is summed cell by cell over a grid; a cooling wall that may be wet is marched in
 * small steps along the air, and the march is repeated until the fluid enters at the right
 * temperature. The wet tests hand the same stream, surface and fluid to the march and to
 * ExchangeHeat, then compare heat and condensate. The march counts heat leaving the air as
 * positive and ExchangeHeat counts heat to the air, so the comparisons turn the sign.
 */
#include "physics/heat_exchange.h"

#include "physics/solve.h"

#include <gtest/gtest.h>

using namespace physics;

namespace {

/// Both streams unmixed, summed over a grid of small cells, in each of which both change as in parallel flow.
double CrossFlowOnAGrid(double ntu, double ratio)
{
    constexpr int kCells = 400;
    // Kept from one row to the next: each entry is what the column's stream carries out of the
    // rows already passed.
    std::vector<double> cold(kCells, 0); // by column, in units of the inlet difference
    double leavingHot = 0;
    // The hot stream has the smaller capacity rate, 1 in total, so the whole conductance equals
    // NTU. For NTU 2 and ratio 0.5 a row carries 0.0025, a column 0.005, and a cell conducts 2 /
    // 160000 = 1.25e-5.
    const double least = 1.0 / kCells, most = least / ratio, conductance = ntu / (double(kCells) * kCells);
    const double both = 1 / least + 1 / most;
    for (int row = 0; row < kCells; ++row) {
        double hot = 1;
        for (int column = 0; column < kCells; ++column) {
            // Exact for parallel flow within the cell: the difference decays with the conductance
            // times the sum of both inverse capacity rates. expm1 keeps the digits that 1 - exp
            // would lose at so small an exponent.
            const double heat = (hot - cold[column]) * -std::expm1(-conductance * both) / both;
            hot -= heat / least;
            cold[column] += heat / most;
        }
        leavingHot += hot / kCells;
    }
    // The hot stream enters at 1 and the cold at 0, so the mean drop of the hot stream is the
    // effectiveness itself.
    return 1 - leavingHot;
}

TEST(HeatExchange, CrossFlowWithBothStreamsUnmixedIsExact)
{
    for (const double ratio : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        for (const double ntu : {0.25, 0.5, 1.0, 2.0, 4.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << "NTU " << ntu << ", C " << ratio);
            // At ratio 0 the larger stream keeps its temperature and the result is 1 - exp(-NTU)
            // in closed form, so the grid need not divide by zero.
            const double expected = ratio == 0 ? -std::expm1(-ntu) : CrossFlowOnAGrid(ntu, ratio);
            EXPECT_NEAR(CrossFlowEffectiveness(ntu, ratio) / expected, 1, 0.003);
        }
    }
    // Kays and London, table for C = 1
    EXPECT_NEAR(CrossFlowEffectiveness(1, 1), 0.476, 0.001);
    // Compared by difference, since there is no ratio to an expected zero.
    EXPECT_NEAR(CrossFlowEffectiveness(0, 1), 0, 1e-12);
    EXPECT_LE(CrossFlowEffectiveness(1e4, 1), 1);
}

/// Air cooled in counter flow by a wall without fins, integrated in small steps along the air's way: dry where the
/// wall is above the air's dew point, and where it is wet, driven by the enthalpy of the air over that of saturated
/// air at the wall (a Lewis number of one). The fluid's outlet is found by shooting.
struct Stepwise {
    double heat = 0; ///< W from the air
    double condensate = 0;
    double wetShare = 0; ///< of the wall
};

// Steps from the air's inlet, where in counter flow the fluid leaves. The fluid's outlet is
// therefore guessed first, and the march tells by how much the guess misses fluidIn at the far
// end.
Stepwise IntegrateWetCounterFlow(const AirStream& stream, const ExchangeSurface& surface, double fluidIn,
                                 double fluidRate, int kSteps = 4000)
{
    const double pressure = stream.air.pressure;
    // Each step has one part in kSteps of the wall: the conductance is divided and the resistance
    // multiplied. With 1000 W/K on either side and 4000 steps, these are 0.25 W/K and 4 K/W.
    const double airPart = surface.airConductance / kSteps;
    const double fluidPart = surface.fluidResistance * kSteps;
    const double specificHeat = stream.air.SpecificHeat();
    const auto march = [&](double fluidOut, Stepwise& result) {
        double enthalpy = stream.air.Enthalpy(), x = stream.air.x, fluid = fluidOut;
        result = {};
        for (int step = 0; step < kSteps; ++step) {
            const Air air = Air::FromEnthalpy(enthalpy, x, pressure);
            double heat = (air.t - fluid) / (1 / airPart + fluidPart);
            double water = 0;
            // The wall temperature a dry step would have; below the dew point the dry heat no
            // longer holds and the step is solved again as wet.
            if (fluid + heat * fluidPart < air.DewPoint()) {
                // The wall settles where the heat passed to the fluid equals the heat the air
                // gives by enthalpy. The difference rises with tw, and the root lies between the
                // fluid's and the air's temperature.
                const double wall = SolveRising(
                    [&](double tw) {
                        return (tw - fluid) / fluidPart -
                               airPart / specificHeat * (enthalpy - Air::Saturated(tw, pressure).Enthalpy());
                    },
                    fluid, air.t, 1e-7);
                heat = (wall - fluid) / fluidPart;
                // The zero keeps the wall from giving water back to air drier than saturation at
                // the wall.
                water = std::max(0.0, airPart / specificHeat * (x - Air::Saturated(wall, pressure).x));
                // Adds up to 1 only within rounding when every step is wet, hence the 1 - 1e-9 in
                // the tests; a single dry step takes off far more.
                result.wetShare += 1.0 / kSteps;
            }
            // Enthalpy and moisture are the air's state; its temperature follows from both at the
            // next step.
            enthalpy -= heat / stream.massFlow;
            x -= water / stream.massFlow;
            // The march runs against the fluid, from its warm outlet back to its inlet, so the
            // fluid cools on the way.
            fluid -= heat / fluidRate;
            result.heat += heat;
            result.condensate += water;
        }
        return fluid - fluidIn;
    };
    Stepwise result;
    // Each trial overwrites result, so the one returned belongs to the last march that SolveRising
    // made.
    SolveRising([&](double fluidOut) { return march(fluidOut, result); }, fluidIn, stream.air.t, 1e-6);
    return result;
}

// Two equal resistances in series halve the conductance: with twice NTU times the air's capacity
// rate on each side, the wall as a whole has exactly the NTU asked for, counted on the air.
ExchangeSurface BareWall(const AirStream& stream, double ntu)
{
    const double conductance = 2 * ntu * stream.CapacityRate(); // as much on either side of the wall
    return {
        .airConductance = conductance,
        .fluidResistance = 1 / conductance,
        .effectiveness = [](double n, double c, double, bool) { return CounterFlowEffectiveness(n, c); },
    };
}

TEST(HeatExchange, AFullyWetCoilGivesTheHeatOfAStepwiseIntegrationOverTheWholeRangeOfAir)
{
    struct Wall {
        double ntu, ratio;
    };
    constexpr Wall kWalls[] = {{0.7, 0.3}, {1.5, 0.4}, {3.0, 0.5}};
    double worst = 0, sum = 0;
    int cases = 0;
    for (const double t : {5.0, 12.0, 20.0, 28.0, 34.0, 40.0}) {
        for (const double rh : {40.0, 51.0, 62.0, 73.0, 84.0, 95.0}) {
            const AirStream stream{Air::FromRelHumidity(t, rh), 1.0};
            const double dewPoint = stream.air.DewPoint();
            for (const Wall& wall : kWalls) {
                const ExchangeSurface surface = BareWall(stream, wall.ntu);
                const double fluidRate = stream.CapacityRate() / wall.ratio;
                // A kelvin colder than the warmest fluid that wets the wall where the air enters, found coarsely.
                constexpr int kCoarseSteps = 200;
                // Runs many times for each case, so it marches in 200 steps instead of 4000.
                const auto wetsAll = [&](double fluid) {
                    return IntegrateWetCounterFlow(stream, surface, fluid, fluidRate, kCoarseSteps).wetShare > 1 - 1e-9;
                };
                // Down from the dew point, which is warmer than any fluid that wets the wall.
                constexpr double kStep = 2;
                // Goes down 2 K at a time until the whole wall is wet; dry then holds the last
                // fluid that did not wet it all, or the dew point.
                double dry = dewPoint, wet = dewPoint - kStep;
                while (!wetsAll(wet))
                    std::tie(dry, wet) = std::pair(wet, wet - kStep);
                // Halves the bracket, keeping a fully wetting fluid in wet: from 2 K it takes
                // three rounds to reach 0.25 K.
                while (dry - wet > 0.25)
                    (wetsAll(std::midpoint(wet, dry)) ? wet : dry) = std::midpoint(wet, dry);
                const double fluidIn = wet - 1;
                const Stepwise expected = IntegrateWetCounterFlow(stream, surface, fluidIn, fluidRate);
                SCOPED_TRACE(testing::Message() << t << " °C " << rh << " %, fluid " << fluidIn << " °C, NTU "
                                                << wall.ntu << ", C " << wall.ratio);
                // The inlet was found with coarse steps; this confirms with the fine ones that no
                // step is dry.
                ASSERT_GT(expected.wetShare, 1 - 1e-9);
                const HeatExchange found = ExchangeHeat(stream, surface, fluidIn, fluidRate);
                // Relative and signed: positive when ExchangeHeat finds more cooling than the
                // march. The signed sum gives a mean that shows bias, the absolute value the worst
                // case.
                const double error = -found.heatToAir / expected.heat - 1;
                worst = std::max(worst, std::abs(error));
                sum += error;
                ++cases;
                EXPECT_NEAR(error, 0, 0.02);
                EXPECT_NEAR(found.condensate / expected.condensate, 1, 0.05);
            }
        }
    }
    // Six temperatures, six humidities and three walls.
    EXPECT_EQ(cases, 108);
    RecordProperty("worst", std::to_string(worst));
    RecordProperty("mean", std::to_string(sum / cases));
}

// Here the fluid's inlet is fixed instead of fitted to the air, so the wall need not be wet over
// its whole length.
TEST(HeatExchange, AWetCoilGivesTheHeatOfAStepwiseIntegration)
{
    const Air airs[] = {Air::FromRelHumidity(27, 50), Air::FromRelHumidity(32, 50), Air::FromRelHumidity(35, 80),
                        Air::FromRelHumidity(24, 60), Air::FromRelHumidity(28, 35), Air::FromRelHumidity(30, 95)};
    const AirStream unit{{}, 1.0};
    double worst = 0;
    for (const Air& air : airs) {
        const AirStream stream{air, unit.massFlow};
        for (const double fluidIn : {5.0, 7.0, 10.0}) {
            for (const double ntu : {0.7, 1.5, 3.0}) {
                for (const double ratio : {0.4, 0.8}) {
                    SCOPED_TRACE(testing::Message() << air.t << " °C " << air.RelHumidity() << " %, fluid " << fluidIn
                                                    << " °C, NTU " << ntu << ", C " << ratio);
                    const double conductance = 2 * ntu * stream.CapacityRate(); // as much on either side of the wall
                    const ExchangeSurface surface{
                        .airConductance = conductance,
                        .fluidResistance = 1 / conductance,
                        .effectiveness = [](double n, double c, double,
                                            bool) { return CounterFlowEffectiveness(n, c); },
                    };
                    const double fluidRate = stream.CapacityRate() / ratio;
                    const Stepwise expected = IntegrateWetCounterFlow(stream, surface, fluidIn, fluidRate);
                    const HeatExchange found = ExchangeHeat(stream, surface, fluidIn, fluidRate);
                    const double error = -found.heatToAir / expected.heat - 1;
                    worst = std::max(worst, std::abs(error));
                    EXPECT_NEAR(error, 0, 0.02);
                    // The fixed allowance covers cases with little or no condensate, where a
                    // purely relative tolerance would shrink to nothing.
                    EXPECT_NEAR(found.condensate, expected.condensate, 0.1 * expected.condensate + 2e-5);
                }
            }
        }
    }
    RecordProperty("worst", std::to_string(worst));
}

} // namespace
