/*
 * Predicts how similar fans perform from polynomials that describe one size at one speed. A flow
 * is first reduced to that reference fan, the polynomial is read there, and the result is scaled
 * back to the real size and speed. The duty search inverts this, looking for the speed that meets
 * a flow and a pressure. Coefficients, reference speed and size table must be filled before a
 * query, and the table's first row must be the reference size.
 */
#include "physics/fan_family.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kScanPoints = 30;
constexpr double kSecondsPerHour = 3600;
constexpr double kStandardDensity = 1.204; // kg/m³, to which the density factor refers
constexpr double kNarrowestBracket = 0.2;  // m³/h

// Horner's scheme from the highest power down; coefficients left out of a shorter list are zero
// and change nothing.
double Evaluate(const std::array<double, 10>& coefficients, double x)
{
    double sum = 0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c)
        sum = sum * x + *c;
    return sum;
}

// In m³/h: 1 for a flow of 1000, 10 for 13800, 20 for 40000.
double FlowTolerance(double flow)
{
    return std::max(1.0, flow < 20000 ? flow / 1380 : flow / 2000);
}

} // namespace

double CVentolaCentrifuga::GetDiameter(int row) const
{
    return row >= 0 && row < GetNumModels() ? m_sizeTable[row].diameter : -1;
}

double CVentolaCentrifuga::GetMaxSpeed(double diameter) const
{
    // The match is exact, so pass a diameter just as the table holds it, not a computed one.
    const auto size = std::ranges::find(m_sizeTable, diameter, &ParametriSerie::diameter);
    return size == m_sizeTable.end() ? -1 : size->maxSpeed;
}

double CVentolaCentrifuga::ReducedFlow(double flow, double diameter, double speed) const
{
    // Flow grows with the diameter cubed and with the speed. With a 900 mm reference at 475 rpm,
    // 1000 m³/h through a 450 mm fan at 950 rpm reads the curve at 1000 / 0.125 / 2 = 4000.
    return flow / std::pow(SizeRatio(diameter), 3) * m_refSpeed / speed;
}

double CVentolaCentrifuga::GetPressure(double flow, double density, double diameter, double speed) const
{
    const double tipSpeedRatio = speed / m_refSpeed * SizeRatio(diameter);
    // Pressure follows the tip speed squared: half the diameter at twice the speed gives the
    // reference pressure again.
    return tipSpeedRatio * tipSpeedRatio * Evaluate(m_pressureCoef, ReducedFlow(flow, diameter, speed)) * density;
}

double CVentolaCentrifuga::GetOutletVelocity(double flow, int row) const
{
    const double diameter = m_sizeTable.at(row).diameter / 1000;
    return flow / kSecondsPerHour / (m_outletArea * diameter * diameter);
}

double CVentolaCentrifuga::GetDynamicPressure(double flow, double density, int row) const
{
    const double velocity = GetOutletVelocity(flow, row);
    // The density parameter is a factor, so it needs the standard density to become kg/m³.
    return kStandardDensity * density / 2 * velocity * velocity;
}

double CVentolaCentrifuga::GetEfficiency(double flow, double speed, double diameter) const
{
    return Evaluate(m_efficiencyCoef, ReducedFlow(flow, diameter, speed));
}

double CVentolaCentrifuga::GetAbsorbedPower(double flow, double totalPressure, double efficiency) const
{
    // The total pressure holds the air's density already.
    return flow * totalPressure / (efficiency / 100 * m_powerConstant);
}

double CVentolaCentrifuga::GetSoundPower(double diameter, double speed) const
{
    // Doubling the speed adds about 15 to the level, doubling the diameter about 21.
    return m_refSoundPower + 70 * std::log10(SizeRatio(diameter)) + 50 * std::log10(speed / m_refSpeed);
}

double CVentolaCentrifuga::FindDutySpeed(double diameter, double flow, double pressure, double density, int row) const
{
    const ParametriSerie& size = m_sizeTable.at(row);
    // Only the size scales these limits, because the scanned points lie on the curve at the
    // reference speed.
    const double flowScale = std::pow(SizeRatio(diameter), 3);
    const double lowest = m_refMinFlow * flowScale;
    const double highest = m_refMaxFlow * flowScale * m_maxFactor;

    // Each point of the curve at the reference speed is carried along its parabola to the required pressure; the
    // bracket around the one that then gives the flow is scanned again, ever finer. Every flow is searched, however
    // large: the tolerance grows with it, so no flow needs to be turned away unsearched.
    double point = highest;
    double previous = lowest;
    double speed = 0;
    for (;;) {
        const double from = previous;
        const double step = (point - from) / kScanPoints;
        for (int i = 0; i < kScanPoints; ++i) {
            point = from + i * step;
            const double curvePressure = GetPressure(point, density, diameter, m_refSpeed);
            // Along the parabola pressure goes with the speed squared: needing 400 Pa where the
            // curve has 100 doubles both speed and flow. Where there is no positive pressure, zero
            // marks the point as unusable and avoids a bad root or division.
            speed = curvePressure > 0 && pressure > 0 ? m_refSpeed * std::sqrt(pressure / curvePressure) : 0;
            if (point * speed / m_refSpeed > flow)
                break;
            previous = point;
        }
        // Without the test on speed, an unusable point would pass for a requested flow smaller
        // than the tolerance.
        if (speed > 0 && std::abs(flow - point * speed / m_refSpeed) <= FlowTolerance(flow))
            break;
        // Each scan cuts the bracket to a thirtieth: 47000 m³/h shrinks to 1567, 52, 1.7 and 0.06,
        // so the loop ends. A scan that never passes the flow leaves both ends equal and stops
        // here too.
        if (std::abs(previous - point) < kNarrowestBracket)
            return kNoConvergence;
    }
    if (point < lowest || point > highest)
        return kOutsideFlowRange;
    if (speed < size.minSpeed)
        return kTooSlow;
    return speed > size.maxSpeed * m_maxFactor ? kTooFast : speed;
}

CVentFerrari::CVentFerrari()
{
    m_refSpeed = 475;
    m_refMinFlow = 7000;
    m_refMaxFlow = 54000;
    m_refSoundPower = 57;
    m_pressureCoef = {293.616579393873, 0.0317614889164476, -3.98413451395875e-06, 1.70079647403928e-10,
                      -3.09106231291407e-15};
    m_efficiencyCoef = {-52.8773214504816, 0.0333057821275235, -3.2539492229945e-06, 1.48527603262358e-10,
                        -2.67090240248083e-15};

    // This row stays first although it breaks the order of sizes: SizeRatio divides by its
    // diameter, and the coefficients belong to it.
    m_sizeTable = {{"FR 901 N1A", 900, 475, 1120}};
    for (const int diameter : {250, 280, 310, 350, 400, 450, 500, 560, 630, 710, 800, 1000, 1120, 1250})
        m_sizeTable.push_back({"FR " + std::to_string(diameter + 1) + " N1A", double(diameter), 200, 3000});
}
