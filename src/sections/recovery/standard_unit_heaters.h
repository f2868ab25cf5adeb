#pragma once

#include "model/offer/unit_state.h"

#include <array>

class COffer;

/// The electric heaters that a standard unit has built in around its heat recovery, which prints their pages. The air
/// after the post-heater is the unit's: `offer.air.afterAntifrost`. One record a unit:
/// `offer.UnitState<StandardUnitHeaters>()`, filled by LoadStandardUnitFigures.
struct StandardUnitHeaters {
    /// A heater comes in two ratings.
    struct Heater {
        bool IsFitted() const { return fitted[0] || fitted[1]; }
        double Power() const { return power[fitted[1]]; }

        std::array<bool, 2> fitted{};
        std::array<double, 2> power{}; ///< kW
        double dropFactor = 0;         ///< Pa at `referenceFlow`.
        std::array<double, 2> drop{};  ///< Pa, beside a wheel
    };

    bool electric = false; ///< The pre-heater is an electric one.
    int sizeCode = 0;
    Heater pre;
    Heater post;
    double referenceFlow = 0; ///< m³/h
    double flowExponent = 0;
};

/// The air that leaves an electric heater of that power, kW, at that air flow, m³/h: warmer by what 860 kcal/h a kW
/// give air of 1.2 kg/m³ and 0.24 kcal/(kg K), to two decimals, with the same water. Defined with the heaters' figures.
AirCondition HeatedBy(AirCondition inlet, double kilowatts, double flow);

/// The winter outdoor air as a standard unit's exchanger takes it in: warmed by the step anti-frost heater ahead of it
/// when that is fitted, so that the heater's page and the exchanger show the same air.
AirCondition StandardUnitIntake(COffer& offer);
