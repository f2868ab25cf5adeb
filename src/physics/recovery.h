#pragma once

#include "physics/air.h"

#include <optional>

// Air-to-air heat recovery: plate packs and wheels. SI units; temperatures in °C.
namespace physics {

struct PlatePack {
    enum class Flow { Cross, Counter };

    Flow flow = Flow::Cross;
    double side = 0;  ///< of the square plate; of a counter-flow plate, the side of a square of the same area
    double width = 0; ///< of the stack, without a bypass
    double pitch = 0; ///< from plate to plate

    double FaceArea() const { return side * width; } ///< that each stream meets
    double Surface() const { return side * side * width / pitch; }
    double Weight() const;
};

struct Wheel {
    enum class Coating { None, Hygroscopic, Sorption };
    static constexpr double kPorosity = 0.9; ///< the open share of the rotor's face and volume

    Coating coating = Coating::None;
    double diameter = 0;
    double waveHeight = 0.0017;
    double depth = 0.2;
    double speed = 12; ///< revolutions a minute

    double FaceArea() const; ///< that each stream meets
    double RotorWeight() const;
    double Weight() const; ///< with casing and drive
};

struct RecoverySide {
    Air out;
    double faceVelocity = 0; ///< of standard air
    double pressureDrop = 0;
    double condensate = 0; ///< kg/s
};

struct RecoveryRating {
    RecoverySide supply;
    RecoverySide exhaust;
    double heatToSupply = 0; ///< W, latent heat included; negative in summer
    double sensibleHeat = 0; ///< the part of it that changes the temperature
    /// The supply air's change over the difference between the inlets.
    double temperatureEfficiency = 0;
    double dryTemperatureEfficiency = 0; ///< if nothing condensed
    double humidityEfficiency = 0;
};

/// Nothing for an exchanger without a size or a stream without flow.
std::optional<RecoveryRating> RateRecovery(const PlatePack& pack, const AirStream& supply, const AirStream& exhaust);
std::optional<RecoveryRating> RateRecovery(const Wheel& wheel, const AirStream& supply, const AirStream& exhaust);

} // namespace physics
