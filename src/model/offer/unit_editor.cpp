#include "model/offer/unit_editor.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "core/texts.h"
#include "model/catalogue/series.h"
#include "model/offer/air_treatment.h"
#include "model/offer/document.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_kinds.h"
#include "model/sections/section_layout.h"
#include "sections/fans/fan_section.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

using enum SectionType;

/// The water supply that a pack humidifier is built for; any other has to be applied to it.
constexpr int kDefaultPackWater = 179;

/// The order in which the options of a template unit line up.
constexpr SectionType kTemplateOrder[] = {
    EmptySection,    CellFilter,     BagFilter,    Fan,    Plenum,         ColdWaterCoil, HotWaterCoil,
    SteamHumidifier, PackHumidifier, HotWaterCoil, Custom, ElectricHeater, Silencer};

constexpr TextId kBoxOnReturnLine{914018};

/// The two-damper boxes that a heat recovery after them on a single deck puts on the return line.
std::vector<const CBaseSect*> BoxesBeforeRecovery(const COffer& offer)
{
    std::vector<const CBaseSect*> boxes;
    for (const CBaseSect* section : offer.Sections())
        if (IsBoxBeforeRecoveryOnOneDeck(*section))
            boxes.push_back(section);
    return boxes;
}

/// The user's edit has put a box on the return line, where it takes the room air that leaves the unit; a box that was
/// there before is not told of again.
void TellOfBoxesPutOnReturnLine(const COffer& offer, const std::vector<const CBaseSect*>& before)
{
    if (offer.modes.m_bLoading || offer.session.quiet)
        return;
    for (const CBaseSect* box : BoxesBeforeRecovery(offer))
        if (std::ranges::find(before, box) == before.end())
            ShowWarning(
                Format(UiText(kBoxOnReturnLine), box->GetSectionName(), offer.GetReturnSection()->GetSectionName()));
}

int IndexOf(const CBaseSect& section)
{
    return section.GetPosition() - 1;
}

/// The plenum that belongs to a fan; null for any other section.
CBaseSect* PlenumOf(const COffer& offer, const CBaseSect& section)
{
    CBaseSect* next = section.Is(Fan) ? offer.GetNextPastJunction(section.GetPosition()) : nullptr;
    return next && next->Is(Plenum) && !next->m_owner ? next : nullptr;
}

/// The section itself, or the plenum of a fan: nothing else goes between the two.
CBaseSect& EndOf(const COffer& offer, CBaseSect& section)
{
    CBaseSect* plenum = PlenumOf(offer, section);
    return plenum ? *plenum : section;
}

void ChooseTemplatePlace(COffer& offer, SectionType type)
{
    for (int entry = 0; entry < std::ssize(kTemplateOrder); ++entry) {
        if (kTemplateOrder[entry] != type)
            continue;
        for (int earlier = entry - 1; earlier >= 0; --earlier) {
            if (const CBaseSect* found = offer.FindSection(kTemplateOrder[earlier])) {
                offer.modes.m_nSezCorrente = IndexOf(*found);
                break;
            }
        }
    }
}

/// Where a new section goes when the caller names no place; -1 for last.
int IndexAfterCurrent(const COffer& offer, SectionType type)
{
    const int current = offer.modes.m_nSezCorrente;
    if (current == kBeforeFirstSection)
        return 0;
    if (current < 0 || current >= offer.GetSectionCount())
        return -1;
    const CBaseSect& before = EndOf(offer, *offer.GetSection(current));
    return type == Fan || (type != Plenum && !before.IsLast()) ? IndexOf(before) + 1 : -1;
}

bool IsDisplacedBox(const CBaseSect* section)
{
    return section && section->Layout().arrangement == SectionLayout::kOffReturnPosition;
}

