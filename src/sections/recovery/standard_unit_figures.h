#pragma once

#include "model/offer/unit_state.h"

#include <optional>

class COffer;

/// A size of a standard series comes with what its tests showed of its plate exchanger and with the electric heaters
/// built in around it ([RECUPERO STANDARD]). They are read with the unit's catalogue model, when the unit is made or
/// opened; a size without a row corrects nothing and prints no heater.
void LoadStandardUnitFigures(COffer& offer, int machine);

/// Fits the heaters that the unit's options ask for: those of a compact unit are the step anti-frost heater ahead of
/// the plates, and after them the modulating anti-frost heater or, in its larger rating, the electric reheater.
void TakeHeaterOptions(COffer& offer);

/// The supply air that leaves a standard unit's heat recovery in each season, which the coils after it take in.
struct AirAfterRecovery {
    AirCondition summer;
    AirCondition winter;
};

/// None while the unit has no heat recovery at its return position.
std::optional<AirAfterRecovery> AirLeavingRecovery(const COffer& offer);

/// A compact unit's coils take in the air that leaves its heat recovery, as its size and options give it: their
/// design conditions take that air, and keep their water.
void TakeAirAfterRecovery(COffer& offer);
