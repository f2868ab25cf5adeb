/*
 * Takes the modules the split has made, joins the parts of the section shared by both rows to
 * their neighbours, and then shifts the rows against each other. It all happens in the offer's own
 * list, which gets shorter with each join, so the noted indices are corrected along the way. Joins
 * come before placing, because positions are summed from the final lengths. A horizontal unit
 * whose parts were joined has both rows laid out afresh, and a return section in one piece can
 * move the upper row once more.
 */
#include "model/casing/modules.h"

#include "model/casing/casing_state.h"
#include "model/casing/split_rules.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace casing {
namespace {

/// What follows the split: the parts of the section that spans both rows go back into the modules beside them,
/// wherever no junction keeps them apart, and the rows are shifted until they meet at that section.
class Arrangement : SplitRules {
public:
    // m_modules refers to the offer's list, so what UnisciModuli removes there is gone here at
    // once.
    Arrangement(const SplitRules& rules, NotedModules noted)
        : SplitRules(rules), m_modules(offer.Casing().m_moduli), m_layout(offer.layout), m_noted(noted),
          m_turning(plenumTurn && !fanSplit), m_spanning(m_turning ? At(splitPosition - 1) : returnSection)
    {
    }

    void Run();

private:
    int Count() const { return int(m_modules.size()); }
    bool SpanningIs(SectionType type) const { return m_spanning && m_spanning->Is(type); }
    bool IsBox() const { return SpanningIs(SectionType::ThreeWayMixingBox); }
    bool IsRecovery() const { return m_spanning && IsHeatRecovery(m_spanning->GetSectType()); }
    /// The group has a first section, and that is no junction.
    bool Adjoins(const SectionGroup& group) const { return !group.IsEmpty() && !IsJunction(At(group.first)); }

    // Gives the first match at or after `from`, or -1, which callers rule out before they index
    // the list.
    template <class Test>
    int FindModule(int from, Test test) const
    {
        for (int index = from; index < Count(); ++index)
            if (test(m_modules[index]))
                return index;
        return -1;
    }
    int FirstOnLine(bool upper, int from) const
    {
        return FindModule(from, [upper](const infoPannelliSezione& module) { return module.superiore == upper; });
    }

    void PlaceSeparateReturn();
    void JoinParts();
    void JoinOpeningBox();
    bool IsInParts() const;
    void JoinToFollowing();
    void JoinToLast();
    void JoinToPartner();
    void JoinToUpperBefore();
    void JoinUpperAfter();
    double UpperLineDelay() const;
    void PlaceHorizontal();
    void PlaceAroundOnePiece();
    void MirrorBoxFloor();

