#include "production/panel/module_rebuild.h"

#include "model/casing/casing_state.h"
#include "model/casing/modules.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/panel/panel_model.h"
#include "production/panel/production_changes.h"

#include <algorithm>
#include <vector>

namespace panel {
namespace {

/// The module's walls, drawing, base frame, roof and CAD objects go; it keeps its sections, place and make-up.
void Empty(infoPannelliSezione& module)
{
    module.lunghezza = 0;
    module.disegno.clear();
    module.basamento.clear();
    module.copertura.clear();
    module.oggettiCad.clear();
    for (infoPareteSezione& wall : module.pareti) {
        wall.clear();
        wall.pannelli.clear();
    }
}

/// The section builds its walls into the module where the module's running length has got to.
void Build(CBaseSect& section, infoPannelliSezione& module)
{
    section.BuildWalls(module);
    section.AddOmegaProfile(module);
    section.DrawProduction(module);
}

/// The part of a section shipped in parts that continues module `index`: the first second part after it. A module of
/// whole sections is continued by none, though a later section's second part may follow it.
int ContinuationOf(const std::vector<infoPannelliSezione>& modules, int index)
{
    const auto shippedInParts = [](CBaseSect* section) {
        double first = 0;
        return section->GetModuleSplit(first, false);
    };
    if (modules[index].tipoModulo != 0 || std::ranges::none_of(modules[index].sezioni, shippedInParts))
        return -1;
    for (int next = index + 1; next < std::ssize(modules); ++next)
        if (modules[next].tipoModulo == 1)
            return next;
    return -1;
}

} // namespace

bool RebuildModule(COffer& offer, PanelModel& model, int index)
{
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (index < 0 || index >= std::ssize(modules))
        return false;
    const int continuation = ContinuationOf(modules, index);
    model.ApplySectionSizes(offer);

    infoPannelliSezione& module = modules[index];
    const double oldLength = module.lunghezza;
    Empty(module);
    bool continued = false;
    for (CBaseSect* section : module.sezioni) {
        Build(*section, module);
        double first = 0;
        double second = 0;
        if (continuation >= 0 && section->GetModuleSplit(first, false) && section->GetModuleSplit(second, true)) {
            infoPannelliSezione& next = modules[continuation];
            if (!continued)
                Empty(next);
            continued = true;
            Build(*section, next);
            module.lunghezza += first;
            next.lunghezza += second;
        } else {
            module.lunghezza += section->GetLength();
        }
    }
    casing::SortWalls(module);
    if (continued)
        casing::SortWalls(modules[continuation]);

    // The modules after it on its line start where it now ends.
    const double grown = module.lunghezza - oldLength;
    for (int next = index + 1; next < std::ssize(modules); ++next)
        if (modules[next].superiore == module.superiore && next != continuation)
            modules[next].posX += grown;

    for (const int rebuilt : {index, continued ? continuation : -1}) {
        if (rebuilt < 0)
            continue;
        const CasingSelection scope(offer, rebuilt + 1, kNoneSelected);
        offer.CalcolaPannelli(false);
    }
    model.FillOmegas(offer);
    offer.CalcolaLunghezzaMacchina();
    offer.CalcolaAltezzaMacchina();
    return true;
}

bool RebuildModulesOf(COffer& offer, PanelModel& model, const std::set<int>& sections)
{
    std::set<int> modules;
    const std::vector<infoPannelliSezione>& list = offer.Casing().m_moduli;
    for (const int index : sections)
        if (const CBaseSect* section = offer.GetSection(index); section && index >= 0)
            for (int module = 0; module < std::ssize(list); ++module)
                if (list[module].tipoModulo == 0 && list[module].Holds(section)) {
                    modules.insert(module);
                    break;
                }
    for (const int module : modules)
        RebuildModule(offer, model, module);
    return !modules.empty();
}

} // namespace panel
