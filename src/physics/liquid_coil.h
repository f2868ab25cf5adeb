#pragma once

#include "physics/finned_coil.h"
#include "physics/liquid.h"

#include <optional>

// Rates and selects coils for water and glycol. SI units; temperatures in °C.
namespace physics {

/// The liquid's flow is either given, or found so that it leaves at the given temperature.
struct LiquidSupply {
    Liquid liquid;
    double inlet = 0;
    double outlet = 0;   ///< used while `massFlow` is 0
    double massFlow = 0; ///< kg/s
};

struct Connection {
    int nominalSize = 0;     ///< DN
    const char* inches = ""; ///< without the inch mark: "1 1/4"
    double bore = 0;
};

/// The smallest standard pipe that carries this flow (m³/s) quietly.
Connection ConnectionFor(double volumeFlow);

struct LiquidCoilRating {
    FinnedCoil coil; ///< with the rows and circuits that were rated
    CoilAirSide air;
    double liquidOut = 0;
    double massFlow = 0;
    double volumeFlow = 0;
    double velocity = 0; ///< in the tubes
    double pressureDrop = 0;
    Connection connection;
};

/// Nothing when the coil cannot be built, the liquid is frozen, or no flow gives the wanted outlet temperature.
std::optional<LiquidCoilRating> RateCoil(const FinnedCoil& coil, const AirStream& stream, const LiquidSupply& supply);

/// Rates the coil with the fewest circuits, and so the most capacity, that keep the liquid's pressure drop (Pa) within
/// the limit. Both connections are at one end. When even the most circuits exceed the limit, that rating is the answer.
std::optional<LiquidCoilRating> SelectCircuits(FinnedCoil coil, const AirStream& stream, const LiquidSupply& supply,
                                               double maxPressureDrop);

struct CoilDuty {
    enum class Kind { Capacity, AirOutlet };
    Kind kind = Kind::Capacity;
    double value = 0; ///< W or °C

    bool IsMetBy(const CoilAirSide& result, bool heating) const;
};

/// The coil with the fewest rows that meets the duty within the pressure-drop limit; nothing when `maxRows` are too
/// few.
std::optional<LiquidCoilRating> SelectRows(FinnedCoil coil, const AirStream& stream, const LiquidSupply& supply,
                                           const CoilDuty& duty, double maxPressureDrop, int maxRows);

} // namespace physics
