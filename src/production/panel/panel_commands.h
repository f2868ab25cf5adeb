#pragma once

#include "model/casing/panel.h"

class CBaseSect;
class COffer;

/// What the production office asks of one developed panel of a module wall, picked in the sheet-metal pane's
/// panels tree: a profile across its middle, leaving it out of the casing or putting it back, and its machinings.
namespace panel {

enum class PanelCommand {
    VerticalProfile,
    HorizontalProfile,
    VerticalDivision,
    HorizontalDivision,
    LeaveOut,
    PutBack,
    Machining,
    HorizontalReinforcement, ///< of the module's base frame
    VerticalReinforcement,
};

/// Whether a command adds a profile, and how it lies.
struct ProfileThroughPanel {
    bool horizontal = false;
    bool divisionOnly = false;
};
bool AddsProfile(PanelCommand command, ProfileThroughPanel* profile = nullptr);

/// Whether a command adds a base-frame reinforcement, and whether a horizontal one.
bool AddsReinforcement(PanelCommand command, bool* horizontal = nullptr);

/// Leaves the panel out of the casing, or puts it back, and lists, weighs and costs the panels again; a door left
/// out also leaves the modules' drawing objects. False when there is no such panel or it is already so.
bool SetPanelLeftOut(COffer& offer, const PanelPlace& place, bool leftOut);

/// After the machining dialog's OK: the panel's cut sizes, the panel list and the structure weight again; a door of
/// the section under it is no longer placed by rule, and the modules' drawing objects follow.
void ApplyMachiningChanges(COffer& offer, const PanelPlace& place, CBaseSect* section);

} // namespace panel
