/*
 * Derives the unit's layout from the order of its sections and from which of them stand on top.
 * RenumSection is the entry point: it numbers the sections, finds the one that joins the two air
 * lines, groups the rest around it, looks for a split and then marks each section with its line
 * and flow direction. Each step reads what the earlier ones left in `layout` and
 * `unit.PosRipresa`, so their order is fixed. Indices count from 0 and positions from 1, and
 * PosRipresa is an index despite its name.
 */
#include "model/offer/offer.h"

#include "model/offer/air_treatment.h"
#include "model/offer/section_roles.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace {

using enum SectionType;

/// A heat recovery has the first claim to join the lines; a three-way box beside it only mixes.
int FindReturnSection(const std::vector<CBaseSect*>& sections)
{
    // The first match wins in both searches, and a mixing box is considered only if the unit has
    // no heat recovery at all, even when the box comes first.
    auto found = std::ranges::find_if(sections, [](const CBaseSect* s) { return IsHeatRecovery(s->GetSectType()); });
    if (found == sections.end())
        found = std::ranges::find_if(sections, [](const CBaseSect* s) { return s->Is(ThreeWayMixingBox); });
    return found == sections.end() ? kNoSection : static_cast<int>(found - sections.begin());
}

/// The streams change rows in a plate pack; in two packs in series they change back.
bool CrossesRows(const CBaseSect* joint)
{
    return joint && joint->Is(PlateExchanger) && joint->GetValAccessorio(acc::PlatePacks) != val::PacksInSeries;
}

bool TurnsTheAir(const CBaseSect& section)
{
    return section.Is(EmptySection) &&
           IsOneOf(section.GetValAccessorio(acc::PlenumReversal), val::ReversalTwoLevels, val::ReversalUpright);
}

void FindGroups(COffer& offer)
{
    // Groups are cleared first, since the loop only ever extends them. A group keeps just its
    // first and last index, so sections of the other row may lie between the two.
    UnitLayout& layout = offer.layout;
    for (SectionGroup* group : {&layout.topBefore, &layout.topAfter, &layout.lowerBefore, &layout.lowerAfter})
        group->first = group->last = kNoSection;
    for (int index = 0; index < offer.GetSectionCount(); ++index) {
        if (SectionGroup* group = layout.GroupOf(index, offer.GetSection(index)->IsOnTop(), offer.unit.PosRipresa)) {
            if (group->IsEmpty())
                group->first = index;
            group->last = index;
        }
    }
    layout.onTop = !layout.topBefore.IsEmpty() || !layout.topAfter.IsEmpty();
}

void FindLineEnds(COffer& offer)
{
    UnitLayout& layout = offer.layout;
    const int returnIndex = offer.unit.PosRipresa;
    // Where the lower row has nothing on one side of the return section, that section itself
    // begins or ends the line. With the return section at index 3 and the lower row ending there,
    // the line's end is 3.
    const auto orReturn = [returnIndex](int index) { return index != kNoSection ? index : returnIndex; };
    if (returnIndex == kNoSection) {
        layout.lineStarts = {layout.lowerAfter.first, layout.topBefore.first};
        layout.lineEnds = {layout.lowerAfter.last, layout.topBefore.last};
    } else {
        layout.lineStarts = {orReturn(layout.lowerBefore.first), layout.topBefore.first};
        layout.lineEnds = {orReturn(layout.lowerAfter.last), layout.topAfter.last};
        if (offer.unit.Verticale)
            layout.lineStarts.push_back(returnIndex);
    }
    // Empty groups contributed kNoSection; it must not stay in the lists, or IsLineStart and
    // IsLineEnd would answer true for it.
    std::erase(layout.lineStarts, kNoSection);
    std::erase(layout.lineEnds, kNoSection);
}

/// Whether the section belongs to the second of the unit's two air streams, whichever of them is called the return.
bool IsInSecondStream(const COffer& offer, int position)
{
    if (position < 0)
        return position == kReturnSide || offer.HasReturnLine();
    const CBaseSect* section = position > 0 ? offer.GetSection(position - 1) : nullptr;
    if (!section)
        return false;
    // Compares a position with an index, which means strictly ahead of the return section: with
    // PosRipresa 3, positions 1 to 3 are before it and position 4 is the return section itself.
    const bool before = position <= offer.unit.PosRipresa;
    if (!offer.layout.onTop)
        return before;
    // Normally the top row is the second stream. Where the streams cross, it runs below ahead of
    // the plates and on top behind them: with the plates at position 4, lower position 2 and upper
    // position 6 both belong to it.
    return CrossesRows(offer.GetReturnSection()) && before ? !section->IsOnTop() : section->IsOnTop();
}

