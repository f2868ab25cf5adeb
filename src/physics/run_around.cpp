/*
 * Closes a liquid loop over two coils by seeking the supply coil's inlet temperature that comes
 * back unchanged from the exhaust coil. BestLoopFlow and CircuitsForFlow help to choose the flow
 * and circuits beforehand; RateRunAround takes both as given.
 */
#include "physics/run_around.h"

#include "physics/solve.h"

#include <algorithm>
#include <numbers>

namespace physics {

double BestLoopFlow(const AirStream& supply, const AirStream& exhaust, const Liquid& liquid)
{
    return (supply.CapacityRate() + exhaust.CapacityRate()) / 2 /
           liquid.At((supply.air.t + exhaust.air.t) / 2).specificHeat;
}

int CircuitsForFlow(const FinnedCoil& coil, double massFlow)
{
    constexpr double kMassVelocity = 1040; // kg/(m² s)
    const double wanted = massFlow / kMassVelocity / (std::numbers::pi / 4 * coil.Bore() * coil.Bore());
    const int tubes = coil.tubesPerRow * coil.rows;
    // At a 10 mm bore a circuit carries 0.082 kg/s, so 0.82 kg/s wants 10 circuits, and 40 tubes
    // then make 4 passes. The upper clamp keeps a tiny flow from overflowing the int.
    const int passes = 2 * static_cast<int>(std::clamp(std::round(tubes / wanted / 2), 1.0, tubes + 1.0));
    return std::max(1, tubes / passes);
}

std::optional<RunAroundRating> RateRunAround(const FinnedCoil& supplyCoil, const AirStream& supply,
                                             const FinnedCoil& exhaustCoil, const AirStream& exhaust,
                                             const Liquid& liquid, double massFlow)
{
    if (!(massFlow > 0))
        return std::nullopt;
    const auto round = [&](double intoSupply) -> std::optional<RunAroundRating> {
        const auto first = RateCoil(supplyCoil, supply, {.liquid = liquid, .inlet = intoSupply, .massFlow = massFlow});
        if (!first)
            return std::nullopt;
        const auto second =
            RateCoil(exhaustCoil, exhaust, {.liquid = liquid, .inlet = first->liquidOut, .massFlow = massFlow});
        return second ? std::optional(RunAroundRating{*first, *second}) : std::nullopt;
    };

    // A liquid so cold that it freezes counts as one that comes back warmer.
    const auto [coldest, warmest] = std::minmax(supply.air.t, exhaust.air.t);
    const double inlet = SolveRising(
        [&](double t) {
            const auto rating = round(t);
            // The -1 sends the solver to a warmer inlet.
            return rating ? t - rating->exhaust.liquidOut : -1.0;
        },
        coldest, warmest, 1e-4);

    auto rating = round(inlet);
    constexpr double kClosedWithin = 0.02;
    // The solver also returns a bound or a frozen point when nothing balances, so the loop is
    // checked once more.
    if (!rating || std::abs(rating->exhaust.liquidOut - inlet) > kClosedWithin)
        return std::nullopt;
    // Equal inlets would divide by zero; the efficiency then stays 0.
    if (warmest > coldest)
        rating->temperatureEfficiency = (rating->supply.air.airOut.t - supply.air.t) / (exhaust.air.t - supply.air.t);
    return rating;
}

} // namespace physics