/// Nothing may be pushed between the return section and a three-way box that spans both rows next to it.
bool SplitsDisplacedBox(const COffer& offer, const CBaseSect& target)
{
    const bool firstAfterReturn = offer.GetReturnSection() && IndexOf(target) == offer.unit.PosRipresa + 1;
    return IsDisplacedBox(&target) || (firstAfterReturn && !IsMixingBox(target.GetSectType()) &&
                                       IsDisplacedBox(offer.GetPrevPastJunction(offer.unit.PosRipresa + 1)));
}

/// Puts a section directly before or after another.
void MoveBeside(COffer& offer, const CBaseSect& section, const CBaseSect& anchor, bool after)
{
    const int anchorIndex = IndexOf(anchor) - (IndexOf(section) < IndexOf(anchor) ? 1 : 0);
    offer.SetSectionAt(anchorIndex + (after ? 1 : 0), IndexOf(section));
}

/// A section added behind a fan goes after the fan's plenum only while the plenum stays a spacer; where it would make
/// the plenum a chamber of its own, it goes between the fan and the plenum.
void PlaceAfterFan(COffer& offer, const CBaseSect& fan, CBaseSect& added)
{
    constexpr int kSpacerLength = 20; // mm
    CBaseSect* plenum = PlenumOf(offer, fan);
    if (!plenum || added.Is(Fan) || added.Is(Plenum) || IndexOf(added) != IndexOf(*plenum) + 1 ||
        plenum->GetLength() <= kSpacerLength)
        return;
    MoveBeside(offer, added, fan, true);
}

/// What a section dragged further along the unit goes after. Dropped onto a plenum it also passes the section after
/// the plenum, and nothing goes between a fan and its plenum.
const CBaseSect& DownstreamAnchor(const COffer& offer, const CBaseSect& moved, CBaseSect& target)
{
    CBaseSect* next = target.Is(Plenum) && !moved.Is(Junction) ? offer.GetSection(IndexOf(target) + 1) : nullptr;
    CBaseSect& anchor = next ? *next : target;
    return moved.Is(Plenum) ? anchor : EndOf(offer, anchor);
}

void SetRow(COffer& offer, std::initializer_list<CBaseSect*> sections, bool onTop)
{
    for (CBaseSect* section : sections)
        if (section && section->IsOnTop() != onTop)
            section->SetOnTop(onTop);
    offer.UpdateGiunzioniIspezioni();
}

/// Which dampers of the heat recovery have to look again at what stands next to them.
std::vector<Hint> HintsAfterMove(const COffer& offer, const CBaseSect& moved, int source)
{
    constexpr Hint lower = Hint::LowerLineMoved;
    constexpr Hint upper = Hint::UpperLineMoved;
    const int returnIndex = offer.unit.PosRipresa;
    if (offer.unit.FIANCO || offer.unit.SERIEMAC == catalogue::kCompactSeries)
        return {lower, upper};
    if (!moved.IsOnTop()) {
        const CBaseSect* joint = offer.GetReturnSection();
        if (!joint || !joint->Is(PlateExchanger) || joint->GetValAccessorio(acc::PlatePacks) != val::PacksInSeries)
            return {};
    } else if (returnIndex < moved.GetPosition()) {
        return returnIndex >= source ? std::vector{upper, lower} : std::vector{upper};
    }
    return source >= returnIndex ? std::vector{lower, upper} : std::vector{lower};
}

} // namespace

UnitEditor::UnitEditor(CZELDoc& document) : m_document(document) {}

COffer& UnitEditor::Offer() const
{
    return m_document.Offer();
}

