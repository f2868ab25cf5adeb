#pragma once

// The places in the arrays of coil_exchange.h for the direct-expansion, condensing and steam coils of HIDRIA and FACO,
// and for the direct-expansion coils of KFL. The same call serves water coils with the places of exchange_places.h:
// the coil kind in the first place tells the two apart. Lengths are in mm, temperatures in °C.

namespace hidria::kind {
inline constexpr int DirectExpansion = 2;
inline constexpr int Condensing = 3;
inline constexpr int Steam = 4;
} // namespace hidria::kind

namespace hidria::gas_in {
enum {
    Kind = 0,
    LargeTubes = 1,
    Target = 2, ///< 0 rows; 1 outlet air; 2 capacity
    FinThickness = 5,
    FinMaterial = 6,
    FinPitch = 7,
    TubeWall = 9,
    TubeMaterial = 10,
    Frame = 12,
    Height = 13,
    Length = 14,
    Rows = 15,
    GasCircuits = 17,
    Altitude = 19,
    AirDensity = 20,
    AirFlow = 21, ///< m³/h
    AirTemperature = 22,
    AirHumidity = 23, ///< %
    AirOutlet = 24,
    Capacity = 25, ///< kW
    Fluid = 32,    ///< of the condensing form from 1, of the direct-expansion form from 0
    Superheat = 33,
    Subcooling = 34,
    Condensing = 35, ///< or the steam's temperature
    VapourIn = 36,   ///< of a condenser: the temperature of the vapour that enters
    Evaporating = 37,
    SteamPressure = 38, ///< bar
    ByOverallSize = 41,
};
}

namespace hidria::gas_out {
enum {
    Code = 0,
    Volume = 1,     ///< dm³
    Condensate = 2, ///< kg/h
    MassFlow = 3,   ///< kg/s
    Velocity = 4,
    Flow = 5, ///< t/h
    Capacity = 7,
    SensibleCapacity = 8,
    FaceVelocity = 10,
    AirDrop = 11,
    AirTemperature = 12,
    AirHumidity = 13,
    Weight = 18,
    Price = 19,
    Rows = 20,
    Circuits = 21,
    InletSize = 22,
    OutletSize = 23,
    OverallLength = 25,
    OverallHeight = 26,
    Depth = 27,
    TopPlate = 28,
    FourthPlate = 29,
    BottomPlate = 32,
    BendPlate = 33,
    SpacingInHeight = 34,
    FrameThickness = 35,
    Surface = 36,
    DryAirDrop = 37,
    FromTopPlate = 38,
    FromFourthPlate = 39,
    TemperatureDrop = 40, ///< K
    Pressure = 41,        ///< bar: of a condenser, or the condensing pressure of an evaporator
    EvaporatingPressure = 42,
    SaturationTemperature = 43,
    Drop = 44, ///< kPa
    FinnedLength = 45,
    FinnedHeight = 46,
};
}

namespace faco::kind {
inline constexpr int Refrigerant = 2;
inline constexpr int Steam = 4;
} // namespace faco::kind

namespace faco::gas_in {
enum {
    Mode = 0,
    SmallTubes = 1,
    Kind = 2,
    Separator = 6,
    FinMaterial = 8,
    FinPitch = 9,      ///< a code
    FinThickness = 10, ///< a code
    Frame = 12,
    ByOverallSize = 17,
    Fluid = 19,
    Refrigerant = 20, ///< 1 for a refrigerant
    SteamKind = 21,   ///< 4 for steam
    Thermostat = 22,
    TubeWall = 23, ///< a code
    TubeMaterial = 24,
    AirFlow = 25, ///< m³/s
    AirDensity = 26,
    Capacity = 29, ///< kW
    AirTemperature = 31,
    AirHumidity = 32,
    AirHumidityRatio = 33,
    Height = 34,
    Length = 35,
    AirOutlet = 36,
    Rows = 42,
    Safety = 46,
    SteamTemperature = 51,
    Evaporating = 53,
    GasCircuits = 55,
    Condensing = 56,
};
}

namespace faco::gas_out {
enum {
    Code = 0,
    AirTemperature = 1,
    AirHumidity = 2,
    SensibleRatio = 3,
    Condensate = 5, ///< kg/s
    FaceVelocity = 6,
    SteamVelocity = 7,
    AirDrop = 8,
    DryAirDrop = 9,
    Capacity = 10,
    SaturationTemperature = 12,
    Velocity = 13,
    Drop = 14, ///< kPa
    DropOfMode2 = 15,
    Circuits = 16,
    FinnedLength = 17,
    FinnedHeight = 18,
    OverallLength = 19,
    OverallHeight = 20,
    Depth = 21,
    SpacingInDepth = 22,
    Rows = 23,
    Weight = 25,
    Volume = 27, ///< dm³
    TubeWall = 33,
    FinThickness = 34,
    Surface = 36,
    InletConnection = 37,
    OutletConnection = 38,
    MassFlowPerHour = 47, ///< kg/h
    MassFlow = 48,        ///< kg/s
    TemperatureDrop = 55, ///< K
    Failure = 68,         ///< a text
    Note = 90,
};
}

namespace kfl::gas_in {
enum {
    Kind = 0, ///< 4
    Geometry = 1,
    Tube = 2,
    FinPitch = 3, ///< a code
    Fin = 5,
    OtherGeometry = 6,
    Fluid = 7,
    Evaporating = 8,
    Target = 11,             ///< 1 a duty; 3 rows
    MaxRefrigerantDrop = 14, ///< Pa
    Altitude = 15,
    Safety = 17,
    AirFlow = 18, ///< m³/s
    AirTemperature = 20,
    AirHumidity = 21, ///< a fraction
    AirOutlet = 22,
    Capacity = 26, ///< W
    Length = 27,
    Height = 28,
    Rows = 29,
    Circuits = 30,
};
}

namespace kfl::gas_out {
enum {
    Code = 0,
    FaceVelocity = 4,
    AirTemperature = 7,
    AirHumidity = 8,
    AirDrop = 9,
    SensibleRatio = 10,
    Condensate = 11, ///< kg/s
    Evaporating = 13,
    MassFlow = 14, ///< kg/s
    Velocity = 15,
    Drop = 16, ///< kPa
    Capacity = 17,
    FinnedLength = 19,
    FinnedHeight = 20,
    Rows = 21,
    Circuits = 22,
    Surface = 24,
    Volume = 25, ///< dm³
    Weight = 26,
    TemperatureDrop = 28, ///< K
    MassFlowPerHour = 30, ///< kg/h
};
}

namespace kfl::fluid {
enum { R718 = 1, R717 = 2, R22 = 4, R123 = 5, R134A = 6, R152A = 7, R404A = 8, R407C = 9, R410A = 10, R507A = 11 };
}
