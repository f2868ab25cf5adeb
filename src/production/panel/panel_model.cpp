/*
 * Holds the editable rows of section sizes and profiles and carries them to and from the offer.
 * The Fill methods read the offer into the rows and the Apply methods write them back, so an edit
 * made on one side has to be carried over before the other direction runs. It also keeps the doors
 * as they were before profile moves changed them, until StandardOmegas puts them back.
 */
#include "production/panel/panel_model.h"

#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace panel {

void PanelModel::FillSections(COffer& offer)
{
    sections.clear();
    for (int index = 0; index < offer.GetSectionCount(); ++index) {
        CBaseSect* section = offer.GetSection(index);
        sections.push_back({.length = static_cast<double>(section->GetLength()),
                            .height = static_cast<double>(section->GetHeight()),
                            .deltaX = section->GetDeltaXEsecutivo(),
                            .deltaY = section->GetDeltaYEsecutivo()});
    }
}

void PanelModel::ApplySections(COffer& offer) const
{
    ApplySectionSizes(offer);
    offer.CalcolaLunghezzaMacchina();
    offer.UpdateGiunzioniIspezioni();
}

void PanelModel::ApplySectionSizes(COffer& offer) const
{
    // Rows and sections may differ in number; those without a counterpart are passed over.
    const int count = std::min(offer.GetSectionCount(), static_cast<int>(sections.size()));
    for (int index = 0; index < count; ++index) {
        CBaseSect* section = offer.GetSection(index);
        SectionLayout& layout = section->Layout();
        // The old sizes are read before the row overwrites them, because the section is told of
        // them afterwards.
        const double oldLength = layout.productionLength;
        const double oldHeight = layout.productionHeight;
        const SectionRow& row = sections[index];
        layout.productionLength = row.length;
        layout.productionHeight = row.height;
        layout.DELTAXESECUTIVO = row.deltaX;
        layout.DELTAYESECUTIVO = row.deltaY;
        section->OnProductionSizeChanged(oldLength, oldHeight);
    }
}

void PanelModel::FillOmegas(const COffer& offer, int sectionFilter)
{
    const auto kept = [&](const OmegaRow& row) {
        // With a section filter the rows of other sections survive and the rest are read anew;
        // without one all rows are replaced.
        return sectionFilter != kAllSections && row.omega.sectionno != sectionFilter;
    };
    std::erase_if(omegas, [&](const OmegaRow& row) { return !kept(row); });
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    for (int module = 0; module < static_cast<int>(modules.size()); ++module)
        for (int faceIndex = 0; faceIndex < wall::Count; ++faceIndex) {
            const CSortingArray& wall = modules[module].pareti[faceIndex];
            for (int index = 0; index < static_cast<int>(wall.size()); ++index) {
                if (sectionFilter != kAllSections && wall[index].sectionno != sectionFilter)
                    continue;
                omegas.push_back({module, faceIndex, index, wall[index]});
            }
        }
    // Fresh rows were added behind the kept ones, so sorting brings both into one order by module,
    // face and index.
    std::stable_sort(omegas.begin(), omegas.end(), [](const OmegaRow& a, const OmegaRow& b) {
        return std::tie(a.module, a.face, a.index) < std::tie(b.module, b.face, b.index);
    });
}

void PanelModel::ApplyOmegas(COffer& offer) const
{
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    // When a single face is shown, the lists of the other faces are neither cleared nor written.
    const auto applies = [&](int faceIndex) { return allFaces || faceIndex == shownFace; };
    for (infoPannelliSezione& module : modules)
        for (int faceIndex = 0; faceIndex < wall::Count; ++faceIndex)
            if (applies(faceIndex))
                module.pareti[faceIndex].clear();
    for (const OmegaRow& row : omegas) {
        if (row.module < 0 || row.module >= static_cast<int>(modules.size()) || row.face < 0 ||
            row.face >= wall::Count || !applies(row.face))
            continue;
        // Only the fields that define a profile are copied; the indexes of the panels beside it
        // start at their defaults.
        infoOmega profile;
        profile.posx = row.omega.posx;
        profile.posy = row.omega.posy;
        profile.lunghezza = row.omega.lunghezza;
        profile.orizzontale = row.omega.orizzontale;
        profile.soloDivisione = row.omega.soloDivisione;
        profile.tipoProfilo = row.omega.tipoProfilo;
        profile.escludi = row.omega.escludi;
        profile.sectionno = row.omega.sectionno;
        modules[row.module].pareti[row.face].AddOmega(profile);
    }
}

void PanelModel::RecomputePanels(COffer& offer, bool develop)
{
    ApplyOmegas(offer);
    if (develop)
        offer.CalcolaPannelli(false);
    omegasChanged = false;
}

void PanelModel::KeepDoor(CBaseSect& section)
{
    // The first copy stays: a door moved twice still goes back to its state before the first move.
    if (std::ranges::find(keptDoors, &section, &std::pair<const CBaseSect*, SectionDoor>::first) == keptDoors.end())
        keptDoors.emplace_back(&section, section.Door());
}

void PanelModel::RestoreDoors(COffer& offer)
{
    // Walks the offer's present sections and compares addresses, so a kept pointer is never
    // followed and one without a match is ignored.
    for (CBaseSect* section : offer.Sections(true))
        for (const auto& [kept, door] : keptDoors)
            if (kept == section)
                section->Door() = door;
    keptDoors.clear();
}

void PanelModel::StandardOmegas(COffer& offer)
{
    // Doors and section sizes go back to the offer before the panels are developed, and the rows
    // are read last, from the result.
    RestoreDoors(offer);
    ApplySections(offer);
    offer.CalcolaPannelli(true);
    FillOmegas(offer);
    omegasChanged = false;
    unsaved = true;
}

OmegaRow* PanelModel::Find(int module, int faceIndex, int index)
{
    const auto found = std::ranges::find_if(omegas, [&](const OmegaRow& row) {
        return row.module == module && row.face == faceIndex && row.index == index;
    });
    // The pointer leads into the rows and holds only until they are next filled, added to or
    // erased from.
    return found == omegas.end() ? nullptr : &*found;
}

} // namespace panel
