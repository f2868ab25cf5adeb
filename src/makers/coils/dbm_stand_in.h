#pragma once

#include "makers/coils/dbm.h"
#include "physics/finned_coil.h"

#include <optional>

// What the stand-ins for liquid and for refrigerant coils share. Inputs are in the `in` layout.
namespace dbm {

inline constexpr double kWattsPerKcalHour = 1000.0 / 860;
inline constexpr int kMaxRows = 12;

// What the frame adds to the finned face, mm.
inline constexpr double kBends = 50;
inline constexpr double kManifoldClearance = 60;
inline constexpr double kFlanges = 60;

/// Nothing for an unknown geometry.
std::optional<physics::FinnedCoil> CoilOf(const Input& input);
/// Nothing for air that holds less than no water, or more than it can.
std::optional<physics::AirStream> StreamOf(const Input& input);
void WriteAirSide(const physics::CoilAirSide& air, Output& output);
/// Sizes, weight, price and code. `manifold` is its diameter, mm.
void WriteConstruction(const Input& input, const physics::FinnedCoil& coil, double manifold, double faceVelocity,
                       Output& output);

} // namespace dbm
