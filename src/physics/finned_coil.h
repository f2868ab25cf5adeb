#pragma once

#include "physics/heat_exchange.h"

// A finned-tube coil and its air side, whatever flows in the tubes. SI units; temperatures in °C.
namespace physics {

/// Staggered tubes.
struct TubePattern {
    double tubePitch = 0; ///< across the air flow
    double rowPitch = 0;
    double tubeDiameter = 0; ///< outside, after expansion
};

inline constexpr TubePattern kPattern60x30{0.060, 0.030, 0.01645};
inline constexpr TubePattern kPattern40x35{0.040, 0.03464, 0.01645};
inline constexpr TubePattern kPattern30x26{0.030, 0.026, 0.01245};
inline constexpr TubePattern kPattern25x22{0.025, 0.02165, 0.00995};

struct Metal {
    double conductivity = 0;
    double density = 0;
};

inline constexpr Metal kAluminium{220, 2700};
inline constexpr Metal kCopper{380, 8930};
inline constexpr Metal kSteel{50, 7850};
inline constexpr Metal kStainlessSteel{16, 7950};

struct FinnedCoil {
    TubePattern pattern = kPattern60x30;
    double length = 0; ///< finned
    int tubesPerRow = 0;
    int rows = 1;
    int circuits = 1;
    double finPitch = 0.0025;
    double finThickness = 0.00011;
    Metal fin = kAluminium;
    double tubeWall = 0.0004;
    Metal tube = kCopper;
    double reserve = 0; ///< share of the surface that is not counted on: the safety factor

    bool IsBuildable() const;

    double Height() const { return tubesPerRow * pattern.tubePitch; } ///< finned
    double FaceArea() const { return length * Height(); }
    double Depth() const; ///< over the frame
    double Bore() const { return pattern.tubeDiameter - 2 * tubeWall; }
    double TubeLength() const { return length * tubesPerRow * rows; }
    double PassesPerCircuit() const { return static_cast<double>(tubesPerRow) * rows / circuits; }
    double FinSurface() const;
    double Surface() const; ///< all that the air touches
    double Volume() const;  ///< inside the tubes and bends
    double FinWeight() const;
    double TubeWeight() const;
    double FrameWeight() const;
    double Weight() const { return FinWeight() + TubeWeight() + FrameWeight(); } ///< empty
};

/// The coil's wall for ExchangeHeat, given the film coefficient inside the tubes in W/(m² K).
ExchangeSurface SurfaceOf(const FinnedCoil& coil, const AirStream& stream, double tubeFilm);

/// What a coil does to the air.
struct CoilAirSide {
    Air airOut;
    double capacity = 0; ///< W, positive for heating and cooling alike
    double sensibleRatio = 1;
    double condensate = 0;   ///< kg/s
    double faceVelocity = 0; ///< of standard air
    double pressureDrop = 0;
    double dryPressureDrop = 0;
};

CoilAirSide AirSideOf(const FinnedCoil& coil, const AirStream& stream, const HeatExchange& exchange);

} // namespace physics
