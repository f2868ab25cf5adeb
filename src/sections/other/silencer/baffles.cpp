#include "sections/other/silencer/baffles.h"

#include "core/numbers.h"

#include <algorithm>

namespace {

constexpr double kUnknownDrop = 100;
constexpr double kLeastDrop = 10;

/// Fits in the velocity v and the gap t.
using Curve = std::array<double, 10>;
constexpr Curve kCurves[] = {
    {8099951167.80528, 1.41797522606866, 0.0134607552814027, 0.00231487729064562, -3644978026994.64, -145.422771945289,
     36.7348391717694, 526496826155348., 6429.3319302503, -2.42998535150604e16},
    {-27263111851.1086, 2.46040361641099, -0.00651910626151569, 0.00231480711746457, 12268400330518.6,
     -465.303929716491, 41.836739765522, -1772102269788560., 27856.9912589053, 8.17893355233621e16},
    {38834591030.512, 2.38670883934518, 0.102323441108042, -0.00115737470781625, -17475565965419.7, -869.383316130036,
     44.8979247947754, 2.5242484175984e15, 59999.7577285268, -1.1650377313575e17},
    {9600902987.87156, 3.23006804405283, 0.0987809194365473, -0.00231480898514175, -4320406346870.78, -1123.98004538968,
     51.0204243279608, 624058694983320., 75000.0084293643, -2.88027090160434e16},
};

/// The large terms cancel only at the three gaps that were measured, and only in this order.
double Evaluate(const Curve& c, double v, double t)
{
    return c[1] * v + c[0] + c[4] / t + c[2] * v * v + c[7] / (t * t) + c[5] * v / t + c[3] * v * v * v +
           c[9] / (t * t * t) + c[8] * v / (t * t) + c[6] * v * v / t;
}

} // namespace

double BaffleLayout::PassageVelocity(double width, double airFlow) const
{
    const double area = (width - m_nSetti * m_spessoreSetto) / 1000 * m_altezzaSetti / 1000;
    return area > 0 ? airFlow / area / 3600 : 0;
}

OctaveBands BuiltInAttenuation(double length)
{
    if (length <= 650)
        return {2, 2, 6, 12, 14, 11, 7, 5};
    if (length <= 1150)
        return {2, 5, 11, 22, 24, 18, 11, 7};
    if (length <= 1650)
        return {3, 7, 15, 31, 34, 24, 14, 8};
    // 44 dB at 1000 Hz, in step with the other bands: with 11 the longest baffles would attenuate less there than
    // shorter ones. Baffles longer than 2150 mm take this row too.
    return {4, 9, 20, 40, 44, 30, 16, 10};
}

double BuiltInPressureDrop(const BaffleLayout& layout, double length, double velocity)
{
    if (layout.m_nSetti == 0)
        return kUnknownDrop;
    const double gap = layout.m_distSetti < 115 ? 100 : layout.m_distSetti < 165 ? 150 : 200;
    const auto curve = [&](int n) { return Evaluate(kCurves[n], velocity, gap); };
    const int whole = WholePart(length);
    const double drop = IsOneOf(whole, 500, 600)          ? curve(0)
                        : IsOneOf(whole, 900, 1000, 1100) ? curve(1)
                        : whole == 1200                   ? (curve(1) + curve(2)) / 2
                        : IsOneOf(whole, 1500, 1600)      ? curve(2)
                        : IsOneOf(whole, 2000, 2100)      ? curve(3)
                                                          : kUnknownDrop;
    return std::max(drop, kLeastDrop);
}
