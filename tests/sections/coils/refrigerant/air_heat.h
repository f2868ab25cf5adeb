#pragma once

#include "physics/air.h"
#include "sections/coils/coil_data.h"

#include <cmath>

/// kW that the air of a coil gains or loses, from its enthalpy, at the density of standard air.
inline double AirHeat(const CoilData& coil)
{
    using physics::Air;
    const double change = Air::FromRelHumidity(coil.Tgout, coil.Umgout).Enthalpy() -
                          Air::FromRelHumidity(coil.Tgin, coil.Umgin).Enthalpy();
    return coil.PORT / 3600 * 1.204 * std::abs(change) / 1000;
}