/// As seen in the drawing of the unit. A fan on top behind the return section drives its stream against the other.
bool RunsRightToLeft(const COffer& offer, int position, bool counterflow)
{
    // The cases are ranked: an upright unit ignores the split, and a unit split at a plenum
    // ignores counterflow. With splitIndex 4, positions from 6 on run right to left.
    if (offer.unit.Verticale)
        return position <= offer.unit.PosRipresa;
    if (offer.layout.plenumSplit && offer.layout.splitIndex != kNoSection)
        return position - 1 > offer.layout.splitIndex;
    return counterflow && IsInSecondStream(offer, position);
}

void MarkSections(COffer& offer)
{
    const std::vector<CBaseSect*> parts = offer.Sections(true);
    // Where the streams cross in the plates and the second one has sections ahead of them below, it enters there: both
    // then run from the same end, and the fan on top draws the second stream out of the plates.
    const CBaseSect* joint = offer.GetReturnSection();
    const bool entersBelow = CrossesRows(joint) && !offer.layout.lowerBefore.IsEmpty();
    const bool counterflow =
        joint && !entersBelow && std::ranges::any_of(parts, [&](const CBaseSect* section) {
            return section->Is(Fan) && section->IsOnTop() && section->GetPosition() > offer.unit.PosRipresa;
        });
    const auto mark = [&](CBaseSect& section) {
        const int position = section.GetPosition();
        // Compared with the old m_returnLine before that is overwritten below. While an offer is
        // loading, a difference does not discard the stored choices.
        const bool returnLine = offer.LineAt(position) == AirLine::Return;
        // Other air, so whatever was chosen for the section has to be chosen again.
        if (section.m_initialised && section.m_returnLine != returnLine && !offer.modes.m_bLoading)
            section.m_reinitialise = true;
        section.m_returnLine = returnLine;
        section.m_reversedFlow = section.GetSymbolFlip(RunsRightToLeft(offer, position, counterflow));
        section.Layout().upperRow = offer.IsInUpperRow(position);
    };
    for (CBaseSect* section : offer.Sections()) {
        mark(*section);
        if (IsMultiSection(section->GetSectType()))
            for (CBaseSect* part : section->SubSections())
                mark(*part);
        // Only one section can be the joint, so a three-way box beside a heat recovery, or a
        // second box, is marked as off the return position.
        const bool displaced = section->Is(ThreeWayMixingBox) && section != offer.GetReturnSection();
        section->Layout().arrangement = displaced ? SectionLayout::kOffReturnPosition : 0;
    }
}

int PositionWithReturnSection(const COffer& offer, int index)
{
    // Turns an index into a position; -1 stands both for an empty group and for a unit without a
    // return section, even if that unit has sections on top.
    return offer.unit.PosRipresa == kNoSection || index == kNoSection ? -1 : index + 1;
}

} // namespace

SectionGroup* UnitLayout::GroupOf(int index, bool sectionOnTop, int returnIndex)
{
    if (index == returnIndex)
        return nullptr;
    // Without a return section the top row counts as topBefore and the lower row as lowerAfter,
    // which FindLineEnds relies on. For the lower row this needs kNoSection to be smaller than a
    // valid index.
    if (sectionOnTop)
        return returnIndex == kNoSection || index < returnIndex ? &topBefore : &topAfter;
    return index < returnIndex ? &lowerBefore : &lowerAfter;
}

bool UnitLayout::IsLineStart(int index) const
{
    return std::ranges::find(lineStarts, index) != lineStarts.end();
}

bool UnitLayout::IsLineEnd(int index) const
{
    return std::ranges::find(lineEnds, index) != lineEnds.end();
}

void COffer::RenumSection()
{
    UpdateTreatmentInlet(*this);
    const std::vector<CBaseSect*> sections = Sections();
    for (int index = 0; index < GetSectionCount(); ++index)
        if (sections[index]->GetPosition() != index + 1)
            sections[index]->SetPosition(index + 1);

    // Found anew on each call, because moving, adding or removing sections shifts the index. The
    // joint is then put in the lower row before the groups are built, as GroupOf leaves it out of
    // them and GetLastBottomPos counts it as lower.
    unit.PosRipresa = FindReturnSection(sections);
    if (CBaseSect* joint = GetReturnSection(); joint && joint->IsOnTop())
        joint->SetOnTop(false);
    FindGroups(*this);
    FindLineEnds(*this);

    const auto turning = std::ranges::find_if(sections, [](const CBaseSect* section) { return TurnsTheAir(*section); });
    layout.m_bDividingPlenum = turning != sections.end();
    layout.m_nDividingPlenumPos = layout.m_bDividingPlenum ? (*turning)->GetPosition() - 1 : kNoSection;
    // Needs the groups, through GetLastBottomPos, and has to precede MarkSections, which reads
    // plenumSplit and splitIndex for the flow direction.
    CalcolaPosizioneSovrapposta();

    MarkSections(*this);
    NumberVisibleSections();
}

