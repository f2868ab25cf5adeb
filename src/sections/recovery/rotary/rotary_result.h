#pragma once

#include <QString>

/// One wheel as a supplier rates it: a candidate of the selection. Temperatures are in °C, humidities and efficiencies
/// in %, pressures in Pa, sizes in mm and powers in kW. A "referred" efficiency is multiplied by the ratio of the
/// flows.
struct SRecRotResult {
    int RotorCount = 0;
    QString ModelText;
    QString SecondText;    ///< The motor.
    int RotorDiameter = 0; ///< With its frame: what has to fit into the unit.
    int ModelId = 0;       ///< The bare rotor's diameter, by which the supplier finds it again.
    int WheelDepth = 0;
    double CasingSize = 0; ///< 0 for `RotorDiameter`.
    double RotorSpeed = 0;
    double PitchCode = 0; ///< The server's code, or the library's wave height.
    double Price = 0;     ///< 0 or less is none, and may be an error code.

    double DpSupply = 0;
    double DpExtract = 0;
    double DpSupplyActual = 0; ///< At the air's own density.
    double DpExtractActual = 0;
    double Efficiency = 0; ///< Referred.
    double RawEfficiency = 0;
    double Power = 0;
    double SupplyOutletTemp = 0;
    double SupplyOutletRH = 0;
    double ExtractOutletTemp = 0;
    double ExtractOutletRH = 0;
    bool FrostFlag = false;

    double EcoEfficiency = 0;    ///< With balanced flows.
    double LibEcoEfficiency = 0; ///< The same where the library gives it.
    // At the Ecodesign conditions
    double BalancedEfficiency = 0;
    double BalancedDpSupply = 0;
    double BalancedDpExtract = 0;

    double SummerPower = 0; ///< Negative while the supply air is cooled.
    double SummerEfficiency = 0;
    double SummerRawEfficiency = 0;
    double SummerSupplyOutletTemp = 0;
    double SummerSupplyOutletRH = 0;
    double SummerExtractOutletTemp = 0;
    double SummerExtractOutletRH = 0;
    double SummerDpSupply = 0;
    double SummerDpExtract = 0;

    // The suppliers' further values
    double ValueA = 0; ///< Weight, kg.
    double ValueB = 0;
    int ValueC = 0;    ///< Sectors.
    double ValueD = 0; ///< Humidity efficiency, referred.
    double ValueE = 0; ///< Total efficiency.
    double ValueF = 0; ///< Humidity efficiency.
    int ValueG = 0;    ///< Risk of frost in the second season.
    double ValueH = 0; ///< Face velocity of the exhaust air, m/s
    double ValueI = 0; ///< and of the supply air.
    double ValueJ = 0;
    double ValueK = 0;
    double ValueL = 0; ///< Leakage, %.
    double ValueM = 0; ///< Condensate, kg/h
    double ValueN = 0; ///< and in the second season.
    int ValueO = 0;    ///< Warning code.
    double SummerValueA = 0;
    double SummerValueB = 0; ///< Humidity efficiency, referred.
    double SummerValueC = 0; ///< Humidity efficiency.
    double SummerValueD = 0;
};
