/*
 * Turns a fan's behaviour into the families of lines of a fan map, each line a polynomial of total
 * pressure over flow. Lines picks the labels around a working speed and describes each line by a
 * speed for every share of the curve or, for efficiency, by a range of speeds at one share.
 * AddLine cuts such a line to the part within the limits of speed and pressure, and Fit turns
 * points along it into coefficients. All points come from FanMap::At, which applies the power
 * factor.
 */
#include "makers/fans/fan_map.h"

#include "makers/fans/stand_in_tools.h"
#include "physics/solve.h"

#include <cmath>

namespace {

using physics::FanPoint;

constexpr double kLowestPressure = 100; // Pa; a map begins here
constexpr double kSpeedStep = 1.25;
// Six points settle a polynomial of the fifth degree, which fills the six coefficients of a curve.
constexpr int kNodes = 6;

/// The polynomial through six points of a line, which `pointAt` gives from 0 to 1 with rising flow.
template <typename PointAt>
ComefriCurve Fit(double label, PointAt pointAt)
{
    std::array<double, kNodes> flows{}, differences{};
    for (size_t n = 0; n < kNodes; ++n) {
        const FanPoint point = pointAt(static_cast<double>(n) / (kNodes - 1));
        flows[n] = point.flow * fan_stand_in::kSecondsPerHour;
        differences[n] = point.totalPressure;
    }
    // Divided differences, worked out in place. n runs downwards so that differences[n - 1] still
    // holds the previous order. Flows 0, 1, 2 with pressures 10, 8, 4 leave 10, -2, -1. Two equal
    // flows would divide by zero.
    for (size_t order = 1; order < kNodes; ++order)
        for (size_t n = kNodes - 1; n >= order; --n)
            differences[n] = (differences[n] - differences[n - 1]) / (flows[n] - flows[n - order]);

    ComefriCurve curve{.label = label, .minFlow = flows.front(), .maxFlow = flows.back()};
    for (size_t n = kNodes; n-- > 0;) { // Newton's form, multiplied out
        // Each round multiplies the polynomial by (flow - flows[n]) and adds the next difference.
        // The powers go downwards because each needs the old value of the one below. The example
        // above, 10 - 2x - x(x - 1), ends as 10 - x - x², stored with the constant first.
        for (size_t power = kNodes - 1; power > 0; --power)
            curve.coefficients[power] = curve.coefficients[power - 1] - flows[n] * curve.coefficients[power];
        curve.coefficients[0] = differences[n] - flows[n] * curve.coefficients[0];
    }
    return curve;
}

/// Adds the part of a line that lies on the map: `speedAt` gives its speed at each share of the curve.
template <typename SpeedAt>
void AddLine(std::vector<ComefriCurve>& lines, const FanMap& map, double label, SpeedAt speedAt)
{
    constexpr double kStep = 0.02;
    constexpr double kShortest = 0.2;
    const auto onMap = [&](double share) {
        const double speed = speedAt(share);
        return speed <= map.maxSpeed && map.At(speed, share).totalPressure > kLowestPressure;
    };
    double first = 0;
    double last = 1;
    // Only the ends are trimmed, in steps of 0.02; points between them are not tested. A line
    // wholly off the map shrinks to nothing and fails the length check below, as does one that
    // covers less than a fifth of the curve.
    while (first < last && !onMap(first))
        first += kStep;
    while (first < last && !onMap(last))
        last -= kStep;
    if (last - first >= kShortest)
        lines.push_back(Fit(label, [&](double along) {
            const double share = std::lerp(first, last, along);
            return map.At(speedAt(share), share);
        }));
}

double TwoDigits(double value)
{
    // The unit is that of the second digit: 1875 has a unit of 100 and becomes 1900. The value
    // must be above zero.
    const double unit = std::pow(10, std::floor(std::log10(value)) - 1);
    return std::round(value / unit) * unit;
}

} // namespace

FanPoint FanMap::At(double speed, double share) const
{
    FanPoint point = fan.At(speed, std::lerp(fan.MinFlow(speed), fan.MaxFlow(speed), share), density);
    // Applied here, so callers must not multiply by it again.
    point.shaftPower *= powerFactor;
    return point;
}

std::vector<ComefriCurve> FanMap::Lines(ComefriCurveKind kind, double workingSpeed) const
{
    std::vector<ComefriCurve> lines;
    const FanPoint middle = At(workingSpeed, 0.5);
    switch (kind) {
    case ComefriCurveKind::Speed:
        for (int step = -2; step <= 2; ++step) {
            // The working speed keeps its exact value and its neighbours are rounded: around 1500
            // rpm they are 960, 1200, 1900 and 2300. AddLine drops those above the highest speed.
            const double speed = step == 0 ? workingSpeed : TwoDigits(workingSpeed * std::pow(kSpeedStep, step));
            AddLine(lines, *this, speed, [&](double) { return speed; });
        }
        break;
    case ComefriCurveKind::Efficiency:
        for (const double share : {0.0, 0.35, 0.6, 0.8}) {
            const FanPoint point = At(workingSpeed, share);
            // Pressure goes with the square of the speed, so the root gives the speed at which it
            // falls to just above the lowest of the map. From 200 Pa that is √(101 / 200) = 0.71
            // of the working speed, which outweighs the usual limit of 0.64.
            const double slowest = workingSpeed * std::max(std::pow(kSpeedStep, -2),
                                                           std::sqrt((kLowestPressure + 1) / point.totalPressure));
            const double fastest = std::min(workingSpeed * kSpeedStep * kSpeedStep, maxSpeed);
            if (slowest < fastest)
                lines.push_back(Fit(100 * point.TotalEfficiency(),
                                    [&](double along) { return At(std::lerp(slowest, fastest, along), share); }));
        }
        break;
    case ComefriCurveKind::Power:
        for (const double factor : {0.35, 0.7, 1.4, 2.8}) {
            const double watts = TwoDigits(middle.shaftPower * factor);
            // Power goes with the cube of the speed, so 1.4 times the power needs ∛1.4 = 1.12
            // times the speed. The label is in kW.
            AddLine(lines, *this, watts / 1000,
                    [&](double share) { return workingSpeed * std::cbrt(watts / At(workingSpeed, share).shaftPower); });
        }
        break;
    case ComefriCurveKind::Sound:
        for (const double above : {-5, 0, 5}) {
            // The middle line is the working point's level rounded to 5 dB: 83.2 gives 85, with 80
            // and 90 beside it.
            const double level = 5 * std::round(physics::AWeightedLevel(middle.outletSound) / 5) + above;
            AddLine(lines, *this, level, [&](double share) {
                // The speed for a level is searched numerically between a quarter and four times
                // the working speed; the search relies on the level rising with speed.
                return physics::SolveRising(
                    [&](double speed) { return physics::AWeightedLevel(At(speed, share).outletSound) - level; },
                    workingSpeed / 4, workingSpeed * 4);
            });
        }
        break;
    }
    return lines;
}
