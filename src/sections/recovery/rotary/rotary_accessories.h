/*
 * Adds the heat wheel's accessory ids to the acc namespace and the ids of their choices to val.
 * Code uses them in pairs, as in Has(acc::WheelFoil, val::EpoxyFoil), so a constant from one
 * namespace must not stand in for one from the other.
 */
#pragma once

#include "model/sections/accessory_ids.h"

namespace acc {
inline constexpr int WheelFoil = 168;
inline constexpr int WheelDrive = 169;
inline constexpr int WheelDamperCount = 170;
inline constexpr int WheelRotor = 171;
inline constexpr int WheelGauge = 172;
inline constexpr int WheelLight = 173;
inline constexpr int WheelPorthole = 174;
inline constexpr int WheelMicroswitch = 175;
inline constexpr int WheelArrangement = 196;
inline constexpr int WheelFilterClass = 238;
inline constexpr int HovalMatrix = 289;
inline constexpr int KlingenburgHousing = 295;
inline constexpr int WheelFilterDepth = 398;
} // namespace acc

namespace val {
inline constexpr int PlainFoil = 453;
inline constexpr int EpoxyFoil = 454;
inline constexpr int ConstantSpeed = 455;
inline constexpr int VariableSpeed = 456;
inline constexpr int TwoWheelDampers = 457;
inline constexpr int SensibleRotor = 459;
inline constexpr int HygroscopicRotor = 460;
inline constexpr int SorptionRotor = 610;
inline constexpr int NoWheelGauge = 461;
inline constexpr int NoWheelLight = 464;
// The accessory and its choice share a name but not a number, 174 against 468, so the namespace
// must be written out; the same holds for WheelMicroswitch.
inline constexpr int WheelPorthole = 468;
inline constexpr int WheelMicroswitch = 470;
inline constexpr int WheelInLine = 523;
inline constexpr int WheelStacked = 524;
} // namespace val
