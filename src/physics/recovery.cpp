/*
 * Rates heat recovery between a supply and an exhaust stream, either through a plate pack or
 * through a rotating wheel, and estimates the weight of both. Each RateRecovery first finds the
 * film and pressure drop of both passages, then the heat and water exchanged. Leaving turns these
 * into the outlet state of each stream, and Summarise derives the efficiencies from the finished
 * supply side. The plate pack sorts its streams into warm and cold, since only the warm one is
 * treated as able to condense; the wheel keeps supply and exhaust and gives the water flow a sign
 * instead.
 */
#include "physics/recovery.h"

#include "physics/finned_coil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace physics {
namespace {

/// One stream in the channels of an exchanger.
struct Passage {
    double film = 0; ///< W/(m² K)
    double pressureDrop = 0;
};

constexpr double kEntryAndExitLoss = 1; // velocity heads

/// Embossed plates stir the air at any speed.
Passage PlatePassage(const PlatePack& pack, const AirStream& stream, double meanTemperature)
{
    const double diameter = 2 * pack.pitch;
    // Half of the face is open to each stream. The result is in kg/(m² s), so its square over
    // twice the density is a velocity head.
    const double massVelocity = stream.massFlow / (pack.FaceArea() / 2);
    const double reynolds = massVelocity * diameter / AirViscosity(meanTemperature);
    constexpr double kLaminarNusselt = 8.2;
    // The laminar value is the lower bound at small flows. The power law takes over at a Reynolds
    // number near 360 here, and near 390 for the friction below.
    const double nusselt = std::max(kLaminarNusselt, 0.24 * std::pow(reynolds, 0.6));
    const double friction = std::max(96 / reynolds, 1.1 * std::pow(reynolds, -0.25));
    return {nusselt * AirConductivity(meanTemperature) / diameter,
            (friction * pack.side / diameter + kEntryAndExitLoss) * massVelocity * massVelocity /
                (2 * stream.air.Density())};
}

double ChannelDiameter(const Wheel& wheel)
{
    return 0.82 * wheel.waveHeight;
}

/// Laminar flow in sine-shaped channels (Shah and London).
Passage WheelPassage(const Wheel& wheel, const AirStream& stream, double meanTemperature)
{
    constexpr double kNusselt = 2.35;
    constexpr double kFrictionTimesReynolds = 50;
    const double diameter = ChannelDiameter(wheel);
    // Only the open part of the face carries air; the rest is metal.
    const double massVelocity = stream.massFlow / (wheel.FaceArea() * Wheel::kPorosity);
    // The friction factor is 50 divided by the Reynolds number. The Nusselt number is constant, so
    // the film does not depend on the flow, only the pressure drop does.
    const double friction = kFrictionTimesReynolds * AirViscosity(meanTemperature) / (massVelocity * diameter);
    return {kNusselt * AirConductivity(meanTemperature) / diameter,
            (friction * wheel.depth / diameter + kEntryAndExitLoss) * massVelocity * massVelocity /
                (2 * stream.air.Density())};
}

double RatioOrZero(double change, double difference)
{
    // Guards the efficiencies against dividing by a difference that is practically zero.
    return std::abs(difference) > 1e-9 ? change / difference : 0;
}

/// The stream after it has gained this much heat (W) and water (kg/s).
RecoverySide Leaving(const AirStream& stream, double heat, double water, double faceArea, double pressureDrop)
{
    const double x = stream.air.x + water / stream.massFlow;
    const Air out = Air::FromEnthalpy(stream.air.Enthalpy() + heat / stream.massFlow, x, stream.air.pressure);
    // Water that the outlet state no longer holds as x counts as condensate. The face velocity
    // refers to the standard density, not to that of the stream.
    return {out, stream.massFlow / AirStream::kStandardDensity / faceArea, pressureDrop, stream.massFlow * (x - out.x)};
}

void Summarise(RecoveryRating& rating, const AirStream& supply, const AirStream& exhaust, double dryTransfer)
{
    const Air& out = rating.supply.out;
    const double difference = exhaust.air.t - supply.air.t;
    rating.heatToSupply = supply.massFlow * (out.Enthalpy() - supply.air.Enthalpy());
    rating.sensibleHeat = supply.CapacityRate() * (out.t - supply.air.t);
    // The transfer is in W per K between the inlets, so 800 W/K against a supply of 1000 W/K is an
    // efficiency of 0.8.
    rating.dryTemperatureEfficiency = dryTransfer / supply.CapacityRate();
    // With equal inlet temperatures the quotient has no meaning, and the dry value stands in for
    // it.
    rating.temperatureEfficiency =
        difference == 0 ? rating.dryTemperatureEfficiency : RatioOrZero(out.t - supply.air.t, difference);
}

/// Water that the wheel carries into the supply air, kg/s: what its coating takes up from the more humid stream, and
/// what then still condenses on it.
double WaterToSupply(const Wheel& wheel, const AirStream& supply, const AirStream& exhaust, double ntu, double ratio)
{
    // Indexed by the coating's enum value, so the order of both must agree. The first entry leaves
    // no transfer units for moisture, hence nothing is sorbed.
    constexpr double kMoistureOverHeatTransfer[] = {0, 0.2, 0.85};
    const double least = std::min(supply.massFlow, exhaust.massFlow);
    // In kg of water per kg of the smaller air flow, positive towards the supply. It is negative
    // when the supply is the more humid stream.
    const double sorbed =
        CounterFlowEffectiveness(ntu * kMoistureOverHeatTransfer[static_cast<int>(wheel.coating)], ratio) *
        (exhaust.air.x - supply.air.x);

    // Any wheel takes up what condenses on it: the warm air's water above saturation at the cold face, once the
    // coating has dried that air.
    const bool winter = exhaust.air.t > supply.air.t;
    const Air& warm = winter ? exhaust.air : supply.air;
    const Air& cold = winter ? supply.air : exhaust.air;
    // Counts water leaving the warm air as positive in both seasons. In summer a supply at 0.015
    // and an exhaust at 0.010 with an effectiveness of 0.6 give sorbed = -0.003, so the warm
    // supply is dried by 0.003.
    const double warmDriedBy = winter ? sorbed : -sorbed;
    const double effectiveness = CounterFlowEffectiveness(ntu, ratio);
    // The temperature that the warm air would approach at the cold end: with 0 and 20 °C and an
    // effectiveness of 0.75 it is 5 °C.
    const double coldFace = std::lerp(cold.t, warm.t, 1 - effectiveness);
    const double condensed =
        effectiveness * std::max(0.0, warm.x - warmDriedBy - Air::Saturated(coldFace, warm.pressure).x);
    // Condensate moves from the warm to the cold stream, so it adds to the supply in winter and is
    // taken from it in summer.
    return least * (sorbed + (winter ? condensed : -condensed));
}

} // namespace

