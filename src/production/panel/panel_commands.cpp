/*
 * Sorts the panel commands into those that add a profile or a reinforcement, and carries out the
 * changes to a single panel. Those write to the offer's panel and then derive the panel list, the
 * structure weight and, where doors are concerned, the drawing objects from it again.
 */
#include "production/panel/panel_commands.h"

#include "model/casing/casing_state.h"
#include "model/casing/drawing_objects.h"
#include "model/casing/panel_lists.h"
#include "model/casing/structure_costs.h"
#include "model/casing/wall_panels.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

namespace panel {

bool AddsProfile(PanelCommand command, ProfileThroughPanel* profile)
{
    ProfileThroughPanel made;
    switch (command) {
    // A vertical, real profile is what the defaults describe.
    case PanelCommand::VerticalProfile: break;
    case PanelCommand::HorizontalProfile: made.horizontal = true; break;
    case PanelCommand::VerticalDivision: made.divisionOnly = true; break;
    case PanelCommand::HorizontalDivision: made = {true, true}; break;
    // On false the caller's `profile` keeps its old contents.
    default: return false;
    }
    if (profile)
        *profile = made;
    return true;
}

bool AddsReinforcement(PanelCommand command, bool* horizontal)
{
    if (command != PanelCommand::HorizontalReinforcement && command != PanelCommand::VerticalReinforcement)
        return false;
    if (horizontal)
        *horizontal = command == PanelCommand::HorizontalReinforcement;
    return true;
}

bool SetPanelLeftOut(COffer& offer, const PanelPlace& place, bool leftOut)
{
    svilPann* panel = offer.Casing().Panel(place);
    // An unchanged state returns here, which spares the recalculation and tells the caller that
    // nothing happened.
    if (!panel || panel->bEmpty == leftOut)
        return false;
    panel->bEmpty = leftOut;
    casing::GeneraPannelli(offer);
    casing::CalcolaPesoStrutturaModuli(offer);
    // A door that is left out takes its hardware out of the drawing too.
    if (leftOut && panel->tipopannello > 0)
        casing::CreaOggettiCadModuli(offer);
    return true;
}

void ApplyMachiningChanges(COffer& offer, const PanelPlace& place, CBaseSect* section)
{
    svilPann* panel = offer.Casing().Panel(place);
    if (!panel)
        return;
    casing::CalcolaTaglioPannello(offer, *panel);
    casing::GeneraPannelli(offer);
    casing::CalcolaPesoStrutturaModuli(offer);
    // The section may be null; the panel is then still recalculated, and no door setting changes.
    if (section && panel->tipopannello > 0)
        section->Door().automatic = false;
    casing::CreaOggettiCadModuli(offer);
}

} // namespace panel
