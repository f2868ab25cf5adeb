#pragma once

#include "model/offer/unit_state.h"

class COffer;

/// Two air flows (m³/h) mixed by mass and enthalpy; water beyond saturation falls out. Without any flow, the first.
AirCondition MixAir(const AirCondition& first, double firstFlow, const AirCondition& second, double secondFlow);

/// Sets the air ahead of the coils from the design conditions: the outdoor air mixed with the recirculated air.
void UpdateTreatmentInlet(COffer& offer);
