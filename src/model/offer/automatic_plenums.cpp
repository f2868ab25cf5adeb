/*
 * Makes the two rows of a unit equally long and gives inverted fans an empty section to blow into.
 * BalanceRows compares the layout's section groups on either side of the return section, and
 * Lengthen turns each difference into a new or resized plenum. Such a plenum carries the
 * computed-length mark, by which later runs recognise it and may resize or remove it. Fan plenums
 * carry a flag of their own in the section's layout.
 */
#include "model/offer/automatic_sections.h"

#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/offer/unit_editor.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

namespace recomposition {
namespace {

using enum SectionType;

bool HasComputedLength(const CBaseSect& section)
{
    return section.Is(EmptySection) && section.GetValAccessorio(acc::PlenumLength) == val::PlenumLengthComputed;
}

/// Adds `extra` mm, which may be negative, to a row where it meets the return section.
void Lengthen(UnitEditor& editor, COffer& offer, int innerIndex, int insertAt, bool onTop, int extra)
{
    CBaseSect* plenum = innerIndex != kNoSection ? offer.GetSection(innerIndex) : nullptr;
    // An empty section without the computed mark keeps its length, even though the rows then stay
    // unequal.
    if (extra == 0 || (plenum && plenum->Is(EmptySection) && !HasComputedLength(*plenum)))
        return;
    // A computed plenum of 300 mm with an extra of -100 ends at 200. A new plenum gets the extra
    // alone, so a negative extra may only come with a computed plenum that is at least as long;
    // BalanceRows checks this.
    int length = extra;
    if (plenum && plenum->Is(EmptySection))
        length += plenum->GetLength();
    else if (plenum = editor.InsertPlenum(insertAt, onTop); !plenum)
        return;
    plenum->SetValAccessorio(acc::PlenumLength, val::PlenumLengthComputed);
    plenum->m_length = plenum->Layout().m_nLunghezzaImposta = length;
}

/// Whether a fan can blow straight into the section.
bool TakesTheJet(CBaseSect& section)
{
    switch (section.GetSectType()) {
    case TwoWayMixingBox:
    case ThreeWayMixingBox:
    case Multizone:
    case EmptySection:
    case PlateExchanger:
    case Inspection: return true;
    case OneWayMixingBox:
        // The box takes the jet only with its damper in one of these four positions; with any
        // other value the fan gets a plenum.
        return IsOneOf(section.GetValAccessorio(acc::DamperPosition), val::DamperOnSide, val::DamperOnFarSide,
                       val::DamperOnTop, val::DamperOnBottom);
    case RotaryExchanger: {
        const CBaseSect* damper = section.GetRecoveryDamperData();
        // The setting is read from the recovery's damper data where there are any, and otherwise
        // from the exchanger itself.
        return (damper ? damper : &section)->GetValAccessorio(acc::Recirculation) != val::NoRecirculation;
    }
    default: return false;
    }
}

void PlaceFanPlenum(UnitEditor& editor, COffer& offer, const CBaseSect& fan, bool inverted)
{
    const int position = fan.GetPosition();
    CBaseSect* before = offer.GetPrevPastJunction(position);
    if (!inverted) {
        if (before && before->Is(EmptySection) && before->Layout().m_bFanPlenum)
            editor.OnDeleteSection(before->GetPosition() - 1);
        return;
    }
    // With nothing but a junction before the fan, the row opens at that junction: a fan at 6
    // behind a junction at 5 gives 5. If that is where the upper row starts after the return
    // section, the fan blows at the return section, which is then tested in place of a neighbour.
    const int opening = offer.GetPrevSection(position) ? position - 1 : position;
    if (!before && opening == offer.GetFirstTopPosAfterRipresa())
        before = offer.GetReturnSection();
    if (!before || TakesTheJet(*before))
        return;
    if (CBaseSect* plenum = editor.InsertPlenum(before->GetPosition(), fan.IsOnTop())) {
        plenum->Layout().m_bFanPlenum = true;
        plenum->GetLength();
    }
}

} // namespace

void RemoveAutomaticPlenums(UnitEditor& editor, COffer& offer)
{
    // Backwards, so that a deletion leaves the indexes still to be visited unchanged.
    for (int index = offer.GetSectionCount() - 1; index >= 0; --index) {
        const CBaseSect& section = *offer.GetSection(index);
        const bool automatic = !section.Layout().m_nPlaceFlags || HasComputedLength(section);
        // A dividing plenum is the user's, whatever its length: the return section is joined to it afterwards.
        if (section.Is(EmptySection) && automatic && index != offer.layout.m_nDividingPlenumPos)
            editor.OnDeleteSection(index);
    }
}

void BalanceRows(UnitEditor& editor, COffer& offer)
{
    const UnitLayout& layout = offer.layout;
    // With 1200 mm above and 900 below, the difference is 300 and the lower row gets 300 mm. Equal
    // rows give 0, for which Lengthen does nothing.
    const int topLongerBefore = layout.topBefore.length - layout.lowerBefore.length;
    const int topLongerAfter = layout.topAfter.length - layout.lowerAfter.length;

    const SectionGroup& shorter = topLongerBefore > 0 ? layout.lowerBefore : layout.topBefore;
    // A row that has nothing before the return section gets its plenum right before that section, where it begins.
    Lengthen(editor, offer, shorter.last, shorter.IsEmpty() ? offer.unit.PosRipresa : shorter.last + 1,
             topLongerBefore < 0, std::abs(topLongerBefore));

    // An upper row that is longer for its own plenum gives that back, rather than the lower row growing.
    CBaseSect* firstOnTop = layout.topAfter.IsEmpty() ? nullptr : offer.GetSection(layout.topAfter.first);
    // If the upper row is 300 mm longer and starts with a computed plenum of 500, that plenum
    // shrinks to 200. Were it only 200 long, the lower row would grow by 300 instead.
    const bool onTop = topLongerAfter < 0 ||
                       (firstOnTop && HasComputedLength(*firstOnTop) && firstOnTop->GetLength() >= topLongerAfter);
    const int first = (onTop ? layout.topAfter : layout.lowerAfter).first;
    // The lower bound keeps the new plenum behind the return section, even when `first` is a
    // smaller index.
    Lengthen(editor, offer, first, std::max(first, offer.unit.PosRipresa + 1), onTop,
             onTop ? -topLongerAfter : topLongerAfter);
}

void PlaceFanPlenums(UnitEditor& editor, COffer& offer)
{
    // A list of its own, because sections are inserted and deleted while it is walked. The filter
    // leaves only sections with a FanRole, which the reference cast in the loop depends on: it
    // would throw for another.
    std::vector<CBaseSect*> fans = offer.Sections();
    std::erase_if(fans, [](const CBaseSect* section) {
        return !dynamic_cast<const FanRole*>(section) || section->GetValAccessorio(acc::FanType) == val::PlugFan;
    });
    for (const CBaseSect* fan : fans)
        PlaceFanPlenum(editor, offer, *fan, dynamic_cast<const FanRole&>(*fan).IsInverted());
}

} // namespace recomposition
