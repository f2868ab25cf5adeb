/*
 * Turns the geometry of a finned coil into the wall that ExchangeHeat works with, and the outcome
 * of that exchange into figures for the air side. SurfaceOf comes first, building film, fin
 * efficiency and resistances from the air's speed in the narrowest passage. AirSideOf needs the
 * finished exchange, since the outlet air and the wet share set the pressure drop. Both divide by
 * areas and pitches, so the coil should pass IsBuildable beforehand.
 */
#include "physics/finned_coil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace physics {
namespace {

using std::numbers::pi;

// The correlations are Gray and Webb's (1986) for plain fins; these factors make them corrugated ones.
constexpr double kCorrugationHeatGain = 1.4;
constexpr double kCorrugationDropGain = 1.2;

double Circle(double diameter)
{
    return pi / 4 * diameter * diameter;
}

// Share of the tube's length that the fins leave bare: 0.11 mm fins every 2.5 mm leave 0.956.
double OpenShareBetweenFins(const FinnedCoil& coil)
{
    return 1 - coil.finThickness / coil.finPitch;
}

double NarrowestArea(const FinnedCoil& coil)
{
    // Tubes and fins both block the face. The 60x30 pattern with the default fins leaves 0.726 *
    // 0.956 = 0.69 of it, so the air runs about 1.44 times faster here than at the face.
    return coil.FaceArea() * (1 - coil.pattern.tubeDiameter / coil.pattern.tubePitch) * OpenShareBetweenFins(coil);
}

double Reynolds(const FinnedCoil& coil, const AirStream& stream)
{
    return stream.massFlow / NarrowestArea(coil) * coil.pattern.tubeDiameter / AirViscosity(stream.air.t);
}

/// The j-factor of fewer than four rows against that of four (Gray and Webb): the first rows see air that the tubes
/// before them have not yet shielded.
double FewRowsGain(int rows, double reynolds)
{
    constexpr int kRowsOfFullDevelopment = 4;
    // At four rows the exponent below is zero, and the formula would give 0.991 instead of 1.
    if (rows >= kRowsOfFullDevelopment)
        return 1;
    const double fewer = kRowsOfFullDevelopment - rows;
    return 0.991 * std::pow(2.24 * std::pow(reynolds, -0.092) * std::pow(rows / 4.0, -0.031), 0.607 * fewer);
}

/// W/(m² K)
double AirFilm(const FinnedCoil& coil, const AirStream& stream)
{
    const TubePattern& p = coil.pattern;
    constexpr double kWidestPatternMeasured = 1.2;
    // The 60x30 pattern has a ratio of 2 and is taken as 1.2; the other three, near 1.15, pass
    // unchanged.
    const double pitchRatio = std::min(p.tubePitch / p.rowPitch, kWidestPatternMeasured);
    const double colburn = 0.14 * std::pow(Reynolds(coil, stream), -0.328) * std::pow(pitchRatio, -0.502) *
                           std::pow((coil.finPitch - coil.finThickness) / p.tubeDiameter, 0.0312);
    constexpr double kPrandtlToTwoThirds = 0.796;
    // Capacity rate over the narrowest area is mass velocity times specific heat, which turns the
    // j-factor into a film coefficient.
    return kCorrugationHeatGain * colburn * FewRowsGain(coil.rows, Reynolds(coil, stream)) * stream.CapacityRate() /
           NarrowestArea(coil) / kPrandtlToTwoThirds;
}

/// Each tube's share of the fin is taken as a ring of the same area (Schmidt).
double SurfaceEfficiency(const FinnedCoil& coil, double film)
{
    const TubePattern& p = coil.pattern;
    const double radius = p.tubeDiameter / 2;
    // Outer over inner radius of the ring: for the 60x30 pattern 23.9 mm / 8.2 mm, about 2.9.
    const double ratio = std::sqrt(p.tubePitch * p.rowPitch / pi) / radius;
    // The film counts twice because both faces of the fin feed the same metal.
    const double reach = std::sqrt(2 * film / (coil.fin.conductivity * coil.finThickness)) * radius * (ratio - 1) *
                         (1 + 0.35 * std::log(ratio));
    // Only the fins' share of the surface is marked down; the bare tube counts in full. The film
    // must be above zero, or this divides zero by zero.
    return 1 - coil.FinSurface() / coil.Surface() * (1 - std::tanh(reach) / reach);
}

double DryPressureDrop(const FinnedCoil& coil, const AirStream& stream, double density)
{
    const double reynolds = Reynolds(coil, stream);
    const double finFriction =
        0.508 * std::pow(reynolds, -0.521) * std::pow(coil.pattern.tubePitch / coil.pattern.tubeDiameter, 1.318);
    const double tubeLossPerRow = 1.3 * std::pow(reynolds, -0.16);
    const double massVelocity = stream.massFlow / NarrowestArea(coil);
    // Fin friction grows with the fin area over the passage, tube loss with the rows; their sum
    // multiplies the velocity pressure in the narrowest passage.
    return kCorrugationDropGain * (finFriction * coil.FinSurface() / NarrowestArea(coil) + tubeLossPerRow * coil.rows) *
           massVelocity * massVelocity / (2 * density);
}

double TubeLengthWithBends(const FinnedCoil& coil)
{
    constexpr double kBendAndEnds = 0.12;
    // Bends add to volume and weight only; the heat exchange uses TubeLength. Ten tubes in four
    // rows, 1 m long, give 1.12 * 40 = 44.8 m.
    return (coil.length + kBendAndEnds) * coil.tubesPerRow * coil.rows;
}

} // namespace

