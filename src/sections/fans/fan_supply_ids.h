#pragma once

// The accessories and values that decide which motor and drive are bought.

namespace supply {

inline constexpr int kZiehlMotorVariant = 354; ///< An accessory.
inline constexpr int kZiehlOwnMotor = 3008;

// acc::FanMotorKind
inline constexpr int kPtcMotor = 163;
inline constexpr int kEcoMotor = 515;
inline constexpr int kPremiumMotor = 516;
inline constexpr int kSpecialMotor = 99999999;

// acc::FanMotorClass
inline constexpr int kIe1 = 518;
inline constexpr int kIe2 = 517;
inline constexpr int kIe3 = 950;

// acc::FanDrive
inline constexpr int kFixedPulleys = 321;
inline constexpr int kAdjustablePulley = 322;

/// The pole codes from here on are two-speed motors.
inline constexpr int kFirstTwoSpeedCode = 4;

} // namespace supply
