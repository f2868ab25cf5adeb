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

    // A template unit's exchanger section counts only the drops of its options: those of the heaters around it
    // (`StandardUnitHeaters`) and one that follows a quadratic of the air flow, Pa = linearTerm Q + squareTerm Q².
    double linearTerm = 0;
    double squareTerm = 0;
    int quadraticOptionCode = -1;  ///< the unit's option that brings it, -1 none
    bool quadraticOption = false;  ///< that option is chosen
    bool handsOnOutletAir = false; ///< Its coils are calculated for the air that leaves the exchanger.
};

/// Puts the figures of a fixed series or a template unit in place of the supplier's.
void CorrectPressureDrops(COffer& offer, SRecuResult& candidate);

/// The unit's air after the post-heater of a template unit (`offer.air.afterAntifrost`), from the air that leaves the
/// chosen exchanger: each candidate would leave its own.
void HeatAfterPlates(COffer& offer, const SRecuResult& chosen);
