#pragma once

#include "physics/finned_coil.h"

// What the stand-ins of the coil makers share about the air that leaves a coil.
namespace coil_makers {

/// The air that leaves with the coil's capacity exactly, at the humidity that the coil gives it: a maker reports a
/// heat balance that holds, whatever rounding its rating of each row leaves.
inline physics::Air BalancedOutlet(const physics::AirStream& stream, const physics::CoilAirSide& air, bool heats)
{
    const double enthalpy = stream.air.Enthalpy() + (heats ? 1 : -1) * air.capacity / stream.massFlow;
    return physics::Air::FromEnthalpy(enthalpy, air.airOut.x, stream.air.pressure);
}

} // namespace coil_makers