double PlatePack::Weight() const
{
    constexpr double kFoil = 0.00014;
    constexpr double kSideWall = 0.0015;
    constexpr double kCornerProfiles = 6; // kg/m for all four
    // Foil, two square side walls, and the corner profiles that run along the width.
    return Surface() * kFoil * kAluminium.density + 2 * side * side * kSideWall * kSteel.density +
           kCornerProfiles * width;
}

double Wheel::FaceArea() const
{
    constexpr double kShareFreeOfHubAndSeals = 0.96;
    // Pi / 8 instead of pi / 4, because each stream passes through one half of the disc. A
    // diameter of 2 m gives about 1.51 m².
    return kShareFreeOfHubAndSeals * std::numbers::pi / 8 * diameter * diameter;
}

double Wheel::RotorWeight() const
{
    // Twice the face area restores the whole disc, and one minus the porosity is its share of
    // metal.
    return 2 * FaceArea() * depth * (1 - Wheel::kPorosity) * kAluminium.density;
}

double Wheel::Weight() const
{
    constexpr double kCasingPerSquareMetre = 32;
    constexpr double kDrive = 15;
    return RotorWeight() + kCasingPerSquareMetre * diameter * diameter + kDrive;
}

std::optional<RecoveryRating> RateRecovery(const PlatePack& pack, const AirStream& supply, const AirStream& exhaust)
{
    if (!(pack.side > 0 && pack.width > 0 && pack.pitch > 0 && supply.massFlow > 0 && exhaust.massFlow > 0))
        return std::nullopt;
    // At equal temperatures the supply counts as the warm stream. The same flag puts the sides
    // back in place at the end.
    const bool winter = exhaust.air.t > supply.air.t;
    const AirStream& warm = winter ? exhaust : supply;
    const AirStream& cold = winter ? supply : exhaust;
    const double mean = (warm.air.t + cold.air.t) / 2;
    const Passage warmPassage = PlatePassage(pack, warm, mean);
    const Passage coldPassage = PlatePassage(pack, cold, mean);

    // The ends of a counter-flow pack are in cross flow.
    const double counterShare = pack.flow == PlatePack::Flow::Counter ? 0.8 : 0;
    // The warm stream takes the role of the air and the cold one that of the fluid. The wet
    // conductance stays empty because plates have no fins.
    const ExchangeSurface surface{
        .airConductance = warmPassage.film * pack.Surface(),
        .fluidResistance = 1 / (coldPassage.film * pack.Surface()),
        // A part of the surface counts as the counter-flow part that would be as good as its share of the whole.
        .effectiveness =
            [=](double ntu, double ratio, double share, bool) {
                // The units given belong to the share alone, so dividing by it recovers those of
                // the whole pack.
                const double whole = ntu / share;
                const double full = std::lerp(CrossFlowEffectiveness(whole, ratio),
                                              CounterFlowEffectiveness(whole, ratio), counterShare);
                // Converts the mixed effectiveness into equivalent counter-flow units, takes the
                // share of them and converts back. A share of 1 returns the effectiveness of the
                // whole pack.
                return CounterFlowEffectiveness(share * CounterFlowUnits(full, ratio), ratio);
            },
    };
    const HeatExchange exchange = ExchangeHeat(warm, surface, cold.air.t, cold.CapacityRate());

    constexpr double kWetDropGain = 0.1;
    // A fully wet surface raises the pressure drop by 10 %, a half wet one by 5 %.
    RecoverySide warmSide = Leaving(warm, exchange.heatToAir, -exchange.condensate, pack.FaceArea(),
                                    warmPassage.pressureDrop * (1 + kWetDropGain * exchange.wetShare));
    // Leaving was told that this water is already gone and reports only what condenses beyond it,
    // so the exchanger's own condensate has to be added.
    warmSide.condensate += exchange.condensate;
    const RecoverySide coldSide = Leaving(cold, -exchange.heatToAir, 0, pack.FaceArea(), coldPassage.pressureDrop);

    RecoveryRating rating{winter ? coldSide : warmSide, winter ? warmSide : coldSide};
    Summarise(rating, supply, exhaust, DryTransfer(surface, warm.CapacityRate(), cold.CapacityRate()));
    return rating;
}

