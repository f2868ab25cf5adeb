#pragma once

#include "model/offer/unit_state.h"

#include <array>
#include <optional>
#include <vector>

class CBaseSect;
class COffer;
struct UnitRow;

/// Two air flows (m³/h) mixed by mass and enthalpy; water beyond saturation falls out. Without any flow, the first.
AirCondition MixAir(const AirCondition& first, double firstFlow, const AirCondition& second, double secondFlow);

/// The outdoor and recirculated air of the unit's design, summer and winter: temperatures, humidities and flows.
using DesignAir = std::array<double, 12>;
DesignAir DesignAirOf(const UnitRow& unit);

/// Sets the air ahead of the coils from the design conditions: the outdoor air mixed with the recirculated air.
void UpdateTreatmentInlet(COffer& offer);

/// m³/h of room air that the unit sends back into its supply, the larger of the two seasons'.
double RecirculatedFlow(const UnitRow& unit);

/// The heat recovery passes `outdoorFlow` m³/h of outdoor air in both seasons; the rest of the supply is recirculated.
/// Where the user's command ends the recirculation that the unit had, the user is told which flow is gone and how to
/// keep it, each time that it happens anew; never while a unit is loaded or calculated quietly.
void ShareRecoveryFlows(const CBaseSect& recovery, double outdoorFlow);

/// Lets each section after this one on its line take its inlet again, the nearest first. One that is calculated again
/// meanwhile hands nothing on itself: those after it are asked in their turn.
void HandOnOutletAir(const CBaseSect& section);

/// A mixing box stands before the section on its line while the unit recirculates air: the section's air is the mix.
bool IsBehindMixingBox(const CBaseSect& section);

/// What the air crosses at a section, the last first: the parts of a multi-section, or the section itself.
std::vector<CBaseSect*> LastPartsFirst(CBaseSect* section);

/// The air that leaves a calculated section which heats it; nothing for any other, or for null.
std::optional<AirCondition> HeatedAirOf(CBaseSect* section);

/// Where the air of a section comes from: the sections to search, by index from `first` down to `last`, and the air
/// to take when none of them heats.
struct UpstreamSearch {
    int first = 0;
    int last = 0;
    AirCondition otherwise;
};

/// The air that leaves the first heater found on the section's line.
AirCondition FindUpstreamAir(const CBaseSect& section, const UpstreamSearch& search);
