#pragma once

namespace physics {

/// SI units.
struct LiquidProperties {
    double density = 0;
    double specificHeat = 0;
    double conductivity = 0;
    double viscosity = 0;
};

enum class Glycol { Ethylene, Propylene };

/// Water with up to 60 % of glycol; plain water by default.
struct Liquid {
    Glycol glycol = Glycol::Ethylene;
    double massShare = 0; ///< 0.3 is 30 %

    static Liquid ByVolume(Glycol glycol, double volumeShare);

    /// Above 100 °C (pressurised water) the properties are those at 100 °C.
    LiquidProperties At(double t) const;
    double FreezingPoint() const;
};

} // namespace physics
