#pragma once

class COffer;
struct SRecuResult;

/// What a unit of a fixed series knows of its plate exchanger from tests, which holds over the supplier's figures.
/// One record a unit: `offer.UnitState<StandardUnitRecovery>()`. Without a reference flow nothing is corrected.
struct StandardUnitRecovery {
    // Each drop is a coefficient, Pa, times a power of the air flow over the reference flow.
    double referenceFlow = 0;
    double firstExponent = 0;
    double secondExponent = 0;
    double firstDrop = 0;
    double secondDrop = 0;
    bool lowDropVariant = false;
    /// The efficiency that was measured, %, and at which flow.
    double testedEfficiency = 0;
    double testedFlow = 0;

    // The options of a template unit, whose drops and that of its post-heater are all that its exchanger section counts
    double optionDrop = 0;
    bool firstOption = false;
    bool secondOption = false;
    bool quadraticOption = false;
    double linearTerm = 0;
    double squareTerm = 0;
    bool handsOnOutletAir = false; ///< Its coils are calculated for the air that leaves the exchanger.
};

/// Puts the figures of a fixed series or a template unit in place of the supplier's.
void CorrectPressureDrops(COffer& offer, SRecuResult& candidate);
