/*
 * Keeps the dampers of a recovery or multizone section consistent with each other, with the kind
 * of owner and with the layout of the unit. A choice in a damper's grid reaches
 * OnAccessorioCambiato through its DamperSelection; there the rules of the mode settle the
 * positions, the grids are refreshed, and only then is the owner recalculated and the rest of the
 * program told. Hints arrive through OnUpdate and end in the same refresh of the grids, except
 * where it returns early. The mode decides which dampers are offered, what they are called and
 * where they may sit.
 */
#include "sections/recovery/damper_set.h"

#include "core/config.h"
#include "model/casing/sheet_parts.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "model/sections/section_selection.h"
#include "model/sections/section_storage.h"

#include <algorithm>

namespace {

constexpr TextId kOutdoorDamper{15000};
constexpr TextId kSecondDamper{15010};
constexpr TextId kRecirculationDamper{15015};
constexpr TextId kExhaustDamper{15020};
constexpr TextId kHotDeck{920601};
constexpr TextId kColdDeck{920602};

/// The values of the setting NOSERRANDEREC.
enum Offered { kAllDampers = 0, kOnlyRecirculation = 1, kNoRecirculation = 2 };

int OfferedDampers()
{
    return GetConfigInt("NOSERRANDEREC");
}

/// Reports a damper's choices to its set.
class DamperSelection : public SectionSelection {
public:
    DamperSelection(CSerrandeSect& damper, DamperSet& set) : SectionSelection(damper), m_set(set) {}

    // Which row changed does not matter, since the set applies its rules to the dampers as a
    // whole.
    void OnGridChanged(int, int) override { m_set.OnAccessorioCambiato(); }

private:
    DamperSet& m_set;
};

void SetPosition(CSerrandeSect& damper, int position)
{
    damper.Accessories().SetAccessorioValue(acc::RecoveryDamperPosition, position);
}

/// An outer damper is driven by hand or by a servo, and carries at most one fitting.
void ApplyOuterDamperRules(CSerrandeSect& damper)
{
    static constexpr std::pair<int, int> fittings[]{{acc::RecoveryDamperHood, val::RecoveryDamperHood},
                                                    {acc::RecoveryDamperGrille, val::RecoveryDamperGrille},
                                                    {acc::RecoveryDamperJoint, val::RecoveryDamperJoint},
                                                    {acc::RecoveryDamperMesh, val::RecoveryDamperMesh}};
    AccessoryList& rows = damper.Accessories();
    rows.SetEnabled(acc::RecoveryDamperServo, damper.Exists() && !damper.IsManual());
    // This comes before the search below, so that a hood just taken off a top damper does not
    // count as its fitting.
    if (damper.PositionValue() == val::RecoveryDamperOnTop)
        rows.SetAccessorioValue(acc::RecoveryDamperHood, val::NoRecoveryHood);

    const auto fitted =
        std::ranges::find_if(fittings, [&](const auto& fitting) { return damper.Has(fitting.first, fitting.second); });
    // With nothing fitted every row is open. With a grille fitted only the grille row stays open,
    // so it can be removed before another fitting is chosen. If several are set, the first in the
    // table counts.
    for (const auto& fitting : fittings)
        rows.SetEnabled(fitting.first, fitted == std::end(fittings) || fitted == &fitting);
}

} // namespace

DamperSet::DamperSet(CBaseSect& owner, Mode mode)
    : m_serranda1(owner, SectionType::RecoveryDamper, kOutdoorDamper),
      m_serrandaRicircolo(owner, SectionType::RecirculationDamper, kSecondDamper),
      m_serranda3(owner, SectionType::RecoveryDamper, kExhaustDamper), m_owner(owner), m_modo(mode),
      m_titlesSwapped(mode == Mode::Rotary)
{
    for (CSerrandeSect* damper : All())
        damper->SetSelection(std::make_unique<DamperSelection>(*damper, *this));
}

bool DamperSet::IsOffered(const CSerrandeSect& damper) const
{
    const int offered = m_modo == Mode::Multizone ? kNoRecirculation : OfferedDampers();
    // Each kind of damper is offered unless the setting excludes it: 0 offers both, 1 drops the
    // outer ones and 2 the recirculation one. A multizone counts as 2 whatever the setting says.
    return offered != (damper.IsRecirculation() ? kNoRecirculation : kOnlyRecirculation);
}

