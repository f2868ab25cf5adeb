/*
 * Keeps the unit's ordered list of sections and answers questions about it. The offer owns the
 * sections and hands out plain pointers; indices start at 0, positions at 1. Methods that insert,
 * remove, move or mark sections call UpdateGiunzioniIspezioni afterwards, which may also change
 * where the return section is. The searches along the air path go through Neighbour, and the tests
 * by type accept null, so a missing neighbour can be passed straight to them.
 */
#include "model/offer/offer.h"

#include "core/config.h"
#include "model/casing/casing_state.h"
#include "model/catalogue/series.h"
#include "model/offer/document.h"
#include "model/offer/section_factory.h"
#include "model/offer/section_roles.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace {

using enum SectionType;

template <typename... Types>
bool IsAnyOf(const CBaseSect* section, Types... types)
{
    return section && IsOneOf(section->GetSectType(), types...);
}

std::vector<CBaseSect*> PartsOf(CBaseSect* section)
{
    // A plain section is its own single part, so callers need not tell the two kinds apart.
    return IsMultiSection(section->GetSectType()) ? section->SubSections() : std::vector{section};
}

bool IsCoolingRunAroundCoil(const CBaseSect* section)
{
    const auto* coil = dynamic_cast<const CoilRole*>(section);
    return coil && section->Is(RunAroundCoil) && coil->WorksInCooling();
}

/// `step` is 1 or -1.
CBaseSect* Neighbour(const COffer& offer, int position, int n, int step)
{
    // Position 0 has to be stopped here, because GetSection would take the resulting -1 for the
    // last section.
    const CBaseSect* start = position >= 1 ? offer.GetSection(position - 1) : nullptr;
    if (!start || n < 1)
        return nullptr;
    for (int index = position - 1 + step; index >= 0 && index < offer.GetSectionCount(); index += step) {
        // A search in the upper row ends at the return section, whereas one in the lower row is
        // not stopped by it.
        if (start->IsOnTop() && index == offer.unit.PosRipresa)
            break;
        CBaseSect* section = offer.GetSection(index);
        if (section->IsOnTop() != start->IsOnTop())
            continue;
        const std::vector<CBaseSect*> parts = PartsOf(section);
        const int count = static_cast<int>(parts.size());
        // Counting goes on inside a multi-section, from the side where the search enters. With
        // three parts and n = 1, a forward search takes part 0 and a backward one part 2.
        if (n <= count)
            return parts[step > 0 ? n - 1 : count - n];
        // With n = 5 and three parts here, the second part further on is wanted.
        n -= count;
    }
    return nullptr;
}

} // namespace

CBaseSect* COffer::GetSection(int index) const
{
    // -1 stands for the last section and -2 for the first. In an empty unit both fail the range
    // check below and give null.
    if (index == -1)
        index = GetSectionCount() - 1;
    else if (index == -2)
        index = 0;
    return index >= 0 && index < GetSectionCount() ? m_sections[index].get() : nullptr;
}

std::vector<CBaseSect*> COffer::Sections(bool withParts) const
{
    // Asked for some thousand times a repricing: a section that is not a multi-section goes in as it is, without a
    // list of its parts made and dropped.
    std::vector<CBaseSect*> sections;
    sections.reserve(m_sections.size());
    for (const auto& section : m_sections) {
        if (withParts && IsMultiSection(section->GetSectType())) {
            const std::vector<CBaseSect*> parts = section->SubSections();
            sections.insert(sections.end(), parts.begin(), parts.end());
        } else {
            sections.push_back(section.get());
        }
    }
    return sections;
}

CBaseSect* COffer::GetReturnSection() const
{
    // The test is needed because GetSection gives -1 and -2 a meaning of their own.
    return unit.PosRipresa >= 0 ? GetSection(unit.PosRipresa) : nullptr;
}

CBaseSect* COffer::FindSection(SectionType type) const
{
    // A list with parts no longer holds the multi-sections themselves, so these are looked for
    // among the whole sections.
    for (CBaseSect* section : Sections(!IsMultiSection(type)))
        if (section->Is(type))
            return section;
    return nullptr;
}

CBaseSect* COffer::GetNextSection(int position, int n) const
{
    return Neighbour(*this, position, n, 1);
}

CBaseSect* COffer::GetPrevSection(int position, int n) const
{
    return Neighbour(*this, position, n, -1);
}

