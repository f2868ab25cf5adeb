#pragma once

// The catalogue's accessories and values that more than one kind of section, or the unit itself, depends on. Those
// that only one family tests are named beside its code.

/// What `GetValAccessorio` answers for an accessory that the section does not have. Mind that a rule written as
/// "is not <value>" holds for it too.
inline constexpr int kNoAccessory = -1;

namespace acc {
// The first damper of a mixing box
inline constexpr int DamperKind = 21;
inline constexpr int DamperGrille = 22;
inline constexpr int DamperJoint = 23;
inline constexpr int DamperControl = 24;
inline constexpr int DamperPosition = 26;
inline constexpr int DamperHood = 203;
inline constexpr int DamperMesh = 217;
inline constexpr int DamperServo = 220;
inline constexpr int DamperBox = 25000;
// Its second damper, and the outer dampers of a three-way box
inline constexpr int SecondDamperKind = 181;
inline constexpr int SecondDamperGrille = 38;
inline constexpr int SecondDamperJoint = 39;
inline constexpr int SecondDamperControl = 125;
inline constexpr int SecondDamperPosition = 41;
inline constexpr int SecondDamperHood = 251;
inline constexpr int SecondDamperMesh = 218;
inline constexpr int SecondDamperServo = 221;
inline constexpr int SecondDamperBox = 9999;
// The middle damper of a three-way box
inline constexpr int MiddleDamperKind = 45;
inline constexpr int MiddleDamperControl = 126;
inline constexpr int MiddleDamperServo = 223;
// The dampers of a heat recovery or a multizone
inline constexpr int RecoveryDamperKind = 182;
inline constexpr int RecoveryDamperGrille = 91;
inline constexpr int RecoveryDamperJoint = 92;
inline constexpr int RecoveryDamperControl = 157;
inline constexpr int RecoveryDamperPosition = 226;
inline constexpr int RecoveryDamperHood = 252;
inline constexpr int RecoveryDamperMesh = 219;
inline constexpr int RecoveryDamperServo = 222;
inline constexpr int RecoveryDamperBox = 8000;
inline constexpr int Recirculation = 121;

// Heat recovery
inline constexpr int PlateMounting = 86;
inline constexpr int PlateBypass = 89;
inline constexpr int PlatePacks = 186;
inline constexpr int WheelFilter = 197;
inline constexpr int PlateFilter = 204;

// Fan
inline constexpr int FanType = 51;
inline constexpr int FanOutlet = 52;
inline constexpr int FanMotorKind = 54;
inline constexpr int FanJoint = 56;
inline constexpr int FanInverter = 183;
inline constexpr int FanMounts = 187;
inline constexpr int FanDamper = 247;

// Filters
inline constexpr int CellFilterClass = 1;
inline constexpr int BagFilterClass = 6;
inline constexpr int CarbonFilterClass = 17;
inline constexpr int CellWithdrawal = 231;
inline constexpr int BagWithdrawal = 188;
inline constexpr int CellAndBagWithdrawal = 189;
inline constexpr int CarbonWithdrawal = 202;

// Humidifiers
inline constexpr int PackWater = 66;
inline constexpr int SteamKind = 78;

// Plenum, inspection and user-defined sections
inline constexpr int PlenumLength = 166;
inline constexpr int PlenumReversal = 234;
inline constexpr int PlenumLight = 161;
inline constexpr int PlenumPorthole = 162;
inline constexpr int PlenumTray = 248;
inline constexpr int PlenumAccessPanel = 250;
inline constexpr int InspectionPorthole = 46;
inline constexpr int InspectionLight = 163;
inline constexpr int InspectionMicroswitch = 164;
inline constexpr int CustomLight = 266;
inline constexpr int CustomPorthole = 267;
inline constexpr int CustomTray = 268;
} // namespace acc

