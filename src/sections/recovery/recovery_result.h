#pragma once

#include <QString>

#include <array>

/// One exchanger as a supplier rates it: a candidate of the selection, or the section's chosen one. Temperatures are
/// in °C, humidities and efficiencies in %, pressures in Pa, sizes in mm. "Supply" is the outdoor air, and a "ratio"
/// is an efficiency referred to the ratio of the two flows, at most 100.
struct SRecuResult {
    static constexpr double kNoBypassReport = -90;
    static constexpr double kFullBypass = 100;

    void Reset() { *this = {}; }

    int resultCode = 0;
    double exhaustOutletTemp = 0;
    double exhaustOutletRH = 0;
    double supplyOutletTemp = 0;
    double supplyOutletRH = 0;
    double output13 = 0;
    int exhaustPressureDrop = 0;
    double output6 = 0;
    int supplyPressureDrop = 0;
    int packWeight = 0; ///< kg
    int packSide = 0;   ///< Of one block across the unit, bypass included; a wheel's thickness.
    int packDepth = 0;  ///< The side of the plates; a wheel's height.
    int freeHeight = 0; ///< `packSide` less frame and bypass; a wheel's width.
    int bypassWidth = 0;
    double power = 0; ///< kW
    double bypassState = 0;
    double bypassFlow = 0; ///< m³/h
    double bypassTemperature = 0;
    double unitPrice = 0; ///< Of one exchanger; -1 when it has none.
    QString modelName;
    double efficiencyRatio = 0;
    double efficiency = 0;
    int exchangerCount = 0; ///< 0 hides the candidate.
    double balancedEfficiency = 0;
    double ecoEfficiencyRatio = 0;
    double ecoEfficiency2Ratio = 0;
    double ecoEfficiency = 0;

    // The same exchanger in summer
    double summerExhaustOutletTemp = 0;
    double summerExhaustOutletRH = 0;
    double summerSupplyOutletTemp = 0;
    double summerSupplyOutletRH = 0;
    double summerOutput13 = 0;
    int summerExhaustPressureDrop = 0;
    double summerOutput6 = 0;
    int summerSupplyPressureDrop = 0;
    double summerPower = 0;
    double summerEfficiencyRatio = 0;
    double summerEfficiency = 0;
    double summerEcoEfficiencyRatio = 0;
    double summerEcoEfficiency2Ratio = 0;
    double summerEcoEfficiency = 0;

    // Further answers of the selection library, by their position
    double efficiency22Ratio = 0;
    double efficiency23Ratio = 0;
    double efficiency22 = 0;
    int supplierFlag = 0;
    std::array<double, 10> outputs51to60{};

    // At the air's actual density
    double supplyPressureDropActual = 0;
    double exhaustPressureDropActual = 0;
    double summerPressureDropActual1 = 0;
    double summerPressureDropActual2 = 0;

    double maxDifferentialPressure = 0; ///< Between the two streams.
    double ecoReference1 = 0;           ///< The supply side's pressure drop at the Ecodesign conditions.
    double ecoReference2 = 0;           ///< The exhaust side's.
    double ecodesignEfficiency = 0;
    double balancedEfficiency2 = 0;
};
