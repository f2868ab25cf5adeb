/*
 * Finds the heat at which a coil's air side and its boiling or condensing fluid agree. For an
 * assumed heat, FluidSide gives the flow, the pressure drop and the saturation temperature lost by
 * it; AirSide turns that loss and the tube film into the heat the air exchanges. RateCoil solves
 * for the heat that reproduces itself, SelectCircuits repeats RateCoil for longer circuits, and
 * SelectRows repeats SelectCircuits for deeper coils. IsPossible has to pass before the other
 * helpers run, because it holds the test for a null fluid.
 */
#include "physics/refrigerant_coil.h"

#include "physics/solve.h"

#include <algorithm>
#include <numbers>

namespace physics {
namespace {

using std::numbers::pi;

double Saturation(const RefrigerantSupply& supply)
{
    return supply.Heats() ? supply.condensing : supply.evaporating;
}

bool IsSteam(const RefrigerantSupply& supply)
{
    // Compares addresses, so a copy of the R718 entry would not count as steam.
    return supply.fluid == &Steam();
}

/// W/(m² K). The mean film of a fluid that changes phase grows with the root of the heat that a circuit carries.
double TubeFilm(const FinnedCoil& coil, const RefrigerantSupply& supply, double heat)
{
    constexpr double kSteamFilm = 9000;
    constexpr double kUsualFilm = 3000;
    constexpr double kUsualHeatPerBore = 40e6; // W/m² of the tube's section
    if (IsSteam(supply))
        return kSteamFilm;
    // With a 10 mm bore, 3.14 kW per circuit makes the ratio 1 and the film 3000. The clamp keeps
    // the film between about 950 and 5200, so it stays above zero at the zero heat that RateCoil
    // tries first.
    const double heatPerBore = heat / coil.circuits / (pi / 4 * coil.Bore() * coil.Bore());
    return kUsualFilm * std::sqrt(std::clamp(heatPerBore / kUsualHeatPerBore, 0.1, 3.0));
}

/// The smallest copper tube that carries the volume (m³/s) at this velocity.
double LineFor(double volumeFlow, double velocity)
{
    constexpr double kLines[] = {0.012, 0.016, 0.018, 0.022, 0.028, 0.035, 0.042, 0.054, 0.064, 0.076, 0.089, 0.108};
    constexpr double kBoreShare = 0.92;
    // 0.002 m³/s at 12 m/s needs a bore of 14.6 mm, so 15.8 mm outside, and gets the 16 mm tube.
    const double needed = std::sqrt(volumeFlow / velocity * 4 / pi) / kBoreShare;
    // The search stops one short of the end, so a flow too large for the table gets the largest
    // tube, 108 mm.
    return *std::find_if(std::begin(kLines), std::end(kLines) - 1, [&](double line) { return line >= needed; });
}

/// The fluid's side when the coil carries this heat.
RefrigerantCoilRating FluidSide(const FinnedCoil& coil, const RefrigerantSupply& supply, double heat)
{
    const Refrigerant& fluid = *supply.fluid;
    const double t = Saturation(supply);
    const double density = fluid.VapourDensity(t);
    RefrigerantCoilRating rating{.coil = coil, .massFlow = heat / supply.HeatPerKg()};
    rating.vapourVelocity = rating.massFlow / coil.circuits / density / (pi / 4 * coil.Bore() * coil.Bore());

    // Over its length the two-phase flow loses about what the vapour alone would.
    constexpr double kFriction = 0.018;
    constexpr double kBendLoss = 0.6;
    const double loss = coil.PassesPerCircuit() * (kFriction * coil.length / coil.Bore() + kBendLoss);
    rating.pressureDrop =
        (IsSteam(supply) ? 0.4 : 1) * loss * density / 2 * rating.vapourVelocity * rating.vapourVelocity;
    // The two dew pressures lie 1 K apart, so their difference is already the slope in Pa/K.
    rating.temperatureDrop = rating.pressureDrop / (fluid.DewPressure(t + 0.5) - fluid.DewPressure(t - 0.5));

    constexpr double kLiquidDensity = 1050;
    rating.vapourLine = LineFor(rating.massFlow / density, IsSteam(supply) ? 30 : 12);
    rating.liquidLine = LineFor(rating.massFlow / kLiquidDensity, 1);
    return rating;
}

HeatExchange AirSide(const FinnedCoil& coil, const AirStream& stream, const RefrigerantSupply& supply, double heat)
{
    // The stated temperature holds at the vapour end, so the mean one is nearer the air's by half the drop.
    const double reach = stream.air.t - Saturation(supply);
    // The cap keeps the mean fluid temperature from passing the air's. Evaporating at 5 °C in air
    // of 25 °C with a drop of 2 K gives a mean of 6 °C; condensing at 45 °C in air of 20 °C gives
    // 44 °C.
    const double lost = std::min(FluidSide(coil, supply, heat).temperatureDrop / 2, std::abs(reach));

    // The tubes that only superheat or subcool do little.
    constexpr double kIdleShareAtFullReach = 0.4;
    FinnedCoil working = coil;
    const double singlePhase = supply.Heats() ? supply.subcooling : supply.superheat;
    // 5 K of superheat at a reach of 20 K idles 0.4 × 5 / 20 = 10 % of the surface, so a reserve
    // of 0 becomes 0.1. IsPossible keeps the superheat or subcooling below the reach, so the
    // factor stays above 0.6 and the reach is never zero.
    working.reserve = 1 - (1 - coil.reserve) * (1 - kIdleShareAtFullReach * singlePhase / std::abs(reach));

    // A capacity rate this large holds the fluid at one temperature, as a change of phase does.
    constexpr double kConstantTemperature = 1e12; // W/K
    return ExchangeHeat(stream, SurfaceOf(working, stream, TubeFilm(coil, supply, heat)),
                        Saturation(supply) + std::copysign(lost, reach), kConstantTemperature);
}

bool IsPossible(const AirStream& stream, const RefrigerantSupply& supply)
{
    if (!supply.fluid || !supply.fluid->Covers(Saturation(supply)) || supply.superheat < 0 || supply.subcooling < 0)
        return false;
    if (supply.Heats())
        return supply.condensing - supply.subcooling > stream.air.t;
    // Flashing can use up the latent heat; a HeatPerKg of zero or less would give FluidSide no
    // usable mass flow.
    return supply.evaporating + supply.superheat < stream.air.t && supply.condensing > supply.evaporating &&
           supply.HeatPerKg() > 0;
}

} // namespace

double RefrigerantSupply::HeatPerKg() const
{
    const double liquid = fluid->liquidSpecificHeat;
    const double superheating = 0.65 * liquid * superheat;
    if (Heats())
        return fluid->LatentHeat(condensing) + superheating + liquid * subcooling;
    // Part of the warm liquid flashes at the expansion valve.
    return fluid->LatentHeat(evaporating) + superheating -
           liquid * std::max(0.0, condensing - subcooling - evaporating);
}

std::optional<RefrigerantCoilRating> RateCoil(const FinnedCoil& coil, const AirStream& stream,
                                              const RefrigerantSupply& supply)
{
    if (!coil.IsBuildable() || !(stream.massFlow > 0) || !IsPossible(stream, supply))
        return std::nullopt;
    // At zero heat there is no pressure drop to lose temperature by. Three times that result is
    // the upper bound, and SolveRising returns the bound itself if it finds no balance below it.
    const double most = 3 * std::abs(AirSide(coil, stream, supply, 0).heatToAir);
    const double heat = SolveRising([&](double q) { return q - std::abs(AirSide(coil, stream, supply, q).heatToAir); },
                                    0, most, most * 1e-6);
    const CoilAirSide air = AirSideOf(coil, stream, AirSide(coil, stream, supply, heat));
    // Rated for the capacity reported with the air, so that the mass flow and line sizes belong to
    // that figure.
    RefrigerantCoilRating rating = FluidSide(coil, supply, air.capacity);
    rating.air = air;
    return rating;
}

std::optional<RefrigerantCoilRating> SelectCircuits(FinnedCoil coil, const AirStream& stream,
                                                    const RefrigerantSupply& supply)
{
    const int tubes = coil.tubesPerRow * coil.rows;
    if (IsSteam(supply)) {
        coil.circuits = tubes; // one pass, so that the condensate drains
        return RateCoil(coil, stream, supply);
    }
    constexpr double kMostTemperatureDrop = 2;
    std::optional<RefrigerantCoilRating> best;
    for (int passes = 2; passes <= tubes; passes += 2) {
        // The division rounds down: 30 tubes at 4 passes make 7 circuits.
        coil.circuits = tubes / passes;
        const auto rating = RateCoil(coil, stream, supply);
        // The first rating is kept whatever its temperature drop. After that the search ends at
        // the first count that lowers the capacity, loses more than 2 K or cannot be rated.
        if (!rating ||
            (best && (rating->air.capacity < best->air.capacity || rating->temperatureDrop > kMostTemperatureDrop)))
            break;
        best = rating;
    }
    return best;
}

std::optional<RefrigerantCoilRating> SelectRows(FinnedCoil coil, const AirStream& stream,
                                                const RefrigerantSupply& supply, const CoilDuty& duty, int maxRows)
{
    for (coil.rows = 1; coil.rows <= maxRows; ++coil.rows) {
        const auto rating = SelectCircuits(coil, stream, supply);
        // Rows are tried in rising order, so the first hit has the fewest; a row count without a
        // rating does not end the search.
        if (rating && duty.IsMetBy(rating->air, supply.Heats()))
            return rating;
    }
    return std::nullopt;
}

} // namespace physics
