#pragma once

#include <QString>

#include <optional>

class COffer;

/// The structure steps of the production panel that work on whole modules: the recalculation of the structure after
/// its section lengths were edited, with its check that no module grows beyond the longest one that can be shipped;
/// going back to the sections' own lengths; and joining a module with the next one of its line.
namespace panel {

class PanelModel;

/// The warning for the first module whose sections with its two frame profiles are longer than the longest module
/// plus those profiles; none when every module passes.
std::optional<QString> ModuleLengthWarning(COffer& offer);

/// Gives the sections the grid's lengths and, when every module passes the length check, develops the casing again
/// from both grids. False, after the warning, when a module is too long, and when neither grid was changed.
bool RecalculateStructure(COffer& offer, PanelModel& model);

/// The sections' own lengths and automatic layout again, and the casing that they give.
void StandardLengths(COffer& offer, PanelModel& model);

/// On leaving the production views: the sections lose their production sizes and the unit gets its own outside
/// sizes and casing back, priced again when the panel had changed its sizes; the panel starts afresh next time.
void EndProductionEdits(COffer& offer, PanelModel& model);
/// The panel starts afresh next time, its edits of a unit that has gone forgotten.
void ForgetProductionEdits(PanelModel& model);

/// Joins module `index` with the next module of its line, with a profile between them. False when there is none.
bool JoinNextModule(COffer& offer, PanelModel& model, int index);

} // namespace panel