CBaseSect* COffer::GetNextPastJunction(int position) const
{
    CBaseSect* next = GetNextSection(position);
    // One junction is passed over, not a row of them. The result is null if the junction ends the
    // row.
    return IsAnyOf(next, Junction) ? GetNextSection(position, 2) : next;
}

CBaseSect* COffer::GetPrevPastJunction(int position) const
{
    CBaseSect* previous = GetPrevSection(position);
    return IsAnyOf(previous, Junction) ? GetPrevSection(position, 2) : previous;
}

CBaseSect* COffer::GetVentPrecedente(int position) const
{
    for (int n = 1;; ++n) {
        CBaseSect* section = GetPrevSection(position, n);
        // Null is none of these types, so the loop also ends when it runs past the first section.
        if (!IsAnyOf(section, Plenum, EmptySection, Junction))
            return IsAnyOf(section, Fan) ? section : nullptr;
    }
}

CBaseSect* COffer::CreaSezione(SectionType type, int index)
{
    std::unique_ptr<CBaseSect> section = MakeSection(*this, type);
    return section ? &InsertSection(std::move(section), index) : nullptr;
}

CBaseSect& COffer::InsertSection(std::unique_ptr<CBaseSect> section, int index)
{
    // An index outside the list appends the section.
    if (index < 0 || index > GetSectionCount())
        index = GetSectionCount();
    CBaseSect& inserted = **m_sections.insert(m_sections.begin() + index, std::move(section));

    // Has to be noted before the update, which may make the inserted section the return section.
    const bool hadReturnSection = unit.PosRipresa != kNoSection;
    UpdateGiunzioniIspezioni();
    if (!hadReturnSection && !modes.m_bLoading)
        for (CBaseSect* other : Sections(true))
            if (auto* coil = dynamic_cast<CoilRole*>(other); coil && other->GetPosition() <= unit.PosRipresa)
                coil->OnMovedToReturnSide();
    ResetPrice();
    return inserted;
}

void COffer::RemoveSectionAt(int index)
{
    if (index < 0 || index >= GetSectionCount())
        return;
    // The document is told while the section is still in the list and can be looked at.
    if (m_document)
        m_document->NotifySectionRemoving(*m_sections[index]);
    const bool wasReturnSection = index == unit.PosRipresa;
    // Holds the section until the method ends, so it still exists while the lists are brought up
    // to date.
    const std::unique_ptr<CBaseSect> removed = std::move(m_sections[index]);
    m_sections.erase(m_sections.begin() + index);
    std::erase(m_userPlaced, removed.get());
    // The modules point at their sections.
    m_casing->m_moduli.clear();

    UpdateGiunzioniIspezioni();
    // Without a return section the unit cannot stay vertical. The first update still ran with the
    // old setting, hence the second.
    if (wasReturnSection && unit.PosRipresa == kNoSection) {
        unit.Verticale = false;
        UpdateGiunzioniIspezioni();
    }
    // Keeps the selection on the same section: removing index 2 turns 4 into 3. If the selected
    // section itself goes, the one before it is selected.
    if (modes.m_nSezCorrente != kBeforeFirstSection && modes.m_nSezCorrente >= index)
        --modes.m_nSezCorrente;
    ResetPrice();
}

void COffer::RemoveAllSections()
{
    if (m_document)
        for (CBaseSect* section : Sections())
            m_document->NotifySectionRemoving(*section);
    // These are bare pointers into the list and must go before the sections do.
    m_userPlaced.clear();
    // The list is empty by the time the sections are destroyed.
    const auto removed = std::exchange(m_sections, {});
    if (m_casing)
        m_casing->m_moduli.clear();
    UpdateGiunzioniIspezioni();
}

void COffer::SetSectionAt(int to, int from)
{
    if (std::min(to, from) < 0 || std::max(to, from) >= GetSectionCount())
        return;
    std::unique_ptr<CBaseSect> section = std::move(m_sections[from]);
    m_sections.erase(m_sections.begin() + from);
    // `to` is the index the section ends up with, after the gap has closed: moving A from 0 to 2
    // in A B C D gives B C A D.
    m_sections.insert(m_sections.begin() + to, std::move(section));
    UpdateGiunzioniIspezioni();
}

void COffer::SetUserPlaced(const CBaseSect& section)
{
    // Other types are ignored, and a second call for the same section does not enter it twice.
    if (!IsAnyOf(&section, Junction, Inspection) || IsUserPlaced(section))
        return;
    m_userPlaced.push_back(&section);
    UpdateGiunzioniIspezioni();
}

