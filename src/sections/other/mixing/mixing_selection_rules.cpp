// Which accessories of a mixing box go together, and which faces its dampers may take.

#include "sections/other/mixing/mixing_selection.h"

#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "sections/other/mixing/mixing_box.h"

namespace {

using enum SectionType;

/// The positions of the two dampers of a two-way box.
struct Positions {
    int own;
    int outdoor;

    bool operator==(const Positions&) const = default;
};

/// Two dampers on one face, and how that is settled after the user has moved one or the other.
struct Clash {
    Positions both;
    Positions ownMoved;
    Positions outdoorMoved;
};

constexpr Clash kClashes[] = {
    {{val::DamperOnTop, val::SecondDamperOnTop},
     {val::DamperOnTop, val::SecondDamperOnEnd},
     {val::DamperOnEnd, val::SecondDamperOnTop}},
    {{val::DamperOnEnd, val::SecondDamperOnEnd},
     {val::DamperOnEnd, val::SecondDamperOnTop},
     {val::DamperOnTop, val::SecondDamperOnEnd}},
    {{val::DamperOnSide, val::SecondDamperOnSide},
     {val::DamperOnSide, val::SecondDamperOnEnd},
     {val::DamperOnEnd, val::SecondDamperOnSide}},
    {{val::DamperOnWholeEnd, val::SecondDamperOnEnd},
     {val::DamperOnWholeEnd, val::SecondDamperOnTop},
     {val::DamperOnWholeEnd, val::SecondDamperOnTop}},
};

} // namespace

void MixingSelection::OnGridChanged(int accessory, int)
{
    CCamereMiscela& box = m_part.Box();
    if (box.m_pCamera3)
        MatchPositionsToRows();
    else if (box.m_pCamera2)
        KeepPositionsApart(accessory);
    for (CCamereMiscela* damper : box.Dampers())
        Of(*damper).ApplyAccessoryRules();

    Offer().MarkEdited();
    RunDamperSizing();
    Offer().SendHint(Hint::AccessoriesChanged);
    UpdateFans();
}

void MixingSelection::KeepPositionsApart(int accessory)
{
    CCamereMiscela& box = m_part.Box();
    // The floor is left to the outdoor air.
    const int own = box.DamperPosition() == val::DamperOnBottom ? val::DamperOnEnd : box.DamperPosition();
    Positions positions{own, box.m_pCamera2->DamperPosition()};
    // Any other change settles a clash that a stored unit brings as the outdoor damper's own move would.
    if (const Clash* clash = std::ranges::find(kClashes, positions, &Clash::both); clash != std::end(kClashes))
        positions = accessory == acc::DamperPosition ? clash->ownMoved : clash->outdoorMoved;
    box.Accessories().SelectValAccessorio(positions.own);
    box.m_pCamera2->Accessories().SelectValAccessorio(positions.outdoor);
}

void MixingSelection::ApplyAccessoryRules()
{
    const DamperAccessories& set = m_part.OwnAccessories();
    AccessoryList& list = Accessories();
    list.SetEnabled(set.servo, !m_part.IsOpeningOnly() && !m_part.Has(set.manual));
    if (m_part.Is(MixingSubDamper)) {
        list.SetEnabled(set.manual.accessory, !m_part.IsOpeningOnly() && ServoOf(m_part) == ServoKind::None);
        return;
    }

    // A hood needs an upright face, and an opening takes only one of these parts.
    if (m_part.Has(set.hood) && FaceOfDamperPosition(m_part.DamperPosition()) == DamperFace::Top)
        list.DisableAccessorio(set.hood.accessory);
    const std::array parts{set.hood, set.grille, set.joint, set.mesh};
    const auto fitted = std::ranges::find_if(parts, [this](auto part) { return m_part.Has(part); });
    for (const DamperAccessories::Choice& part : parts)
        list.SetEnabled(part.accessory, fitted == parts.end() || fitted->accessory == part.accessory);
}

void MixingSelection::OnVerticale(bool vertical)
{
    SetVertical(vertical);
    RunDamperSizing();
    if (CZELDoc* document = Offer().Document())
        document->Editor().RicomponiModuli();
    m_part.RequestUnitRefresh();
}

void MixingSelection::SetVertical(bool vertical)
{
    COffer& offer = Offer();
    const bool turned = bool(offer.unit.Verticale) != vertical;
    m_part.Box().SetVerticale(vertical);
    ApplyVerticalRules();
    // Both lines move; a heat recovery between them changes its mounting and its dampers to suit.
    if (turned && !offer.modes.m_bLoading) {
        offer.SendHint(Hint::LowerLineMoved);
        offer.SendHint(Hint::UpperLineMoved);
    }
}

void MixingSelection::CheckVerticalExecution()
{
    const COffer& offer = Offer();
    // In a compact unit it is the heat recovery that joins the two rows.
    if (offer.IsCompactRecoverySeries() && m_part.IsDisplaced()) {
        if (offer.unit.Verticale)
            SetVertical(false);
    } else if ((m_part.GetParameter("CAM3SERRVERTICALE") == 1 && !offer.unit.Verticale) ||
               (offer.layout.onTop && !offer.unit.FIANCO)) {
        SetVertical(true);
    }
    MatchPositionsToRows();
}

void MixingSelection::ApplyVerticalRules()
{
    COffer& offer = Offer();
    if (offer.unit.Verticale) {
        offer.unit.FIANCO = false;
        offer.ResetSezioniOnTop();
    }
    offer.RenumSection();
    MatchPositionsToRows();
    offer.ResetPrice();
}

/// In one row a three-way box has no free end face; in two rows its lower half has no roof.
void MixingSelection::MatchPositionsToRows()
{
    CCamereMiscela& box = m_part.Box();
    const bool twoRows = box.SpansBothRows();
    for (CCamereMiscela* damper : {&box, box.m_pCamera3.get()}) {
        if (damper && damper->DamperPosition() == (twoRows ? val::SecondDamperOnTop : val::SecondDamperOnEnd)) {
            damper->Accessories().SelectValAccessorio(twoRows ? val::SecondDamperOnEnd : val::SecondDamperOnTop);
            Of(*damper).ApplyAccessoryRules();
        }
    }
}
