#pragma once

#include "makers/coils/coil_exchange.h"
#include "makers/coils/exchange_places.h"

// The calling contract of the coil maker FACO behind the common wrapper library: one call rates one water coil from a
// hundred numbers (places in exchange_places.h), in SI units (m³/s, kW, Pa); a text in `out::Failure` says why there
// is no coil, one in `out::Note` is a remark on the coil.
namespace faco {

/// K of the vapour above, and of the liquid below, the condensing temperature with which the library rates a
/// refrigerant's coil: its own, whatever the caller's plant.
inline constexpr double kSuperheat = 5;
inline constexpr double kSubcooling = 3;

/// 0 to 999 with a coil; anything else without one.
int FACOCoils(const CoilExchangeInput& input, COILMULTIRESULT& result);

} // namespace faco
