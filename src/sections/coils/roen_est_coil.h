#pragma once

#include "makers/coils/roen_est.h"

class CBatteriaSect;

/// What the water and the direct-expansion coils of the maker ROEN EST share: the codes of their construction, the
/// log of a call, and what the section keeps of an answer, of its price and of its size.
namespace roen_est_coil {

/// The library's code of the section's fin pitch; 2.5 mm for a pitch that it does not know.
int FinPitchCode(double pitch);
/// From `TipoAletta`.
int FinCode(int fin);
/// Sets the section's `NBatt` from its height, and the finned length and height of one coil.
void PutSize(CBatteriaSect& coil, roen_est::Request& request);

/// Calls the library and logs every argument and result; false, after a message, when the call failed outright.
bool Call(const roen_est::Request& request, roen_est::Answer& answer, int& result);
/// Whether the answer describes a coil.
bool IsUsable(int result, const roen_est::Answer& answer, bool water);
/// Keeps the air side, the rows, the circuits, the code and its connections, and the depth; a split coil's flows and
/// capacity are its `NBatt` coils'.
void Store(const roen_est::Answer& answer, CBatteriaSect& coil);

enum class PriceOutcome { Priced, NoPrice, Refused };
/// Asks the maker's price of the coil's code, after a message when there is none.
PriceOutcome Price(CBatteriaSect& coil);
/// The overall size, from the finned size answered.
void StoreSize(const roen_est::Answer& answer, CBatteriaSect& coil);

} // namespace roen_est_coil
