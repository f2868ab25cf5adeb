#pragma once

namespace physics {

/// A state of humid air in SI units (temperatures in °C), for the component models. The properties are CGas's.
struct Air {
    static constexpr double kSeaLevel = 101325;

    double t = 20;
    double x = 0; ///< kg of water per kg of dry air
    double pressure = kSeaLevel;

    static Air FromRelHumidity(double t, double percent, double pressure = kSeaLevel);
    static Air Saturated(double t, double pressure) { return FromRelHumidity(t, 100, pressure); }
    static Air SaturatedWithEnthalpy(double enthalpy, double pressure);
    /// Water beyond saturation condenses, which warms the air: the enthalpy stays.
    static Air FromEnthalpy(double enthalpy, double x, double pressure);

    double RelHumidity() const; ///< %
    double DewPoint() const;
    double Enthalpy() const;     ///< J per kg of dry air
    double SpecificHeat() const; ///< J/(kg K), per kg of dry air
    double Density() const;      ///< kg of humid air per m³
};

struct AirStream {
    /// The density to which "normal" or "standard" volume flows refer: dry air at 20 °C at sea level.
    static constexpr double kStandardDensity = 1.204;

    Air air;
    double massFlow = 0; ///< kg of dry air per s

    /// From m³/s measured at the air's own state.
    static AirStream FromVolume(const Air& air, double flow) { return {air, flow * air.Density() / (1 + air.x)}; }
    static AirStream FromStandardVolume(const Air& air, double flow) { return {air, flow * kStandardDensity}; }

    double CapacityRate() const { return massFlow * air.SpecificHeat(); } ///< W/K
};

/// Pa s and W/(m K) of air at this temperature.
double AirViscosity(double t);
double AirConductivity(double t);

} // namespace physics
