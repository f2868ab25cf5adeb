#pragma once

#include "physics/liquid_coil.h"
#include "physics/refrigerant.h"

// Rates and selects direct-expansion, condensing and steam coils. SI units; temperatures in °C.
namespace physics {

struct RefrigerantSupply {
    enum class Change { Evaporating, Condensing };

    const Refrigerant* fluid = nullptr;
    Change change = Change::Evaporating;
    double evaporating = 5; ///< of no use to a condenser
    double condensing = 45;
    double superheat = 5; ///< of the vapour that leaves an evaporator or enters a condenser, K
    double subcooling = 3;

    static RefrigerantSupply SaturatedSteam(double t) { return {&Steam(), Change::Condensing, 0, t, 0, 0}; }

    bool Heats() const { return change == Change::Condensing; }
    /// What a kg takes up or gives off in the coil.
    double HeatPerKg() const;
};

struct RefrigerantCoilRating {
    FinnedCoil coil; ///< with the rows and circuits that were rated
    CoilAirSide air;
    double massFlow = 0;
    double vapourVelocity = 0; ///< in the tubes, where all is vapour
    double pressureDrop = 0;
    double temperatureDrop = 0; ///< of the saturation temperature, by that pressure drop
    /// Outside diameters of the two connections.
    double vapourLine = 0;
    double liquidLine = 0;
};

/// Nothing when the coil cannot be built, the fluid has no figures there, or it cannot do to the air what is asked.
std::optional<RefrigerantCoilRating> RateCoil(const FinnedCoil& coil, const AirStream& stream,
                                              const RefrigerantSupply& supply);

/// With the number of circuits that gives the most capacity: few have a better film, many lose less pressure.
std::optional<RefrigerantCoilRating> SelectCircuits(FinnedCoil coil, const AirStream& stream,
                                                    const RefrigerantSupply& supply);

/// The coil with the fewest rows that meets the duty; nothing when `maxRows` are too few.
std::optional<RefrigerantCoilRating> SelectRows(FinnedCoil coil, const AirStream& stream,
                                                const RefrigerantSupply& supply, const CoilDuty& duty, int maxRows);

} // namespace physics
