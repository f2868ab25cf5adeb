/*
 * Rates a finned coil fed with water or glycol and searches for the circuits and rows that suit a
 * duty. SelectRows tries row counts through SelectCircuits, which tries circuit counts through
 * RateCoil. RateCoil either rates the given flow or iterates on the flow until the liquid leaves
 * at the wanted temperature. Both ways end in RateAtFlow, which works out film, heat exchange and
 * pressure drop for one flow. An empty result passes upwards to mean that there is no rating.
 */
#include "physics/liquid_coil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace physics {
namespace {

constexpr double kLaminarLimit = 2300;
constexpr double kTurbulentFrom = 4000;

constexpr Connection kConnections[] = {
    {15, "1/2", 0.0161}, {20, "3/4", 0.0217},   {25, "1", 0.0273}, {32, "1 1/4", 0.0360}, {40, "1 1/2", 0.0419},
    {50, "2", 0.0531},   {65, "2 1/2", 0.0689}, {80, "3", 0.0809}, {100, "4", 0.1053},    {125, "5", 0.1297},
};

double VelocityIn(double bore, double volumeFlow)
{
    return volumeFlow / (std::numbers::pi / 4 * bore * bore);
}

/// Darcy's factor of a smooth tube.
double Friction(double reynolds)
{
    // The laminar and the Blasius value cross near a Reynolds number of 1190, so taking the larger
    // gives a curve without a jump. At 10000 it is about 0.0316.
    return std::max(64 / reynolds, 0.3164 * std::pow(reynolds, -0.25));
}

/// Gnielinski, with a straight line between the laminar and the turbulent value.
double Nusselt(double reynolds, double prandtl, double boreOverLength)
{
    // In a long tube the second term fades and the value tends to the cube root of 83.3, about
    // 4.37; a short tube gives more.
    const auto laminar = [&](double re) { return std::cbrt(83.3 + 4.2 * re * prandtl * boreOverLength); };
    const auto turbulent = [&](double re) {
        const double f = Friction(re) / 8;
        return f * (re - 1000) * prandtl / (1 + 12.7 * std::sqrt(f) * (std::cbrt(prandtl * prandtl) - 1));
    };
    if (reynolds <= kLaminarLimit)
        return laminar(reynolds);
    if (reynolds >= kTurbulentFrom)
        return turbulent(reynolds);
    // Joins both formulas without a jump, which the iteration on the flow would otherwise meet. At
    // a Reynolds number of 3150 each end counts half.
    return std::lerp(laminar(kLaminarLimit), turbulent(kTurbulentFrom),
                     (reynolds - kLaminarLimit) / (kTurbulentFrom - kLaminarLimit));
}

LiquidCoilRating RateAtFlow(const FinnedCoil& coil, const AirStream& stream, double inlet,
                            const LiquidProperties& liquid, double massFlow)
{
    LiquidCoilRating rating{.coil = coil, .massFlow = massFlow, .volumeFlow = massFlow / liquid.density};
    // The flow is taken to split evenly over the circuits, so fewer circuits mean a higher
    // velocity in each tube.
    rating.velocity = VelocityIn(coil.Bore(), rating.volumeFlow / coil.circuits);
    const double reynolds = liquid.density * rating.velocity * coil.Bore() / liquid.viscosity;
    const double prandtl = liquid.viscosity * liquid.specificHeat / liquid.conductivity;
    const double film = Nusselt(reynolds, prandtl, coil.Bore() / coil.length) * liquid.conductivity / coil.Bore();

    const double rate = massFlow * liquid.specificHeat;
    const HeatExchange exchange = ExchangeHeat(stream, SurfaceOf(coil, stream, film), inlet, rate);
    rating.air = AirSideOf(coil, stream, exchange);
    // Heat given to the air is positive, so the liquid cools when heating and warms when cooling.
    rating.liquidOut = inlet - exchange.heatToAir / rate;

    // Losses in velocity heads.
    constexpr double kBendLoss = 1;
    constexpr double kHeaderLoss = 3;
    rating.connection = ConnectionFor(rating.volumeFlow);
    const double headerVelocity = VelocityIn(rating.connection.bore, rating.volumeFlow);
    // Each pass costs the friction along one tube length and one bend. These losses go with the
    // velocity in the tubes, the header loss with that in the connection.
    const double tubeLoss = coil.PassesPerCircuit() * (Friction(reynolds) * coil.length / coil.Bore() + kBendLoss);
    rating.pressureDrop =
        liquid.density / 2 *
        (tubeLoss * rating.velocity * rating.velocity + kHeaderLoss * headerVelocity * headerVelocity);
    return rating;
}

std::optional<LiquidCoilRating> RateForOutlet(const FinnedCoil& coil, const AirStream& stream,
                                              const LiquidSupply& supply)
{
    // The liquid's temperature change as a share of the largest possible: from 70 to 50 °C against
    // air at 20 °C it is 0.4. A change in the wrong direction or past the air's temperature falls
    // outside 0 to 1. The negated test also catches the infinity or NaN that arises when inlet and
    // air are equally warm.
    const double approach = (supply.inlet - supply.outlet) / (supply.inlet - stream.air.t);
    if (!(approach > 0 && approach < 1))
        return std::nullopt;

    // A slow, laminar flow can give the same outlet temperature as a fast one. Coming down from the flow that a
    // perfect coil would need finds the fast one.
    const LiquidProperties liquid = supply.liquid.At((supply.inlet + supply.outlet) / 2);
    const double heatPerKg = liquid.specificHeat * std::abs(supply.inlet - supply.outlet);
    const Air& in = stream.air;
    // The air of a perfect coil leaves at the liquid's inlet temperature. It keeps its moisture
    // unless that is more than saturated air holds there, so cooling includes the condensation.
    const Air perfect{supply.inlet, std::min(in.x, Air::Saturated(supply.inlet, in.pressure).x), in.pressure};
    double massFlow = stream.massFlow * std::abs(perfect.Enthalpy() - in.Enthalpy()) / heatPerKg;

    constexpr int kMaxSteps = 200;
    constexpr double kTolerance = 2e-4;
    // Once the flow has shrunk to a thousandth of the start, the search gives up instead of
    // running towards zero.
    const double trickle = massFlow / 1000;
    for (int step = 0; step < kMaxSteps && massFlow > trickle; ++step) {
        const LiquidCoilRating rating = RateAtFlow(coil, stream, supply.inlet, liquid, massFlow);
        // The next flow is the one that would carry the capacity just rated at the wanted
        // temperature change. When it agrees with the rated flow within 0.02 %, the rating is
        // consistent with the wanted outlet.
        massFlow = rating.air.capacity / heatPerKg;
        if (std::abs(massFlow / rating.massFlow - 1) < kTolerance)
            return rating;
    }
    return std::nullopt;
}

} // namespace

