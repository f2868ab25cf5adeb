#pragma once

class CBatteriaSect;

/// %, whatever the kind of humidity that the section's inlet is given by.
double InletRelativeHumidity(const CBatteriaSect& coil);
