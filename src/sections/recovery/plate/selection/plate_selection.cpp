/*
 * Turns the user's edits on the form and the unit's hints into new runs of the pack selection.
 * Edits mostly end in OnCalcola, which counts as a command, while hints pass through OnUpdate and
 * end in a run that keeps the current choice. Loading a unit takes two steps: UnitLoaded sets
 * m_reloadMode, and the next Recalculated hint uses it up to restore the stored candidate. The
 * section behind m_plate holds the design case, the maker and the chosen result. Since some
 * handlers send hints or change the unit themselves, flags and paused recalculation keep them from
 * setting off further runs.
 */
#include "sections/recovery/plate/selection/plate_selection.h"

#include "core/config.h"
#include "core/maker_flags.h"
#include "core/numbers.h"
#include "core/program_state.h"
#include "core/user.h"
#include "model/offer/document.h"
#include "model/sections/accessory_list.h"
#include "sections/recovery/plate/selection/standard_unit_recovery.h"

#include <QScopedValueRollback>

namespace {

constexpr TextId kBoxesText{17250};
constexpr TextId kBoxesAndFilterText{17260};
constexpr int kSeriesWithSummerPage = 1;

} // namespace

// The section is held by reference, so it has to outlive this object.
PlateSelection::PlateSelection(CRecupStaticoSect& section) : RecoverySelection(section), m_plate(section) {}

void PlateSelection::OnInitialUpdate()
{
    RecoverySelection::OnInitialUpdate();
    // The brand can only switch these flags on; where it leaves a size free, the user's stored
    // choice stays.
    m_plate.m_latoEff |= BrandFixesWidth();
    m_plate.m_altEff |= BrandFixesSide();
    m_plate.m_stampaVerifica |= Offer().modes.m_isTemplateUnit || Offer().unit.SERIEMAC == kSeriesWithSummerPage;
    intakePresets = {{kBoxes, UiText(kBoxesText)}, {kBoxesAndFilter, UiText(kBoxesAndFilterText)}};
    intakePresets.SelectID(kBoxesAndFilter);
    FillSuppliers();
    // Comes after FillSuppliers, which may put another maker into m_marca.
    EnableSupplierAccessories();
}

// Rebuilds the list from the maker flags and then brings list and section together, so that
// m_marca is a supplier that can be chosen.
void PlateSelection::FillSuppliers()
{
    const auto offer = [&](bool on, PlateMaker maker, const char* name) {
        if (on)
            suppliers.Add(static_cast<int>(maker), name);
    };
    const int klingenburg = MakerFlag(MakerColumn::Klingenburg);
    const int recutech = MakerFlag(MakerColumn::Recutech);
    suppliers.Clear();
    offer(IsOneOf(MakerFlag(MakerColumn::Recuperator), 1, 32), PlateMaker::Recuperator, "RECUPERATOR");
    offer(MakerFlag(MakerColumn::Heatex) == 1, PlateMaker::Heatex, "HEATEX");
    // Both Klingenburg entries show the same name, but their flag values exclude each other, so
    // the name appears once at most.
    offer(klingenburg == 1, PlateMaker::Klingenburg, "KLINGENBURG");
    offer(IsOneOf(klingenburg, 3, 31), PlateMaker::KlingenburgSecond, "KLINGENBURG");
    offer(recutech == 1, PlateMaker::Recutech, "RECUTECH");
    offer(MakerFlag(MakerColumn::Hoval) == 1, PlateMaker::Hoval, "HOVAL");
    offer(MakerFlag(MakerColumn::Greenbox) == 1, PlateMaker::Greenbox, "GREENBOX");
    // This flag value overrides the maker stored in the section, not just the list.
    if (klingenburg == 1)
        m_plate.m_marca = PlateMaker::Klingenburg;

    // A higher value of this switch is the first series that is built around Recutech's packs.
    if (recutech >= 2 && Offer().unit.SERIEMAC >= recutech) {
        // With a flag of 5, series 5 and above offer Recutech alone, while series 4 keeps the list
        // above, in which Recutech is missing because its flag is not 1.
        suppliers.Clear();
        offer(true, PlateMaker::Recutech, "RECUTECH");
    }
    // A stored maker that is no longer offered gives way to the last one in the list.
    if (!suppliers.SelectID(static_cast<int>(m_plate.m_marca)) && suppliers.SelectIndex(suppliers.Count() - 1))
        m_plate.m_marca = PlateMaker{suppliers.GetSelectedID()};
}

