#pragma once

#include "makers/coils/tps.h"
#include "physics/liquid_coil.h"

#include <vector>

// What the stand-ins for the single coils and for the pairs of the maker TPS share: how it builds, names and prices a
// coil. Lengths are in mm.
namespace tps::model {

inline constexpr int kMaxRows = 12;

/// Thrown at an input that allows no selection.
struct Refusal {
    int code;
};

inline bool IsGiven(double value)
{
    return value != kNotGiven;
}

/// The construction, in the codes of the input.
struct Order {
    double geometry, finMaterial, finClass, tubeClass, frameMaterial, frameClass;
    double finnedLength, finnedHeight, overallLength, overallHeight, finPitch;
    bool upright = false; ///< The tubes, as those of a steam coil are.

    /// One coil for each fin pitch to try, without rows and circuits.
    std::vector<physics::FinnedCoil> Coils() const;
};

/// A coil as it leaves the works.
struct Product {
    /// `manifold` is the outside diameter of the larger connection.
    Product(const Order& order, const physics::FinnedCoil& coil, double manifold);

    double tubeLength, acrossTubes, overallLength, overallHeight, depth, frameThickness, weight, price;
    QString code;
};

/// Of places and their numbers.
COILMULTIRESULT ResultOf(std::initializer_list<std::pair<int, double>> values);
physics::AirStream StreamOf(double hectopascals, double density, double flow, double t, double humidity);
physics::Liquid LiquidOf(double glycol, double share);
/// The code that was asked for, or else that of the smallest pipe of this nominal size (DN).
int PipeCode(double asked, int nominalSize);
double PipeDiameter(int code);
/// The same for copper tubes, by their outside diameter.
int CopperCode(double asked, double diameter);
double CopperDiameter(int code);

} // namespace tps::model
