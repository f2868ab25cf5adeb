#include "physics/heat_exchange.h"

#include "physics/solve.h"

#include <algorithm>

namespace physics {
namespace {

constexpr double kNearlyOne = 1 - 1e-6;
constexpr double kNearlyZero = 1e-9;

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

/// Air cooled by a wall that is dry where the air enters and wet where it leaves.
class Cooling {
public:
    Cooling(const AirStream& stream, const ExchangeSurface& surface, double fluidIn, double fluidRate)
        : m_stream(stream), m_surface(surface), m_fluidIn(fluidIn), m_fluidRate(fluidRate),
          m_dewPoint(stream.air.DewPoint()), m_coldestEnthalpy(Air::Saturated(fluidIn, stream.air.pressure).Enthalpy())
    {
        // A wet wall lies between the fluid's inlet temperature and the dew point.
        const double warmest = std::max(m_dewPoint, fluidIn + 0.1);
        m_slope = (Air::Saturated(warmest, stream.air.pressure).Enthalpy() - m_coldestEnthalpy) / (warmest - fluidIn);
        m_wetAirConductance = surface.wetAirConductance ? surface.wetAirConductance(m_slope / stream.air.SpecificHeat())
                                                        : surface.airConductance;
    }

    HeatExchange Solve() const
    {
        constexpr double kTolerance = 1e-5;
        const double wetShare =
            SolveRising([&](double share) { return WallWhereWetBegins(Split(share)) - m_dewPoint; }, 0, 1, kTolerance);
        const Heats heats = Split(wetShare);
        const Air out = AirOut(heats, wetShare);
        return {out, -(heats.dry + heats.wet), m_stream.massFlow * (m_stream.air.x - out.x), wetShare};
    }

private:
    struct Heats {
        double dry = 0;
        double wet = 0;
    };

    Heats Split(double wetShare) const
    {
        const Air& in = m_stream.air;
        const double wetConductance =
            1 / (in.SpecificHeat() / m_wetAirConductance + m_slope * m_surface.fluidResistance);
        const double dry =
            Transfer(m_surface, 1 - wetShare, DryConductance(m_surface), m_stream.CapacityRate(), m_fluidRate);
        const double wet = Transfer(m_surface, wetShare, wetConductance, m_stream.massFlow, m_fluidRate / m_slope);

        // Each part sees the inlet of one stream and the other part's outlet of the other.
        const double dryAlone = dry * (in.t - m_fluidIn);
        const double wetAlone = wet * (in.Enthalpy() - m_coldestEnthalpy);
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
    double m_coldestEnthalpy;
    double m_slope = 0; ///< of the enthalpy of saturated air, J/(kg K)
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
    ratio = std::max(ratio, kNearlyZero);
    return 1 - std::exp(std::pow(ntu, 0.22) / ratio * std::expm1(-ratio * std::pow(ntu, 0.78)));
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
