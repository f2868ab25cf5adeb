#pragma once

class COffer;

/// A size of a standard series comes with what its tests showed of its plate exchanger and with the electric heaters
/// built in around it ([RECUPERO STANDARD]). They are read with the unit's catalogue model, when the unit is made or
/// opened; a size without a row corrects nothing and prints no heater.
void LoadStandardUnitFigures(COffer& offer, int machine);

/// Fits the heaters that the unit's options ask for: those of a compact unit are the step anti-frost heater ahead of
/// the plates, and after them the modulating anti-frost heater or, in its larger rating, the electric reheater.
void TakeHeaterOptions(COffer& offer);
