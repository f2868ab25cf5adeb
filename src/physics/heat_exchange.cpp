#include "physics/heat_exchange.h"

#include "physics/solve.h"

#include <algorithm>
#include <numeric>

namespace physics {
namespace {

constexpr double kNearlyOne = 1 - 1e-6;
constexpr double kNearlyZero = 1e-9;
constexpr double kLargestUnits = 200; ///< beyond it every exchanger is as good as it gets

/// Heat per unit of driving difference at the inlets, for `share` of the surface.
double Transfer(const ExchangeSurface& surface, double share, double conductance, double rateA, double rateB)
{
    if (share <= kNearlyZero)
        return 0;
    const auto [least, most] = std::minmax(rateA, rateB);
    return least * surface.effectiveness(share * conductance / least, least / most, share, rateA <= rateB);
}

double DryConductance(const ExchangeSurface& surface)
{
    return 1 / (1 / surface.airConductance + surface.fluidResistance);
}

/// Air cooled by a wall that is dry where the air enters and wet where it leaves. Over the wet part the enthalpy of
/// saturated air is taken as straight: along the fluid over the range that the fluid crosses there, and across the
/// wall from the fluid's mean temperature to the wall's. The split of the heat gives both ranges, so they are found
/// in a few rounds.
class Cooling {
public:
    Cooling(const AirStream& stream, const ExchangeSurface& surface, double fluidIn, double fluidRate)
        : m_stream(stream), m_surface(surface), m_fluidIn(fluidIn), m_fluidRate(fluidRate),
          m_dewPoint(stream.air.DewPoint())
    {
        // A first guess: the fluid warms up to the dew point over the wet part, and so does the wall.
        const double warmest = std::max(m_dewPoint, fluidIn + kNarrowestRange);
        TakeSlopes(Slope(fluidIn, warmest), Slope(fluidIn, warmest));
    }

    HeatExchange Solve()
    {
        constexpr int kMaxRounds = 30;
        constexpr double kSlopeTolerance = 1e-5;
        for (int round = 0; round < kMaxRounds; ++round) {
            const double wetShare = WetShare();
            const Heats heats = Split(wetShare);
            if (heats.wet <= 0 || wetShare <= kNearlyZero)
                break;
            const double fluidRise = heats.wet / m_fluidRate;
            const double fluidMean = m_fluidIn + fluidRise / 2;
            const double wallMean = fluidMean + heats.wet * m_surface.fluidResistance / wetShare;
            const double fluidSlope = Slope(m_fluidIn, m_fluidIn + fluidRise);
            const double wallSlope = Slope(fluidMean, wallMean);
            const bool settled = std::abs(fluidSlope / m_fluidSlope - 1) < kSlopeTolerance &&
                                 std::abs(wallSlope / m_wallSlope - 1) < kSlopeTolerance;
            // Halfway steps: a full one can swing between two states of the wall.
            TakeSlopes(std::midpoint(m_fluidSlope, fluidSlope), std::midpoint(m_wallSlope, wallSlope));
            if (settled)
                break;
        }
        const double wetShare = WetShare();
        const Heats heats = Split(wetShare);
        const Air out = AirOut(heats, wetShare);
        return {out, -(heats.dry + heats.wet), m_stream.massFlow * (m_stream.air.x - out.x), wetShare};
    }

private:
    struct Heats {
        double dry = 0;
        double wet = 0;
    };

    static constexpr double kNarrowestRange = 0.1; // K

    /// J/(kg K) of the saturated air's enthalpy from one temperature to another.
    double Slope(double from, double to) const
    {
        to = std::max(to, from + kNarrowestRange);
        const double pressure = m_stream.air.pressure;
        return (Air::Saturated(to, pressure).Enthalpy() - Air::Saturated(from, pressure).Enthalpy()) / (to - from);
    }

    void TakeSlopes(double alongFluid, double acrossWall)
    {
        m_fluidSlope = alongFluid;
        m_wallSlope = acrossWall;
        m_wetAirConductance = m_surface.wetAirConductance
                                  ? m_surface.wetAirConductance(acrossWall / m_stream.air.SpecificHeat())
                                  : m_surface.airConductance;
    }

    double WetShare() const
    {
        constexpr double kTolerance = 1e-5;
        return SolveRising([&](double share) { return WallWhereWetBegins(Split(share)) - m_dewPoint; }, 0, 1,
                           kTolerance);
    }

    Heats Split(double wetShare) const
    {
        const Air& in = m_stream.air;
        const double wetConductance =
            1 / (in.SpecificHeat() / m_wetAirConductance + m_wallSlope * m_surface.fluidResistance);
        const double dry =
            Transfer(m_surface, 1 - wetShare, DryConductance(m_surface), m_stream.CapacityRate(), m_fluidRate);
        const double wet = Transfer(m_surface, wetShare, wetConductance, m_stream.massFlow, m_fluidRate / m_fluidSlope);

        // Each part sees the inlet of one stream and the other part's outlet of the other.
        const double dryAlone = dry * (in.t - m_fluidIn);
        const double wetAlone = wet * (in.Enthalpy() - Air::Saturated(m_fluidIn, in.pressure).Enthalpy());
        const double coupling = std::max(kNearlyZero, 1 - dry * wet / (m_fluidRate * m_stream.massFlow));
        const double wetHeat = (wetAlone - wet * dryAlone / m_stream.massFlow) / coupling;
        return {dryAlone - dry * wetHeat / m_fluidRate, wetHeat};
    }

