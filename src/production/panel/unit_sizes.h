#pragma once

#include "production/panel/panel_model.h"

class COffer;

/// The production office's change of a unit's outside cross-section: tried on every section first, then applied with
/// a new price and a new casing, and given back when the production views end.
namespace panel {

/// The sizes that the openings dialog proposes: the unit's own, and for a unit without a return part none for it.
ExternalSizes ProposedSizes(const COffer& offer);

/// Whether every section still fits the unit with those sizes. The unit keeps its own sizes whatever the answer.
bool SectionsFit(COffer& offer, const ExternalSizes& trial);

/// Gives the unit the sizes, remembering its own the first time: the sections take the new heights, the unit is
/// checked and priced again, and its casing is developed again from the model's section rows.
void ApplyExternalSizes(COffer& offer, PanelModel& model, const ExternalSizes& sizes);

/// Gives the unit back the sizes it had before the first change, and forgets them. False when none were changed.
bool RestoreExternalSizes(COffer& offer, PanelModel& model);

} // namespace panel

namespace panel {

/// The height of the dimension texts that the production drawing starts with for a unit of that many sections and
/// that length (mm): smaller for a short chain of sections, larger for a long unit.
double DimensionTextSize(int sections, double length);

} // namespace panel
