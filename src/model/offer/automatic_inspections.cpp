/*
 * Deletes automatically placed inspection sections that have become superfluous and inserts new
 * ones where a section cannot be reached. A section states whether it wants access before it,
 * after it or on either side, and the helpers compare that wish with the neighbours' doors and
 * wishes. Sections are addressed by index, which shifts with each insertion or deletion, so both
 * entry points work from the end of the unit to its start.
 */
#include "model/offer/automatic_sections.h"

#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/offer/unit_editor.h"
#include "model/sections/base_sect.h"

#include <ranges>

namespace recomposition {
namespace {

using enum SectionType;

CBaseSect* SectionAt(const COffer& offer, int index)
{
    return index >= 0 ? offer.GetSection(index) : nullptr;
}

bool Asks(const CBaseSect* section, InspectionNeed need)
{
    // A missing neighbour asks for nothing.
    return section && section->m_nInspectionNeed == need;
}

/// The section whose outlet faces the inspection section at `index`, given the one that follows it.
CBaseSect* SectionBefore(const COffer& offer, int index, const CBaseSect& following)
{
    CBaseSect* before = SectionAt(offer, index - 1);
    // The neighbour by index can stand on the other deck. The line is then followed back from the
    // following section: one step is the inspection itself, two steps the section wanted.
    if (before && before->IsOnTop() != following.IsOnTop())
        before = offer.GetPrevSection(following.GetPosition(), 2);
    if (!before)
        return nullptr;
    int position = before->GetPosition();
    // A junction is stepped over, and the position moves back with it for the test of the row
    // ends.
    if (before->Is(Junction)) {
        before = SectionAt(offer, index - 2);
        --position;
    }
    const UnitLayout& layout = offer.layout;
    const bool atRowEnd =
        IsOneOf(position, layout.topBefore.first, layout.topBefore.last, layout.topAfter.first, layout.topAfter.last);
    return atRowEnd ? nullptr : before;
}

bool IsUnneeded(const COffer& offer, int index)
{
    const CBaseSect* previous = SectionAt(offer, index - 1);
    CBaseSect* next = SectionAt(offer, index + 1);
    // Without the automatic option, or as the only section left, an inspection is superfluous
    // whatever stands around it.
    if (!offer.unit.AUTOISPEZIONE || offer.GetSectionCount() == 1)
        return true;
    // At the end of the unit it stays only for a section ahead of it that wants access after
    // itself, or if there is none ahead.
    if (!next) {
        const CBaseSect* served = offer.GetPrevSection(index + 1);
        return served && !Asks(served, InspectionNeed::After);
    }
    if (next->Is(Inspection) && offer.IsUserPlaced(*next))
        return true;

    CBaseSect* before = SectionBefore(offer, index, *next);
    // The next section can do without this one if it wants access behind itself and the one before
    // does not, or if it wants access ahead and the one before has a door.
    const bool nextIsServed =
        next->NeedsInspection() && before &&
        (Asks(next, InspectionNeed::After) ? !Asks(before, InspectionNeed::After)
                                           : Asks(next, InspectionNeed::Before) && before->HasInspectionDoor());
    const bool nobodyAsks = (!next->NeedsInspection() || Asks(before, InspectionNeed::After)) &&
                            (!before || !before->NeedsInspection() || Asks(before, InspectionNeed::Before));
    return nextIsServed || nobodyAsks ||
           (previous && !Asks(previous, InspectionNeed::After) && !Asks(next, InspectionNeed::Before));
}

/// Whether the section beside it can be reached through this one's door. Filters and humidifiers fill theirs.
bool GivesAccess(CBaseSect* section)
{
    return section && section->HasInspectionDoor() && !COffer::IsUmidificatore(section) &&
           !IsOneOf(section->GetSectType(), CellFilter, BagFilter, CellAndBagFilter);
}

bool NeedsOneBefore(const COffer& offer, int index)
{
    // Positions run one ahead of indexes, so `index + 1` is the section's own position and the
    // answer is the one ahead of it.
    CBaseSect* before = offer.GetPrevSection(index + 1);
    const bool opensRow = before && before->GetPosition() == offer.layout.lowerAfter.first + 1;
    // A section without length, or a junction that does not open the row, offers no access, so the
    // one ahead of it is judged instead.
    if (before && (before->GetLength() == 0 || (before->Is(Junction) && !opensRow)))
        before = offer.GetPrevSection(index + 1, 2);
    const auto* fan = dynamic_cast<const FanRole*>(before);
    // A fan can have a door and still block the way through; these layouts count as no access.
    const bool fanInTheWay = fan && (fan->LayoutCode() == FanRole::kPlugFan || IsOneOf(fan->LayoutCode2(), 2, 4));
    return !GivesAccess(before) || fanInTheWay;
}

bool NeedsOneAfter(const COffer& offer, int index)
{
    CBaseSect* after = offer.GetNextSection(index + 1);
    // Here a fan counts as no access whatever its layout. With no section behind, an inspection is
    // missing too.
    return !GivesAccess(after) || after->Is(Fan);
}

bool HasNoAccess(const COffer& offer, int index)
{
    CBaseSect* previous = SectionAt(offer, index - 1);
    CBaseSect* next = SectionAt(offer, index + 1);
    // One neighbour that needs no inspection itself is enough for access; a missing neighbour does
    // not help.
    return (!next || next->NeedsInspection()) && (!previous || previous->NeedsInspection());
}

} // namespace

void RemoveAutomaticInspections(UnitEditor& editor, COffer& offer)
{
    // A copy, so that deletions cannot disturb the list being walked.
    const std::vector<cip> inspections = offer.layout.inspections;
    // Each entry is judged against the unit as the deletions before it left it, so of two
    // inspections that could replace each other the earlier can stay.
    for (const cip& entry : std::views::reverse(inspections))
        if (entry.automatic && IsUnneeded(offer, entry.index))
            editor.OnDeleteSection(entry.index);
}

void PlaceInspections(UnitEditor& editor, COffer& offer)
{
    struct Pass {
        InspectionNeed need;
        bool (*isMissing)(const COffer&, int index);
        int offset;
    };
    // The offset is added to the section's index: for section 2, `Before` inserts at 2 and pushes
    // the section to 3, while `After` inserts at 3. Each pass searches the unit afresh and so
    // takes account of the inspections from the passes before it.
    constexpr Pass kPasses[] = {{InspectionNeed::Before, NeedsOneBefore, 0},
                                {InspectionNeed::After, NeedsOneAfter, 1},
                                {InspectionNeed::Either, HasNoAccess, 0}};

    for (CBaseSect* section : offer.Sections())
        section->OnModuleSplit();
    for (const Pass& pass : kPasses) {
        // Places are collected first and filled afterwards, so the search does not run over
        // sections that it has just inserted.
        std::vector<cip> places;
        for (int index = 0; index < offer.GetSectionCount(); ++index)
            if (const CBaseSect* section = offer.GetSection(index);
                Asks(section, pass.need) && pass.isMissing(offer, index))
                places.push_back({index + pass.offset, true, section->IsOnTop()});
        // Last first, so that the other indexes hold.
        for (const cip& place : std::views::reverse(places))
            editor.InsertInspection(place.index, place.onTop);
    }
}

} // namespace recomposition