std::optional<RecoveryRating> RateRecovery(const Wheel& wheel, const AirStream& supply, const AirStream& exhaust)
{
    if (!(wheel.diameter > 0 && wheel.waveHeight > 0 && wheel.depth > 0 && supply.massFlow > 0 && exhaust.massFlow > 0))
        return std::nullopt;
    const double mean = (supply.air.t + exhaust.air.t) / 2;
    const Passage supplyPassage = WheelPassage(wheel, supply, mean);
    const Passage exhaustPassage = WheelPassage(wheel, exhaust, mean);

    // Kays and London: a counter-flow exchanger, less what the rotor's finite heat capacity costs.
    constexpr double kAluminiumHeat = 900;
    // Channels have 4 * porosity / diameter of surface per volume; face area times depth is the
    // volume that one stream occupies.
    const double surfaceOfOneSide = 4 * Wheel::kPorosity / ChannelDiameter(wheel) * wheel.FaceArea() * wheel.depth;
    const double least = std::min(supply.CapacityRate(), exhaust.CapacityRate());
    const double ratio = least / std::max(supply.CapacityRate(), exhaust.CapacityRate());
    // The two films act in series over equal surfaces, and the foil's own resistance is left out.
    const double ntu = surfaceOfOneSide / (1 / supplyPassage.film + 1 / exhaustPassage.film) / least;
    // The heat capacity that the rotor carries round per second, relative to the smaller air
    // stream. The speed is in turns per minute.
    const double rotorRate = wheel.RotorWeight() * kAluminiumHeat * wheel.speed / 60 / least;
    // At a rotor rate of 5 the factor is about 0.995. Below roughly 0.32 the formula turns
    // negative, and the limit makes a very slow or stationary wheel transfer nothing.
    const double turning = std::max(0.0, 1 - 1 / (9 * std::pow(rotorRate, 1.93)));
    const double transfer = least * turning * CounterFlowEffectiveness(ntu, ratio);

    const double water = turning * WaterToSupply(wheel, supply, exhaust, ntu, ratio);
    const Air supplyOut{supply.air.t + transfer / supply.CapacityRate() * (exhaust.air.t - supply.air.t),
                        supply.air.x + water / supply.massFlow};
    // Taken from the enthalpy, so it includes the heat bound in the transferred water. The exhaust
    // receives the same heat and water with opposite signs, which keeps both balances closed.
    const double heat = supply.massFlow * (supplyOut.Enthalpy() - supply.air.Enthalpy());

    RecoveryRating rating{Leaving(supply, heat, water, wheel.FaceArea(), supplyPassage.pressureDrop),
                          Leaving(exhaust, -heat, -water, wheel.FaceArea(), exhaustPassage.pressureDrop)};
    Summarise(rating, supply, exhaust, transfer);
    rating.humidityEfficiency = RatioOrZero(rating.supply.out.x - supply.air.x, exhaust.air.x - supply.air.x);
    return rating;
}

} // namespace physics
