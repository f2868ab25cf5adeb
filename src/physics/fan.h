#pragma once

#include <array>
#include <optional>

// Centrifugal fans from dimensionless curves and the fan laws. SI units, but speeds in revolutions a minute.
namespace physics {

enum class Impeller {
    ForwardCurved,  ///< double inlet, in a scroll
    BackwardCurved, ///< double inlet, in a scroll
    Plug,           ///< backward curved, single inlet, without a scroll
};

/// dB in the octave bands from 63 Hz to 8 kHz.
using OctaveBands = std::array<double, 8>;
inline constexpr OctaveBands kOctaveCentres{63, 125, 250, 500, 1000, 2000, 4000, 8000};
inline constexpr OctaveBands kAWeighting{-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};

double TotalLevel(const OctaveBands& bands);
double AWeightedLevel(const OctaveBands& bands);

struct FanPoint {
    double flow = 0;
    double speed = 0;
    double totalPressure = 0;
    double dynamicPressure = 0;
    double outletVelocity = 0;
    double tipSpeed = 0;
    double shaftPower = 0;
    double relativeFlow = 0;   ///< over the flow of best efficiency at this speed
    OctaveBands outletSound{}; ///< sound power
    OctaveBands inletSound{};

    double StaticPressure() const { return totalPressure - dynamicPressure; }
    double TotalEfficiency() const { return flow * totalPressure / shaftPower; }
    double StaticEfficiency() const { return flow * StaticPressure() / shaftPower; }
};

struct Fan {
    static constexpr double kStandardDensity = 1.2;

    Impeller impeller = Impeller::Plug;
    double diameter = 0;

    double OutletArea() const;
    /// What a standard impeller stands.
    double MaxSpeed() const;
    /// The stable part of the curve at this speed: from the stall to free delivery.
    double MinFlow(double speed) const;
    double MaxFlow(double speed) const;

    FanPoint At(double speed, double flow, double density = kStandardDensity) const;
    /// Finds the speed for a duty, which may exceed MaxSpeed. Nothing when the duty is off the stable curve.
    std::optional<FanPoint> ForStaticPressure(double flow, double pressure, double density = kStandardDensity) const;
    std::optional<FanPoint> ForTotalPressure(double flow, double pressure, double density = kStandardDensity) const;
};

} // namespace physics
