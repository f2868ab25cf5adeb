// Where a section stands: among its neighbours, in its row and in its stretch of casing.

#include "model/sections/base_sect.h"

#include "model/casing/casing_state.h"
#include "model/offer/offer.h"

#include <algorithm>

namespace {

// Answers where a section stands among its neighbours, junctions, rows and modules. Positions
// count from 1, while the layout's indexes count from 0. IsFirst and IsLast look at the rows
// alone; IsPrima and IsUltima also accept a place next to a junction, and IsAloneInModule combines
// several such tests. Sections with next to no length are stepped over, mostly by m_length, so the
// lengths have to be computed beforehand. Neighbour carries the walk into and out of
// multi-sections.
bool IsJunction(const CBaseSect* section)
{
    return section && section->Is(SectionType::Junction);
}

// The limit itself counts as empty, and so does the -1 that GetLength gives before initialisation.
bool IsEmptyLength(const COffer& offer, double length)
{
    return length <= offer.GetAlettaOmega();
}

/// By the length last computed.
bool IsEmpty(const CBaseSect* section)
{
    // A missing section is not an empty one, so callers can pass a neighbour without checking it.
    return section && IsEmptyLength(section->Offer(), section->m_length);
}

/// The position of a junction, from its entry in the unit's list.
int PositionOf(const cip& junction)
{
    // An index of 4 is position 5.
    return junction.index + 1;
}

/// `section` follows a junction or ends the unit, with nothing else in its stretch.
bool EndsLineAlone(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    const int position = section.GetPosition();
    const int count = offer.GetSectionCount();
    // The section must end something: the unit, the unit but for what follows its fan, or a row.
    if (position != count && !(position == count - 1 && section.Is(SectionType::Fan)) && !section.IsLast())
        return false;
    const auto& junctions = offer.layout.junctions;
    // The end alone is not enough. The section must also have its stretch's start or a junction
    // directly before it.
    return position == offer.GetFirstTopPosAfterRipresa() || IsJunction(section.Prev()) ||
           (!junctions.empty() && position == PositionOf(junctions.back()) + 1);
}

bool StartsLineAlone(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    if (!section.IsFirst() && section.GetPosition() != 1)
        return false;
    // First and last of the top at once means that nothing else is there.
    if (section.GetPosition() == offer.GetLastTopPos())
        return true;
    const CBaseSect* next = section.Next();
    if (!next)
        return false;
    // An effective length of 0 can mean that no production length was entered, so the computed
    // length is used instead.
    const double length = next->GetEffectiveLength() != 0 ? next->GetEffectiveLength() : next->m_length;
    // An empty neighbour is stepped over, and the junction may then stand right behind it.
    return IsJunction(IsEmptyLength(offer, length) ? section.Next(2) : next);
}

bool IsAloneBetweenJunctions(const CBaseSect& section)
{
    const auto& junctions = section.Offer().layout.junctions;
    const int position = section.GetPosition();
    const auto follows = [&](const cip& junction) {
        // For a junction at position 5 this is position 6, or position 7 when the section at 6 is
        // empty.
        return position == PositionOf(junction) + 1 ||
               (position == PositionOf(junction) + 2 && IsEmpty(section.Prev()));
    };
    const auto precedes = [&](const cip& junction) {
        return position == PositionOf(junction) - 1 ||
               (position == PositionOf(junction) - 2 && IsEmpty(section.Next()));
    };
    // With a single junction only the unit's first section is tested here; the one behind the
    // junction is left to EndsLineAlone.
    if (junctions.size() == 1)
        return position == 1 && precedes(junctions.front());

    // Takes the junctions in neighbouring pairs: with junctions at 3 and 5, the section at 4 is
    // alone. Adding 1 to i, not subtracting from the size, keeps an empty list from wrapping
    // around.
    for (size_t i = 0; i + 1 < junctions.size(); ++i) {
        if ((follows(junctions[i]) || position == 1) && precedes(junctions[i + 1]))
            return true;
        // The test above looks only at the second junction of a pair, so a first junction right
        // after position 1 is caught here.
        if (position == 1 && PositionOf(junctions[i]) == 2)
            return true;
    }
    return false;
}

bool FillsItsModule(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    // With production changes on, m_length need not be the length in use, so it is not compared
    // with the module.
    if (offer.modes.productionChanges)
        return false;
    const auto& modules = offer.Casing().m_moduli;
    const auto module = std::ranges::find_if(modules, [&](const auto& m) { return m.Holds(&section); });
    return module != modules.end() && module->lunghezza == section.m_length;
}

} // namespace

void CBaseSect::SetPosition(int position)
{
    m_position = position;
    // The parts must follow their owner, because Neighbour leaves a multi-section from the part's
    // own position.
    for (CBaseSect* part : SubSections())
        part->SetPosition(position);
}

void CBaseSect::SetOnTop(bool onTop)
{
    m_onTop = onTop;
    for (CBaseSect* part : SubSections())
        part->SetOnTop(onTop);
}

