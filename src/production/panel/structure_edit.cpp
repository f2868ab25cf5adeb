#include "production/panel/structure_edit.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/casing/casing_state.h"
#include "model/casing/modules.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"
#include "production/panel/panel_model.h"
#include "production/panel/unit_sizes.h"

#include <QScopedValueRollback>

namespace panel {
namespace {

constexpr TextId kModuleTooLong{910030};

/// What a section adds to the length of the module it is counted in.
double LengthIn(const std::vector<infoPannelliSezione>& modules, int index, CBaseSect& section)
{
    // Shipped in two parts when another module holds the other part: only the part that lies in this module counts.
    // A section that could be cut but was not lies whole in its module.
    double part = 0;
    if (!section.GetModuleSplit(part, modules[index].tipoModulo > 0))
        return section.GetLength();
    for (int other = 0; other < std::ssize(modules); ++other)
        if (other != index && modules[other].Holds(&section))
            return part;
    return section.GetLength();
}

/// The sections lose their production sizes and shifts and are laid out by rule again.
void ClearProductionLayout(COffer& offer)
{
    for (int index = 0; index < offer.GetSectionCount(); ++index) {
        CBaseSect* section = offer.GetSection(index);
        SectionLayout& layout = section->Layout();
        layout.productionLength = layout.productionHeight = 0;
        layout.DELTAXESECUTIVO = layout.DELTAYESECUTIVO = 0;
        section->ResetManualLayout();
    }
}

} // namespace

std::optional<QString> ModuleLengthWarning(COffer& offer)
{
    const double profiles = 2.0 * offer.GetProf();
    const double limit = offer.build.maxModuleLength + profiles;
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    for (int index = 0; index < std::ssize(modules); ++index) {
        double sum = 0;
        for (CBaseSect* section : modules[index].sezioni) {
            // The sections on top of a one-block unit stand over the others.
            if (offer.IsMonoblock() && section->IsOnTop())
                continue;
            sum += LengthIn(modules, index, *section);
        }
        if (profiles + sum > limit)
            return UiText(kModuleTooLong) +
                   Format("\n[Module: %d, Len %.0f mm > %.0f mm]", index + 1, profiles + sum, limit);
    }
    return std::nullopt;
}

bool RecalculateStructure(COffer& offer, PanelModel& model)
{
    const QScopedValueRollback automatic(model.autoRecalculation, true);
    if (model.sectionsChanged) {
        // The sections measure by their production lengths from now on.
        offer.modes.productionChanges = true;
        model.ApplySections(offer);
        if (const std::optional<QString> warning = ModuleLengthWarning(offer)) {
            ShowWarning(*warning);
            return false;
        }
    }
    if (!model.sectionsChanged && !model.omegasChanged)
        return false;
    if (model.sectionsChanged) {
        offer.CalcolaAltezzaMacchina();
        model.sectionsChanged = false;
    }
    model.RecomputePanels(offer, true);
    model.FillSections(offer);
    model.FillOmegas(offer);
    model.unsaved = true;
    return true;
}

void StandardLengths(COffer& offer, PanelModel& model)
{
    model.autoRecalculation = true;
    model.omegasChanged = false;
    RestoreExternalSizes(offer, model);
    ClearProductionLayout(offer);
    offer.CalcolaLunghezzaMacchina();
    offer.CalcolaAltezzaMacchina();
    offer.CalcolaPannelli(true);
    model.FillSections(offer);
    model.FillOmegas(offer);
    model.sectionsChanged = false;
    model.unsaved = false;
}

bool JoinNextModule(COffer& offer, PanelModel& model, int index)
{
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (index < 0 || index + 1 >= std::ssize(modules))
        return false;
    int next = -1;
    for (int other = index + 1; other < std::ssize(modules) && next < 0; ++other)
        if (modules[other].superiore == modules[index].superiore)
            next = other;
    if (next < 0)
        return false;
    infoPannelliSezione& module = modules[index];
    const double profile = module.ProfileSize(offer.GetProf());
    infoOmega joint;
    joint.posx = module.lunghezza;
    joint.lunghezza = module.altezza - 2 * profile;
    joint.orizzontale = false;
    // The joint takes the next module's own omega size, else the unit's.
    const double nextOmega = modules[next].larghezzaDivisione;
    const double omega = nextOmega > 0 ? nextOmega : offer.GetOmega();
    module.lunghezza = std::min(module.lunghezza + omega, static_cast<double>(offer.build.maxModuleLength));
    const bool top = modules[next - 1].pareteAttiva[wall::Top];
    const bool bottom = modules[next - 1].pareteAttiva[wall::Bottom];
    const int joined = casing::UnisciModuli(offer, next, index, true);
    infoPannelliSezione& result = modules[joined];
    for (const int wall : {wall::SideB, wall::SideD})
        result.pareti[wall].AddOmega(joint);
    infoOmega across = joint;
    across.lunghezza = result.larghezza;
    for (const auto& [wall, present] : {std::pair{wall::Top, top}, std::pair{wall::Bottom, bottom}})
        if (present) {
            result.pareteAttiva[wall] = true;
            result.pareti[wall].AddOmega(across);
        }
    for (int later = joined + 1; later < std::ssize(modules); ++later)
        if (modules[later].superiore == result.superiore)
            modules[later].posX -= 2 * profile;
    {
        const QScopedValueRollback current(offer.Casing().m_moduloSel, joined + 1);
        offer.CalcolaPannelli(false);
    }
    model.FillOmegas(offer);
    model.unsaved = model.omegasChanged = true;
    return true;
}

void EndProductionEdits(COffer& offer, PanelModel& model)
{
    ClearProductionLayout(offer);
    offer.modes.productionChanges = false;
    // Giving the unit its own sizes back prices it for them again, with the sections' own lengths; that leaves the
    // sections production sizes equal to their own, which go as well.
    RestoreExternalSizes(offer, model);
    ClearProductionLayout(offer);
    offer.CalcolaLunghezzaMacchina();
    offer.CalcolaAltezzaMacchina();
    offer.CalcolaPannelli(true);
    ForgetProductionEdits(model);
}

void ForgetProductionEdits(PanelModel& model)
{
    model.moveAdjacent = false;
    model.autoRecalculation = true;
    model.sectionsChanged = model.omegasChanged = model.unsaved = false;
}

} // namespace panel