Connection ConnectionFor(double volumeFlow)
{
    constexpr double kMaxVelocity = 1.8;
    // The bores ascend, so the first that fits is the smallest. For 0.001 m³/s DN 20 would need
    // 2.7 m/s, DN 25 needs 1.71 m/s and is chosen.
    for (const Connection& connection : kConnections) {
        if (VelocityIn(connection.bore, volumeFlow) <= kMaxVelocity)
            return connection;
    }
    // Flows above about 0.024 m³/s exceed the velocity limit even here and still get the largest
    // size.
    return *std::rbegin(kConnections);
}

std::optional<LiquidCoilRating> RateCoil(const FinnedCoil& coil, const AirStream& stream, const LiquidSupply& supply)
{
    const bool flowGiven = supply.massFlow > 0;
    // With a given flow the outlet field is not used, so it must not take part in the frost check.
    const double coldest = flowGiven ? supply.inlet : std::min(supply.inlet, supply.outlet);
    if (!coil.IsBuildable() || !(stream.massFlow > 0) || coldest < supply.liquid.FreezingPoint())
        return std::nullopt;
    if (!flowGiven)
        return RateForOutlet(coil, stream, supply);

    // The properties depend on the mean temperature, and so on the outlet that is being sought. A
    // first rating with the properties at the inlet estimates it, and the second uses the mean.
    const double outlet =
        RateAtFlow(coil, stream, supply.inlet, supply.liquid.At(supply.inlet), supply.massFlow).liquidOut;
    return RateAtFlow(coil, stream, supply.inlet, supply.liquid.At((supply.inlet + outlet) / 2), supply.massFlow);
}

std::optional<LiquidCoilRating> SelectCircuits(FinnedCoil coil, const AirStream& stream, const LiquidSupply& supply,
                                               double maxPressureDrop)
{
    constexpr double kErosionVelocity = 2.2;
    const int tubes = coil.tubesPerRow * coil.rows;
    std::optional<LiquidCoilRating> best;
    // An even number of passes brings the liquid back to the end where it entered. The search
    // starts with the most circuits.
    for (int passes = 2; passes <= tubes; passes += 2) {
        // Integer division repeats counts: 20 tubes give 10, 5, 3, 2 and 2 circuits for 2 to 10
        // passes. The first step is exempt because coil.circuits still holds the caller's value
        // then.
        if (passes > 2 && tubes / passes == coil.circuits)
            continue;
        coil.circuits = tubes / passes;
        const auto rating = RateCoil(coil, stream, supply);
        if (!rating)
            continue;
        // Returns the last rating within both limits or, if the very first exceeds one, that first
        // rating. A caller therefore has to check the pressure drop itself.
        if (rating->pressureDrop > maxPressureDrop || rating->velocity > kErosionVelocity)
            return best ? best : rating;
        best = rating;
    }
    return best;
}

bool CoilDuty::IsMetBy(const CoilAirSide& result, bool heating) const
{
    if (kind == Kind::Capacity)
        return result.capacity >= value;
    // The air outlet is a minimum when heating and a maximum when cooling; a capacity is a minimum
    // in both cases.
    return heating ? result.airOut.t >= value : result.airOut.t <= value;
}

std::optional<LiquidCoilRating> SelectRows(FinnedCoil coil, const AirStream& stream, const LiquidSupply& supply,
                                           const CoilDuty& duty, double maxPressureDrop, int maxRows)
{
    for (coil.rows = 1; coil.rows <= maxRows; ++coil.rows) {
        const auto rating = SelectCircuits(coil, stream, supply, maxPressureDrop);
        // Rows count upwards, so the first hit has the fewest. The pressure drop is tested again
        // because SelectCircuits may return a rating above the limit.
        if (rating && rating->pressureDrop <= maxPressureDrop && duty.IsMetBy(rating->air, supply.inlet > stream.air.t))
            return rating;
    }
    return std::nullopt;
}

} // namespace physics
