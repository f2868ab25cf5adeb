#pragma once

#include "makers/coils/coil_exchange.h"

// The calling contract of the coil maker HCCOILS behind the common wrapper library: one call rates one coil from a
// hundred numbers, and three more give the texts of the last answer. Fin pitches are in fins per inch, prices in the
// maker's currency (14 of the currency table), capacities in kW, flows in m³/s of standard air and dm³/s of liquid.
namespace hccoils {

/// What `HCCoils` returns for an answer; anything else names the input out of range in `out::Name`.
inline constexpr int kAnswer = 1;
inline constexpr int kAnswerWithRemarks = -99;
inline constexpr int kRefused = 0;
/// The currency of its prices, of the currency table.
inline constexpr int kCurrency = 14;
/// K of the vapour above, and of the liquid below, the condensing temperature with which the library rates a
/// condenser.
inline constexpr double kCondenserSuperheat = 5;
inline constexpr double kCondenserSubcooling = 3;

/// Of `in::Kind`.
namespace kind {
enum { Heating = 0, Cooling = 1, Steam = 2, Condensing = 3, DirectExpansion = 4, Pair = 5 };
}

/// Of `in::Calculation`.
namespace calculation {
enum { Duty = 1, CoolingRows = 3, HeatingRows = 4 };
}

/// Of `in::Liquid`.
namespace liquid {
enum { EthyleneGlycol = 1, PropyleneGlycol = 2, Water = 3 };
}

/// Of `in::Refrigerant`.
namespace refrigerant {
enum { None = 0, R134a = 1, R22 = 2, R404A = 3, R410A = 4, R407C = 5 };
}

namespace in {
enum {
    Kind = 0,
    TubeClass = 1, ///< 1 below 0.36 mm, 2 from there
    AirFlow = 2,   ///< m³/s at the inlet, per coil
    AirOutlet = 5, ///< °C; 0 is not given, so 0.01 stands for it
    Capacity = 6,  ///< kW, of all the section's coils
    AirTemperature = 4,
    Altitude = 7,
    FinPitch = 9, ///< fins per inch
    Liquid = 10,
    FinMaterial = 11,
    GlycolShare = 12, ///< % by volume
    Frame = 13,       ///< from 1
    LiquidIn = 14,
    LiquidOut = 16,
    LiquidFlow = 18, ///< dm³/s
    Hand = 20,       ///< 0 right, 1 left
    Height = 21,     ///< mm, finned, of one coil
    Circuits = 22,
    Length = 23,
    Coils = 24,
    MaxLiquidDrop = 25, ///< kPa
    Calculation = 26,
    Rows = 30,
    ConnectionSize = 31, ///< from 1: 1/2", 3/4", 1" ...
    // Water coils that heat; with the size given
    HeatingSizeGiven = 33,
    HeatingHeight = 34,
    HeatingLength = 35,
    // Water coils that cool, and evaporators
    Separator = 33,        ///< 1 none, 3 a droplet separator
    HumidityKind = 34,     ///< 1 relative, 2 humidity ratio
    RelativeHumidity = 35, ///< %
    HumidityRatio = 36,    ///< g/kg; 37 for an evaporator
    CoolingSizeGiven = 37,
    CoolingHeight = 38,
    CoolingLength = 39,
    // Steam and condensing coils
    CondensingTemperature = 33, ///< of a refrigerant; the steam's pressure in bar for steam
    SteamTemperature = 34,
    CondenserRefrigerant = 39,
    // Evaporators
    EvaporatorHumidityRatio = 37,
    Evaporating = 40,
    EvaporatorRefrigerant = 44,
};
}

namespace out {
enum {
    Name = 1, ///< text: of the input out of range, with its least and largest value in 2 and 3
    Least = 2,
    Largest = 3,
    AirOutlet = 6,
    Rows = 8,
    Capacity = 10, ///< kW, of all the coils
    AirDrop = 11,  ///< Pa
    FaceVelocity = 12,
    Weight = 19,     ///< kg, of one coil
    Height = 23,     ///< mm, finned, of all the coils one above the other
    Length = 24,     ///< mm, finned
    LiquidFlow = 25, ///< dm³/s, of all the coils
    LiquidVelocity = 26,
    LiquidOut = 27,
    LiquidDrop = 28, ///< kPa
    Volume = 29,     ///< dm³
    Circuits = 31,
    Depth = 32,      ///< mm, along the air
    FrameSheet = 33, ///< mm
    OverallHeight = 34,
    OverallLength = 35,
    Price = 36, ///< in `kCurrency`, of one coil
    Coils = 38,
    CondensingTemperature = 43, ///< of a refrigerant; the steam's pressure for steam
    FluidDrop = 44,       ///< kPa of a condensing refrigerant; the steam's temperature; else the outlet humidity, %
    SensibleRatio = 45,   ///< of a water coil or an evaporator; the steam's flow, kg/h, of a steam coil
    RefrigerantFlow = 46, ///< kg/h
};
}

int HCCoils(const CoilExchangeInput& input, COILMULTIRESULT& result);

/// A run-around pair: both coils of a glycol loop in one call. The input has a block for the coil in the supply air,
/// which the liquid warms, and one for the coil in the exhaust air, which cools it; the answer has a hundred and fifty
/// values, the common ones and one block for each coil.
struct PairResult : CoilAnswerSlots<150> {};

/// The places of a pair's input, by coil.
struct PairBlock {
    int airFlow;     ///< m³/s at the inlet, of one coil
    int temperature; ///< of the air that enters
    int finPitch;    ///< fins per inch
    int finMaterial;
    int frame; ///< from 1
    int height;
    int circuits;
    int length;
    int rows;
    int geometry; ///< 1 for 1/2", 2 for 5/8"
    int manifold; ///< from 1: 1/2", 3/4", 1" ...
    int coils;
    int hand; ///< 0 right, 1 left
};
inline constexpr PairBlock kSupplyBlock{2, 4, 9, 11, 13, 21, 22, 23, 30, 1, 31, 24, 20};
inline constexpr PairBlock kExhaustBlock{44, 40, 55, 51, 45, 52, 57, 53, 60, 54, 48, 59, 56};

namespace pair_in {
enum {
    Altitude = 7,
    Glycol = 10, ///< as `in::Liquid`
    GlycolShare = 12,
    LiquidFlow = 18,    ///< dm³/s; 0 for the flow that recovers most
    MaxLiquidDrop = 25, ///< kPa
    ExhaustHumidity = 41,
};
}

/// The places of a pair's answer, by coil.
struct PairAnswerBlock {
    int airOutlet, rows, airDrop, connection, weight, faceVelocity, height, length, liquidIn, liquidOut, liquidDrop,
        volume, circuits, overallHeight, overallLength, price, liquidVelocity, surface;
};
inline constexpr PairAnswerBlock kSupplyAnswer{6, 8, 11, 17, 19, 20, 23, 24, 26, 27, 28, 29, 31, 34, 35, 36, 37, 39};
inline constexpr PairAnswerBlock kExhaustAnswer{61, 63, 64, 69, 71, 72, 75, 76, 77, 78, 79, 80, 81, 84, 85, 86, 87, 89};

namespace pair_out {
enum {
    Name = 1,
    Least = 2,
    Largest = 3,
    Capacity = 10,   ///< kW, recovered
    LiquidFlow = 25, ///< dm³/s
    ExhaustInlet = 62,
    ExhaustHumidity = 93,
    SensibleRatio = 94, ///< of the exhaust coil
};
}

int HCCoils(const CoilExchangeInput& input, PairResult& result);
/// Of the last answer: the article of the supply coil, of the exhaust coil of a pair, and the connection's size.
QString HCCOILSGetCodeSupply();
QString HCCOILSGetCodeExhaust();
QString HCCOILSGetSuctionConnection();

} // namespace hccoils
