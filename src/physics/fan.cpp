#include "physics/fan.h"

#include "physics/solve.h"

#include <algorithm>
#include <functional>
#include <numbers>

namespace physics {
namespace {

using std::numbers::pi;

/// A family of similar fans. The curves are parabolas in q, the flow over that of best efficiency, and are 1 at q = 1.
struct Family {
    double flowCoefficient;     ///< at best efficiency: flow over impeller area times tip speed
    double pressureCoefficient; ///< at best efficiency: total pressure over the velocity head of the tip speed
    double bestEfficiency;      ///< total, of a 500 mm impeller
    double pressureSlope, pressureBend;
    double powerBend; ///< its slope follows from the efficiency being best at q = 1
    double stall, freeDelivery;
    double outletArea; ///< over the diameter squared
    double maxTipSpeed;
    double specificSoundPower; ///< dB at 1 m³/s and 1 Pa
    double spectrumShift;      ///< the higher, the lower the pitch
    double inletSoundBelowOutlet;
};

constexpr Family kFamilies[] = {
    {0.80, 2.55, 0.68, -0.02, -0.06, 0.45, 0.55, 2.1, 1.60, 36, 33, 0.15, 1},
    {0.41, 0.92, 0.80, -0.85, -0.80, -0.40, 0.55, 1.58, 1.60, 72, 30, 0.25, 1},
    {0.23, 0.76, 0.77, -0.95, -0.95, -0.55, 0.55, 1.54, 0.95, 76, 29, 0.00, 5},
};

const Family& FamilyOf(const Fan& fan)
{
    return kFamilies[static_cast<int>(fan.impeller)];
}

double TipSpeed(const Fan& fan, double speed)
{
    return pi * fan.diameter * speed / 60;
}

double BestFlow(const Fan& fan, double speed)
{
    return FamilyOf(fan).flowCoefficient * pi / 4 * fan.diameter * fan.diameter * TipSpeed(fan, speed);
}

/// Small fans lose more (Ackeret).
double BestEfficiency(const Fan& fan)
{
    constexpr double kReferenceDiameter = 0.5;
    return 1 - (1 - FamilyOf(fan).bestEfficiency) * std::pow(kReferenceDiameter / fan.diameter, 0.2);
}

/// After VDI 2081: the level from flow and pressure, the spectrum from the Strouhal number.
OctaveBands OutletSound(const Family& family, const FanPoint& point, double bestFlow, double bestPressure)
{
    const double off = point.relativeFlow - 1;
    const double level = family.specificSoundPower + 10 * std::log10(bestFlow) + 20 * std::log10(bestPressure) +
                         4 * off + 7 * std::min(off * off, 0.6);
    OctaveBands bands{};
    for (std::size_t n = 0; n < bands.size(); ++n) {
        const double place = std::log10(kOctaveCentres[n] * 60 / (pi * point.speed)) + family.spectrumShift;
        constexpr double kLoudestPlace = 0.6;
        bands[n] = -5 * (place - kLoudestPlace) * (place - kLoudestPlace);
    }
    const double shift = level - TotalLevel(bands);
    for (double& band : bands)
        band += shift;
    return bands;
}

/// Flow and pressure of best efficiency at a speed.
struct Best {
    double flow;
    double pressure;
};

Best BestAt(const Fan& fan, double speed, double density)
{
    const double tipSpeed = TipSpeed(fan, speed);
    return {BestFlow(fan, speed), FamilyOf(fan).pressureCoefficient * density / 2 * tipSpeed * tipSpeed};
}

/// The point at a speed and flow, all but its sound.
FanPoint Duty(const Fan& fan, const Best& best, double speed, double flow, double density)
{
    const Family& family = FamilyOf(fan);
    FanPoint point{
        .flow = flow, .speed = speed, .outletVelocity = flow / fan.OutletArea(), .tipSpeed = TipSpeed(fan, speed)};
    point.relativeFlow = flow / best.flow;

    const double off = point.relativeFlow - 1;
    point.totalPressure = best.pressure * (1 + off * (family.pressureSlope + off * family.pressureBend));
    point.dynamicPressure = density / 2 * point.outletVelocity * point.outletVelocity;
    point.shaftPower = best.flow * best.pressure / BestEfficiency(fan) *
                       (1 + off * (1 + family.pressureSlope + off * family.powerBend));
    return point;
}

/// The speed is sought on the pressures alone; the sound is worked out once, at the speed found.
template <class Pressure>
std::optional<FanPoint> FindSpeed(const Fan& fan, double flow, double wanted, double density, Pressure pressureOf)
{
    if (!(flow > 0 && wanted > 0 && fan.diameter > 0))
        return std::nullopt;
    const auto excess = [&](double speed) {
        return pressureOf(Duty(fan, BestAt(fan, speed, density), speed, flow, density)) - wanted;
    };
    const double slowest = flow / fan.MaxFlow(1);
    const double fastest = flow / fan.MinFlow(1);
    const double atSlowest = excess(slowest);
    const double atFastest = excess(fastest);
    if (atSlowest > 0 || atFastest < 0)
        return std::nullopt;
    return fan.At(SolveRising(excess, slowest, atSlowest, fastest, atFastest), flow, density);
}

} // namespace

double TotalLevel(const OctaveBands& bands)
{
    double power = 0;
    for (const double band : bands)
        power += std::pow(10, band / 10);
    return 10 * std::log10(power);
}

double AWeightedLevel(const OctaveBands& bands)
{
    OctaveBands weighted{};
    std::ranges::transform(bands, kAWeighting, weighted.begin(), std::plus());
    return TotalLevel(weighted);
}

double Fan::OutletArea() const
{
    return FamilyOf(*this).outletArea * diameter * diameter;
}

double Fan::MaxSpeed() const
{
    return FamilyOf(*this).maxTipSpeed / TipSpeed(*this, 1);
}

double Fan::MinFlow(double speed) const
{
    return FamilyOf(*this).stall * BestFlow(*this, speed);
}

double Fan::MaxFlow(double speed) const
{
    return FamilyOf(*this).freeDelivery * BestFlow(*this, speed);
}

FanPoint Fan::At(double speed, double flow, double density) const
{
    const Family& family = FamilyOf(*this);
    const Best best = BestAt(*this, speed, density);
    FanPoint point = Duty(*this, best, speed, flow, density);
    point.outletSound = OutletSound(family, point, best.flow, best.pressure);
    std::ranges::transform(point.outletSound, point.inletSound.begin(),
                           [&](double band) { return band - family.inletSoundBelowOutlet; });
    return point;
}

std::optional<FanPoint> Fan::ForStaticPressure(double flow, double pressure, double density) const
{
    return FindSpeed(*this, flow, pressure, density, [](const FanPoint& point) { return point.StaticPressure(); });
}

std::optional<FanPoint> Fan::ForTotalPressure(double flow, double pressure, double density) const
{
    return FindSpeed(*this, flow, pressure, density, [](const FanPoint& point) { return point.totalPressure; });
}

} // namespace physics
