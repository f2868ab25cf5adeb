#pragma once

#include <QString>

#include <array>
#include <vector>

/// One fan that a maker offers for a duty point. Powers in kW, pressures in Pa, speeds in rpm, sizes in mm; the
/// octave bands run from 63 Hz to 8 kHz.
struct RISVENT {
    using Bands = std::array<double, 8>;
    using BandsAndTotal = std::array<double, 9>;

    QString fanCode; ///< Full designation or article number.
    QString modelName;
    QString seriesCode;  ///< Family letters, or the arrangement.
    QString description; ///< Size and arrangement.
    QString circuitCode; ///< The motor circuit, or the maker's tag.
    int fanSize = 0;     ///< Nominal impeller diameter.
    int erpYear = 0;     ///< The Ecodesign tier that the fan meets.
    double fanCount = 0; ///< Of a fan wall.

    // The working point
    int speed = 0;
    int maxSpeed = 0;
    double totalPressure = 0;
    double staticPressure = 0;
    double dynamicPressure = 0;
    double outletVelocity = 0; ///< m/s
    double totalEfficiency = 0;
    double staticEfficiency = 0;
    double systemEfficiency = 0;
    double absorbedPower = 0;
    double inputPower = 0; ///< Electric.
    double nozzlePressure = 0;
    double kFactor = 0; ///< Of the inlet nozzle.
    double minTemperature = 0;
    double maxTemperature = 0;

    // Sound power, dB
    double soundPowerA = 0;
    double soundPowerOutlet = 0;
    double soundPowerOutletA = 0;
    double soundPowerInlet = 0;
    double soundPowerInletA = 0;
    Bands outletOctaves{};
    Bands inletOctaves{};
    Bands octaveBandsA{};
    Bands octaveBandsB{};
    BandsAndTotal floatSetA{}; ///< The outlet and inlet spectra that the unit works with; set when the fan is applied.
    BandsAndTotal floatSetB{};

    // A motor that comes with the fan
    double motorPower = 0;
    double motorPowerSingle = 0;
    double motorNominalSpeed = 0;
    double motorEfficiency = 0;
    double motorVoltage = 0;
    double motorCurrent = 0;
    double maxCurrent = 0;
    double nominalCurrent = 0;
    double nominalVoltage = 0;
    double nominalFrequency = 0;
    double operatingFrequency = 0;
    double maxFrequency = 0;
    double maxSpeedValue = 0;
    double controlVoltage = 0;
    double phases = 0;
    double protectionClass = 0;      ///< IP
    std::array<double, 2> auxPair{}; ///< Lowest and highest supply voltage.

    double installWidth = 0;
    double installHeight = 0;
    double installLength = 0;
    double weight = 0;    ///< kg
    double auxValue6 = 0; ///< The side of the inlet opening, where the maker gives it.

    // What single makers add; each says what it keeps here.
    int auxCode = 0;               ///< EBM-Papst: the variant of the program's list.
    double auxValue1 = 0;          ///< EBM-Papst: the shaft power, W.
    double auxValue3 = 0;          ///< The motor's power as another field gives it, kW.
    double auxValue4 = 0;          ///< EBM-Papst: the dynamic pressure, Pa.
    double auxValue8 = 0;          ///< EBM-Papst: the mounting holes' distance across the flow, mm.
    double auxValue9 = 0;          ///< EBM-Papst: where the mounts stand, mm.
    double auxValue10 = 0;         ///< EBM-Papst: the distance between the mounts, mm.
    double auxValue11 = 0;         ///< EBM-Papst: the mounting holes' distance along the flow, mm.
    double auxValue12 = 0;         ///< Punker: the largest motor that the fan takes, kW.
    std::array<int, 5> tailInts{}; ///< Punker: the first holds the fan's place in the search, as a float's bits.
    double auxValue5 = 0;          ///< Gebhardt: the impeller's length, mm.
    double auxValue7 = 0;          ///< Gebhardt: the plate's side, mm.
    double auxValue13 = 0;         ///< Gebhardt: the motor's efficiency, %.
    double auxValue14 = 0;         ///< Gebhardt: the motor's current, A.
    double auxValue15 = 0;         ///< Gebhardt: the length over the profiles, mm.
    double auxValue16 = 0;         ///< Gebhardt: the density that the service worked with, kg/m³.
};

/// The lines of a fan map; each keeps one quantity constant.
enum class FanCurveKind { Speed, Efficiency, Power, Sound };

/// Total pressure in Pa as a polynomial in the flow in m³/h.
struct FanCurve {
    double label = 0; ///< rpm, %, kW or dB(A)
    std::array<double, 6> coefficients{};
    double minFlow = 0;
    double maxFlow = 0;

    double PressureAt(double flow) const
    {
        double pressure = 0;
        for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c)
            pressure = pressure * flow + *c;
        return pressure;
    }
};

/// A maker's map of one fan, a family of lines of each kind.
using FanCurves = std::array<std::vector<FanCurve>, 4>;
