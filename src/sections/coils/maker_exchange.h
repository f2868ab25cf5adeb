#pragma once

#include "makers/coils/coil_exchange.h"

#include <span>

class CBatteriaSect;

/// What the water coils of the makers behind the common wrapper library share.
namespace maker_exchange {

struct CoilSize {
    double length = 0; ///< finned, mm
    double height = 0; ///< of one coil
};

/// Splits a coil higher than the positive setting "MAXHALETTATO" in two (`NBatt`) and cuts it down to a negative
/// one; with the overall size imposed, the room that the casing leaves, in tens and fives of mm.
CoilSize SplitCoilSize(CBatteriaSect& coil);

/// "aInp[%d] = %.2f", and the answer's numbers and texts likewise, in the program's log.
void LogInput(const CoilExchangeInput& input);
void LogResult(const COILMULTIRESULT& result);
void LogValues(std::span<const COILMULTIRESULT::Value> values);

} // namespace maker_exchange