CBaseSect* UnitEditor::OnAddSection(SectionType type, const SectionPlacement& placement)
{
    COffer& offer = Offer();
    const QScopedValueRollback paused(g_bRecalcEnabled, false);
    // A heat recovery or a mixing box that the user puts in tells what its first calculation takes from the unit: a
    // recovery that takes the whole flow leaves a box nothing to recirculate.
    const bool sharesFlows = IsHeatRecovery(type) || IsMixingBox(type);
    const QScopedValueRollback byUser(offer.session.usersCommand,
                                      offer.session.usersCommand || (placement.byUser && sharesFlows));
    const std::vector<const CBaseSect*> boxesBefore = BoxesBeforeRecovery(offer);
    const bool afterCurrent = placement.index < 0;
    if (afterCurrent && offer.modes.m_isTemplateUnit)
        ChooseTemplatePlace(offer, type);
    const int currentIndex = offer.modes.m_nSezCorrente;
    const CBaseSect* current = afterCurrent && currentIndex >= 0 ? offer.GetSection(currentIndex) : nullptr;

    CBaseSect* section = m_document.AddSection(type, afterCurrent ? IndexAfterCurrent(offer, type) : placement.index);
    if (!section)
        return nullptr;
    if (current)
        PlaceAfterFan(offer, *current, *section);
    CBaseSect* plenum = type == Fan ? m_document.AddSection(Plenum, IndexOf(*section) + 1) : nullptr;
    if (offer.modes.m_isTemplateUnit)
        section->IDACCHRH = placement.accessoryCode;
    if (afterCurrent && currentIndex != -1)
        offer.modes.m_nSezCorrente = IndexOf(*section);
    if (placement.byUser)
        offer.SetUserPlaced(*section);
    const bool followsRow = offer.IsUserPlaced(*section) && current && current->IsOnTop();
    SetRow(offer, {section, plenum}, placement.onTop || followsRow);
    offer.MarkEdited();

    if (m_bAutoRecalc)
        RecalculateAfterAdding(*section);
    const int packWater = section->GetValAccessorio(acc::PackWater);
    if (type == PackHumidifier && packWater != kDefaultPackWater)
        section->OnAccessoryChanged(acc::PackWater, packWater);
    if (!offer.modes.m_bLoading)
        m_document.UpdateAllViews({Hint::SectionPlaced, SectionHint{section}});
    RecomputeDimensions();
    if (placement.byUser)
        TellOfBoxesPutOnReturnLine(offer, boxesBefore);
    return section;
}

void UnitEditor::RecalculateAfterAdding(CBaseSect& section)
{
    COffer& offer = Offer();
    {
        const QScopedValueRollback adding(offer.modes.adding, true);
        RecalcUnit(section.GetPosition());
    }
    if (section.IsInitialized()) {
        // The series' row holds the fixed-dimensions default; the section types' rows have no such column.
        const catalogue::Series* series = catalogue::FindSeries(offer.unit.SERIEMAC);
        if (GetConfigInt("SHOWDIMFISSE") == 0 && !(series && series->fixedDimensions))
            offer.unit.MISUREFISSATE = false;
        section.Recalculate(true);
        section.Recalculate(false);
    }
    // A fan has no length until it has chosen its fan, on the drops of the sections before it: it chooses as soon as
    // it is in, as it would at the next change of its line's air, so that the unit is at once as long as it is.
    if (section.GetPressureDrop() <= 0 && !section.Is(Fan))
        return;
    const QScopedValueRollback resumed(g_bRecalcEnabled, true);
    const AirLine line = offer.LineAt(section.GetPosition());
    // The fans of the other line overcome the drop of the return section, and of a three-way box or heat recovery
    // wherever it stands.
    const bool inBothLines = &section == offer.GetReturnSection() || CountsOnBothLines(section);
    offer.UpdateVentViewsPerLinea(line);
    if (inBothLines)
        offer.UpdateVentViewsPerLinea(line == AirLine::Supply ? AirLine::Return : AirLine::Supply);
}

bool UnitEditor::OnDeleteSection(int index)
{
    COffer& offer = Offer();
    if (index < 0 || index >= offer.GetSectionCount())
        return false;
    if (const CBaseSect* plenum = PlenumOf(offer, *offer.GetSection(index)))
        offer.RemoveSectionAt(IndexOf(*plenum));
    if (IsHeatRecovery(offer.GetSection(index)->GetSectType()))
        offer.unit.CALCOLOREC = false;
    offer.RemoveSectionAt(index);
    offer.MarkEdited();
    return true;
}