bool COffer::IsUserPlaced(const CBaseSect& section) const
{
    // Compares addresses, so a copy of a marked section is not marked.
    return std::ranges::find(m_userPlaced, &section) != m_userPlaced.end();
}

bool COffer::IsBatteria(const CBaseSect* section, bool electricToo)
{
    return IsAnyOf(section, DirectExpansionCoil, CondenserCoil, ColdWaterCoil, HotWaterCoil, RunAroundCoil) ||
           (electricToo && IsAnyOf(section, ElectricHeater));
}

bool COffer::IsBatteriaCalda(const CBaseSect* section, bool unlessCooling)
{
    // A run-around coil counts as heating even while it cools, unless the caller excludes that;
    // without the exclusion it can be both a hot and a cold coil.
    return IsAnyOf(section, CondenserCoil, HotWaterCoil, ElectricHeater, RunAroundCoil) &&
           !(unlessCooling && IsCoolingRunAroundCoil(section));
}

bool COffer::IsBatteriaFredda(const CBaseSect* section)
{
    return IsAnyOf(section, DirectExpansionCoil, ColdWaterCoil) || IsCoolingRunAroundCoil(section);
}

bool COffer::IsUmidificatore(const CBaseSect* section)
{
    return section && IsHumidifier(section->GetSectType());
}

bool COffer::IsFiltro(const CBaseSect* section)
{
    return IsAnyOf(section, CarbonFilter, CellFilter, BagFilter, CellAndBagFilter, RotaryFilter);
}

bool COffer::IsSezioneUmida(const CBaseSect* section)
{
    return IsBatteria(section) || IsUmidificatore(section);
}

bool COffer::HasVasca(const CBaseSect* section) const
{
    const auto drips = [](const CBaseSect* other) {
        const auto* coil = dynamic_cast<const CoilRole*>(other);
        return IsAnyOf(other, DirectExpansionCoil, ColdWaterCoil) || IsUmidificatore(other) ||
               (IsAnyOf(other, RunAroundCoil) && coil && coil->IsMarkedForTray());
    };
    // Null drips nowhere, so neighbours beyond either end of the row need no test of their own.
    if (drips(section))
        return true;
    // One tray under a whole bank also takes in the heating coils at its sides.
    return IsOneOf(GetConfigInt("VASCAUNICA"), 1, 2) && IsBatteria(section) &&
           (drips(GetPrevSection(section->GetPosition())) || drips(GetNextSection(section->GetPosition())));
}

bool COffer::HasMiscelaORecupero() const
{
    return std::ranges::any_of(Sections(true), [](const CBaseSect* section) {
        return IsAnyOf(section, TwoWayMixingBox, ThreeWayMixingBox, PlateExchanger, RotaryExchanger);
    });
}

int COffer::CheckTrattamento(Treatment kind) const
{
    // A run-around coil counts whatever its role: its form proposes one as soon as it is added.
    return static_cast<int>(std::ranges::count_if(Sections(true), [kind](const CBaseSect* section) {
        // Any kind other than Humidifier counts the run-around coils.
        return kind == Treatment::Humidifier ? IsUmidificatore(section) : section->Is(RunAroundCoil);
    }));
}

bool COffer::HasDisplacedMixingBox() const
{
    return std::ranges::any_of(Sections(), [](const CBaseSect* section) {
        return section->Layout().arrangement == SectionLayout::kOffReturnPosition;
    });
}

CBaseSect* COffer::FindSectionNotInSeries(int series) const
{
    const std::vector<catalogue::ExcludedSection> excluded = catalogue::ExcludedSections(series);
    // Goes through whole sections in unit order and gives the first whose type the series
    // excludes; parts of a multi-section are not looked at.
    for (CBaseSect* section : Sections())
        if (std::ranges::count(excluded, Code(section->GetSectType()), &catalogue::ExcludedSection::sectionType) > 0)
            return section;
    return nullptr;
}

bool COffer::CheckSezioni() const
{
    if (CBaseSect* forbidden = FindSectionNotInSeries(unit.SERIEMAC)) {
        // The check leaves a mark: the section stays uninitialised after the call. Only the first
        // excluded section is marked each time.
        forbidden->m_initialised = false;
        return false;
    }
    // A unit without sections passes.
    return std::ranges::all_of(Sections(), [](CBaseSect* section) { return section->IsInitialized(); });
}
