#pragma once

#include <vector>

class COffer;
struct infoPannelliSezione;

/// Steps of `COffer::CalcolaPannelli` that its other steps repeat after changing a wall.
namespace casing {

/// The indexes of the modules that the computation is restricted to: the selected one, or all.
std::vector<int> ModulesInScope(const COffer& offer);

/// Has each section of the module mark its doors and openings among the developed panels.
void MarkDoorPanels(COffer& offer, infoPannelliSezione& module);

/// Shows each section every developed panel of its module.
void AggiornaPannelliSezioni(COffer& offer);

} // namespace casing
