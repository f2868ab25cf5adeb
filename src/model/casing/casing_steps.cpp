/*
 * Runs the panel computation from the developed walls to the sorted panel list.
 * COffer::CalcolaPannelli sets the order of the steps, which pass their results on through the
 * offer's CasingState. A selected module or wall narrows some of the steps, while others go over
 * the whole unit.
 */
#include "model/casing/casing_steps.h"

#include "core/log.h"
#include "model/casing/casing_state.h"
#include "model/casing/modules.h"
#include "model/casing/panel_lists.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/sheet_parts.h"
#include "model/casing/side_guard.h"
#include "model/casing/structure_costs.h"
#include "model/casing/wall_panels.h"
#include "model/offer/offer.h"

namespace casing {
namespace {

/// The roof comes last, because it is divided at the openings of the top wall.
void DevelopWalls(COffer& offer)
{
    CasingState& state = offer.Casing();
    // With one wall selected the order is reversed: the roof is divided before the modules are
    // developed, and the second pass over the roof walls is left out.
    const bool oneWall = state.m_pareteSel != kNoneSelected;
    if (oneWall)
        ElaboraCoperturaLamiera(offer, RoofStep::Divide);
    for (const int index : ModulesInScope(offer))
        DevelopModule(offer, state.m_moduli[index]);
    if (oneWall)
        return;

    ElaboraCoperturaLamiera(offer, RoofStep::Divide);
    for (const int index : ModulesInScope(offer)) {
        infoPannelliSezione& module = state.m_moduli[index];
        // Walls from wall::Count on come after the fixed ones. They are visited only once the roof
        // has been divided.
        for (int wallIndex = wall::Count; wallIndex < std::ssize(module.pareti); ++wallIndex)
            if (module.pareti[wallIndex].copertura)
                SviluppaPannelli(offer, module, wallIndex);
    }
}

} // namespace

std::vector<int> ModulesInScope(const COffer& offer)
{
    const CasingState& state = offer.Casing();
    std::vector<int> indexes;
    // The selection counts from 1 and the result from 0: a selected module 3 gives index 2. A
    // number beyond the list gives an empty result.
    for (int index = 0; index < std::ssize(state.m_moduli); ++index)
        if (state.m_moduloSel == kNoneSelected || state.m_moduloSel == index + 1)
            indexes.push_back(index);
    return indexes;
}

void MarkDoorPanels(COffer& offer, infoPannelliSezione& module)
{
    for (CBaseSect* section : module.sezioni) {
        // Needs a name to live until SetDoorPanels returns; a temporary would end at once. It is
        // made anew for each section, since it depends on the section.
        const OuterSideGuard inspection(offer.unit.latoispezione, *section);
        section->SetDoorPanels(module);
    }
}

void AggiornaPannelliSezioni(COffer& offer)
{
    // Goes over all modules, whatever is selected, and offers every panel to every section of its
    // module, with the wall's index.
    for (infoPannelliSezione& module : offer.Casing().m_moduli)
        for (CBaseSect* section : module.sezioni)
            for (int index = 0; index < std::ssize(module.pareti); ++index)
                for (svilPann& panel : module.pareti[index].pannelli)
                    section->OnDoorPanel(panel, index);
    SetPannelliZonaVentilatore(offer);
}

} // namespace casing

void COffer::CalcolaPannelli(bool split)
{
    using namespace casing;
    // CalcolaProfili runs only when `split` is set and there is a machine with sections. If it
    // fails, the panels are left as they were.
    if (unit.IDMacchina < 0 || GetSectionCount() == 0 || (split && !CalcolaProfili()))
        return;

    CasingState& state = Casing();
    DevelopWalls(*this);

    WriteLog("\tCalcolo pannelli e checkinfopannelli");
    AggiornaPannelliSezioni(*this);
    WriteLog("\tCalcolo pannelli solo lamiera");
    CalcolaPorteVanoTecnico(*this);
    WriteLog("\tCalcolo pannelli info vano tecnico");
    // The size check falls between the two roof steps, so it works on the walls before the roof is
    // cut out.
    ElaboraCoperturaLamiera(*this, RoofStep::LeaveOut);
    WriteLog("\tCalcolo pannelli copertura");
    ControllaDimensionePannelli(*this, true);
    WriteLog("\tControllo dimensione pannelli ");
    ElaboraCoperturaLamiera(*this, RoofStep::CutOut);
    CalcolaLamiereCopertura(*this);
    WriteLog("\tControllo copertura");

    WriteLog("\tCheckSviluppoPannelli");
    for (const int index : ModulesInScope(*this))
        SortWalls(state.m_moduli[index]);
    CalcolaCostiStruttura(*this);
    WriteLog("\tORdina profili");
    CalcolaTagliPannelli(*this);
    WriteLog("\tCalcola portine in calcolo pannelli");

    WriteLog("\tCalcola peso struttura moduli");
    // Repeated because the steps since the first call work on the walls again, and GeneraPannelli
    // follows.
    AggiornaPannelliSezioni(*this);
    WriteLog("\tSetpannelli solo lamiera");
    GeneraPannelli(*this);
    WriteLog("\tORdina pannelli per dimensione");
    CalcolaPesoStrutturaModuli(*this);
    SetPannelliStandard(state);
    WriteLog("\tControllo pannelli std");
    NumeraLamieratiSezioni(*this);
    state.m_pannelli.Sort();
    WriteLog("\tSort pannelli std");
    state.displayFromPanelList = false;
}
