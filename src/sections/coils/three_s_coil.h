#pragma once

#include "makers/coils/three_s.h"
#include "sections/coils/coil_verification.h"

#include <optional>

class CBatteriaSect;

/// What the water, direct-expansion and steam coils of the maker 3S share: the request's air, duty and construction,
/// the reading of the answer, and the verification.
namespace three_s_coil {

/// The library's code of a coil's `TipoBatt`; 0 for one that it does not build.
int GeometryCode(int geometry);
/// The air, the duty that the section asks for, the construction and the unit's passage. `kind` is of `three_s::kind`.
three_s::Request DesignRequest(CBatteriaSect& coil, int kind);
/// Calls the library; false after an exception, which leaves the answer empty.
bool Call(const three_s::Request& request, three_s::Answer& answer);
/// The library's message when it found no coil; else empty.
QString ErrorOf(const three_s::Answer& answer);
/// Keeps what the water, refrigerant and steam coils read alike; false, with `Ranghi` 0, for an answer without a
/// price. The outlet header is the one at `inlet` or at the outlet.
bool Read(three_s::Answer& answer, CBatteriaSect& coil, bool inletHeader);
/// Rates the chosen coil at its verification conditions; nothing when the library found none or failed.
std::optional<VerifiedCoil> Verify(CBatteriaSect& coil);

} // namespace three_s_coil