void PlateSelection::OnUpdate(const HintMessage& message)
{
    RecoverySelection::OnUpdate(message);
    const bool treatments = Offer().unit.CALCOLATRATTAMENTI;
    switch (message.hint) {
    // The cases fall through on purpose: a loaded unit also needs its accessories enabled and its
    // dampers fitted.
    case Hint::UnitLoaded: m_reloadMode = true; [[fallthrough]];
    case Hint::ReloadAccessories: EnableSupplierAccessories(); [[fallthrough]];
    case Hint::SectionPlaced:
        // Only dampers whose place is taken are touched. After a load or a reload an existing
        // damper is left as it was stored; only a newly placed section takes it away.
        for (CSerrandeSect* damper : m_plate.m_serrande.Outer())
            if (IsFaceTaken(*damper) && (message.hint == Hint::SectionPlaced || !damper->Exists()))
                FitDamperToLayout(*damper);
        break;
    case Hint::Recalculated: OnRecalculated(message); break;
    case Hint::SecondReheatPass:
    case Hint::SizeChanged:
        // Either hint can announce new design conditions, but only one counts: the second reheat
        // pass in a unit with air treatment, the size change in one without. m_handingOn shuts out
        // the hint that HandOnOutletAir sends itself.
        if (treatments == (message.hint == Hint::SecondReheatPass) && !m_handingOn)
            OnDesignConditions();
        break;
    case Hint::LowerLineMoved:
    case Hint::UpperLineMoved:
        // The mounting is settled first, because IsFaceTaken asks whether the packs stand in
        // series, and an upright mounting goes back to one pack.
        FollowUnitLayout();
        FitDamperToLayout(message.hint == Hint::LowerLineMoved ? m_plate.FirstDamper() : m_plate.ThirdDamper());
        UpdateFans();
        break;
    case Hint::PressuresChanged: NotifyChanged(); break;
    case Hint::RecalculatePlateRecovery:
        if (m_plate.IsInitialized())
            CheckPressioneDifferenziale();
        break;
    default: break;
    }
}

void PlateSelection::OnRecalculated(const HintMessage& message)
{
    if (!Offer().unit.ECODESIGN)
        m_plate.m_bypassDampers = false;
    // Reading the flag also clears it, so only the first recalculation after a load restores the
    // stored candidate.
    if (std::exchange(m_reloadMode, false)) {
        // Noted even when no candidate is stored; otherwise the comparison below would take the
        // next refresh for a change of room.
        m_room = m_plate.GetMaxDimPiastre();
        if (m_plate.m_posizione != CRecupStaticoSect::kNoCandidate)
            Calculate(Run::Reloading);
        return;
    }
    // Recalculated also comes with other contents, such as the CVentHint from OnMountingChanged,
    // and those must not start a run.
    const auto* refresh = message.As<RefreshHint>();
    if (!refresh)
        return;
    if (m_plate.m_daRicalcolare || refresh->cause == RefreshHint::Cause::Size || m_room != m_plate.GetMaxDimPiastre()) {
        Calculate(Run::Following);
        HandOnOutletAir();
    }
}

// Passes the air behind the exchanger on as the unit's inlet air, winter and summer, in template
// units that ask for it. An empty list leaves the inlet conditions as they are.
void PlateSelection::HandOnOutletAir()
{
    COffer& offer = Offer();
    if (!offer.modes.m_isTemplateUnit || !offer.UnitState<StandardUnitRecovery>().handsOnOutletAir ||
        m_candidates.empty())
        return;
    const auto outlet = [](const SRecuResult& result) {
        return AirCondition{RoundDecimals(result.supplyOutletTemp, 2), RoundDecimals(result.supplyOutletRH, 2)};
    };
    offer.air.winterInlet = outlet(m_plate.m_risultato);
    offer.air.summerInlet = outlet(m_plate.m_risultatoEstivo);
    // The hint comes back to OnUpdate, where it would start another calculation in a unit without
    // air treatment.
    const QScopedValueRollback handing(m_handingOn, true);
    offer.SendHint(Hint::SizeChanged);
}

/// The flows stay: the section has just taken them from the unit, or the user has typed them.
void PlateSelection::OnDesignConditions()
{
    {
        // Saves the flow and puts it back at the end of this block, so the calculation below
        // already sees the old value. The exhaust flow is kept by TakeDesignConditions itself.
        const QScopedValueRollback outdoorFlow(m_plate.m_portEsterna);
        TakeDesignConditions();
    }
    Calculate(Run::Following);
}

// May leave the section unchanged; both callers calculate afterwards in any case.
void PlateSelection::TakeDesignConditions()
{
    // Without air treatment the unit hands out its summer conditions, which must not replace a winter design case.
    if (!Offer().unit.CALCOLATRATTAMENTI && !m_plate.m_calcEstivo)
        return;
    // The unit's second flow is the recirculated air, which does not pass the exchanger.
    const QScopedValueRollback exhaustFlow(m_plate.m_portEspulsa);
    m_plate.LoadCondizioniOfferta();
}

