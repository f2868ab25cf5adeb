#pragma once

#include "physics/recovery.h"

#include <vector>

// The range of wheels that the stand-ins of all makers choose from. Lengths are in mm.
namespace wheel {

using Coating = physics::Wheel::Coating;

inline constexpr int kFrame = 100; ///< The casing's side, less the rotor's diameter.
inline constexpr int kCasingDepth = 290;
inline constexpr int kSmallestDiameter = 300;

struct Model {
    int Side() const { return diameter + kFrame; }
    physics::Wheel Rotor() const;
    double ListPrice() const; ///< Euros.

    int diameter = 0;
    double waveHeight = 0;
    double speed = 0; ///< Revolutions a minute.
    Coating coating = Coating::None;
    bool epoxy = false;
    bool variableSpeed = false;
};

/// The two airs as they enter.
struct Duty {
    /// m³/h of air at 20 °C and at its own pressure.
    static physics::AirStream Stream(const physics::Air& air, double flow);

    bool IsValid() const;
    /// As much exhaust air as outdoor air.
    Duty Balanced() const;
    /// Balanced dry air at 5 and 25 °C, at which Ecodesign judges an exchanger.
    Duty Reference() const;

    physics::AirStream supply;
    physics::AirStream exhaust;
};

/// Efficiencies are in %, of the supply air's change.
struct Rating : physics::RecoveryRating {
    double Temperature() const { return 100 * temperatureEfficiency; }
    double Humidity() const;
    /// An efficiency referred to the ratio of the two flows.
    double Referred(double efficiency) const;

    double total = 0;
    double flowRatio = 0; ///< Supply over exhaust.
    double leakage = 0;   ///< The exhaust air that the rotor carries over, % of the supply air.
    bool frostRisk = false;
};

/// All zero for a duty that is not valid.
Rating Rate(const Model& model, const Duty& duty);

struct Limits {
    double side = 0; ///< 0 for none.
    double pressureDrop = 0;
    double efficiency = 0;
};

/// The three smallest wheels like `model` that keep within the limits.
std::vector<Model> SmallestFor(Model model, const Duty& duty, const Limits& limits);

} // namespace wheel
