/*
 * Runs the panel calculation of a unit: door panels are marked, panels are handed to their
 * sections, then walls and the panel list are sorted. Marking and wall sorting keep to the modules
 * in scope, while AggiornaPannelliSezioni goes through all modules. CalcolaPannelli fixes the
 * order of these steps.
 */
#include "production/casing/casing_steps.h"

#include "core/log.h"
#include "model/offer/offer.h"
#include "production/casing/casing_state.h"
#include "production/casing/modules.h"
#include "production/casing/side_guard.h"

namespace casing {

std::vector<int> ModulesInScope(const COffer& offer)
{
    const CasingState& state = offer.Casing();
    std::vector<int> indexes;
    // The selection counts from 1: a m_moduloSel of 3 yields index 2 alone, and kNoneSelected
    // yields every module.
    for (int index = 0; index < std::ssize(state.m_moduli); ++index)
        if (state.m_moduloSel == kNoneSelected || state.m_moduloSel == index + 1)
            indexes.push_back(index);
    return indexes;
}

void MarkDoorPanels(COffer& offer, infoPannelliSezione& module)
{
    for (CBaseSect* section : module.sezioni) {
        // Lives for one section's SetDoorPanels and ends before the next section's guard is made.
        const OuterSideGuard inspection(offer.unit.latoispezione, *section);
        section->SetDoorPanels(module);
    }
}

void AggiornaPannelliSezioni(COffer& offer)
{
    // Each section is offered the panels of all its module's walls, with the wall's index to tell
    // them apart.
    for (infoPannelliSezione& module : offer.Casing().m_moduli)
        for (CBaseSect* section : module.sezioni)
            for (int index = 0; index < std::ssize(module.pareti); ++index)
                for (svilPann& panel : module.pareti[index].pannelli)
                    section->OnDoorPanel(panel, index);
}

} // namespace casing

void COffer::CalcolaPannelli(bool split)
{
    using namespace casing;
    // CalcolaProfili runs only for a split, and only once the cheaper tests have passed; its
    // failure leaves the panels untouched.
    if (unit.IDMacchina < 0 || GetSectionCount() == 0 || (split && !CalcolaProfili()))
        return;

    CasingState& state = Casing();
    for (const int index : ModulesInScope(*this))
        MarkDoorPanels(*this, state.m_moduli[index]);

    WriteLog("\tCalcolo pannelli e checkinfopannelli");
    AggiornaPannelliSezioni(*this);
    WriteLog("\tCalcolo pannelli solo lamiera");
    WriteLog("\tCalcolo pannelli info vano tecnico");
    WriteLog("\tCalcolo pannelli copertura");
    WriteLog("\tControllo dimensione pannelli ");
    WriteLog("\tControllo copertura");

    WriteLog("\tCheckSviluppoPannelli");
    for (const int index : ModulesInScope(*this))
        SortWalls(state.m_moduli[index]);
    WriteLog("\tORdina profili");
    WriteLog("\tCalcola portine in calcolo pannelli");

    WriteLog("\tCalcola peso struttura moduli");
    // The second pass meets the panels after SortWalls, so OnDoorPanel is called twice for a panel
    // in one calculation.
    AggiornaPannelliSezioni(*this);
    WriteLog("\tSetpannelli solo lamiera");
    WriteLog("\tORdina pannelli per dimensione");
    WriteLog("\tControllo pannelli std");
    state.m_pannelli.Sort();
    WriteLog("\tSort pannelli std");
    state.displayFromPanelList = false;
}
