#include "physics/refrigerant.h"

#include "physics/solve.h"

#include <algorithm>
#include <cctype>

namespace physics {
namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kBelowTable = 20;
constexpr double kAboveTable = 5;

using Point = Refrigerant::Point;

/// The first of the two points to draw a line through.
const Point* Interval(const Refrigerant& fluid, double t)
{
    const auto& points = fluid.saturation;
    return &*std::find_if(points.begin() + 1, points.end() - 1, [t](const Point& point) { return point.t >= t; }) - 1;
}

/// The logarithm of the pressure is nearly straight in 1/T.
double Pressure(const Refrigerant& fluid, double Point::*kPa, double t)
{
    const Point* p = Interval(fluid, t);
    const auto inverse = [](double celsius) { return 1 / (celsius + kZeroCelsius); };
    const double share = (inverse(t) - inverse(p[0].t)) / (inverse(p[1].t) - inverse(p[0].t));
    return 1000 * p[0].*kPa * std::pow(p[1].*kPa / p[0].*kPa, share);
}

} // namespace

bool Refrigerant::Covers(double t) const
{
    return t >= saturation.front().t - kBelowTable && t <= saturation.back().t + kAboveTable;
}

double Refrigerant::BubblePressure(double t) const
{
    return Pressure(*this, &Point::bubbleKPa, t);
}

double Refrigerant::DewPressure(double t) const
{
    return Pressure(*this, &Point::dewKPa, t);
}

double Refrigerant::DewTemperature(double pressure) const
{
    return SolveRising([&](double t) { return std::log(DewPressure(t) / std::max(pressure, 1.0)); },
                       saturation.front().t - 2 * kBelowTable, saturation.back().t + 2 * kAboveTable);
}

double Refrigerant::LatentHeat(double t) const
{
    const Point* p = Interval(*this, t);
    return 1000 * std::lerp(p[0].latentKJ, p[1].latentKJ, (t - p[0].t) / (p[1].t - p[0].t));
}

double Refrigerant::LiquidDensityAt(double t) const
{
    return std::lerp(liquid.density0, liquid.density1, (t - liquid.t0) / (liquid.t1 - liquid.t0));
}

double Refrigerant::VapourDensity(double t) const
{
    // Clapeyron: the latent heat over the temperature and the slope of the saturation pressure is the growth of
    // the volume on boiling, to which the liquid's own volume is added.
    const double growth = LatentHeat(t) / ((t + kZeroCelsius) * (DewPressure(t + 0.5) - DewPressure(t - 0.5)));
    return 1 / (growth + 1 / LiquidDensityAt(t));
}

const Refrigerant* FindRefrigerant(std::string_view name)
{
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    for (const Refrigerant& fluid : Refrigerants()) {
        if (std::ranges::equal(fluid.name, name, {}, upper, upper))
            return &fluid;
    }
    return nullptr;
}

const Refrigerant& Steam()
{
    return *FindRefrigerant("R718");
}

} // namespace physics
