#pragma once

#include "physics/liquid_coil.h"

namespace physics {

/// Two coils, one in the supply and one in the exhaust air, with a liquid pumped round between them.
struct RunAroundRating {
    LiquidCoilRating supply;
    LiquidCoilRating exhaust;
    /// The supply air's change over the difference between the inlets.
    double temperatureEfficiency = 0;
};

/// The liquid flow (kg/s) that recovers most: its capacity rate lies between those of the two air streams.
double BestLoopFlow(const AirStream& supply, const AirStream& exhaust, const Liquid& liquid);

/// The circuits with which the coil carries that flow at about 1 m/s, with both connections at one end.
int CircuitsForFlow(const FinnedCoil& coil, double massFlow);

/// The liquid that leaves one coil enters the other. Nothing when a coil cannot be built or the liquid would freeze.
std::optional<RunAroundRating> RateRunAround(const FinnedCoil& supplyCoil, const AirStream& supply,
                                             const FinnedCoil& exhaustCoil, const AirStream& exhaust,
                                             const Liquid& liquid, double massFlow);

} // namespace physics