bool UnitEditor::DeleteSection(int index)
{
    if (!OnDeleteSection(index))
        return false;
    m_document.UpdateAllViews(Hint::SectionDeleted);
    SettleAfterEdit();
    return true;
}

bool UnitEditor::OnMoveSection(int destination, int source)
{
    COffer& offer = Offer();
    if (std::min(destination, source) < 0 || std::max(destination, source) >= offer.GetSectionCount())
        return false;
    CBaseSect& moved = *offer.GetSection(source);
    CBaseSect& target = *offer.GetSection(destination);
    const std::vector<const CBaseSect*> boxesBefore = BoxesBeforeRecovery(offer);
    CBaseSect* plenum = PlenumOf(offer, moved);
    const bool downstream = destination > source;
    if (&target == &moved || &target == plenum ||
        (!downstream && offer.layout.onTop && SplitsDisplacedBox(offer, target)))
        return false;

    const bool keepsRow = offer.GetReturnSection() && destination == offer.unit.PosRipresa + 1 &&
                          destination != offer.layout.topAfter.first;
    if (downstream)
        MoveBeside(offer, moved, DownstreamAnchor(offer, moved, target), true);
    else
        MoveBeside(offer, moved, target, target.Is(Plenum) && !moved.Is(Junction));
    if (plenum)
        MoveBeside(offer, *plenum, moved, true);
    if (!keepsRow)
        SetRow(offer, {&moved, plenum}, target.IsOnTop());
    AfterMove(moved, source);
    TellOfBoxesPutOnReturnLine(offer, boxesBefore);
    return true;
}

bool UnitEditor::SetSectionOnTop(int index, bool onTop)
{
    COffer& offer = Offer();
    CBaseSect* section = index >= 0 ? offer.GetSection(index) : nullptr;
    if (!section || section == offer.GetReturnSection() || (onTop && offer.unit.Verticale))
        return false;
    if (section->IsOnTop() != onTop) {
        const std::vector<const CBaseSect*> boxesBefore = BoxesBeforeRecovery(offer);
        SetRow(offer, {section, PlenumOf(offer, *section)}, onTop);
        AfterMove(*section, index);
        TellOfBoxesPutOnReturnLine(offer, boxesBefore);
    }
    return true;
}

void UnitEditor::AfterMove(CBaseSect& moved, int source)
{
    COffer& offer = Offer();
    offer.SetUserPlaced(moved);
    offer.MarkEdited();
    {
        const QScopedValueRollback recalculate(g_bRecalcEnabled, moved.GetPressureDrop() > 0 && !moved.IsOnTop());
        for (Hint hint : HintsAfterMove(offer, moved, source))
            m_document.UpdateAllViews(hint);
    }
    m_document.UpdateAllViews(Hint::SectionMoved);
    SettleAfterEdit();
}

void UnitEditor::SettleAfterEdit()
{
    {
        // Sections that have changed lines are set up again before the modules are made from their lengths.
        const QScopedValueRollback paused(g_bRecalcEnabled, false);
        RecalcUnit();
    }
    UpdateBothLines();
    RicomponiModuli();
}

void UnitEditor::UpdateBothLines()
{
    if (Offer().HasReturnLine())
        m_document.UpdateVentViewsPerLinea(AirLine::Return);
    m_document.UpdateVentViewsPerLinea(AirLine::Supply);
}

