#pragma once

class CBatteriaSect;

/// %, whatever the kind of humidity that the section's inlet is given by.
double InletRelativeHumidity(const CBatteriaSect& coil);

/// kg/h of water that the air leaves on the coil between its inlet and its outlet state, for a maker that rates a wet
/// coil without saying how much drips from it. The makers take the air flow as standard air.
double CondensateFromAirStates(const CBatteriaSect& coil);
