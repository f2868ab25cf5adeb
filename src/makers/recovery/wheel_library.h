#pragma once

#include "makers/recovery/sirelib.h"

// The wheels of the selection library: the places of their input and output, and the stand-in that answers them.
// Humidities are in g/kg and flows in m³/h at 20 °C, but Hoval's humidities in % and Heatex's flows at 0 °C.
namespace wheel {

enum Family { Heatex = 1, Klingenburg = 5, KlingenburgSecond = 14, Hoval = 18 };

namespace in {
enum {
    Family = 0,
    ExhaustFlow = 1,
    ExhaustPressure = 2, ///< bar
    ExhaustTemperature = 3,
    ExhaustHumidity = 4,
    SupplyFlow = 5,
    SupplyPressure = 6,
    SupplyTemperature = 7,
    SupplyHumidity = 8,
    Diameter = 9, ///< 0: the library chooses
    Speed = 10,
    WaveHeight = 11, ///< 0: the library chooses
    PurgePressure = 13,
    MaxPressureDrop = 16,
    MinEfficiency = 17,
    PriceFactor = 18,
    Rotor = 19,
    SitePressure = 20,
    Options = 22,
    Casing = 23,
    Position = 24,
    Drive = 25, ///< 1 constant speed, 2 variable
    Seals = 26,
    HovalDrive = 27, ///< 1 variable speed, 2 constant
    Purge = 28,
    Housing = 29,
    Count = 32,
    Matrix = 33,
    Room = 34, ///< For the casing's side.
    SecondRoom = 39,
    SecondMatrix = 41,
    DiameterStep = 50,
    SummerSupplyTemperature = 80,
    SummerSupplyHumidity = 81,
    SummerExhaustTemperature = 82,
    SummerExhaustHumidity = 83,
};
} // namespace in

namespace out {
enum {
    Error = 0,
    SupplyDrop = 2,
    SupplyTemperature = 3,
    SupplyHumidity = 4,
    Efficiency = 5,
    SupplyVelocity = 6,
    ExhaustDrop = 9,
    ExhaustTemperature = 10,
    ExhaustHumidity = 11,
    ReferredHumidityEfficiency = 12,
    ExhaustVelocity = 13,
    Power = 15, ///< W
    Weight = 19,
    Depth = 20,
    Price = 21,
    HumidityEfficiency = 22,
    TotalEfficiency = 23,
    Side = 24,
    Diameter = 25,
    WaveHeight = 28,
    Speed = 32,
    Warning = 41,
    ReferenceEfficiency = 58,
    BalancedEfficiency = 59,
    ActualSupplyDrop = 62,
    ActualExhaustDrop = 63,
    ReferenceSupplyDrop = 64,
    ReferenceExhaustDrop = 65,
    CasingWidth = 67,
    Leakage = 68,
};
} // namespace out

/// What Hoval answers besides. Its `out::Efficiency` is referred to the ratio of the flows.
namespace hoval {
enum {
    Count = 27,
    BalancedEfficiency = 29,
    Efficiency = 33,
    SummerEfficiency = 34,
    SummerHumidityEfficiency = 35,
    ActualSupplyDrop = 36,
    ActualExhaustDrop = 37,
    SummerReferredEfficiency = 40,
    SummerSupplyDrop = 42,
    SummerExhaustDrop = 43,
    SummerSupplyTemperature = 44,
    SummerSupplyHumidity = 45,
    SummerExhaustTemperature = 46,
    SummerExhaustHumidity = 47,
    SummerPower = 48,
};
} // namespace hoval

/// The values of `out::Warning` with which the two Klingenburg families report a risk of frost.
inline constexpr int kFrostWarning = 103009;
inline constexpr int kSecondFrostWarning = 50;

bool IsFamily(double code);
sirelib::Selection Select(const sirelib::Vector& input);

} // namespace wheel
