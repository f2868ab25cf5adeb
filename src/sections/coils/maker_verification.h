#pragma once

#include "sections/coils/coil_verification.h"

#include <optional>

class CBatteriaSect;

/// The coil that the design chose, rated by its maker's library at the verification conditions: the rows, circuits,
/// construction and finned size kept in the section, heating. A split coil is rated as it was designed, one of its
/// `NBatt` coils with its share of the air and liquid, and the capacity and flows are of all of them. Nothing for a
/// call that failed.
namespace maker_verification {

std::optional<VerifiedCoil> Hidria(CBatteriaSect& coil);
std::optional<VerifiedCoil> Faco(CBatteriaSect& coil);
std::optional<VerifiedCoil> Kfl(CBatteriaSect& coil);
std::optional<VerifiedCoil> HcCoils(CBatteriaSect& coil);

} // namespace maker_verification
