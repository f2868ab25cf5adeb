/*
 * Puts in and takes out the junctions that cut a unit into modules for the sake of single
 * sections. One entry point handles wide sections, another the multizone or return section, and a
 * third deletes the junctions that the layout marks as automatic. The helpers only decide where a
 * module ends; UnitEditor makes the change. Indexes shift with such changes, so the code either
 * works from the back or asks a section for its position again.
 */
#include "model/offer/automatic_sections.h"

#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/offer/unit_editor.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

#include <algorithm>
#include <ranges>

namespace recomposition {
namespace {

using enum SectionType;

/// A section no longer than this, mm, is not worth a module.
constexpr int kNegligibleLength = 20;

/// The settings TIPODIVISONEREC and TIPODIVISIONE3SERR: 0 never divides the section, 2 only above a limit.
bool IsShippedWhole(int divisionKind, double size, double limit)
{
    // Any kind other than 0 and 2 divides the section whatever its size. With kind 2 the limit
    // itself still counts as whole: at a limit of 1500, a size of 1500 stays in one piece and 1510
    // does not.
    return divisionKind == 0 || (divisionKind == 2 && size <= limit);
}

bool IsJoinable(const CBaseSect* section)
{
    // Null means that the row ends here and there is nothing to separate; an existing junction
    // already ends the module.
    return section && !section->Is(Junction);
}

void JunctionAfter(UnitEditor& editor, const CBaseSect& section, bool onTop)
{
    editor.InsertJunction(section.GetPosition(), onTop);
}

/// The last section that shares the module of a wide one: a housed fan keeps its plenum, and any section the empty
/// ones that follow it.
const CBaseSect& EndOfWideModule(const COffer& offer, const CBaseSect& wide)
{
    const auto* fan = dynamic_cast<const FanRole*>(&wide);
    // A plug fan, or a fan whose second layout code is 2, is treated like any other section: it
    // takes the next one along only when that has length 0.
    const bool keepsPlenum = fan && fan->LayoutCode() != FanRole::kPlugFan && fan->LayoutCode2() != 2;
    CBaseSect* next = offer.GetNextSection(wide.GetPosition());
    if (!IsJoinable(next) || (!keepsPlenum && next->GetLength() != 0))
        return wide;
    CBaseSect* damper = offer.GetNextSection(next->GetPosition());
    // A one-way mixing box goes with the module too, but only with length 0 and as the last
    // section; otherwise the module ends at `next`.
    const bool closingDamper = damper && damper->Is(OneWayMixingBox) && damper->GetMixingArrangement() == 1 &&
                               damper->GetLength() == 0 && damper->IsLast();
    return closingDamper ? *damper : *next;
}

void SeparateMultizone(UnitEditor& editor, const COffer& offer, const CBaseSect& multizone)
{
    // This insertion can move the multizone section, so its position is asked for again below
    // rather than kept.
    if (const CBaseSect* before = offer.GetPrevSection(multizone.GetPosition()); IsJoinable(before))
        JunctionAfter(editor, *before, false);
    if (IsJoinable(offer.GetNextSection(multizone.GetPosition())))
        JunctionAfter(editor, multizone, false);
}

bool IsModuleOfItsOwn(const COffer& offer, CBaseSect& joint)
{
    const UnitBuild& build = offer.build;
    if (IsHeatRecovery(joint.GetSectType()))
        return IsShippedWhole(offer.GetTipoDivisioneRec(), joint.GetHeight(), build.ALTMONOBLOCCO);
    if (joint.Is(ThreeWayMixingBox)) {
        const auto whole = [&](double size) {
            return IsShippedWhole(build.TIPODIVISIONE3SERR, size, build.ALTMONOBLOCCO3SERRANDE);
        };
        // A unit with neither two decks nor FIANCO fails both tests below, so its three-way box is
        // no module of its own even with division kind 0.
        const bool twoDecks = offer.unit.Verticale || (offer.layout.onTop && !offer.unit.FIANCO);
        return (twoDecks && whole(joint.GetHeight())) || (offer.unit.FIANCO && whole(offer.GetBaseEsternaTot()));
    }
    return joint.GetMonoblocco() == Monoblocco::OneBlock;
}

/// Puts a junction on each of the four sides of the section that has a neighbour, from the last to the first.
void Surround(UnitEditor& editor, const COffer& offer, const CBaseSect& joint)
{
    const UnitLayout& layout = offer.layout;
    // A negative index gives null, as for a dividing plenum at position 0, where the section
    // before it would be -1.
    const auto at = [&](int index) { return index >= 0 ? offer.GetSection(index) : nullptr; };

    if (CBaseSect* first = at(layout.topAfter.first); IsJoinable(first) && first->GetLength() > kNegligibleLength)
        editor.InsertJunction(layout.topAfter.first, true);
    if (IsJoinable(offer.GetNextSection(joint.GetPosition())))
        JunctionAfter(editor, joint, false);

    const CBaseSect* lastBelow = at(layout.lowerBefore.last);
    if (offer.IsCompactRecoverySeries() && layout.topBefore.IsEmpty() && lastBelow &&
        lastBelow->Layout().arrangement == SectionLayout::kOffReturnPosition)
        JunctionAfter(editor, *lastBelow, true);
    else if (const CBaseSect* lastOnTop = at(layout.topBefore.last); IsJoinable(lastOnTop))
        JunctionAfter(editor, *lastOnTop, true);

    // With a dividing plenum the lower junction goes ahead of that plenum. The replacement has to
    // wait until here, because the test for the compact series above needs the lower row's own
    // last section.
    if (layout.m_bDividingPlenum)
        lastBelow = at(layout.m_nDividingPlenumPos - 1);
    if (IsJoinable(lastBelow))
        JunctionAfter(editor, *lastBelow, false);
}

} // namespace

void RemoveAutomaticJunctions(UnitEditor& editor, COffer& offer)
{
    // A copy, since deleting a section may change the layout's own list during the loop. Going
    // backwards keeps the lower indexes valid, provided that the entries are in ascending order.
    const std::vector<cip> junctions = offer.layout.junctions;
    for (const cip& entry : std::views::reverse(junctions))
        if (entry.automatic)
            editor.OnDeleteSection(entry.index);
}

void SeparateWideSections(UnitEditor& editor, COffer& offer)
{
    for (CBaseSect* section : offer.Sections()) {
        if (!section->CheckRequiredWidth(true))
            continue;
        // The end is settled before the first junction goes in. Both ends are held as sections,
        // not as indexes, so the second insertion reads a position that is up to date.
        const CBaseSect& end = EndOfWideModule(offer, *section);
        if (IsJoinable(offer.GetPrevSection(section->GetPosition())))
            editor.InsertJunction(section->GetPosition() - 1, section->IsOnTop());
        if (IsJoinable(offer.GetNextSection(end.GetPosition())))
            JunctionAfter(editor, end, section->IsOnTop());
    }
}

void SeparateReturnSection(UnitEditor& editor, COffer& offer)
{
    const std::vector<CBaseSect*> sections = offer.Sections();
    // Searched from the back: of several multizone sections only the last is separated, and the
    // return section is then not looked at.
    const auto multizone = std::find_if(sections.rbegin(), sections.rend(),
                                        [](const CBaseSect* section) { return IsMultizone(section->GetSectType()); });
    if (multizone != sections.rend())
        return SeparateMultizone(editor, offer, **multizone);

    const UnitLayout& layout = offer.layout;
    CBaseSect* joint =
        layout.m_bDividingPlenum ? offer.GetSection(layout.m_nDividingPlenumPos) : offer.GetReturnSection();
    if (joint && !offer.IsMonoblock() && IsModuleOfItsOwn(offer, *joint))
        Surround(editor, offer, *joint);
}

} // namespace recomposition