// The parts of a multi-section share its position, so the way out of it is counted here.
CBaseSect* CBaseSect::Neighbour(int steps) const
{
    if (CBaseSect* multi = GetMultiSection()) {
        const std::vector<CBaseSect*> parts = multi->SubSections();
        const int count = static_cast<int>(parts.size());
        // The place within the multi-section after the steps; below 0 or from count on it lies
        // outside.
        const int target = static_cast<int>(std::ranges::find(parts, this) - parts.begin()) + steps;
        if (target >= 0 && target < count)
            return parts[target];
        // Takes off the steps spent inside. From the last of three parts one step on gives target
        // 3, so 3 - 3 + 1 = 1 section after the multi-section; from the second part two steps back
        // give -1, the section before it.
        steps = target < 0 ? target : target - count + 1;
    }
    // Both calls take the distance as a positive number.
    return steps < 0 ? m_offer.GetPrevSection(m_position, -steps) : m_offer.GetNextSection(m_position, steps);
}

CBaseSect* CBaseSect::Next(int distance) const
{
    return Neighbour(distance);
}

CBaseSect* CBaseSect::Prev(int distance) const
{
    return Neighbour(-distance);
}

CBaseSect* CBaseSect::NextSkippingJunction() const
{
    // Steps over one junction only; a second one behind it would be returned.
    return Next(IsJunction(Next()) ? 2 : 1);
}

CBaseSect* CBaseSect::PrevSkippingJunction() const
{
    return Prev(IsJunction(Prev()) ? 2 : 1);
}

bool CBaseSect::ReachesEnd(SectionEnd end) const
{
    CBaseSect* multi = GetMultiSection();
    if (!multi)
        return true;
    const std::vector<CBaseSect*> parts = multi->SubSections();
    // A part touches the end of the multi-section only as its first or last one. A section outside
    // a multi-section reaches both ends.
    return this == (end == SectionEnd::Start ? parts.front() : parts.back());
}

bool CBaseSect::IsFirst() const
{
    return ReachesEnd(SectionEnd::Start) && m_offer.layout.IsLineStart(m_position - 1);
}

bool CBaseSect::IsLast() const
{
    if (!ReachesEnd(SectionEnd::End))
        return false;
    // What follows a fan at the end of a row is its own plenum, which has no length there.
    return m_offer.layout.IsLineEnd(m_position - 1) ||
           (Is(SectionType::Fan) && Next() && m_offer.layout.IsLineEnd(m_position));
}

bool CBaseSect::IsLastBeforeRipresa() const
{
    if (m_offer.unit.PosRipresa == kNoSection)
        return false;
    const SectionGroup& group = m_onTop ? m_offer.layout.topBefore : m_offer.layout.lowerBefore;
    // The group's last entry is an index, hence the position less 1.
    return !group.IsEmpty() && group.last == m_position - 1;
}

bool CBaseSect::IsPrima() const
{
    if (!ReachesEnd(SectionEnd::Start))
        return false;
    if (m_position == 1)
        return true;
    if (m_position > 1) {
        // An empty section before this one does not count. If nothing stands before that one
        // either, this section is the first.
        const CBaseSect* before = IsEmpty(Prev()) ? Prev(2) : Prev();
        if (!before || IsJunction(before))
            return true;
    }
    // In a vertical unit this mixing box counts as first wherever it stands.
    if (Is(SectionType::ThreeWayMixingBox) && m_offer.unit.Verticale)
        return true;

    const auto follows = [this](const cip& junction) {
        return m_offer.GetNextSection(PositionOf(junction)) == this ||
               (m_offer.GetNextSection(PositionOf(junction) + 1) == this && IsEmpty(Prev()));
    };
    return std::ranges::any_of(m_offer.layout.junctions, follows) || IsFirst();
}

bool CBaseSect::IsUltima() const
{
    if (!ReachesEnd(SectionEnd::End))
        return false;
    const int count = m_offer.GetSectionCount();
    const bool isFan = Is(SectionType::Fan);
    // A fan also counts when just one section follows it.
    if (m_position == count || (isFan && m_position == count - 1))
        return true;

    CBaseSect* next = Next();
    // Both lengths must be empty, as they can differ: with production changes on, a production
    // length of 0 is returned by the one and ignored by the other.
    const bool fanBeforeEmpty = isFan && next && IsEmptyLength(m_offer, next->GetEffectiveLength()) &&
                                IsEmptyLength(m_offer, next->GetLength());
    const auto precedes = [&](const cip& junction) {
        return m_offer.GetPrevSection(PositionOf(junction)) == this ||
               (fanBeforeEmpty && m_offer.GetPrevSection(PositionOf(junction), 2) == this);
    };
    if (std::ranges::any_of(m_offer.layout.junctions, precedes))
        return true;

    const int lastTop = m_offer.GetLastTopPos();
    // In a monoblock the end of the top alone does not make a section the last.
    if (m_position == lastTop && !m_offer.IsMonoblock())
        return true;
    if (next && (IsJunction(next) || IsEmptyLength(m_offer, next->GetEffectiveLength()))) {
        // Asks the next section in turn, so a run of junctions and empty sections is followed
        // until one of them settles it.
        if (next->m_position == lastTop || next->IsUltima())
            return true;
    }
    return IsLast();
}

bool CBaseSect::IsAloneInModule() const
{
    if (!ReachesEnd(SectionEnd::Start) || !ReachesEnd(SectionEnd::End))
        return false;
    const int count = m_offer.GetSectionCount();
    // Of two sections, one is alone when the other is empty.
    if (count == 1 || (count == 2 && (IsEmpty(Next()) || IsEmpty(Prev()))))
        return true;
    // One reason is enough. The search through the modules comes last and runs only when the tests
    // by position have failed.
    return (!Prev() && IsJunction(Next())) || IsAloneBetweenJunctions(*this) || EndsLineAlone(*this) ||
           StartsLineAlone(*this) || FillsItsModule(*this);
}