namespace val {
// DamperKind, SecondDamperKind, MiddleDamperKind, RecoveryDamperKind, Recirculation
inline constexpr int WithDamper = 51;
inline constexpr int NoDamper = 52;
inline constexpr int InternalDamper = 492;
inline constexpr int WithSecondDamper = 482;
inline constexpr int NoSecondDamper = 483;
inline constexpr int InternalSecondDamper = 493;
inline constexpr int WithMiddleDamper = 101;
inline constexpr int NoMiddleDamper = 307;
inline constexpr int WithRecoveryDamper = 484;
inline constexpr int NoRecoveryDamper = 485;
inline constexpr int InternalRecoveryDamper = 494;
inline constexpr int WithRecirculation = 314;
inline constexpr int NoRecirculation = 316;

// DamperPosition, SecondDamperPosition, RecoveryDamperPosition
inline constexpr int DamperOnTop = 61;
inline constexpr int DamperOnSide = 62;
inline constexpr int DamperOnEnd = 63;
inline constexpr int DamperOnFarSide = 473;
inline constexpr int DamperOnWholeEnd = 816;
inline constexpr int DamperOnBottom = 1063;
inline constexpr int DamperOnOppositeSide = 3112;
inline constexpr int SecondDamperOnTop = 93;
inline constexpr int SecondDamperOnSide = 94;
inline constexpr int SecondDamperOnEnd = 229;
inline constexpr int SecondDamperOnBottom = 3004;
inline constexpr int SecondDamperOnFarSide = 3117;
inline constexpr int RecoveryDamperOnEnd = 639;
inline constexpr int RecoveryDamperOnTop = 640;
inline constexpr int RecoveryDamperOnSide = 641;

// The parts of a damper, each fitted
inline constexpr int DamperGrille = 53;
inline constexpr int DamperJoint = 55;
inline constexpr int DamperManual = 57;
inline constexpr int DamperHood = 551;
inline constexpr int DamperMesh = 621;
inline constexpr int DamperBox = 27000;
inline constexpr int SecondDamperGrille = 87;
inline constexpr int SecondDamperJoint = 89;
inline constexpr int SecondDamperManual = 326;
inline constexpr int SecondDamperHood = 901;
inline constexpr int SecondDamperMesh = 623;
inline constexpr int SecondDamperBox = 9999;
inline constexpr int MiddleDamperManual = 328;
inline constexpr int RecoveryDamperGrille = 242;
inline constexpr int RecoveryDamperJoint = 244;
inline constexpr int RecoveryDamperManual = 405;
inline constexpr int RecoveryDamperHood = 904;
inline constexpr int RecoveryDamperMesh = 625;
inline constexpr int RecoveryDamperBox = 8000;

// Heat recovery
inline constexpr int PlateHorizontal = 230;
inline constexpr int PlateVertical = 231;
inline constexpr int NoBypass = 236;
inline constexpr int WithBypass = 237;
inline constexpr int OnePack = 499;
inline constexpr int PacksInSeries = 500;
inline constexpr int WithWheelFilter = 525;
inline constexpr int NoWheelFilter = 526;
inline constexpr int WithPlateFilter = 552;
inline constexpr int NoPlateFilter = 553;

// Fan
inline constexpr int PlugFan = 507;
inline constexpr int OutletOnEnd = 148;
inline constexpr int OutletUpwards = 149;
inline constexpr int OutletDownwards = 150;
inline constexpr int OutletOnEndReversed = 176;
inline constexpr int AtexMotor = 153;
inline constexpr int WithFanJoint = 157;
inline constexpr int NoInverter = 486;
inline constexpr int WithFanDamper = 888;
inline constexpr int NoFanDamper = 889;

// Filters that are withdrawn through a door of their own, on the inspection side or on the far side
inline constexpr int CellOwnDoor = 807;
inline constexpr int BagOwnDoor = 504;
inline constexpr int BagFarDoor = 3270;
inline constexpr int CellAndBagOwnDoor = 506;
inline constexpr int CellAndBagFarDoor = 3271;
inline constexpr int CarbonOwnDoor = 549;
inline constexpr int CarbonFarDoor = 3272;

// Plenum, inspection and user-defined sections
inline constexpr int PlenumLengthComputed = 656;
inline constexpr int NoReversal = 842;
inline constexpr int ReversalTwoLevels = 843;
inline constexpr int ReversalUpright = 844;
inline constexpr int NoPlenumPorthole = 418;
inline constexpr int PlenumPorthole = 419;
inline constexpr int PlenumTray = 890;
inline constexpr int PlenumAccessPanel = 897;
inline constexpr int NoInspectionPorthole = 103;
inline constexpr int InspectionPorthole = 104;
inline constexpr int InspectionMicroswitch = 424;
inline constexpr int CustomPorthole = 967;
inline constexpr int CustomTray = 970;
} // namespace val
