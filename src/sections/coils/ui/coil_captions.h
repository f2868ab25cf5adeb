#pragma once

#include "core/texts.h"

/// Captions that the coil forms and the verification page share.
namespace coil_caption {
inline constexpr TextId Air{47040};
inline constexpr TextId Liquid{47075};
inline constexpr TextId InletTemperature{47050};
inline constexpr TextId FromUnit{913001};
inline constexpr TextId Results{913002};
inline constexpr TextId Capacity{47740};
inline constexpr TextId AirOutlet{47750};
inline constexpr TextId AirDrop{47770};
inline constexpr TextId LiquidFlow{47780};
inline constexpr TextId LiquidDrop{47790};
inline constexpr TextId LiquidVelocity{913004};
inline constexpr TextId LiquidOutlet{913005};
} // namespace coil_caption
