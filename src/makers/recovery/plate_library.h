#pragma once

#include "makers/recovery/sirelib.h"

// The places of the selection library's vectors for plate exchangers. Flows are in m³/h, sizes in mm.
namespace plate_library {

enum Family {
    kHeatex = 2,
    kKlingenburgFirst = 6,
    kGreenbox = 7,
    kKlingenburgCross = 13,
    kKlingenburgCounter = 15,
    kRecutech = 16,
    kHoval = 17,
};

/// In `in::Mode`, turns `kKlingenburgCounter` into the maker's first range of cross-flow packs.
inline constexpr double kFirstRangeMode = 777;

/// Humidities are in g/kg, but in % for Recutech and Hoval. Heatex wants its flows at 0 °C and sea level.
namespace in {
enum Place {
    Family = 0,
    ExhaustFlow = 1,
    ExhaustPressure = 2, ///< bar
    ExhaustTemperature = 3,
    ExhaustHumidity = 4,
    OutdoorFlow = 5,
    OutdoorPressure = 6,
    OutdoorTemperature = 7,
    OutdoorHumidity = 8,
    Stages = 13,
    Side = 14, ///< The most there is room for; negated, exactly that. The same for the width.
    Width = 15,
    MaxDrop = 16,
    MinEfficiency = 17,
    Tolerance = 18,
    Pressure = 20,
    Pitch = 32, ///< -1 for any
    Coating = 33,
    Sealing = 34,
    Pass = 35, ///< Hoval's series of plates
    Bypass = 36,
    BypassDampers = 37,
    BypassWidth = 41,
    BypassPlace = 42,
    Framed = 43,
    SeriesV = 45,
    PitchType = 46,
    SideBySide = 47,
    BypassShare = 60,
    SummerOutdoorTemperature = 80,
    SummerOutdoorHumidity = 81,
    SummerExhaustTemperature = 82,
    SummerExhaustHumidity = 83,
    Mode = 95,
    CustomerRange = 96,
};
}

/// Humidities are in g/kg, but in % for Greenbox and Hoval.
namespace out {
enum Place {
    OutdoorDrop = 2,
    OutdoorTemperature = 3,
    OutdoorHumidity = 4,
    DryEfficiency = 5,
    OutdoorVelocity = 6,
    ExhaustDrop = 9,
    ExhaustTemperature = 10,
    ExhaustHumidity = 11,
    ExhaustDryEfficiency = 12,
    ExhaustVelocity = 13,
    Heat = 15, ///< W
    Weight = 19,
    Width = 20,
    Price = 21,
    Efficiency = 22,
    ExhaustEfficiency = 23,
    Size = 24,
    Count = 27,
    BypassWidth = 29,
    Flag = 41,
    SideWall = 50,
    Face = 51,
    Length = 52,
    Height = 53,
    DamperHeight = 54,
    FlatSide = 55,
    EcodesignEfficiency = 58,
    BalancedEfficiency = 59,
    OutdoorActualDrop = 62,
    ExhaustActualDrop = 63,
    OutdoorReferenceDrop = 64,
    ExhaustReferenceDrop = 65,
    FreeWidth = 67,
};
}

/// Where Hoval, which rates the summer case in the same run, answers otherwise.
namespace hoval_out {
enum Place {
    ReferredDryEfficiency = 5,
    Width = 24,
    SummerDryEfficiency = 25,
    SummerEfficiency = 28,
    BalancedEfficiency = 32,
    ReferredEfficiency = 33,
    DryEfficiency = 34,
    SummerReferredDryEfficiency = 35,
    OutdoorActualDrop = 36,
    ExhaustActualDrop = 37,
    SummerReferredEfficiency = 40,
    SummerOutdoorDrop = 42,
    SummerExhaustDrop = 43,
    SummerOutdoorTemperature = 44,
    SummerOutdoorHumidity = 45,
    SummerExhaustTemperature = 46,
    SummerExhaustHumidity = 47,
    SummerHeat = 48,
};
}

/// The values of `out::Flag` that warn of frost.
inline constexpr int kRecutechFrost = 2;
inline constexpr int kKlingenburgFrost = 50;

/// The letters by which a Greenbox name, in its third place, tells the pitch type.
inline constexpr std::pair<char, int> kGreenboxPitches[] = {{'F', 9}, {'C', 1}, {'S', 2}, {'L', 3}, {'W', 6}};

/// The stand-in for these families; no model for any other.
sirelib::Selection Select(const sirelib::Vector& input);

} // namespace plate_library
