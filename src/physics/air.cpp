/*
 * Implements the humid air state on top of CGas. Air holds Pa and kg/kg, while the humidity and
 * density functions of CGas take bar and g/kg, so values are converted on each such call. The
 * enthalpy functions take x in kg/kg, unconverted.
 */
#include "physics/air.h"

#include "physics/gas.h"
#include "physics/solve.h"

namespace physics {
namespace {

constexpr double kPascalPerBar = 1e5;
constexpr double kGramsPerKg = 1000;

} // namespace

Air Air::FromRelHumidity(double t, double percent, double pressure)
{
    return {t, CGas::GetHumidityRatio(t, percent, pressure / kPascalPerBar) / kGramsPerKg, pressure};
}

Air Air::SaturatedWithEnthalpy(double enthalpy, double pressure)
{
    constexpr double kColdest = -60;
    constexpr double kHottest = 85;
    // The logarithm of the ratio to a very cold state is nearly straight, so few steps are needed.
    const double floor = CGas::GetEnthalpy(2 * kColdest, 0);
    // Zero where the saturated enthalpy meets the wanted one, which must lie above the floor for
    // the logarithm to exist.
    const auto excess = [&](double t) {
        return std::log((Saturated(t, pressure).Enthalpy() - floor) / (enthalpy - floor));
    };
    return Saturated(SolveRising(excess, kColdest, kHottest), pressure);
}

Air Air::FromEnthalpy(double enthalpy, double x, double pressure)
{
    const Air air{CGas::GetTemperature(enthalpy, x), x, pressure};
    // The saturated state holds less water than the x passed in: the condensate is not kept.
    return air.RelHumidity() > 100 ? SaturatedWithEnthalpy(enthalpy, pressure) : air;
}

double Air::RelHumidity() const
{
    return CGas::GetRelHumidityFromRatio(t, x * kGramsPerKg, pressure / kPascalPerBar);
}

double Air::DewPoint() const
{
    return CGas::GetDewPoint(x * kGramsPerKg, pressure / kPascalPerBar);
}

double Air::Enthalpy() const
{
    return CGas::GetEnthalpy(t, x);
}

double Air::SpecificHeat() const
{
    // The enthalpy gained over one kelvin at constant x, so the vapour's share is included.
    return CGas::GetEnthalpy(t + 1, x) - Enthalpy();
}

double Air::Density() const
{
    return CGas::GetDensity(t, RelHumidity(), pressure / kPascalPerBar);
}

double AirViscosity(double t)
{
    return 1.72e-5 + 4.7e-8 * t;
}

double AirConductivity(double t)
{
    return 0.0243 + 7.5e-5 * t;
}

} // namespace physics
