#include "physics/gas.h"

#include "physics/solve.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kKPaPerBar = 100;
constexpr double kGramsPerKg = 1000;

// Specific heats in J/(kg K), latent heats at 0 °C in J/kg.
constexpr double kDryAirHeat = 1006;
constexpr double kVapourHeat = 1860;
constexpr double kWaterHeat = 4186;
constexpr double kIceHeat = 2100;
constexpr double kEvaporationHeat = 2501000;
constexpr double kSublimationHeat = 2830000;

// The range of the saturation formulas.
constexpr double kColdest = -100;
constexpr double kHottest = 200;

/// kPa
double VapourPressure(double ratio, double pressure)
{
    const double x = ratio / kGramsPerKg;
    return pressure * kKPaPerBar * x / (CGas::GetMolarMassRatio() + x);
}

} // namespace

double CGas::GetSaturationPressure(double t)
{
    // Hyland and Wexler.
    const double k = std::clamp(t, kColdest, kHottest) + kZeroCelsius;
    const double logPascal =
        t < 0 ? -5.6745359e3 / k + 6.3925247 +
                    k * (-9.677843e-3 + k * (6.2215701e-7 + k * (2.0747825e-9 - k * 9.484024e-13))) +
                    4.1635019 * std::log(k)
              : -5.8002206e3 / k + 1.3914993 + k * (-4.8640239e-2 + k * (4.1764768e-5 - k * 1.4452093e-8)) +
                    6.5459673 * std::log(k);
    return std::exp(logPascal) / 1000;
}

double CGas::GetHumidityRatio(double t, double relHumidity, double pressure, bool allowOver100)
{
    const double total = pressure * kKPaPerBar;
    if (total <= 0)
        return 0;
    // At the boiling point the ratio has no bound; stopping just short of it keeps every result finite.
    constexpr double kMaxVapourShare = 0.99;
    const double share = (allowOver100 ? relHumidity : std::min(relHumidity, 100.0)) / 100;
    const double vapour = std::min(share * GetSaturationPressure(t), kMaxVapourShare * total);
    return kGramsPerKg * GetMolarMassRatio() * vapour / (total - vapour);
}

double CGas::GetHumidityRatioFromWetBulb(double wetBulb, double dryBulb, double pressure)
{
    const double saturated = GetHumidityRatio(wetBulb, 100, pressure) / kGramsPerKg;
    const double latent = wetBulb < 0 ? kSublimationHeat : kEvaporationHeat;
    const double condensed = wetBulb < 0 ? kIceHeat : kWaterHeat;
    return kGramsPerKg *
           ((latent + (kVapourHeat - condensed) * wetBulb) * saturated - kDryAirHeat * (dryBulb - wetBulb)) /
           (latent + kVapourHeat * dryBulb - condensed * wetBulb);
}

double CGas::GetRelHumidityFromRatio(double t, double ratio, double pressure)
{
    return 100 * VapourPressure(ratio, pressure) / GetSaturationPressure(t);
}

double CGas::GetRelHumidity(double enthalpy, double t, double pressure)
{
    const double x = (enthalpy - kDryAirHeat * t) / (kEvaporationHeat + kVapourHeat * t);
    return GetRelHumidityFromRatio(t, x * kGramsPerKg, pressure);
}

double CGas::GetEnthalpy(double t, double ratioKgPerKg, double /*pressure: of no effect on an ideal gas*/)
{
    return kDryAirHeat * t + ratioKgPerKg * (kEvaporationHeat + kVapourHeat * t);
}

double CGas::GetEnthalpyFromRH(double t, double relHumidity, double pressure)
{
    return GetEnthalpy(t, GetHumidityRatio(t, relHumidity, pressure) / kGramsPerKg);
}

double CGas::GetTemperature(double enthalpy, double ratioKgPerKg)
{
    return (enthalpy - ratioKgPerKg * kEvaporationHeat) / (kDryAirHeat + ratioKgPerKg * kVapourHeat);
}

double CGas::GetSpecificHeat(double t, double relHumidity, double pressure)
{
    return kDryAirHeat + kVapourHeat * GetHumidityRatio(t, relHumidity, pressure) / kGramsPerKg;
}

double CGas::GetDensity(double t, double relHumidity, double pressure)
{
    const double x = GetHumidityRatio(t, relHumidity, pressure) / kGramsPerKg;
    if (x < 0 || t <= -kZeroCelsius)
        return kNoDensity;
    constexpr double kDryAirGasConstant = 287.042; // J/(kg K), the Handbook's
    constexpr double kPascalPerKPa = 1000;
    const double dry = pressure * kKPaPerBar * kPascalPerKPa / (kDryAirGasConstant * (t + kZeroCelsius));
    return dry * (1 + x) / (1 + x / GetMolarMassRatio());
}

double CGas::GetDewPoint(double ratio, double pressure)
{
    const double vapour = VapourPressure(ratio, pressure);
    if (vapour <= 0)
        return kColdest;
    return physics::SolveRising([&](double t) { return std::log(GetSaturationPressure(t) / vapour); }, kColdest,
                                kHottest);
}

double CGas::GetWetBulbTemperature(double t, double relHumidity, double pressure)
{
    // Near freezing both a wet and an iced bulb can balance. The Handbook's procedure halves the range from the dew
    // point to the dry bulb, and the bulb that its halving meets is the one meant; halving on past its 0.001 K only
    // sharpens that one.
    constexpr double kDriestRatio = 1e-4; // g/kg
    constexpr double kTolerance = 1e-7;   // K
    const double ratio = std::max(GetHumidityRatio(t, relHumidity, pressure), kDriestRatio);
    double low = std::min(GetDewPoint(ratio, pressure), t);
    double high = t;
    while (high - low > kTolerance) {
        const double middle = (low + high) / 2;
        (GetHumidityRatioFromWetBulb(middle, t, pressure) > ratio ? high : low) = middle;
    }
    return (low + high) / 2;
}
