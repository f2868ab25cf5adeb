#pragma once

#include "makers/fans/comefri.h"
#include "physics/fan.h"

/// A fan of the built-in libraries, in air of a given density.
struct FanMap {
    physics::Fan fan;
    double maxSpeed = 0;
    double powerFactor = 1; ///< Its shaft power over that of the standard impeller.
    double density = physics::Fan::kStandardDensity;

    /// At a share of the stable curve, from 0 at the stall to 1 at free delivery.
    physics::FanPoint At(double speed, double share) const;
    /// One family of lines around a working speed.
    std::vector<ComefriCurve> Lines(ComefriCurveKind kind, double workingSpeed) const;
};