bool FinnedCoil::IsBuildable() const
{
    // Each circuit needs at least one tube, and a reserve below 1 keeps some surface to exchange
    // heat, as SurfaceOf divides by it.
    return length > 0 && tubesPerRow > 0 && rows > 0 && circuits > 0 && circuits <= tubesPerRow * rows &&
           finThickness > 0 && finPitch > finThickness && tubeWall > 0 && Bore() > 0 && reserve < 1;
}

double FinnedCoil::Depth() const
{
    constexpr double kFlanges = 0.08;
    return rows * pattern.rowPitch + kFlanges;
}

double FinnedCoil::FinSurface() const
{
    // Two faces per fin, less the hole for the tube, times the number of fins along all tubes.
    return 2 * (pattern.tubePitch * pattern.rowPitch - Circle(pattern.tubeDiameter)) * TubeLength() / finPitch;
}

double FinnedCoil::Surface() const
{
    return FinSurface() + pi * pattern.tubeDiameter * TubeLength() * OpenShareBetweenFins(*this);
}

double FinnedCoil::Volume() const
{
    return Circle(Bore()) * TubeLengthWithBends(*this);
}

double FinnedCoil::FinWeight() const
{
    // Half the surface is one face of each fin, which times the thickness gives the metal's
    // volume.
    return FinSurface() / 2 * finThickness * fin.density;
}

double FinnedCoil::TubeWeight() const
{
    constexpr double kHeadersPerMetre = 4; // kg for both
    return (Circle(pattern.tubeDiameter) - Circle(Bore())) * TubeLengthWithBends(*this) * tube.density +
           kHeadersPerMetre * Height();
}

double FinnedCoil::FrameWeight() const
{
    constexpr double kSheet = 0.0015;
    constexpr double kFoldedEdges = 0.06;
    return 2 * (length + Height()) * (Depth() + kFoldedEdges) * kSheet * kSteel.density;
}

ExchangeSurface SurfaceOf(const FinnedCoil& coil, const AirStream& stream, double tubeFilm)
{
    const double counted = 1 - coil.reserve;
    const double film = AirFilm(coil, stream);
    // Captured by value, coil included, because the returned surface keeps this function and may
    // outlive the arguments.
    const auto conductance = [=](double steepness) {
        // A wet fin carries latent heat as well, so steepness raises the film within the fin
        // efficiency only; 1 stands for a dry fin.
        return counted * film * coil.Surface() * SurfaceEfficiency(coil, film * steepness);
    };
    const double innerSurface = counted * pi * coil.Bore() * coil.TubeLength();
    return {
        .airConductance = conductance(1),
        .wetAirConductance = conductance,
        .fluidResistance = (1 / tubeFilm + coil.tubeWall / coil.tube.conductivity) / innerSurface,
        // The liquid mixes across each row's tubes; the air between the fins does not.
        .effectiveness =
            [rows = coil.rows](double ntu, double ratio, double share, bool airIsLeast) {
                // A part of the surface counts as that part of the passes: half of four rows is
                // two. The liquid is the mixed side, hence the negated flag.
                return MultiPassEffectiveness(ntu, ratio, rows * share, !airIsLeast);
            },
    };
}

CoilAirSide AirSideOf(const FinnedCoil& coil, const AirStream& stream, const HeatExchange& exchange)
{
    CoilAirSide side{
        .airOut = exchange.airOut, .capacity = std::abs(exchange.heatToAir), .condensate = exchange.condensate};
    // Without condensate the ratio keeps its default of 1, and a capacity of zero is never divided
    // by.
    if (exchange.condensate > 0)
        side.sensibleRatio = std::min(1.0, stream.CapacityRate() * (stream.air.t - side.airOut.t) / side.capacity);
    side.faceVelocity = stream.massFlow / AirStream::kStandardDensity / coil.FaceArea();
    side.dryPressureDrop = DryPressureDrop(coil, stream, (stream.air.Density() + side.airOut.Density()) / 2);

    // Water on the fins narrows the passages; the film is complete once a fifth of the heat is latent.
    constexpr double kWetDropGain = 0.4;
    constexpr double kLatentShareOfFullFilm = 0.2;
    // With a sensible ratio of 0.9 and 0.6 of the surface wet, the film is 0.6 * 0.1 / 0.2 = 0.3,
    // and the drop rises by 12 %.
    const double film = exchange.wetShare * std::min(1.0, (1 - side.sensibleRatio) / kLatentShareOfFullFilm);
    side.pressureDrop = side.dryPressureDrop * (1 + kWetDropGain * film);
    return side;
}

} // namespace physics
