/*
 * Checks the properties of water and glycol mixtures, the rating of finned coils and the choice of
 * circuits and rows. Small helpers build a coil of a given size and an air stream at the same face
 * velocity for each coil, so the tests differ only in what they vary. The rating is held to energy
 * and moisture balances, to trends such as more capacity with more rows, and to figures worked out
 * by hand. A supply states either the liquid's outlet temperature or its mass flow, and one test
 * checks that both ways agree.
 */
#include "physics/liquid_coil.h"

#include <gtest/gtest.h>

using namespace physics;

namespace {

const Air kWinter = Air::FromRelHumidity(-5, 80);
const Air kSummer = Air::FromRelHumidity(32, 50);
const LiquidSupply kHotWater{{}, 70, 60};
const LiquidSupply kChilledWater{{}, 7, 12};
// In Pa, as are the pressure drops it is compared with.
constexpr double kMaxDrop = 30e3;

// Finned height is close to 0.9 times size, rounded to whole tubes: at a pitch of 0.03 m and size
// 1 that is 30 tubes. With as many circuits as tubes in a row, each circuit passes the air once
// per row.
FinnedCoil Coil(int rows, double size = 1, TubePattern pattern = kPattern60x30)
{
    const int tubes = static_cast<int>(std::lround(0.9 * size / pattern.tubePitch));
    return {.pattern = pattern, .length = 1.2 * size, .tubesPerRow = tubes, .rows = rows, .circuits = tubes};
}

// 2.5 m/s at standard density over the face, so the mass flow grows with the coil's face and not
// with its rows.
AirStream Through(const FinnedCoil& coil, const Air& air)
{
    return AirStream::FromStandardVolume(air, 2.5 * coil.FaceArea());
}

TEST(Liquid, AgreesWithMelinder)
{
    // Each row gives the liquid with its glycol share, the temperature in °C, then density,
    // specific heat, conductivity and viscosity in SI units.
    const std::tuple<Liquid, double, LiquidProperties> table[] = {
        {{Glycol::Ethylene, 0}, 0, {999.3, 4211, 0.5612, 1.777e-3}},
        {{Glycol::Ethylene, 0.1}, 30, {1007.8, 4053, 0.5661, 0.994e-3}},
        {{Glycol::Ethylene, 0.2}, 60, {1006.2, 3969, 0.5483, 0.697e-3}},
        {{Glycol::Ethylene, 0.3}, 80, {1004.3, 3878, 0.5162, 0.639e-3}},
        {{Glycol::Ethylene, 0.4}, 90, {1008.1, 3763, 0.4766, 0.674e-3}},
        {{Glycol::Ethylene, 0.5}, 90, {1019.0, 3616, 0.4315, 0.820e-3}},
        {{Glycol::Ethylene, 0.6}, 90, {1028.4, 3446, 0.3891, 1.018e-3}},
        {{Glycol::Propylene, 0.1}, 10, {1008.3, 4067, 0.5301, 1.936e-3}},
        {{Glycol::Propylene, 0.2}, 40, {1006.4, 4019, 0.5123, 1.169e-3}},
        {{Glycol::Propylene, 0.3}, 60, {1001.2, 3962, 0.4766, 0.995e-3}},
        {{Glycol::Propylene, 0.4}, 70, {999.1, 3865, 0.4332, 1.047e-3}},
        {{Glycol::Propylene, 0.5}, 70, {1002.7, 3722, 0.3855, 1.328e-3}},
        {{Glycol::Propylene, 0.6}, 70, {1004.8, 3565, 0.3402, 1.752e-3}},
    };
    for (const auto& [liquid, t, expected] : table) {
        const LiquidProperties found = liquid.At(t);
        // Compared as ratios, because the values run from about 1e-3 to 4e3; viscosity gets the
        // wider tolerance.
        EXPECT_NEAR(found.density / expected.density, 1, 0.02);
        EXPECT_NEAR(found.specificHeat / expected.specificHeat, 1, 0.02);
        EXPECT_NEAR(found.conductivity / expected.conductivity, 1, 0.02);
        EXPECT_NEAR(found.viscosity / expected.viscosity, 1, 0.05);
    }
}

// Holds for heating and cooling alike, but for plain water only, because the liquid's heat is
// reckoned with the specific heat of water.
void ExpectPhysical(const LiquidCoilRating& rating, const AirStream& stream, const LiquidSupply& supply)
{
    const Air& out = rating.air.airOut;
    const double airHeat = stream.massFlow * (out.Enthalpy() - stream.air.Enthalpy());
    // Both heats change sign together: water going from 70 to 60 warms the air, water going from 7
    // to 12 cools it, and the ratio is near 1 either way.
    EXPECT_NEAR(rating.massFlow * 4187 * (supply.inlet - supply.outlet) / airHeat, 1, 0.01);
    EXPECT_NEAR(rating.air.capacity / std::abs(airHeat), 1, 0.001);
    // The water collected is exactly what the air lost, hence zero when heating.
    EXPECT_NEAR(rating.air.condensate, stream.massFlow * (stream.air.x - out.x), 1e-9);
    EXPECT_LE(out.RelHumidity(), 100.001);
    // The air may approach the liquid's inlet temperature but not reach or cross it; the fraction
    // is positive for heating and cooling.
    EXPECT_GT((out.t - supply.inlet) / (stream.air.t - supply.inlet), 0);
    // A drop above the limit is accepted only from a coil whose circuits have two passes.
    EXPECT_TRUE(rating.pressureDrop <= kMaxDrop || rating.coil.PassesPerCircuit() == 2);
}

TEST(LiquidCoil, BalancesAndGainsWithRowsForAnySizeAndDuty)
{
    const std::pair<Air, LiquidSupply> duties[] = {{kWinter, kHotWater},
                                                   {kWinter, {{}, 45, 40}},
                                                   {kSummer, kChilledWater},
                                                   {Air::FromRelHumidity(28, 35), kChilledWater},
                                                   {Air::FromRelHumidity(35, 95), kChilledWater}};
    for (const TubePattern& pattern : {kPattern60x30, kPattern40x35, kPattern30x26}) {
        for (const double size : {0.5, 1.0, 1.6}) {
            for (const auto& [air, supply] : duties) {
                // Starts afresh for each duty, so every coil is compared with the one of fewer
                // rows at the same size, pattern and air.
                CoilAirSide before;
                for (const int rows : {2, 4, 6, 10}) {
                    SCOPED_TRACE(testing::Message() << pattern.tubePitch << ' ' << size << ' ' << air.t << ' ' << rows);
                    const FinnedCoil coil = Coil(rows, size, pattern);
                    const auto rating = SelectCircuits(coil, Through(coil, air), supply, kMaxDrop);
                    ASSERT_TRUE(rating);
                    ExpectPhysical(*rating, Through(coil, air), supply);
                    EXPECT_GT(rating->air.capacity, before.capacity);
                    EXPECT_GT(rating->air.pressureDrop, before.pressureDrop);
                    before = rating->air;
                }
            }
        }
    }
}

TEST(LiquidCoil, HumidAirCondensesAndGlycolCostsCapacity)
{
    const FinnedCoil coil = Coil(6);
    const auto humid = RateCoil(coil, Through(coil, kSummer), kChilledWater).value();
    // At 15 % humidity the dew point is about 2 °C, below the 7 °C water, so no part of the coil
    // can be wet and the condensate is exactly zero.
    const auto dry = RateCoil(coil, Through(coil, Air::FromRelHumidity(32, 15)), kChilledWater).value();
    EXPECT_GT(humid.air.condensate, 0);
    EXPECT_EQ(dry.air.condensate, 0);
    EXPECT_GT(humid.air.pressureDrop, dry.air.pressureDrop);

    const auto glycol = RateCoil(coil, Through(coil, kSummer), {{Glycol::Ethylene, 0.3}, 7, 12}).value();
    EXPECT_LT(glycol.air.capacity, humid.air.capacity);

    // The way back: the flow found for an outlet of 12 °C, given in place of that outlet, must
    // lead to 12 °C again.
    const auto atThatFlow = RateCoil(coil, Through(coil, kSummer), {.inlet = 7, .massFlow = humid.massFlow}).value();
    EXPECT_NEAR(atThatFlow.liquidOut, 12, 0.02);
}

TEST(LiquidCoil, SelectsTheFewestRowsOrNothing)
{
    // One stream serves every number of rows, since rows change neither the tubes in a row nor
    // their length.
    const AirStream stream = Through(Coil(1), kWinter);
    const auto select = [&](double outlet, const LiquidSupply& supply) {
        return SelectRows(Coil(1), stream, supply, {CoilDuty::Kind::AirOutlet, outlet}, kMaxDrop, 12);
    };
    const auto chosen = select(30, kHotWater).value();
    EXPECT_GE(chosen.air.airOut.t, 30);
    // One row fewer misses the 30 °C, which proves the choice is the smallest. This needs a chosen
    // coil of at least two rows.
    EXPECT_LT(SelectCircuits(Coil(chosen.coil.rows - 1), stream, kHotWater, kMaxDrop)->air.airOut.t, 30);

    EXPECT_FALSE(select(75, kHotWater)) << "warmer than the water";
    // The air enters at -5 °C and is to be heated, so the water has to leave colder than it came.
    EXPECT_FALSE(select(30, {{}, 60, 70})) << "water that warms up while it heats";
    EXPECT_FALSE(RateCoil(Coil(4), Through(Coil(4), kSummer), {{}, -5, 0})) << "ice";
}

// The last argument tells whether the smaller stream is mixed. Unmixed, one pass gives (1 -
// exp(-0.25 (1 - exp(-3)))) / 0.25 = 0.8458; mixed, it gives 1 - exp(-(1 - exp(-0.75)) / 0.25) =
// 0.8788.
TEST(LiquidCoil, RowEffectivenessFollowsWhichStreamIsMixed)
{
    // One cross-flow pass, NTU 3, Cr 0.25: 0.8458 with the smaller stream unmixed, 0.8788 with it mixed; many
    // passes against each other tend to counter flow, 0.9188.
    EXPECT_NEAR(MultiPassEffectiveness(3, 0.25, 1, false), 0.8458, 1e-4);
    EXPECT_NEAR(MultiPassEffectiveness(3, 0.25, 1, true), 0.8788, 1e-4);
    // Counter flow is a limit that a hundred passes only come near, hence the wider tolerance.
    EXPECT_NEAR(MultiPassEffectiveness(3, 0.25, 100, false), CounterFlowEffectiveness(3, 0.25), 1e-3);
    EXPECT_NEAR(CounterFlowEffectiveness(3, 0.25), 0.9188, 1e-4);
}

TEST(LiquidCoil, RatesAsWorkedByHand)
{
    // 30 x 26 mm pattern, 1 m finned, 30 tubes a row, 15 circuits; 2.5 mm aluminium fins 0.11 mm thick. Air at 0 °C,
    // 2 g/kg, 2.5 m/s standard face velocity (2.709 kg/s, 2735 W/K); water 2 kg/s entering at 70 °C.
    // Air side: G = 5.38 kg/(m² s) in 0.503 m² between tubes and fins, Re = 3896, Gray and Webb j = 0.00822,
    // h = 1.4 j G cp / Pr^2/3 = 78.5 W/(m² K) for four rows (84.4 for two: few-rows factor 1.075); Schmidt's fin
    // efficiency 0.756, surface efficiency 0.772 over 67.7 m² (four rows). Water side: v = 1.27 m/s, Re = 31700,
    // Gnielinski Nu = 155, h = 8700 W/(m² K). UA = 3701 W/K, NTU = 1.353 on the air, Cr = 0.327; each row air
    // unmixed against mixed water, the rows in counter flow: effectiveness 0.686, 131.4 kW.
    // Pressure: air (f Afin/Amin + rows 1.3 Re^-0.16) 1.2 G²/2ρ = 60 Pa; water 8 passes (f L/d + 1) and 3 header
    // heads in DN40 = 22.4 kPa.
    struct Case {
        int rows;
        double capacity;
        double airOut;
        double airDrop;
        double liquidDrop;
    };
    // Effectiveness ties the columns together: for four rows 0.686 of the 70 K between the inlets
    // is 48 °C at the outlet, and times 2735 W/K about 131 kW. The zeros for two rows mean that no
    // pressure drop was worked out.
    const Case cases[] = {{2, 91.1e3, 33.31, 0, 0}, {4, 131.4e3, 48.04, 60, 22.4e3}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.rows);
        // Half as many circuits as tubes in a row: 30 tubes by 4 rows over 15 circuits make the 8
        // water passes of the calculation.
        const FinnedCoil coil{
            .pattern = kPattern30x26, .length = 1, .tubesPerRow = 30, .rows = expected.rows, .circuits = 15};
        const AirStream stream = AirStream::FromStandardVolume(Air{0, 0.002, Air::kSeaLevel}, 2.5 * coil.FaceArea());
        const auto rating = RateCoil(coil, stream, {.inlet = 70, .massFlow = 2}).value();
        EXPECT_NEAR(rating.air.capacity / expected.capacity, 1, 0.02);
        EXPECT_NEAR(rating.air.airOut.t, expected.airOut, 0.5);
        // Skips both pressure checks for the case without worked drops, which would otherwise
        // divide by zero.
        if (expected.airDrop > 0) {
            EXPECT_NEAR(rating.air.pressureDrop / expected.airDrop, 1, 0.03);
            EXPECT_NEAR(rating.pressureDrop / expected.liquidDrop, 1, 0.03);
        }
    }
}

} // namespace
