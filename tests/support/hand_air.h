#pragma once

#include <cmath>

// Humid air worked by hand, to check the program's air states and duties: the Magnus formula for saturation (over ice
// below 0 °C), ideal gases, kJ/kg of dry air.
namespace hand_air {

constexpr double kSeaLevel = 101.325;                      // kPa
constexpr double kStandardDryAir = 1.204 / 3600;           // kg/s in each m³/h of standard air
constexpr double kDryAirOf10000 = 10000 * kStandardDryAir; // kg/s

inline double SaturationKPa(double t)
{
    return t < 0 ? 0.61121 * std::exp(22.587 * t / (273.86 + t)) : 0.61094 * std::exp(17.625 * t / (t + 243.04));
}

struct HandAir {
    double t = 0, x = 0;

    static HandAir Of(double t, double percent)
    {
        const double vapour = percent / 100 * SaturationKPa(t);
        return {t, 0.622 * vapour / (kSeaLevel - vapour)};
    }
    double Enthalpy() const { return 1.006 * t + x * (2501 + 1.86 * t); }
    double RelHumidity() const { return 100 * x * kSeaLevel / (0.622 + x) / SaturationKPa(t); }
};

/// By mass, as the flows are of standard air.
inline HandAir Mix(const HandAir& a, double shareOfA, const HandAir& b)
{
    const double x = shareOfA * a.x + (1 - shareOfA) * b.x;
    const double h = shareOfA * a.Enthalpy() + (1 - shareOfA) * b.Enthalpy();
    return {(h - 2501 * x) / (1.006 + 1.86 * x), x};
}

/// kW that a flow of dry air takes or gives between two states.
inline double Duty(double dryAir, const HandAir& in, const HandAir& out)
{
    return dryAir * std::abs(out.Enthalpy() - in.Enthalpy());
}

} // namespace hand_air
