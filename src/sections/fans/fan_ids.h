/*
 * Names the codes by which the fan sections tell makers, accessories, series and motors apart. An
 * id in `acc` picks an accessory and one in `val` the choice made for it, and callers pair them,
 * as in `Has(acc::PlugFanOutlet, val::PlugOutletOnTop)`. `FanPorthole` and `FanGrille` stand in
 * both namespaces with different numbers, so the qualifier decides which is meant. Series and
 * motor codes are plain ints, which the compiler can't keep apart.
 */
#pragma once

#include "model/sections/accessory_ids.h"

/// The numbers are stored with offers.
enum class FanMaker { Gebhardt = 0, Comefri = 1, ZiehlAbegg = 2, Nicotra = 3, EbmPapst = 4, Punker = 5, Ferrari = 6 };

/// How the fan is built; follows the accessory `acc::FanType`.
enum class FanKind { Forward = 0, Backward = 1, Airfoil = 2, Plug = 3 };

namespace acc {
inline constexpr int FanMotorProtection = 57;
inline constexpr int FanPainting = 58;
inline constexpr int FanPorthole = 119;
inline constexpr int FanDrive = 124;
inline constexpr int FanMainSwitch = 184;
inline constexpr int FanMotorClass = 194;
inline constexpr int FanMotorPosition = 208;
inline constexpr int PlugFanOutlet = 232;
inline constexpr int FanGrille = 249;
inline constexpr int PlugFanOutletParts = 291;
inline constexpr int ZiehlMotorVariant = 354;
inline constexpr int FanScrollDoor = 213;
inline constexpr int EcFanControl = 254;
inline constexpr int FanFlowTapping = 280;
} // namespace acc

namespace val {
inline constexpr int ForwardFan = 146;
inline constexpr int BackwardFan = 147;
inline constexpr int AirfoilFan = 508;
inline constexpr int StandardMotor = 154;
inline constexpr int MotorIe2 = 517;
inline constexpr int FanPaint60 = 223;
inline constexpr int FanPaint80 = 519;
inline constexpr int FanPaint120 = 841;
inline constexpr int NoFanJoint = 158;
inline constexpr int FanThermistors = 160;
inline constexpr int NoFanPorthole = 310;
inline constexpr int FanPorthole = 311;
inline constexpr int InverterIp21 = 487;
inline constexpr int NoMainSwitch = 488;
inline constexpr int SpringMounts = 501;
inline constexpr int RubberMounts = 502;
inline constexpr int MotorBehindFan = 563;
inline constexpr int MotorBesideFan = 564;
inline constexpr int PlugOutletOnEnd = 808;
inline constexpr int PlugOutletOnTop = 809;
inline constexpr int PlugOutletOnSide = 810;
inline constexpr int FanGrille = 892;
inline constexpr int PlugOutletBare = 2053;
inline constexpr int PlugOutletDamper = 2054;
inline constexpr int PlugOutletJoint = 2055;
inline constexpr int PlugOutletDamperAndJoint = 2056;
inline constexpr int EconomyMotor = 515;
inline constexpr int HeavyDutyMotor = 516;
inline constexpr int ClassedMotor = 99999999; ///< Its class is that of `acc::FanMotorClass`.
inline constexpr int MotorIe1 = 518;
inline constexpr int MotorIe3 = 950;
inline constexpr int FanNotPainted = 162;
inline constexpr int NoAirFlowController = 915001;
inline constexpr int AirFlowController = 915002;
inline constexpr int FixedPulleys = 321;
inline constexpr int AdjustablePulleys = 322;
inline constexpr int InverterIp54 = 595;
inline constexpr int NoScrollDoor = 597;
inline constexpr int ZiehlStandardVariant = 3007;
inline constexpr int ZiehlOwnMotorVariant = 3008;
inline constexpr int PtcMotor = 163;
} // namespace val

/// The codes of `FanRequest::serie`.
namespace fan_series {
// The numbers don't follow the order of strength: Heavy is 1, Reinforced 2 and Light 4. Test a
// series for equality, not by size.
inline constexpr int Light = 4;
inline constexpr int Standard = 0;
inline constexpr int Reinforced = 2;
inline constexpr int Heavy = 1;
// 0 and 1 are also Standard and Heavy, so a series means little without its maker;
// GetPlugFanLength tests both together.
inline constexpr int ZiehlEr = 0;
inline constexpr int ZiehlEcBlue = 1;
} // namespace fan_series

/// The codes of `FanRequest::motore`; those above `EightPoles` have two speeds.
namespace motor_type {
inline constexpr int TwoPoles = 0;
inline constexpr int FourPoles = 1;
inline constexpr int SixPoles = 2;
inline constexpr int EightPoles = 3;

// A negative code fails here and in HasTwoSpeeds, so neither function is the other's negation.
constexpr bool HasOneSpeed(int type)
{
    return type >= TwoPoles && type <= EightPoles;
}
// Open at the top: 4 and each higher number count as two speeds, so a one-speed code can't be
// added after EightPoles without changing both tests.
constexpr bool HasTwoSpeeds(int type)
{
    return type > EightPoles;
}
} // namespace motor_type
