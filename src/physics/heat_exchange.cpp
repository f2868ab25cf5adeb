#include "physics/heat_exchange.h"

#include "physics/solve.h"

#include <algorithm>
#include <array>
#include <cmath>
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

/// Air cooled by a wall that is dry where the air enters and wet where it leaves. Over the wet part enthalpy drives
/// the exchange, the enthalpy of saturated air taken as straight over each of a few equal pieces of it: along the
/// fluid over the range that the fluid crosses there, and across the wall from the fluid's mean temperature to the
/// wall's. The heats of the dry part and of the pieces give those ranges, so they are found in a few rounds; one
/// straight line over the whole wet part would miss a few percent of the heat where the fluid warms much.
class Cooling {
public:
    Cooling(const AirStream& stream, const ExchangeSurface& surface, double fluidIn, double fluidRate)
        : m_stream(stream), m_surface(surface), m_fluidIn(fluidIn), m_fluidRate(fluidRate),
          m_dewPoint(stream.air.DewPoint())
    {
        // A first guess: the fluid warms up to the dew point over the wet part, and so does the wall.
        const double range = (std::max(m_dewPoint, fluidIn + kNarrowestRange) - fluidIn) / kPieces;
        for (int k = 0; k < kPieces; ++k) {
            const double from = fluidIn + (kPieces - 1 - k) * range; // the fluid meets the last piece first
            TakeSlopes(m_pieces[k], from, Slope(from, from + range), Slope(from, from + range));
        }
    }

    HeatExchange Solve()
    {
        constexpr int kMaxRounds = 30;
        constexpr int kFullSteps = 6;
        constexpr double kSlopeTolerance = 1e-4;
        for (int round = 0; round < kMaxRounds; ++round) {
            const double wetShare = WetShare();
            const Heats heats = Split(wetShare);
            if (heats.Wet() <= 0 || wetShare <= kNearlyZero)
                break;
            bool settled = true;
            for (int k = 0; k < kPieces; ++k) {
                Piece& piece = m_pieces[k];
                const double from = FluidInto(heats, k);
                const double rise = heats.wet[k] / m_fluidRate;
                const double fluidMean = from + rise / 2;
                const double wallMean = fluidMean + heats.wet[k] * m_surface.fluidResistance * kPieces / wetShare;
                const double fluidSlope = Slope(from, from + rise);
                const double wallSlope = Slope(fluidMean, wallMean);
                settled = settled && std::abs(fluidSlope / piece.fluidSlope - 1) < kSlopeTolerance &&
                          std::abs(wallSlope / piece.wallSlope - 1) < kSlopeTolerance;
                // Full steps settle in a few rounds; halfway ones after that, where a full one swings between two
                // states of the wall.
                const double step = round < kFullSteps ? 1 : 0.5;
                TakeSlopes(piece, std::lerp(piece.from, from, step), std::lerp(piece.fluidSlope, fluidSlope, step),
                           std::lerp(piece.wallSlope, wallSlope, step));
            }
            if (settled)
                break;
        }
        const double wetShare = WetShare();
        const Heats heats = Split(wetShare);
        const Air out = AirOut(heats, wetShare);
        return {out, -(heats.dry + heats.Wet()), m_stream.massFlow * (m_stream.air.x - out.x), wetShare};
    }

private:
    static constexpr int kPieces = 3;
    static constexpr double kNarrowestRange = 0.1; // K

    /// Of the wet part, in the order of the air.
    struct Piece {
        double from = 0;       ///< °C, the fluid where it enters the piece: where its straight line starts
        double base = 0;       ///< J/kg, of saturated air there
        double fluidSlope = 0; ///< of the enthalpy of saturated air, J/(kg K)
        double wallSlope = 0;
        double airConductance = 0; ///< W/K of the whole wall, wet
    };

    struct Heats {
        double dry = 0;
        std::array<double, kPieces> wet{};

        double Wet() const { return std::accumulate(wet.begin(), wet.end(), 0.0); }
    };

    /// J/(kg K) of the saturated air's enthalpy from one temperature to another.
    double Slope(double from, double to) const
    {
        to = std::max(to, from + kNarrowestRange);
        const double pressure = m_stream.air.pressure;
        return (Air::Saturated(to, pressure).Enthalpy() - Air::Saturated(from, pressure).Enthalpy()) / (to - from);
    }

    void TakeSlopes(Piece& piece, double from, double alongFluid, double acrossWall) const
    {
        piece.from = from;
        piece.base = Air::Saturated(from, m_stream.air.pressure).Enthalpy();
        piece.fluidSlope = alongFluid;
        piece.wallSlope = acrossWall;
        piece.airConductance = m_surface.wetAirConductance
                                   ? m_surface.wetAirConductance(acrossWall / m_stream.air.SpecificHeat())
                                   : m_surface.airConductance;
    }