void COffer::NumberVisibleSections()
{
    int number = 0;
    for (CBaseSect* section : Sections()) {
        // Junctions and plenums without length get 0 and use up no number: a fan, a junction and a
        // coil are numbered 1, 0, 2.
        const bool visible = !section->Is(Junction) && !(section->Is(Plenum) && section->m_length <= 0);
        section->SetVisibleNumber(visible ? ++number : 0);
    }
}

void COffer::UpdateGiunzioniIspezioni()
{
    // The entries below store indices taken from the positions, so the sections have to be
    // renumbered first. Both lists are rebuilt from nothing.
    RenumSection();
    layout.junctions.clear();
    layout.inspections.clear();
    for (const CBaseSect* section : Sections()) {
        const cip entry{section->GetPosition() - 1, !IsUserPlaced(*section), section->IsOnTop()};
        if (section->Is(Junction))
            layout.junctions.push_back(entry);
        else if (section->Is(Inspection))
            layout.inspections.push_back(entry);
    }
}

void COffer::ResetSezioniOnTop()
{
    for (CBaseSect* section : Sections())
        if (section->IsOnTop())
            section->SetOnTop(false);
    UpdateGiunzioniIspezioni();
}

void COffer::CalcolaPosizioneSovrapposta()
{
    // Reset before the early returns, so a unit that no longer qualifies does not keep an old
    // split.
    layout.splitIndex = kNoSection;
    layout.fanSplit = layout.plenumSplit = false;
    if (IsStacked() || unit.FIANCO)
        return;

    const std::vector<CBaseSect*> sections = Sections();
    // Only the first candidate counts: if it is a fan that fails the tests below, no later plenum
    // is tried. A fan at the very end is passed over, having nothing behind it to lift.
    const auto found = std::ranges::find_if(sections, [&](const CBaseSect* section) {
        const auto* fan = dynamic_cast<const FanRole*>(section);
        return fan ? fan->BlowsUpwards() && section != sections.back() : TurnsTheAir(*section);
    });
    if (found == sections.end())
        return;
    const int index = (*found)->GetPosition() - 1;
    if ((*found)->Is(Fan)) {
        // The fan must stand behind the return section with at least two lower sections after it:
        // if the last lower position is 8, index 5 (position 6) passes and index 6 does not.
        if (index <= unit.PosRipresa || index >= GetLastBottomPos() - 2)
            return;
        layout.fanSplit = true;
        // Nothing but a closing plenum would stand on the fan.
        const CBaseSect* lifted = GetNextPastJunction(index + 2);
        // Leaves fanSplit set while splitIndex stays kNoSection, so fanSplit alone does not prove
        // that there is an index to split at.
        if (lifted && lifted->Is(Plenum) && lifted->IsLast())
            return;
    } else {
        layout.plenumSplit = true;
    }
    layout.splitIndex = index;

    // GetSection takes an index, so this skips the section right behind the split: for a split at
    // 4 it looks at 6, or at 7 if 6 is a plenum. The result matters only after a fan, as a turning
    // plenum has already set plenumSplit.
    const CBaseSect* above = GetSection(index + 2);
    if (above && above->Is(Plenum))
        above = GetSection(index + 3);
    if (above && above->Is(EmptySection) && above->GetValAccessorio(acc::PlenumReversal) == val::NoReversal)
        layout.plenumSplit = true;
}

AirLine COffer::LineAt(int position) const
{
    // The inequality acts as an exclusive or: INVERTIMANDATA swaps the names of the two streams
    // without changing which sections belong to which.
    return IsInSecondStream(*this, position) != unit.INVERTIMANDATA ? AirLine::Return : AirLine::Supply;
}

bool COffer::IsInUpperRow(int position) const
{
    const CBaseSect* section = position > 0 ? GetSection(position - 1) : nullptr;
    // In an upright unit the sections ahead of the return section count as the upper row even
    // though they are not flagged as on top.
    return section && (section->IsOnTop() || (unit.Verticale && position <= unit.PosRipresa));
}

int COffer::GetPosRipresa() const
{
    // Returns an index, not a position. Without a return section the last section on top stands in
    // for it, and with neither the result is kNoSection.
    return unit.PosRipresa != kNoSection ? unit.PosRipresa : layout.topBefore.last;
}

int COffer::GetFirstTopPos() const
{
    return PositionWithReturnSection(*this, layout.topBefore.first);
}

int COffer::GetLastTopPos() const
{
    return PositionWithReturnSection(*this, layout.topBefore.last);
}

int COffer::GetFirstTopPosAfterRipresa() const
{
    return PositionWithReturnSection(*this, layout.topAfter.first);
}

int COffer::GetLastBottomPos() const
{
    // The return section belongs to the lower row, so it is the last one there when nothing
    // follows it below: with PosRipresa 3 and lowerAfter empty, the result is position 4.
    const int index = std::max(layout.lowerAfter.last, unit.PosRipresa);
    return index == kNoSection ? -1 : index + 1;
}