TextId DamperSet::Title(const CSerrandeSect& damper) const
{
    if (damper.IsRecirculation())
        return kRecirculationDamper;
    // A multizone's dampers close its two decks; they carry no outdoor or exhaust air of their own.
    if (m_modo == Mode::Multizone)
        return &damper == &m_serranda1 ? kHotDeck : kColdDeck;
    // The first damper is the outdoor one unless the titles are swapped. Swapping turns both names
    // round: the first becomes exhaust and the third outdoor.
    return (&damper == &m_serranda1) != m_titlesSwapped ? kOutdoorDamper : kExhaustDamper;
}

bool DamperSet::ChargesLever(const CSerrandeSect& damper) const
{
    // A lever on the first damper is not charged.
    return &damper != &m_serranda1 && damper.IsManual();
}

ServoCodes DamperSet::ChargedDrives(const CSerrandeSect& damper) const
{
    ServoCodes codes = StandardServoCodes(damper.Damper().Area());
    if (!ChargesLever(damper))
        codes.lever = kNoPriceCode;
    return codes;
}

void DamperSet::InitMachine(int machineId)
{
    for (CSerrandeSect* damper : All()) {
        damper->InitMachine(machineId);
        damper->LoadTempi();
        damper->SetPosition(m_owner.GetPosition());
        casing::LoadQuoteLamiera(*damper);
    }
}

bool DamperSet::Load(CDBCmdBase& db, int ownerId)
{
    // The dampers are read under the ids that follow the owner's, in the order of All(), so that
    // order is part of the stored format. Loading stops at the first failure.
    return std::ranges::all_of(All(), [&](CSerrandeSect* damper) { return damper->Load(db, ++ownerId); });
}

bool DamperSet::Save(const SaveContext& owner)
{
    return std::ranges::all_of(
        All(), [&](CSerrandeSect* damper) { return SaveSubSection(*damper, owner, SectionType::RecoveryDamper); });
}

void DamperSet::OnInitialUpdate()
{
    // Where the setting leaves out some of the dampers, the stored choice stands.
    if (m_modo == Mode::Rotary && OfferedDampers() == kAllDampers)
        for (CSerrandeSect* damper : Outer())
            damper->Accessories().SetAccessorioValue(acc::RecoveryDamperKind, val::WithRecoveryDamper);
}

void DamperSet::OnUpdate(const HintMessage& message)
{
    switch (message.hint) {
    case Hint::Recalculated:
    case Hint::UnitLoaded:
        if (m_modo == Mode::Multizone)
            ApplyMultizoneRules();
        // The |= keeps a flag set by loading when a recalculation follows before the flag is used
        // up.
        m_saltaAggiorna |= message.hint == Hint::UnitLoaded;
        break;
    case Hint::BeforeRecalculation:
    case Hint::StoreInputs:
        // The first such hint after loading clears the flag and returns, so the rows are not
        // applied over the values just loaded. Later hints apply them.
        if (std::exchange(m_saltaAggiorna, false))
            return;
        for (CSerrandeSect* damper : All())
            damper->Accessories().ApplyAllRows();
        break;
    case Hint::ReloadAccessories:
        for (CSerrandeSect* damper : All())
            damper->Selection().OnUpdate(message);
        break;
    case Hint::RecoveryLabelsOn:
    case Hint::RecoveryLabelsOff:
        // These hints change the titles and the mode but leave the grids as they are.
        m_titlesSwapped = message.hint == Hint::RecoveryLabelsOn;
        m_modo = Mode::Plate;
        return;
    default: return;
    }
    AggiornaGriglie();
}

