#pragma once

#include "core/texts.h"

#include <vector>

/// The code that names a kind of section in the palette, the factory and every table.
enum class SectionType : int {
    None = 0,
    DirectExpansionCoil = 1,
    CondenserCoil = 2,
    ColdWaterCoil = 3,
    HotWaterCoil = 4,
    ElectricHeater = 5,
    OneWayMixingBox = 6,
    TwoWayMixingBox = 7,
    ThreeWayMixingBox = 8,
    CarbonFilter = 9,
    CellFilter = 10,
    BagFilter = 11,
    CellAndBagFilter = 12,
    AbsoluteFilter = 13,
    RotaryFilter = 14,
    Multizone = 15,
    EmptySection = 16, ///< a plenum without openings
    SteamHumidifier = 17,
    PackHumidifier = 18,
    SprayHumidifier = 19,
    Silencer = 20,
    Fan = 21,
    PlateExchanger = 22,
    RotaryExchanger = 23,
    Plenum = 24,
    Junction = 25,
    Inspection = 26,
    RecoveryDamper = 27,  ///< only as a part of a heat-recovery section
    MixingSubDamper = 28, ///< only as a part of a three-way mixing box
    RunAroundCoil = 29,
    RecirculationDamper = 30, ///< only as a part of a heat-recovery section
    MultizoneAlternate = 31,
    FirstMultiSection = 32,
    LastMultiSection = 40,
    GasHeater = 41,
    Separator = 42,
    Custom = 43,
};

constexpr int Code(SectionType type)
{
    return static_cast<int>(type);
}

constexpr bool IsMultiSection(SectionType type)
{
    return type >= SectionType::FirstMultiSection && type <= SectionType::LastMultiSection;
}

/// A temperature limit of this size, with either sign, is no limit.
inline constexpr double kNoTemperatureLimit = 10000;

/// A row of the catalogue table [SEZIONI].
struct infoCfgSezione {
    SectionType type = SectionType::None;
    int NUMACC = 0;                     ///< how many accessories the type has
    int IDPERDITE = -1;                 ///< key of its pressure-drop rows
    int LEN = 0;                        ///< default length, mm
    TextId IDDESCR{};                   ///< its name
    double TMIN = -kNoTemperatureLimit; ///< air temperatures that it accepts, °C
    double TMAX = kNoTemperatureLimit;
    int POSPESO = -1; ///< position of its column in [pesi sezione], from 1; -1 = none
};

/// Every section type, at index code - 1. Choosing a series may overwrite the temperature limits.
std::vector<infoCfgSezione>& SectionTypeTable();

/// The row of a type; the defaults above for a type outside the table.
const infoCfgSezione& SectionTypeInfo(SectionType type);
