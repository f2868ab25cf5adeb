#pragma once

#include <optional>

class COffer;

struct CoilResults {
    double rows = 0;
    double waterPressureDrop = 0; ///< kPa
    double totalCapacity = 0;     ///< kW
    double sensibleCapacity = 0;
    double outletTemperature = 0;
    double outletHumidity = 0;
};

/// A cooling coil of a four-pipe unit has a heating coil in the same block.
struct CoilBlockResults {
    CoilResults coil;
    CoilResults secondCoil;
};

struct HeaterResults {
    double power = 0; ///< kW
    double outletTemperature = 0;
    double outletHumidity = 0;
};

struct FanResults {
    double availablePressure = 0; ///< static, Pa
    double absorbedPower = 0;     ///< kW
    double voltage = 0;
    double soundPower = 0;    ///< dB(A)
    double soundPressure = 0; ///< dB(A), at the unit's reference distance
};

/// A coil, an electric heater or a fan derives from this, as well as from CBaseSect, to appear in the unit's summary.
/// It is asked only while it is calculated.
template <typename Results>
class Summarised {
public:
    virtual Results SummaryResults() = 0;

protected:
    ~Summarised() = default;
};

/// The main results of a unit. Of several sections of a kind, the last counts; of the fans, the supply fan.
struct UnitSummary {
    std::optional<CoilResults> primaryCoil;
    bool primaryIsEvaporator = false; ///< Its liquid is a refrigerant, not water.
    std::optional<CoilResults> secondaryCoil;
    bool secondaryIsOwnSection = false;
    std::optional<HeaterResults> heater;
    std::optional<FanResults> fan;

    double supplyFanPower = 0; ///< kW
    double returnFanPower = 0;
    double soundPressure = 0; ///< of the supply fan, dB(A)
};

UnitSummary SummariseUnit(const COffer& offer);