    std::vector<infoPannelliSezione>& m_modules;
    const UnitLayout& m_layout;
    NotedModules m_noted;
    // Has to stay ahead of m_spanning, whose initial value depends on it: members are initialised
    // in the order of declaration.
    bool m_turning;
    CBaseSect* m_spanning; ///< the return section, or the empty section that turns the air
};

void Arrangement::Run()
{
    // A join keeps the surviving module's own posY, so the height given here outlasts the joins.
    if (offer.IsRipresaSeparata())
        PlaceSeparateReturn();
    if (offer.IsDivisione3Serr())
        JoinParts();
    // Reads posX and the return section's start, which the joins change, so it has to follow them.
    if (hasUpperLine && !vertical)
        PlaceAroundOnePiece();
    if (vertical && ReturnIs(SectionType::ThreeWayMixingBox))
        MirrorBoxFloor();
}

void Arrangement::JoinParts()
{
    if (IsBox() && hasUpperLine && returnPosition == 1) {
        JoinOpeningBox();
    } else if (m_noted.part >= 0 && IsInParts()) {
        // The order matters: the first join may move m_noted.part on, the second searches from
        // there and may reset it, and the third reads the result.
        JoinToFollowing();
        JoinToUpperBefore();
        JoinUpperAfter();
        if (!vertical)
            PlaceHorizontal();
    }
}

/// Each row's modules already stand from the row's own start, so none is moved back along its row.
void Arrangement::PlaceSeparateReturn()
{
    // An upper module that already has a height of its own keeps it.
    for (infoPannelliSezione& module : m_modules)
        if (module.superiore && module.posY == 0)
            module.posY = offer.GetAltEsterna(kWholeUnit);
}

/// The box is the first section of both rows.
void Arrangement::JoinOpeningBox()
{
    if (Count() < 3 || !m_modules[0].conRipresa || !m_modules[1].conRipresa)
        return;
    int lower = FirstOnLine(false, 2);
    if (const int upper = FirstOnLine(true, 2); upper >= 0 && Adjoins(m_layout.topAfter)) {
        UnisciModuli(offer, 1, upper, false);
        // Module 1 has left the list, so the lower module moves down by one: with upper at 2 and
        // lower at 3, lower becomes 2. A lower of -1 becomes -2 and still fails the test below.
        --lower;
    }
    if (lower > 0 && Adjoins(m_layout.lowerAfter))
        UnisciModuli(offer, 0, lower, false);
}

bool Arrangement::IsInParts() const
{
    // A true result also means that m_spanning is set, which JoinToFollowing relies on.
    if (!IsBox())
        return IsRecovery() || SpanningIs(SectionType::EmptySection);
    // A machine exactly at the limit still counts as whole, unless its box is always divided.
    if (boxDivision != Division::Always && offer.unit.AltezzaMacchina <= offer.build.ALTMONOBLOCCO3SERRANDE)
        return false;
    return vertical || hasUpperLine || (boxEndsModule && m_spanning->GetLength() < maxLength);
}

void Arrangement::JoinToFollowing()
{
    const bool apart = offer.GetSectionCount() == 1 || m_noted.part == Count() - 1 || IsJunction(m_spanning->Next());
    if (apart) {
        if (infoPannelliSezione& part = m_modules[m_noted.part]; vertical && IsBox() && part.tipoModulo == 1) {
            part.tipoModulo = 0;
            part.flagLinea = false;
        }
        return;
    }

    if (m_noted.part == Count() - 2)
        JoinToLast();
    else
        JoinToPartner();
    // PlaceHorizontal looks for type 0 when it decides whether a part takes up the upper row as
    // well.
    if (IsRecovery() && !vertical && m_noted.part < Count())
        m_modules[m_noted.part].tipoModulo = 0;
}

void Arrangement::JoinToLast()
{
    const bool tallPlates = SpanningIs(SectionType::PlateExchanger) && recoveryDivision == Division::WhenTall &&
                            m_spanning->GetHeight() > offer.build.ALTMONOBLOCCO;
    if (m_modules[m_noted.part].superiore != m_modules.back().superiore || !(IsBox() || tallPlates))
        return;
    const int joined = UnisciModuli(offer, m_noted.part, Count() - 1, false);
    // The join has kept the lower primaSezione of the two; the joined module is made to begin at
    // the box instead.
    if (IsBox() && vertical)
        m_modules[joined].primaSezione = m_spanning->GetPosition();
}

void Arrangement::JoinToPartner()
{
    // A reference, so that the later joins see the index as it is moved here.
    int& noted = m_noted.part;
    int partner = IsRecovery() && !vertical ? FirstOnLine(m_modules[noted].superiore, noted + 2) : noted + 1;
    if (partner < 0)
        return;
    // An upper third part stands in between, so the pair to join lies two places on: 1 and 2
    // become 3 and 4, which takes at least five modules.
    if (vertical && m_modules[partner].tipoModulo == 2 && m_modules[partner].superiore) {
        if (noted + 3 >= Count())
            return;
        noted += 2;
        partner = noted + 1;
    }

    infoPannelliSezione& part = m_modules[noted];
    if (part.superiore != m_modules[partner].superiore)
        return;
    // Set before the join, which keeps the lower primaSezione of the two.
    if (vertical && !part.superiore && part.conRipresa)
        part.primaSezione = returnPosition;
    // With noted 0 and partner 2, module 2 goes in behind module 0 and m_noted.part steps on to 1.
    // In the other case the noted module goes into its partner, and if they are neighbours its
    // index then names the joined module.
    if (!vertical && !hasUpperLine && !IsBox())
        UnisciModuli(offer, partner, noted++, false);
    else
        UnisciModuli(offer, noted, partner, false);
}

void Arrangement::JoinToUpperBefore()
{
    if (m_layout.topBefore.IsEmpty() || IsJunction(At(m_layout.topBefore.last)))
        return;
    // Only an upper part can join the upper row; when the lower one is noted, it is the next in the list.
    const int part = FindModule(
        m_noted.part, [](const infoPannelliSezione& module) { return module.superiore && module.conRipresa; });
    // The part is an upper module itself, so one is found here whenever the part is; equal indices
    // mean that none stands before it.
    const int ahead = FirstOnLine(true, 0);
    if (part < 0 || ahead >= part)
        return;
    m_noted.part = UnisciModuli(offer, part, ahead, true);
    if (m_noted.secondPart >= 0)
        m_noted.part = m_noted.secondPart - 1;
}

void Arrangement::JoinUpperAfter()
{
    // returnPosition counts from 1 and At from 0, so At(returnPosition) is the section right after
    // the return.
    const bool followed = Adjoins(m_layout.lowerAfter) ||
                          (vertical && returnSection && At(returnPosition) && !IsJunction(At(returnPosition)));
    int part = m_noted.part;
    if (!followed || part >= Count() || IsJunction(At(m_layout.topAfter.first)))
        return;

    // Read before the index steps back, so it tells the row of the noted module.
    bool upper = m_modules[part].superiore;
    if (vertical && m_modules[part].tipoModulo == 3)
        --part;
    if (const infoPannelliSezione* next = offer.Casing().Module(part + 1);
        !vertical && next && next->conRipresa && next->tipoModulo == 2 && next->superiore) {
        upper = true;
        ++part;
    }
    const int after = FindModule(0, [this](const infoPannelliSezione& module) {
        return module.superiore && !module.conRipresa && module.primaSezione >= returnPosition;
    });
    if (upper && returnSection && after >= 0)
        UnisciModuli(offer, after, part, true);
}

/// How much later than the lower row the upper one must start for both to reach the return section together.
double Arrangement::UpperLineDelay() const
{
    if (!IsRecovery() && !(IsBox() && hasUpperLine))
        return 0;

    struct Row {
        double total = 0;
        double running = 0;
    } upper, lower;
    // A segment costs its length and one frame. On the upper row a junction adds the frame even
    // with nothing before it; on the lower row an empty segment adds nothing.
    const auto closeSegment = [this](Row& row, bool evenEmpty) {
        if (row.running > 0 || evenEmpty)
            row.total += row.running + frame;
        row.running = 0;
    };
    for (int index = 0; index < returnPosition - 1; ++index) {
        CBaseSect& section = *At(index);
        Row& row = section.IsOnTop() ? upper : lower;
        if (IsJunction(&section))
            closeSegment(row, section.IsOnTop());
        else
            row.running += section.GetLength();
        if (section.Layout().arrangement == SectionLayout::kOffReturnPosition)
            upper.running += section.GetLength() - frame;
    }
    closeSegment(upper, false);
    closeSegment(lower, false);
    // A lower total above 0 means that a section lies ahead of the return, so the index cannot be
    // negative.
    if (!hasUpperLine && lower.total > 0 && !IsJunction(At(returnPosition - 2)))
        lower.total -= frame;
    // With a frame of 50, lower sections of 1000 and 500 in one segment make 1550 and an upper one
    // of 800 makes 850, so the upper row starts 700 later. A negative result holds back the lower
    // row.
    return lower.total - upper.total;
}

void Arrangement::PlaceHorizontal()
{
    const double delay = UpperLineDelay();
    // Unless the air turns, at least one row starts at 0: a delay of 700 puts the upper row at
    // 700, one of -300 the lower row at 300. A turning upper row is filled backwards from the
    // layout's length.
    double lower = std::max(0.0, -delay);
    double upper = m_turning ? m_layout.length : std::max(delay, 0.0);
    for (int index = 0; index < Count(); ++index) {
        infoPannelliSezione& module = m_modules[index];
        const double span = module.lunghezza > 0 ? module.lunghezza + frame : 0;
        if (module.superiore) {
            module.posX = m_turning ? upper - span : upper;
            upper += m_turning ? -span : span;
            continue;
        }
        // A part of the return section that has none above it takes up the upper row as well.
        const infoPannelliSezione* next = offer.Casing().Module(index + 1);
        if (module.conRipresa && module.tipoModulo == 0 && recoveryDivision != Division::Always && next &&
            IsOneOf(next->tipoModulo, 0, 2) && !(next->conRipresa && next->superiore))
            upper += span;
        module.posX = lower;
        lower += span;
    }
}

/// A return section that is shipped whole stands in a lower module, and the upper row has to leave room for it. So
/// it has when it is cut across in parts of its whole height, which stand one after the other on the lower row.
void Arrangement::PlaceAroundOnePiece()
{
    std::vector<const infoPannelliSezione*> holders;
    for (const infoPannelliSezione& module : m_modules)
        if (module.conRipresa)
            holders.push_back(&module);
    const bool oneTier = std::ranges::none_of(holders, &infoPannelliSezione::superiore);
    if (holders.empty() || (holders.size() > 1 && !oneTier))
        return;
    const infoPannelliSezione& holder = *holders.front();
    // The start is the section's place within its module, which the joins keep up to date.
    double ahead = holder.posX + returnSection->Layout().start;
    double behind = holders.size() == 1 ? ahead + returnSection->GetLength() + frame
                                        : holders.back()->posX + holders.back()->lunghezza + frame;

    // Goes backwards to place the module nearest the return section first: with ahead at 2000, a
    // frame of 50 and lengths of 800 and then 600, they land at 1150 and 500.
    for (auto module = m_modules.rbegin(); module != m_modules.rend(); ++module)
        if (module->superiore && module->primaSezione < returnPosition)
            module->posX = ahead -= module->lunghezza + frame;
    for (infoPannelliSezione& module : m_modules) {
        if (module.superiore && module.primaSezione > returnPosition) {
            module.posX = behind;
            behind += module.lunghezza + frame;
        }
    }
    // The walk above can end below 0, so the whole unit is shifted until its first module stands
    // at 0. The list has a module here, since there is a holder.
    const double first = std::ranges::min_element(m_modules, {}, &infoPannelliSezione::posX)->posX;
    for (infoPannelliSezione& module : m_modules)
        module.posX -= first;
}

void Arrangement::MirrorBoxFloor()
{
    const int index = FindModule(0, [this](const infoPannelliSezione& module) {
        return module.superiore && !module.sezioni.empty() && module.sezioni.back() == returnSection;
    });
    if (index >= 0)
        MirrorFloorProfiles(m_modules[index]);
}

} // namespace

void ArrangeModules(const SplitRules& rules, NotedModules noted)
{
    Arrangement(rules, noted).Run();
}

} // namespace casing