    double WetShare() const
    {
        constexpr double kTolerance = 1e-5;
        return SolveRising([&](double share) { return WallWhereWetBegins(Split(share)) - m_dewPoint; }, 0, 1,
                           kTolerance);
    }

    /// °C of the fluid where it enters the k-th wet piece, having crossed those after it.
    double FluidInto(const Heats& heats, int k) const
    {
        return m_fluidIn + std::accumulate(heats.wet.begin() + k + 1, heats.wet.end(), 0.0) / m_fluidRate;
    }

    /// Each part sees the air that the parts before it leave, and the fluid that those after it leave: the heats of
    /// the dry part and of the wet pieces, in the air's order, solve one linear system.
    Heats Split(double wetShare) const
    {
        constexpr int kParts = kPieces + 1;
        const Air& in = m_stream.air;
        const double airRate = m_stream.CapacityRate();
        // Row r: the heat of part r, less what the parts before and after it take from its driving difference.
        std::array<std::array<double, kParts + 1>, kParts> system{};
        const double dry = Transfer(m_surface, 1 - wetShare, DryConductance(m_surface), airRate, m_fluidRate);
        system[0][0] = 1;
        for (int j = 1; j < kParts; ++j)
            system[0][j] = dry / m_fluidRate;
        system[0][kParts] = dry * (in.t - m_fluidIn);
        for (int k = 0; k < kPieces; ++k) {
            const Piece& piece = m_pieces[k];
            const double conductance =
                1 / (in.SpecificHeat() / piece.airConductance + piece.wallSlope * m_surface.fluidResistance);
            const double wet =
                Transfer(m_surface, wetShare / kPieces, conductance, m_stream.massFlow, m_fluidRate / piece.fluidSlope);
            auto& row = system[k + 1];
            for (int j = 0; j < kParts; ++j)
                row[j] = j < k + 1 ? wet / m_stream.massFlow : j > k + 1 ? wet * piece.fluidSlope / m_fluidRate : 1;
            row[kParts] = wet * (in.Enthalpy() - piece.base - piece.fluidSlope * (m_fluidIn - piece.from));
        }
        const std::array<double, kParts> heat = SolveLinear(system);
        Heats heats{.dry = heat[0]};
        std::copy(heat.begin() + 1, heat.end(), heats.wet.begin());
        return heats;
    }

    /// Gaussian elimination with the largest pivot.
    template <size_t N>
    static std::array<double, N> SolveLinear(std::array<std::array<double, N + 1>, N> m)
    {
        for (size_t c = 0; c < N; ++c) {
            const auto pivot = std::max_element(
                m.begin() + c, m.end(), [c](const auto& a, const auto& b) { return std::abs(a[c]) < std::abs(b[c]); });
            std::swap(m[c], *pivot);
            for (size_t r = c + 1; r < N; ++r) {
                const double factor = m[r][c] / m[c][c];
                for (size_t j = c; j <= N; ++j)
                    m[r][j] -= factor * m[c][j];
            }
        }
        std::array<double, N> x{};
        for (size_t r = N; r-- > 0;) {
            double sum = m[r][N];
            for (size_t j = r + 1; j < N; ++j)
                sum -= m[r][j] * x[j];
            x[r] = sum / m[r][r];
        }
        return x;
    }

    Air AfterDryPart(const Heats& heats) const
    {
        return {m_stream.air.t - heats.dry / m_stream.CapacityRate(), m_stream.air.x, m_stream.air.pressure};
    }

    double WallWhereWetBegins(const Heats& heats) const
    {
        const double fluid = FluidInto(heats, -1);
        return fluid + (AfterDryPart(heats).t - fluid) * DryConductance(m_surface) * m_surface.fluidResistance;
    }

    /// Over each wet piece the air moves straight towards one saturated state, that piece's apparatus dew point.
    Air AirOut(const Heats& heats, double wetShare) const
    {
        const Air from = AfterDryPart(heats);
        double enthalpy = from.Enthalpy(), x = from.x;
        for (int k = 0; k < kPieces; ++k) {
            const double drop = heats.wet[k] / m_stream.massFlow;
            if (drop <= 0)
                continue;
            const double contact =
                1 - std::exp(-wetShare / kPieces * m_pieces[k].airConductance / m_stream.CapacityRate());
            const Air wall = Air::SaturatedWithEnthalpy(enthalpy - drop / contact, from.pressure);
            x = std::min(x, std::lerp(x, wall.x, contact));
            enthalpy -= drop;
        }
        return Air::FromEnthalpy(enthalpy, x, from.pressure);
    }

    const AirStream& m_stream;
    const ExchangeSurface& m_surface;
    double m_fluidIn;
    double m_fluidRate;
    double m_dewPoint;
    std::array<Piece, kPieces> m_pieces;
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
