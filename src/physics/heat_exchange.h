#pragma once

#include "physics/air.h"

#include <functional>

namespace physics {

// Effectiveness of an exchanger from its number of transfer units and the ratio of the smaller capacity rate to the
// larger.
double CounterFlowEffectiveness(double ntu, double ratio);
double CrossFlowEffectiveness(double ntu, double ratio); ///< both streams unmixed
/// Cross-flow passes in a row against each other, as the rows of a coil are. Across each pass one stream is mixed,
/// as in the tubes of one row, and the other is not, as the air between the fins.
double MultiPassEffectiveness(double ntu, double ratio, double passes, bool leastIsMixed);

/// The inverse of CounterFlowEffectiveness.
double CounterFlowUnits(double effectiveness, double ratio);

/// The wall between an air stream and another fluid.
struct ExchangeSurface {
    double airConductance = 0; ///< W/K from the air to the dry wall, fins included
    /// The same when wet, given how many times steeper the enthalpy of saturated air rises than that of dry air.
    /// Fins lose efficiency then; leave it empty for a wall without fins.
    std::function<double(double steepness)> wetAirConductance;
    double fluidResistance = 0; ///< K/W from the wall into the other fluid
    /// Of `share` (0 to 1) of the surface; `airIsLeast` when the air has the smaller capacity rate.
    std::function<double(double ntu, double ratio, double share, bool airIsLeast)> effectiveness;
};

/// W per K between the inlets while the whole wall is dry, for these capacity rates (W/K).
double DryTransfer(const ExchangeSurface& surface, double airRate, double fluidRate);

struct HeatExchange {
    Air airOut;
    double heatToAir = 0;  ///< W; negative when the air is cooled
    double condensate = 0; ///< kg/s
    double wetShare = 0;   ///< of the surface
};

/// Heats or cools the air with a fluid that enters at `fluidIn` °C with this capacity rate (W/K). Where the wall is
/// below the dew point it is wet, and enthalpy drives the exchange (Braun, Klein and Mitchell, 1989).
HeatExchange ExchangeHeat(const AirStream& stream, const ExchangeSurface& surface, double fluidIn, double fluidRate);

} // namespace physics
