#pragma once

#include "makers/coils/tps.h"

// The calls of the maker TPS for a run-around pair. Codes, units and errors are those of its single coils.
namespace tps {

inline constexpr int kTwinDuty = 6;

/// The places of the general input, after the site's.
namespace pair_in {
enum {
    LeastEfficiency = 4, ///< %; not above 0: the coils' rows are given
    Glycol = 5,
    GlycolShare = 6,
};
}

/// The places of the input of each coil.
namespace twin_in {
enum {
    Duty = 0,
    AirFlow = 2,
    AirTemperature = 3,
    AirHumidity = 4,
    MaxLiquidDrop = 6,
    FluidCoefficient = 7, ///< 3 to 5; at 3 the liquid has the capacity rate of the air
    AirDensity = 8,
    FinMaterial = 11,
    TubeMaterial = 12,
    FrameMaterial = 13,
    ManifoldMaterial = 14,
    FinClass = 15,
    TubeClass = 16,
    FrameClass = 17,
    Geometry = 19,
    FinnedLength = 20,
    FinnedHeight = 21,
    OverallLength = 22,
    OverallHeight = 23,
    FinPitch = 27,
    Rows = 31,
    Circuits = 32,
    Hand = 34,
    InletSize = 36, ///< a thread, 1 to 9 for 1/2" to 4"
    OutletSize = 37,
    ByOverallSize = 38,
    ManifoldDirection = 42,
};
}

/// The places of a candidate's general result.
namespace pair_out {
enum {
    Efficiency = 0, ///< %
    Reserve = 1,    ///< of the efficiency over the one asked for; not above kUnusable for a failed candidate
    LiquidFlow = 3,
    SensibleCapacity = 10, ///< of the cooling coil
    Capacity = 11,
    Error = 14, ///< kErrorOfACoil: see `twin_out::Error`
};
inline constexpr double kUnusable = -99999;
inline constexpr int kErrorOfACoil = 2;
} // namespace pair_out

/// The places of the result of each coil.
namespace twin_out {
enum {
    DryAirDrop = 3,
    WetAirDrop = 4,
    FaceVelocity = 5,
    InletTemperature = 6,
    InletHumidity = 7,
    AirTemperature = 8,
    AirHumidity = 9,
    Condensate = 10,
    LiquidVelocity = 12,
    LiquidIn = 13,
    LiquidOut = 14,
    LiquidDrop = 15,
    FinnedLength = 17,
    FinnedHeight = 18,
    OverallLength = 20,
    OverallHeight = 21,
    Depth = 22,
    FinPitch = 26,
    FinThickness = 27,
    TubeWall = 28,
    FrameThickness = 29,
    Rows = 30,
    Circuits = 31,
    InletSize = 34,
    OutletSize = 35,
    Volume = 37,
    Surface = 38,
    Price = 39,
    Weight = 40,
    Error = 49,
};
}

/// Answers like `TPSCalculateSC`.
int TPSCalculateTW(const CoilExchangeInput& general, const CoilExchangeInput& heating, const CoilExchangeInput& cooling,
                   const QString& options, int duty);
int TPSGetResultTW(COILMULTIRESULT& general, COILMULTIRESULT& heating, COILMULTIRESULT& cooling, int candidate);
/// Of the candidate fetched last.
QString TPSGetCodeHeating();
QString TPSGetCodeCooling();

} // namespace tps