    Air AfterDryPart(const Heats& heats) const
    {
        return {m_stream.air.t - heats.dry / m_stream.CapacityRate(), m_stream.air.x, m_stream.air.pressure};
    }

    double WallWhereWetBegins(const Heats& heats) const
    {
        const double fluid = m_fluidIn + heats.wet / m_fluidRate;
        return fluid + (AfterDryPart(heats).t - fluid) * DryConductance(m_surface) * m_surface.fluidResistance;
    }

    /// Over the wet part the air moves straight towards one saturated state, the apparatus dew point.
    Air AirOut(const Heats& heats, double wetShare) const
    {
        const Air from = AfterDryPart(heats);
        if (heats.wet <= 0)
            return Air::FromEnthalpy(from.Enthalpy(), from.x, from.pressure);
        const double contact = 1 - std::exp(-wetShare * m_wetAirConductance / m_stream.CapacityRate());
        const double drop = heats.wet / m_stream.massFlow;
        const Air wall = Air::SaturatedWithEnthalpy(from.Enthalpy() - drop / contact, from.pressure);
        return Air::FromEnthalpy(from.Enthalpy() - drop, std::min(from.x, std::lerp(from.x, wall.x, contact)),
                                 from.pressure);
    }

    const AirStream& m_stream;
    const ExchangeSurface& m_surface;
    double m_fluidIn;
    double m_fluidRate;
    double m_dewPoint;
    double m_fluidSlope = 0; ///< of the enthalpy of saturated air, J/(kg K)
    double m_wallSlope = 0;
    double m_wetAirConductance = 0;
};

} // namespace

double CounterFlowEffectiveness(double ntu, double ratio)
{
    if (ratio > kNearlyOne)
        return ntu / (1 + ntu);
    const double decay = std::exp(-ntu * (1 - ratio));
    return (1 - decay) / (1 - ratio * decay);
}

double CrossFlowEffectiveness(double ntu, double ratio)
{
    // The exact series (Mason, 1955): the sum over n of the chances that a Poisson count of mean NTU, and one of mean
    // C NTU, exceed n, over C NTU.
    ratio = std::clamp(ratio, kNearlyZero, 1.0);
    ntu = std::clamp(ntu, 0.0, kLargestUnits);
    if (ntu <= kNearlyZero)
        return 0;
    const double scaled = ratio * ntu;
    double termOfNtu = std::exp(-ntu); // the Poisson chance of exactly n
    double termOfScaled = std::exp(-scaled);
    double aboveNtu = -std::expm1(-ntu); // and of more than n
    double aboveScaled = -std::expm1(-scaled);
    double sum = 0;
    const int terms = static_cast<int>(ntu + 12 * std::sqrt(ntu) + 30);
    for (int n = 0; n < terms && aboveNtu > 0 && aboveScaled > 0; ++n) {
        sum += aboveNtu * aboveScaled;
        termOfNtu *= ntu / (n + 1);
        termOfScaled *= scaled / (n + 1);
        aboveNtu -= termOfNtu;
        aboveScaled -= termOfScaled;
    }
    return std::min(sum / scaled, 1.0);
}

double MultiPassEffectiveness(double ntu, double ratio, double passes, bool leastIsMixed)
{
    ratio = std::clamp(ratio, kNearlyZero, kNearlyOne);
    const double pass = ntu / passes;
    const double one =
        leastIsMixed ? 1 - std::exp(std::expm1(-ratio * pass) / ratio) : -std::expm1(ratio * std::expm1(-pass)) / ratio;
    const double decay = std::pow((1 - one) / (1 - one * ratio), passes);
    return (1 - decay) / (1 - ratio * decay);
}

double CounterFlowUnits(double effectiveness, double ratio)
{
    effectiveness = std::min(effectiveness, kNearlyOne);
    if (ratio > kNearlyOne)
        return effectiveness / (1 - effectiveness);
    return std::log((1 - ratio * effectiveness) / (1 - effectiveness)) / (1 - ratio);
}

double DryTransfer(const ExchangeSurface& surface, double airRate, double fluidRate)
{
    return Transfer(surface, 1, DryConductance(surface), airRate, fluidRate);
}

HeatExchange ExchangeHeat(const AirStream& stream, const ExchangeSurface& surface, double fluidIn, double fluidRate)
{
    const Air& in = stream.air;
    if (Air::Saturated(fluidIn, in.pressure).x < in.x)
        return Cooling(stream, surface, fluidIn, fluidRate).Solve();

    const double heat = DryTransfer(surface, stream.CapacityRate(), fluidRate) * (fluidIn - in.t);
    return {{in.t + heat / stream.CapacityRate(), in.x, in.pressure}, heat};
}

} // namespace physics
