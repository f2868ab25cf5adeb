#pragma once

#include <string_view>
#include <vector>

namespace physics {

/// A fluid that boils and condenses in a coil; "R718" is water. SI units, temperatures in °C.
struct Refrigerant {
    struct Point {
        double t;
        double bubbleKPa;
        double dewKPa;
        double latentKJ;
    };

    /// kg/m³ at two temperatures, straight between them.
    struct LiquidDensity {
        double t0, density0, t1, density1;
    };

    std::string_view name;
    double liquidSpecificHeat = 0;
    LiquidDensity liquid{};
    std::vector<Point> saturation; ///< by rising temperature; the curves are carried on a little beyond it

    bool Covers(double t) const;
    double BubblePressure(double t) const;
    double DewPressure(double t) const;
    double DewTemperature(double pressure) const;
    double LatentHeat(double t) const;
    double LiquidDensityAt(double t) const;
    double VapourDensity(double t) const; ///< of the saturated vapour
};

const std::vector<Refrigerant>& Refrigerants();
/// In any letter case; null for a fluid without figures.
const Refrigerant* FindRefrigerant(std::string_view name);
const Refrigerant& Steam();

} // namespace physics