// Unlike OnDesignConditions, this lets the unit's outdoor flow replace the one in the section.
void PlateSelection::OnTrattamento()
{
    TakeDesignConditions();
    OnCalcola();
}

/// A value that the selection cannot take is named as soon as it is left, not only at the next calculation.
void PlateSelection::OnInputEdited()
{
    // CheckInput gives nothing for a valid case and an empty text for one that fails without a
    // message. Both become empty here and go on quietly; only a real text is reported as after a
    // command.
    const QString fault = CheckInput().value_or(QString());
    Refuse(fault.isEmpty() ? Run::Following : Run::Commanded, fault);
}

void PlateSelection::OnSummerEdited()
{
    // The summer conditions only matter for a pack that has been selected, so an empty list needs
    // no run.
    if (!m_candidates.empty())
        Calculate(Run::Following);
}

void PlateSelection::OnSelchangeMarca()
{
    // Reads the new maker from m_marca and resets what it does not offer, which has to happen
    // before the run asks for the accessories.
    EnableSupplierAccessories();
    OnCalcola();
}

// A size that has just been fixed starts as that of the chosen pack.
void PlateSelection::OnLatoEffettivo()
{
    if (BrandFixesWidth())
        return;
    // Fixing a size fixes the one of the pack in use, for the user to edit; the list is then made again for it.
    const bool keep = m_plate.m_latoEff && !m_candidates.empty();
    // The catalogue width is the result's packSide, and the side below is its packDepth; PutModel
    // pairs them the same way. Without a pack to copy, the size starts from the whole part of what
    // the room allows.
    m_plate.m_datiCatalogo.width = keep ? m_plate.m_risultato.packSide : WholePart(m_plate.GetMaxDimPiastre().width);
    OnCalcola();
}

void PlateSelection::OnAltezzaEffettiva()
{
    if (BrandFixesSide())
        return;
    const bool keep = m_plate.m_altEff && !m_candidates.empty();
    m_plate.m_datiCatalogo.side = keep ? m_plate.m_risultato.packDepth
                                       : WholePart(CRecupStaticoSect::GetMaxLatoPiastre(m_plate.GetMaxDimPiastre()));
    OnCalcola();
}

bool PlateSelection::MayEditPack() const
{
    // 2 opens the pack's sizes to everybody, 1 to internal users only, and any other value to
    // nobody.
    const int allowed = GetConfigInt("MODIFICADIMRECUP");
    return allowed == 2 || (allowed == 1 && IsInternalUser());
}

// Catalogue sizing fixes both width and side; WidthFromRoom fixes the width and leaves the side to
// the user.
bool PlateSelection::BrandFixesWidth()
{
    return IsOneOf(BrandPackSizing(), PackSizing::Catalogue, PackSizing::WidthFromRoom);
}

bool PlateSelection::BrandFixesSide()
{
    return BrandPackSizing() == PackSizing::Catalogue;
}

bool PlateSelection::RoomGivesWidth()
{
    return BrandPackSizing() == PackSizing::WidthFromRoom;
}

void PlateSelection::OnBypassDampers()
{
    // These dampers count as a bypass for Ecodesign, so switching them off can bring up the
    // warning.
    WarnOfMissingBypass();
    m_plate.Recalculate();
    UpdateFans();
    m_plate.RequestUnitRefresh();
}

// The sections go to the head of the unit, so nothing may stand before the exchanger on the upper
// line, and the unit must lie flat.
bool PlateSelection::CanAddSections() const
{
    const COffer& offer = Offer();
    return offer.Document() && offer.layout.topBefore.IsEmpty() && !offer.HasDisplacedMixingBox() &&
           !offer.unit.Verticale;
}

void PlateSelection::OnAddSections()
{
    if (!CanAddSections())
        return;
    UnitEditor& editor = Offer().Document()->Editor();
    {
        // Each goes to the head of the unit, so they are added against the air.
        const QScopedValueRollback paused(g_bRecalcEnabled, false);
        // Recalculation rests while the unit is half built; it is on again when the block ends,
        // before the plates and fans are calculated once for the finished layout.
        if (intakePresets.GetSelectedID() == kBoxesAndFilter) {
            // The new section does the filtering from here on, so the exchanger's own filter is
            // taken out.
            Accessories().Choose(acc::PlateFilter, val::NoPlateFilter);
            editor.OnAddSection(SectionType::CellAndBagFilter, {.index = 0, .onTop = true});
        }
        editor.OnAddSection(SectionType::OneWayMixingBox, {.index = 0, .onTop = true});
        editor.OnAddSection(SectionType::OneWayMixingBox, {.index = 0});
    }
    m_plate.Recalculate();
    UpdateFans();
    editor.RicomponiModuli();
    m_plate.RequestUnitRefresh();
}
