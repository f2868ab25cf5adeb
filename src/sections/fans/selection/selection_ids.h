#pragma once

// The accessories, values and codes that only the selection of a fan tests.

#include "sections/fans/fan_ids.h"

namespace acc {
inline constexpr int ZiehlMotorVariant = 354;
inline constexpr int FanScrollDoor = 213;
inline constexpr int EcFanControl = 254;
inline constexpr int FanFlowTapping = 280;
} // namespace acc

namespace val {
inline constexpr int EconomyMotor = 515;
inline constexpr int HeavyDutyMotor = 516;
inline constexpr int ClassedMotor = 99999999; ///< Its class is that of `acc::FanMotorClass`.
inline constexpr int MotorIe1 = 518;
inline constexpr int MotorIe3 = 950;
inline constexpr int FanNotPainted = 162;
inline constexpr int FixedPulleys = 321;
inline constexpr int AdjustablePulleys = 322;
inline constexpr int InverterIp54 = 595;
inline constexpr int NoScrollDoor = 597;
inline constexpr int ZiehlStandardVariant = 3007;
} // namespace val

/// The codes of `FanRequest::serie`.
namespace fan_series {
inline constexpr int Light = 4;
inline constexpr int Standard = 0;
inline constexpr int Reinforced = 2;
inline constexpr int Heavy = 1;
inline constexpr int ZiehlEr = 0;
inline constexpr int ZiehlEcBlue = 1;
} // namespace fan_series

/// The codes of `FanRequest::motore`; those above `EightPoles` have two speeds.
namespace motor_type {
inline constexpr int TwoPoles = 0;
inline constexpr int FourPoles = 1;
inline constexpr int SixPoles = 2;
inline constexpr int EightPoles = 3;

constexpr bool HasOneSpeed(int type)
{
    return type >= TwoPoles && type <= EightPoles;
}
constexpr bool HasTwoSpeeds(int type)
{
    return type > EightPoles;
}
} // namespace motor_type
