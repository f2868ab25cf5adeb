#pragma once

#include "makers/fans/fan_record.h"

#include <optional>
#include <vector>

class CVentMandata;

// The two selections that need no maker's library.

/// Appends the sizes of the Ferrari family that meet the duty. False unless a forward-curved fan is asked for.
bool CalcolaFerrari(const CVentMandata& fan, std::vector<RISVENT>& candidates);

/// One term of the pressure or power curve of a standard unit's fan at a speed step.
struct FanCurveTerm {
    enum class Quantity { Pressure = 0, Power = 1 };

    double COEFF = 0;
    int GRADO = 0;
    Quantity TIPODATO = Quantity::Pressure;
    int VEL = 0;
    double LIMITEMAX = 0; ///< The flow up to which a pressure term holds; 0 for any.
};

/// The EC fans that a standard unit is built with; kept in `COffer::UnitState`.
struct StandardUnitFans {
    std::vector<FanCurveTerm> curveTerms;
    // Results
    double supplyVoltage = 0; ///< Control voltage, V.
    double returnVoltage = 0;
    double supplyThirdValue = 0; ///< Of the third curve of COEFFVOLT.
    double sound = 0;
};

/// The working point on the curves stored for the unit's model; nothing when they do not reach the duty.
/// Whether the unit's model stores the curves of its fan, by which `SelectFromCoefficients` selects.
bool HasUnitFanCurves(CVentMandata& fan);
std::optional<RISVENT> SelectFromCoefficients(CVentMandata& fan);
