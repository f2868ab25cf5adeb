#pragma once

#include <QString>

#include <array>

// The calling contract of the built-in coil maker's library (DBM): numbered values in, numbered values out. Lengths
// are in mm, temperatures in °C, capacities in kcal/h, air flows in m³/h and liquid flows in dm³/h.
namespace dbm {

using Input = std::array<double, 100>;

namespace geometry {
enum { P60 = 1, P3012 = 2, P40 = 94, Quilmar = 202 };
}

/// The places of the library's input.
namespace in {
enum {
    Request = 0,     ///< see RequestKind
    HeightSteps = 1, ///< of kHeightStep
    FinnedLength = 2,
    FinPitch = 3,
    Circuits = 4, ///< with AutoCircuits, the largest liquid pressure drop, kPa
    Geometry = 5,
    AirTemperature = 13,
    AirHumidity = 14, ///< see HumidityKind
    AirFlow = 15,
    LiquidIn = 17,
    LiquidOut = 18, ///< or a flow, see LiquidKind
    Design = 20,    ///< 0 when a given coil is verified
    Glycol = 27,    ///< 1 ethylene, 2 propylene
    GlycolShare = 28,
    Reserve = 35, ///< % of the surface
    F2 = 42,
    F1 = 43,
    DryCoefficients = 44, ///< four
    WetCoefficients = 48, ///< four
    Coeff5 = 52,

    // Each of these may be left at 0.
    RequestKind = 60,  ///< a `Request`
    AutoCircuits = 61, ///< 1: the library chooses them
    HumidityKind = 62, ///< a `Humidity`
    LiquidKind = 63,   ///< a `LiquidInput`
    GlycolByVolume = 64,
    FinnedHeight = 65, ///< in place of HeightSteps
    Pressure = 66,     ///< of the atmosphere, Pa
    TubeMaterial = 67,
    TubeWall = 68,
    FinMaterial = 69,
    FinThickness = 70,
    Separator = 71, ///< 1: built into the coil's frame
};
}

inline constexpr int kHeightStep = 25;
/// What a built-in droplet separator adds to the coil's depth.
inline constexpr int kSeparatorDepth = 180;

enum class Request { Rows, KcalPerHour, Kilowatts, AirOutlet };
enum class Duty { Liquid = 1, Evaporating, Condensing };
enum class Humidity { Relative, WetBulb, GramsPerKg };
enum class LiquidInput { Outlet, KgPerHour, KgPerSecond, LitresPerSecond, LitresPerHour };

/// The places of the input when the coil is read from a table of performances, or holds a refrigerant or steam.
namespace table {
enum {
    Geometry = 0,
    AirTemperature = 1,
    AirHumidity = 2, ///< three, by `Humidity`
    AirFlow = 5,
    ActualAirFlow = 7,
    TubeFactor = 8,
    Rows = 14,
    FinPitch = 16,
    Circuits = 17,
    FinnedLength = 18,
    FinnedHeight = 19,
    KcalPerHour = 20,
    Kilowatts = 21,
    AirOutlet = 22,
    LiquidIn = 26,
    LiquidOut = 27,
    LitresPerSecond = 28,
    LitresPerHour = 29,
    KgPerHour = 30,
    KgPerSecond = 31,
    MaxLiquidDrop = 32,
    Pressure = 33, ///< bar
    Glycol = 40,
    GlycolByVolume = 41,
    GlycolByWeight = 42,
    Safety = 43,
    Fluid = 45,
    Frame = 50,
    PriceFactor = 51,
    CondensingPressure = 53, ///< bar, absolute; 0 when the temperature is given
    CondensingTemperature = 54,
    EvaporatingTemperature = 56,
    Subcooling = 57,
    Superheat = 58,
    Kind = 59, ///< a `Duty`
    FinMaterial = 60,
    FinThickness = 61,
    TubeWall = 62,
    TubeKind = 64,
    OverallLength = 69,
    GasCircuits = 73,
    OverallHeight = 74,
    SteamExecution = 75,
    Mode = 77, ///< three
    Separator = 81,
};
}

/// The places of the answer.
namespace out {
enum {
    Kilowatts = 2,
    Capacity = 3,
    AirTemperature = 5,
    AirHumidity = 7, ///< %
    LiquidOut = 11,
    LiquidFlow = 13,
    LiquidMassFlow = 17, ///< kg/h
    AirDrop = 21,        ///< Pa
    LiquidDrop = 23,     ///< kPa
    DryAirDrop = 25,
    FinnedHeight = 27,
    Depth = 29,
    ManifoldRoom = 31, ///< beside the fins
    LiquidVelocity = 35,
    SensibleRatio = 45,
    Condensate = 47, ///< kg/h
    Error = 49,
    Rows = 51,
    Circuits = 53,
    Price = 55,
    Weight = 57,
    Subcooling = 61,
    Superheat = 63,
    Distributors = 79,
    DistributorSize = 89,
    CondensingTemperature = 91,
    CondensingPressure = 93, ///< bar, absolute
    EvaporatingPressure = 97,
    Surface = 99,
    TemperatureDrop = 101, ///< of the saturation temperature, K
    InletHumidity = 103,   ///< %
    Volume = 105,          ///< m³
    FinnedLength = 111,
    TubeWall = 115,
    OverallLength = 117,
    OverallHeight = 119,
    SeparatorDrop = 121,
    SpacingInDepth = 131,  ///< of the two connections,
    SpacingInHeight = 133, ///< of an evaporator, both are their distances from its edges
    GasCircuits = 135,
    FrameThickness = 139,
    Warning = 141,
    FinThickness = 143,
    ShownAirDrop = 147,
};
}

namespace error {
/// The last two come with a usable result.
enum { BadInput = 1001, Frozen = 1002, NoSolution = 1003, Approximate = 2008, OutsideRange = 2101 };
/// The maker has no figures for the fluid at that temperature.
enum { UnknownFluid = 19000 };
} // namespace error

namespace warning {
enum { FastLiquid = 1, SlowLiquid = 2 };
}

struct Output {
    double& operator[](size_t place) { return values[place]; }
    double operator[](size_t place) const { return values[place]; }

    std::array<double, 200> values{};
    QString code;
    QString inletConnection;
    QString outletConnection;
};

/// Once, at start-up.
bool InitCoilPROK();
/// False, with `out::Error` set, when there is no such coil.
bool Calculate(const Input& input, Output& output);
/// The same for a direct-expansion, condenser or steam coil, from an input in the `table` layout.
bool CalculateRefrigerant(const Input& input, Output& output);

} // namespace dbm
