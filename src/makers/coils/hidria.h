#pragma once

#include "makers/coils/coil_exchange.h"
#include "makers/coils/exchange_places.h"

// The calling contract of the coil maker HIDRIA behind the common wrapper library: one call rates one water coil from
// a hundred numbers (places in exchange_places.h). Capacities in kW, flows in m³/h, sizes in mm, prices in euros.
namespace hidria {

/// 0 or more with a coil in the answer's first place; negative without one.
int HidriaCoils(const CoilExchangeInput& input, COILMULTIRESULT& result);

} // namespace hidria
