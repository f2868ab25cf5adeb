#pragma once

#include "model/sections/accessory_ids.h"

// The accessories of a plate exchanger that only its section and its selection test.

namespace acc {
inline constexpr int PlateCoating = 87;
inline constexpr int PlateSealing = 88;
inline constexpr int PlateFrame = 152;
inline constexpr int PlateGauge = 153;
inline constexpr int PlateLight = 154;
inline constexpr int PlatePorthole = 155;
inline constexpr int PlateMicroswitch = 156;
inline constexpr int PlateFilterClass = 237;
inline constexpr int PlateEliminator = 244; ///< VAL1 is its pressure-drop curve.
inline constexpr int PlateFlow = 253;
inline constexpr int PlatePitch = 355;
inline constexpr int PlateStrength = 382;
inline constexpr int PlateSeries = 384;
inline constexpr int PlateFilterDepth = 385;
} // namespace acc

namespace val {
inline constexpr int CoatedPlates = 233;
inline constexpr int StandardSealing = 234;
inline constexpr int ExtraSealing = 235;
inline constexpr int PlatePorthole = 402;
inline constexpr int PlateMicroswitch = 404;
inline constexpr int NoPlateEliminator = 881;
inline constexpr int WithPlateEliminator = 882;
inline constexpr int UprightPack = 910; ///< A counter-flow pack, which is not turned onto its corner.
inline constexpr int AnyPlatePitch = 3015;
inline constexpr int StandardPlates = 3134;
inline constexpr int ReinforcedPlates = 3135;
inline constexpr int StandardPlateSeries = 3138;
inline constexpr int PlateSeriesV = 3139;
inline constexpr int PlateFilter48 = 690;
inline constexpr int PlateFilter98 = 691;
} // namespace val
