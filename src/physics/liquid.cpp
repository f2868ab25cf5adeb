/*
 * Works out density, specific heat, conductivity, viscosity and freezing point of water mixed with
 * glycol from two constant tables, one per glycol. Liquid::At limits the share and the temperature
 * to the range of the fits, then evaluates a cubic of cubics for each property. The freezing
 * point, interpolated from the same table, is one of its lower temperature limits.
 */
#include "physics/liquid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace physics {
namespace {

using Cubic = std::array<double, 4>;
/// A cubic in the glycol's mass share, whose coefficients are cubics in the temperature over 100 °C.
using Surface = std::array<Cubic, 4>;

/// Least-squares fits to Melinder (2010), for 0 to 60 % and -30 to 100 °C.
struct Fit {
    Surface density;
    Surface specificHeat;
    Surface conductivity;
    Surface logViscosity;                ///< of mPa s
    std::array<double, 7> freezingPoint; ///< at 0, 10 ... 60 %
};

// Rows go by the power of the mass share and columns by the power of the temperature over 100 °C,
// so the first entry of each table is plain water at 0 °C, such as 999.172 kg/m³.
constexpr Fit kEthylene = {
    .density = {{{999.172, 0.992638, -51.6103, 9.49644},
                 {140.494, -96.4528, 132.964, -69.5748},
                 {68.1754, -35.7831, -254.687, 220.644},
                 {-93.6191, 99.5179, 167.74, -177.543}}},
    .specificHeat = {{{4207.72, -161.046, 242.376, -75.0127},
                      {-1504.1, 1680.24, -982.107, 66.1473},
                      {-1315.49, -340.89, 76.8315, 842.026},
                      {621.814, -224.188, 1057.19, -1583.79}}},
    .conductivity = {{{0.561397, 0.207042, -0.090465, 0.0019383},
                      {-0.380015, -0.538371, 0.409282, 0.00930361},
                      {-0.0673548, 0.691885, -0.519855, -0.117234},
                      {0.176516, -0.399195, 0.162029, 0.142944}}},
    .logViscosity = {{{0.572323, -3.24905, 2.25224, -0.863323},
                      {2.82196, -2.33463, -0.297906, 2.13809},
                      {0.467289, 1.48832, 2.08715, -5.7351},
                      {-0.225222, -3.03138, 5.39097, -0.694401}}},
    .freezingPoint = {0.0, -3.4, -7.9, -14.6, -23.8, -36.0, -51.2},
};

constexpr Fit kPropylene = {
    .density = {{{1000.24, 4.04863, -66.3287, 21.0876},
                 {75.764, -70.894, 101.018, -37.8591},
                 {163.834, -251.889, -32.6951, 45.2163},
                 {-225.405, 322.162, -48.5825, -9.8771}}},
    .specificHeat = {{{4207.66, -168.848, 260.147, -83.8385},
                      {-1392.98, 2185.56, -330.726, -561.715},
                      {506.482, -3076.24, -2674.15, 3708.02},
                      {-1422.37, 1917.47, 4249.02, -4302.28}}},
    .conductivity = {{{0.561038, 0.208517, -0.0891916, -0.000592148},
                      {-0.458237, -0.705062, 0.63951, -0.0703063},
                      {0.027645, 1.13086, -1.31381, 0.199746},
                      {0.088126, -0.730207, 0.812037, -0.104003}}},
    .logViscosity = {{{0.59528, -3.36457, 2.36466, -0.873999},
                      {3.62958, -2.09439, 1.99572, -1.3698},
                      {4.60989, -18.7869, 15.2129, -1.45171},
                      {-4.90095, 21.7458, -17.7926, 1.11184}}},
    .freezingPoint = {-0.0, -2.9, -7.2, -12.8, -20.6, -32.2, -50.0},
};

constexpr double kMaxShare = 0.6;
constexpr double kColdest = -30;
constexpr double kHottest = 100;

const Fit& FitOf(Glycol glycol)
{
    return glycol == Glycol::Ethylene ? kEthylene : kPropylene;
}

double Evaluate(const Cubic& c, double x)
{
    return c[0] + x * (c[1] + x * (c[2] + x * c[3]));
}

} // namespace

LiquidProperties Liquid::At(double t) const
{
    const double share = std::clamp(massShare, 0.0, kMaxShare);
    // Below freezing the properties stay at those of the freezing point: 30 % ethylene glycol
    // asked for at -20 °C is evaluated at -14.6 °C, so u is -0.146.
    const double u = std::clamp(t, std::max(kColdest, FreezingPoint()), kHottest) / 100;
    const auto value = [&](const Surface& s) {
        // The inner calls settle the temperature and leave four coefficients of a cubic in the
        // share. For plain water only the first of them counts.
        return Evaluate({Evaluate(s[0], u), Evaluate(s[1], u), Evaluate(s[2], u), Evaluate(s[3], u)}, share);
    };
    const Fit& fit = FitOf(glycol);
    // The exponential undoes the logarithm and the division turns mPa s into Pa s: water at 0 °C
    // gives exp(0.572323) / 1000, about 0.00177.
    return {value(fit.density), value(fit.specificHeat), value(fit.conductivity),
            std::exp(value(fit.logViscosity)) / 1000};
}

double Liquid::FreezingPoint() const
{
    const auto& points = FitOf(glycol).freezingPoint;
    const double place = std::clamp(massShare, 0.0, kMaxShare) * 10;
    // Stops at the last but one point so that below + 1 stays inside the array. At 60 % the place
    // is 6, below is 5 and the interpolation ends exactly on the last point; 25 % ethylene glycol
    // gives -11.25 °C.
    const auto below = std::min(static_cast<std::size_t>(place), points.size() - 2);
    return std::lerp(points[below], points[below + 1], place - static_cast<double>(below));
}

Liquid Liquid::ByVolume(Glycol glycol, double volumeShare)
{
    const double relativeDensity = glycol == Glycol::Ethylene ? 1.115 : 1.038;
    // Weighs both parts relative to water: 30 % ethylene glycol by volume is 0.3345 / 1.0345, or
    // about 32.3 % by mass.
    return {glycol, volumeShare * relativeDensity / (volumeShare * relativeDensity + 1 - volumeShare)};
}

} // namespace physics
