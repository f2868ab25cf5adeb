#pragma once

#include "makers/coils/coil_exchange.h"

// The calling contract of the coil maker TPS: one call selects, and keeps its candidates until the next; another
// fetches them. Lengths are in mm, temperatures in °C, capacities in kW, fluid pressures in bar absolute.
namespace tps {

/// In every place of the input that says nothing.
inline constexpr double kNotGiven = -999;

enum class Duty { WaterHeating = 1, Condensing = 2, Steam = 3, WaterCooling = 4, Evaporating = 5 };

namespace geometry {
enum { G6030V = 1, G3329S = 2 };
}

namespace manifold {
enum { Copper = 1, Steel = 6 };
}

namespace refrigerant {
enum { Unknown = -1, R404A = 1, R407C, R134a, R410A, R507A, R22, R12 };
}

/// The places of the input.
namespace in {
enum {
    Altitude = 0,
    Pressure = 1, ///< of the atmosphere, hPa
    AirDensity = 2,
    Duty = 4,
    AirFlow = 6, ///< m³/h at that density
    AirTemperature = 7,
    AirHumidity = 8, ///< %
    AirOutlet = 9,   ///< one of this, Capacity and Rows is asked for
    Capacity = 10,
    Glycol = 13,      ///< 1 ethylene, 2 propylene
    LiquidFlow = 14,  ///< dm³/s
    GlycolShare = 15, ///< % by weight, in either place
    GlycolByWeight = 17,
    LiquidIn = 21,
    LiquidOut = 22,
    MaxLiquidDrop = 23, ///< kPa
    FinMaterial = 28,   ///< 1 aluminium, 2 coated aluminium, 3 copper
    TubeMaterial = 29,
    FrameMaterial = 30,
    ManifoldMaterial = 31,
    FinClass = 32,   ///< 1: 0.11 mm, 3: 0.12 mm, 2: 0.2 mm
    TubeClass = 33,  ///< 1: 0.35 mm, 2: 0.4 mm, 4: 0.7 mm
    FrameClass = 34, ///< 1 to 5: 1.25, 1.5, 2, 3 and 4 mm
    Geometry = 36,
    FinnedLength = 37,
    FinnedHeight = 38,
    OverallLength = 39,
    OverallHeight = 40,
    FinPitch = 44, ///< 0: the library chooses it
    Rows = 48,
    Circuits = 49,
    Hand = 51,      ///< 1 right, 2 left
    InletSize = 53, ///< a connection code; 0: the library chooses it
    OutletSize = 54,
    ByOverallSize = 55,
    ManifoldDirection = 61,
    SteamTemperature = 69,
    SteamPressure = 70, ///< holds over the temperature when above 0
    Refrigerant = 71,
    Condensing = 72,
    Evaporating = 73,
    GasCircuits = 75,
};
}

/// The places of a candidate.
namespace out {
enum {
    DryAirDrop = 3, ///< Pa
    WetAirDrop = 4,
    FaceVelocity = 5,
    AirTemperature = 8,
    AirHumidity = 9,
    Capacity = 14,
    SensibleRatio = 16,
    LiquidFlow = 18, ///< dm³/s
    FluidVelocity = 19,
    LiquidOut = 21,
    FluidDrop = 22,  ///< kPa
    TubeLength = 24, ///< finned: the coil's length, but the height of a steam coil, whose tubes stand upright
    AcrossTubes = 25,
    OverallLength = 27,
    OverallHeight = 28,
    FinThickness = 29,
    TubeWall = 30,
    Rows = 31,
    Circuits = 32,
    FinPitch = 33,
    InletSize = 35, ///< connection codes: 1 to 10 for water and steam, 1 to 13 for a refrigerant
    OutletSize = 36,
    Depth = 37,
    Volume = 38, ///< dm³
    Surface = 39,
    FrameThickness = 44,
    Code = 46,
    Price = 55,
    Weight = 56,
    Condensate = 59, ///< kg/min
    CondensingTemperature = 60,
    SteamPressure = 61,
    SteamFlow = 62,           ///< kg/h
    RefrigerantPressure = 63, ///< in the coil
    TemperatureDrop = 64,     ///< K, by the refrigerant's pressure drop
    RefrigerantFlow = 65,     ///< t/h
    CondensingPressure = 66,
    Superheat = 67,  ///< K, of the vapour, as the coil was rated
    Subcooling = 68, ///< K, of the liquid
    Warning = 70,
    Error = 71,
};
}

namespace error {
enum {
    NoCoil = 1, ///< none meets the duty
    AirFlow = 4,
    AirState = 5,
    Dimensions = 6,
    FluidTemperatures = 7,
    Refrigerant = 8, ///< one without figures
    GlycolShare = 9,
    Frozen = 10,
    NoRequest = 11,
    NoSuchCandidate = 9000,
    Approximate = 9015, ///< fetched as its negative, with a usable candidate
};
}

namespace warning {
enum { FastLiquid = 1, SlowLiquid = 2 };
}

/// The number of candidates, 1 to 999, the maker's own choice last. Else an error: negated, or times 1000.
int TPSCalculateSC(const CoilExchangeInput& input, const QString& reserved, const QString& options, Duty duty);
/// Fetches a candidate of the last selection, from 1. Gives 0, else `out::Error` says why not.
int TPSGetResultSC(COILMULTIRESULT& result, int candidate);

} // namespace tps