CBaseSect* UnitEditor::InsertAutomatic(SectionType type, int index, bool onTop)
{
    COffer& offer = Offer();
    const QScopedValueRollback paused(g_bRecalcEnabled, false);
    CBaseSect* section = m_document.AddSection(type, index);
    if (!section)
        return nullptr;
    section->Layout().m_nPlaceFlags = false;
    section->Layout().m_bPlaceFlag = type == EmptySection;
    SetRow(offer, {section}, onTop);
    if (offer.unit.IDMacchina > 0)
        section->InitMachine(offer.unit.IDMacchina);
    m_document.UpdateAllViews({Hint::SectionPlaced, SectionHint{section}});
    return section;
}

CBaseSect* UnitEditor::InsertJunction(int index, bool onTop)
{
    return InsertAutomatic(Junction, index, onTop);
}

CBaseSect* UnitEditor::InsertPlenum(int index, bool onTop)
{
    return InsertAutomatic(EmptySection, index, onTop);
}

CBaseSect* UnitEditor::InsertInspection(int index, bool onTop)
{
    return InsertAutomatic(Inspection, index, onTop);
}

void UnitEditor::RecalcUnit(int position)
{
    COffer& offer = Offer();
    if (offer.modes.m_bLoading)
        return;
    m_document.UpdateAllViews(Hint::BeforeRecalculation);
    offer.UpdateGiunzioniIspezioni();
    offer.SetMacchina(kWholeUnit);
    if (offer.unit.IDMacchina != -1 && m_bAutoRecalc) {
        const auto cause = position > 0 ? RefreshHint::Cause::Section : RefreshHint::Cause::Unit;
        m_document.UpdateAllViews({Hint::Recalculated, RefreshHint{cause, position}});
    }
    RecomputeDimensions();
}

void UnitEditor::RecomputeDimensions()
{
    COffer& offer = Offer();
    // Working out a length may change an accessory, which asks for the dimensions again.
    if (offer.modes.m_bLoading || !g_bUnitLoaded || m_measuring)
        return;
    {
        const QScopedValueRollback measuring(m_measuring, true);
        offer.UpdateGiunzioniIspezioni();
        offer.CalcolaLunghezzaMacchina();
        offer.CalcolaAltezzaMacchina();
    }
    m_document.NotifyUnitChanged();
}

void UnitEditor::ApplySize(int machine)
{
    COffer& offer = Offer();
    offer.MarkEdited();
    {
        const QScopedValueRollback paused(g_bRecalcEnabled, false);
        m_document.UpdateAllViews(Hint::BeforeRecalculation);
        offer.unit.IDMacchina = machine;
        offer.UpdateGiunzioniIspezioni();
        offer.SetMacchina(machine);
        offer.CalcolaLunghezzaMacchina();
        offer.CalcolaAltezzaMacchina();
        m_document.UpdateAllViews(Hint::SizeChanged);
        m_document.UpdateAllViews({Hint::Recalculated, RefreshHint{RefreshHint::Cause::Size}});
        RicomponiModuli();
    }
    UpdateBothLines();
    RecomputeDimensions();
    CalculateTotals();
    m_document.UpdateAllViews(Hint::ReloadAccessories);
    m_document.NotifyUnitChanged();
}

void UnitEditor::ApplyDesignConditions()
{
    COffer& offer = Offer();
    offer.MarkEdited();
    UpdateTreatmentInlet(offer);
    m_document.UpdateAllViews(Hint::SecondReheatPass);
    m_document.UpdateAllViews({Hint::Recalculated, RefreshHint{RefreshHint::Cause::Unit}});
    UpdateBothLines();
    CalculateTotals();
    m_document.NotifyUnitChanged();
}

void UnitEditor::CalculateTotals()
{
    if (Offer().GetSectionCount() == 0)
        return;
    Offer().GetPrice();
    if (!Offer().HasPrice())
        Offer().CalcolaPeso(true);
}

CBaseSect* UnitEditor::FindSectionNotInSeries(int series) const
{
    return Offer().FindSectionNotInSeries(series);
}

void UnitEditor::SetAutoRecalc(bool on)
{
    if (!std::exchange(m_bAutoRecalc, on) && on)
        RecalcUnit();
}