void DamperSet::OnAccessorioCambiato()
{
    COffer& offer = m_owner.Offer();
    offer.MarkEdited();
    if (m_modo == Mode::Multizone)
        ApplyMultizoneRules();
    else if (m_modo == Mode::Rotary)
        PutOuterDampersOnEnds();
    else if (offer.unit.Verticale && m_serranda3.PositionValue() == val::RecoveryDamperOnTop)
        SetPosition(m_serranda3, val::RecoveryDamperOnEnd);
    AggiornaGriglie();

    m_owner.Recalculate();
    offer.UpdateVentViewsPerLinea(AirLine::Supply);
    offer.UpdateVentViewsPerLinea(AirLine::Return);
    offer.DimensionsChanged();
    m_owner.Selection().NotifyChanged();
}

void DamperSet::PutOuterDampersOnEnds()
{
    for (CSerrandeSect* damper : Outer())
        SetPosition(*damper, val::RecoveryDamperOnEnd);
}

/// A multizone in the middle of the unit has no third damper.
void DamperSet::ApplyMultizoneRules()
{
    PutOuterDampersOnEnds();
    const auto isInner = [](const CBaseSect* section) {
        // Inner means neither first nor last: position 3 of 5 counts, 1 and 5 do not. One such
        // multizone among the unit's sections is enough to remove the third damper.
        return IsMultizone(section->GetSectType()) && section->GetPosition() > 1 && !section->IsLast();
    };
    if (std::ranges::any_of(m_owner.Offer().Sections(), isInner))
        m_serranda3.Accessories().SetAccessorioValue(acc::RecoveryDamperKind, val::NoRecoveryDamper);
}

void DamperSet::AggiornaGriglie()
{
    UpdateFirstDamper();
    m_serrandaRicircolo.Accessories().SetEnabled(acc::RecirculationServo,
                                                 m_serrandaRicircolo.Exists() && !m_serrandaRicircolo.IsManual());
    UpdateThirdDamper();
}

bool DamperSet::HasFlatWheel() const
{
    return m_modo == Mode::Rotary && GetConfigInt("RECUPROT_RUOTA_ORIZZ") == 1;
}

void DamperSet::UpdateFirstDamper()
{
    const COffer& offer = m_owner.Offer();
    // With a flat wheel the position is not the user's: the damper sits on the end of a stacked
    // unit and on top of any other.
    if (HasFlatWheel())
        SetPosition(m_serranda1, offer.IsStacked() ? val::RecoveryDamperOnEnd : val::RecoveryDamperOnTop);
    // If this fails, the rows keep the state they had; nothing is disabled here.
    if (offer.unit.Verticale || (offer.layout.topBefore.IsEmpty() && m_modo != Mode::Rotary))
        ApplyOuterDamperRules(m_serranda1);
}

void DamperSet::UpdateThirdDamper()
{
    const COffer& offer = m_owner.Offer();
    const UnitLayout& layout = offer.layout;
    const bool vertical = offer.unit.Verticale;
    // The exchanger's own choice: its dampers carry no pack accessory of their own.
    const bool inSeries = m_owner.GetValAccessorio(acc::PlatePacks) == val::PacksInSeries;
    // Other sections stand in front of its end wall.
    const bool endIsTaken = offer.unit.FIANCO
                                ? !layout.lowerBefore.IsEmpty()
                                : !vertical && (inSeries ? layout.lowerAfter.last > 0 : !layout.topAfter.IsEmpty());
    // A rotary exchanger in a unit that is not vertical fixes the place even when the end is free.
    const bool forced = endIsTaken || (!vertical && m_modo == Mode::Rotary);

    if (!forced) {
        if (HasFlatWheel())
            SetPosition(m_serranda3, val::RecoveryDamperOnEnd);
        return ApplyOuterDamperRules(m_serranda3);
    }
    // Except for a rotary one, the damper goes on the end only if the unit is not vertical,
    // layout.onTop is set and lowerBefore is empty. A rotary one goes on top only with a flat
    // wheel in a unit that is not stacked.
    const bool onTop = m_modo == Mode::Rotary ? !offer.IsStacked() && HasFlatWheel()
                                              : vertical || !layout.onTop || !layout.lowerBefore.IsEmpty();
    // A forced damper gets its position alone; the rules for drive and fittings are not applied to
    // it.
    SetPosition(m_serranda3, onTop ? val::RecoveryDamperOnTop : val::RecoveryDamperOnEnd);
}
