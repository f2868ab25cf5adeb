#pragma once

#include "core/texts.h"

/// Captions of a standard unit's results, which the table of standard units and the unit's summary share.
namespace standard_caption {
inline constexpr TextId PrimaryCoil{2500488};
inline constexpr TextId Fan{2500489};
inline constexpr TextId HotWaterCoil{2500490};
inline constexpr TextId ElectricHeater{2500491};
inline constexpr TextId SecondCoil{2500492};
inline constexpr TextId Rows{80800};
inline constexpr TextId LiquidDrop{80810};
inline constexpr TextId Capacity{80820};
inline constexpr TextId SensibleCapacity{80830};
inline constexpr TextId OutletTemperature{80840};
inline constexpr TextId OutletHumidity{80850};
inline constexpr TextId AbsorbedPower{256980};
inline constexpr TextId Voltage{911197};
inline constexpr TextId SoundPower{257503};
inline constexpr TextId SoundPressure{256981};
} // namespace standard_caption
