#pragma once

// The places in the arrays of coil_exchange.h for the water coils of the makers other than TPS and HCCOILS, whose
// contracts name their own. Lengths are in mm, temperatures in °C, capacities in kW.

/// The places of HIDRIA's inputs that its water and its refrigerant coils share.
namespace hidria::shared_in {
enum {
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
    Altitude = 19,
    AirDensity = 20,
    AirFlow = 21, ///< m³/h
    AirTemperature = 22,
    AirOutlet = 24,
    ByOverallSize = 41,
};
}

namespace hidria::in {
using namespace hidria::shared_in;
enum {
    HotWater = 0,
    Heating = 11,
    Circuits = 16,
    AirHumidity = 23,
    Capacity = 25,
    LiquidIn = 26,
    LiquidOut = 27,
    LiquidFlow = 29, ///< m³/h
    MaxLiquidDrop = 30,
    GlycolShare = 31,
    Glycol = 32,
};
} // namespace hidria::in

/// The places of HIDRIA's answers that its water and its refrigerant coils share.
namespace hidria::shared_out {
enum {
    Code = 0,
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
    FromTopPlate = 38,
    FromFourthPlate = 39,
    FinnedLength = 45,
    FinnedHeight = 46,
};
}

namespace hidria::out {
using namespace hidria::shared_out;
enum {
    Volume = 1,
    Condensate = 2,
    LiquidMassFlow = 3, ///< kg/s
    LiquidVelocity = 4,
    LiquidFlow = 5, ///< m³/h
    LiquidDrop = 6,
    ShownAirDrop = 37,
    LiquidOut = 40,
};
} // namespace hidria::out

/// The places of FACO's inputs that its water and its refrigerant coils share.
namespace faco::shared_in {
enum {
    Mode = 0,
    SmallTubes = 1,
    Separator = 6,
    FinMaterial = 8,
    FinPitch = 9,      ///< a code
    FinThickness = 10, ///< a code
    Frame = 12,
    ByOverallSize = 17,
    Thermostat = 22,
    TubeWall = 23, ///< a code
    TubeMaterial = 24,
    AirFlow = 25, ///< m³/s
    AirDensity = 26,
    AirTemperature = 31,
    AirHumidity = 32,
    AirHumidityRatio = 33,
    Height = 34,
    Length = 35,
    AirOutlet = 36,
    Rows = 42,
    Safety = 46,
};
}

namespace faco::in {
using namespace faco::shared_in;
enum {
    HasGlycol = 2,
    Glycol = 11,
    Capacity = 29,
    LiquidIn = 38,
    LiquidOut = 39,
    MaxLiquidDrop = 40,
    Circuits = 41,
    LiquidFlow = 47, ///< dm³/s
    GlycolShare = 49,
};
} // namespace faco::in

/// The places of FACO's answers that its water and its refrigerant coils share.
namespace faco::shared_out {
enum {
    Code = 0,
    AirTemperature = 1,
    AirHumidity = 2,
    SensibleRatio = 3,
    Condensate = 5, ///< kg/s
    FaceVelocity = 6,
    AirDrop = 8,
    Capacity = 10,
    Circuits = 16,
    FinnedLength = 17,
    FinnedHeight = 18,
    OverallLength = 19,
    OverallHeight = 20,
    Depth = 21,
    SpacingInDepth = 22,
    Rows = 23,
    Weight = 25,
    TubeWall = 33,
    FinThickness = 34,
    Surface = 36,
    InletConnection = 37,
    OutletConnection = 38,
    Failure = 68, ///< a text
    Note = 90,
};
}

namespace faco::out {
using namespace faco::shared_out;
enum {
    ShownAirDrop = 9,
    LiquidFlow = 11, ///< dm³/s
    LiquidOut = 12,
    LiquidVelocity = 13,
    LiquidDrop = 14,
    LiquidDropOfMode2 = 15,
    Volume = 27,
    FlowFactor = 42,
    LiquidMassFlow = 47,
};
} // namespace faco::out

/// The places of KFL's inputs that its water and its refrigerant coils share.
namespace kfl::shared_in {
enum {
    Geometry = 1,
    Tube = 2,
    FinPitch = 3, ///< a code
    Fin = 5,
    OtherGeometry = 6,
    Fluid = 7,
    Target = 11, ///< 1 a duty; 3 rows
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

namespace kfl::in {
using namespace kfl::shared_in;
enum {
    Duty = 0,
    GlycolShare = 8,
    ManifoldMaterial = 9,
    Manifold = 10,
    MaxLiquidDrop = 14, ///< Pa
    LiquidIn = 23,
    LiquidOut = 24,
    LiquidFlow = 25, ///< m³/s
};
} // namespace kfl::in

/// The places of KFL's answers that its water and its refrigerant coils share.
namespace kfl::shared_out {
enum {
    Code = 0,
    FaceVelocity = 4,
    AirTemperature = 7,
    AirHumidity = 8,
    AirDrop = 9,
    SensibleRatio = 10,
    Condensate = 11, ///< kg/s
    Capacity = 17,
    FinnedLength = 19,
    FinnedHeight = 20,
    Rows = 21,
    Circuits = 22,
    Surface = 24,
    Weight = 26,
};
}

namespace kfl::out {
using namespace kfl::shared_out;
enum {
    LiquidOut = 13,
    LiquidFlow = 14, ///< dm³/s
    LiquidVelocity = 15,
    LiquidDrop = 16,
    SensibleCapacity = 18,
    Volume = 25,
    LiquidMassFlow = 30,
};
} // namespace kfl::out
