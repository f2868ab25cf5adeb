#pragma once

/// Properties of humid air, after the ASHRAE Handbook (Fundamentals, chapter 1). Saturation is over ice below 0 °C.
///
/// Temperatures are in °C, relative humidity in %, pressures in bar. The humidity ratio is in g per kg of dry air,
/// except where a parameter says otherwise; enthalpy and specific heat are per kg of dry air.
class CGas {
public:
    static constexpr double kStandardPressure = 1.01325;
    /// The standard pressure as the trade's charts and the makers' tables round it, at which the sections work out the
    /// air when no altitude is given.
    static constexpr double kRoundedPressure = 1.013;
    /// What GetDensity answers for a state that cannot exist.
    static constexpr double kNoDensity = -999;

    /// Molar mass of water over that of dry air.
    static constexpr double GetMolarMassRatio() { return 0.622; }
    /// kPa
    static double GetSaturationPressure(double t);

    /// A relative humidity above 100 % counts as 100 % unless `allowOver100` is set.
    static double GetHumidityRatio(double t, double relHumidity, double pressure, bool allowOver100 = false);
    static double GetHumidityRatioFromWetBulb(double wetBulb, double dryBulb, double pressure);

    /// Exceeds 100 for air that holds more water than it can keep.
    static double GetRelHumidityFromRatio(double t, double ratio, double pressure);
    /// Of the air that has this enthalpy (J/kg) at this temperature; negative when even dry air has more.
    static double GetRelHumidity(double enthalpy, double t, double pressure);

    /// J/kg. Here the humidity ratio is in kg/kg.
    static double GetEnthalpy(double t, double ratioKgPerKg, double pressure = kStandardPressure);
    /// J/kg
    static double GetEnthalpyFromRH(double t, double relHumidity, double pressure);
    /// The inverse of GetEnthalpy.
    static double GetTemperature(double enthalpy, double ratioKgPerKg);
    /// J/(kg K)
    static double GetSpecificHeat(double t, double relHumidity, double pressure);
    /// kg of humid air per m³
    static double GetDensity(double t, double relHumidity, double pressure);

    static double GetDewPoint(double ratio, double pressure);
    static double GetWetBulbTemperature(double t, double relHumidity, double pressure);
};
