// The frame profiles of a mixing box: around its openings, and where a three-way box is cut for transport.

#include "sections/other/mixing/mixing_box.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper_walls.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace {

using enum SectionType;

// Not a valid index into a module's walls, so it marks a box whose opening lies in none of them.
constexpr int kNoWall = -1;

// Accepts null and answers false for it, which lets AddDoorPost pass a missing neighbour straight
// in and dereference it only afterwards.
bool IsJoinable(const CBaseSect* section)
{
    return section && !section->Is(Junction);
}

bool OnSide(int position)
{
    return FaceOfDamperPosition(position) == DamperFace::Side;
}

// The order of the tests decides. A three-way box in a stacked unit gets the inlet wall before its
// row is looked at. After that the far end wins: a horizontal box that is both first and last
// yields Outlet, and BuildSimpleBox relies on this to close both of its ends. In row 1 of a unit
// that is not vertical the far end is never chosen, even for the last section.
int EndWallOf(const CCamereMiscela& box)
{
    const COffer& offer = box.Offer();
    if (box.Is(ThreeWayMixingBox) && offer.IsStacked())
        return wall::Inlet;
    // The upper row of a vertical unit runs backwards, so its first section has the far end.
    if (box.GetPosition() == 1 ? bool(offer.unit.Verticale) : box.IsLast())
        return wall::Outlet;
    return box.IsFirst() ? wall::Inlet : kNoWall;
}

// The first and second damper of a face share one wall, and the two side positions follow the
// inspection side, so changing that side moves the opening too. The remaining positions get a wall
// only if they count as an end, and then only if the box stands at an end of its row.
int WallOf(const CCamereMiscela& box, int position)
{
    const int inspectionSide = box.Offer().unit.latoispezione;
    switch (position) {
    case val::DamperOnTop:
    case val::SecondDamperOnTop: return wall::Top;
    case val::DamperOnBottom:
    case val::SecondDamperOnBottom: return wall::Bottom;
    case val::DamperOnSide:
    case val::SecondDamperOnSide: return wall::OfSide(inspectionSide);
    case val::DamperOnOppositeSide:
    case val::SecondDamperOnFarSide: return wall::OppositeSide(inspectionSide);
    default: return FaceOfDamperPosition(position) == DamperFace::End ? EndWallOf(box) : kNoWall;
    }
}

/// The box's own damper, of a one-way or a two-way box.
void DivideDamperWall(CCamereMiscela& box, infoPannelliSezione& module)
{
    const COffer& offer = box.Offer();
    infoSerranda& damper = box.Damper();
    const int position = box.DamperPosition();
    box.m_openingWall = WallOf(box, position);

    double offset = damper.posY.front();
    // A side opening starts at 0 unless the damper is rotated and not at the far edge. Even then a
    // negative position is cut off: -20 becomes 0, while 150 stays 150.
    if (OnSide(position))
        offset = damper.rotated && damper.horizontal != DamperAcross::Far ? std::max(offset, 0.0) : 0;

    // At the start of the upper row the box shares the return section's module, whose end wall is measured from the
    // lower row's floor: the opening is lifted to the upper row's floor, above the profile between the rows, as the
    // return section's own openings are.
    int extraHeight = 0;
    CBaseSect* returnSection = offer.GetReturnSection();
    if (box.Is(OneWayMixingBox) && position == val::DamperOnEnd && box.IsOnTop() && !offer.IsMonoblock() &&
        returnSection && offer.layout.topBefore.first == box.GetPosition() - 1) {
        // An offset that already reaches the height of the lower row is not lifted a second time.
        // With a profile height of 1000 and a profile of 50, an opening at 100 gets 1050 added
        // through extraHeight, while offset itself stays 100.
        if (offset < offer.GetAltEsterna(kWholeUnit) && returnSection->GetMonoblocco() != Monoblocco::Split)
            extraHeight = offer.GetAltOmega(kWholeUnit) + offer.GetOmega();
    }
    // Comes last because a position set by hand must override the offset worked out above. For a
    // side opening it is read from posX, not posY.
    if (box.DamperState().POSSERR && OnSide(position))
        offset = damper.posX.front();
    DividiPannelliSerranda(box, module, damper, box.m_openingWall, box, offset, extraHeight);
}

/// A sub-damper, or the own damper of a three-way box.
void DivideSubDamperWall(CCamereMiscela& box, infoPannelliSezione& module, CCamereMiscela& holder)
{
    const COffer& offer = box.Offer();
    const infoSerranda& damper = holder.Damper();
    const int position = holder.DamperPosition();
    holder.m_openingWall = WallOf(box, position);

    double offset = damper.posY.front();
    int extraHeight = 0;
    if (OnSide(position)) {
        // A sub-damper counts as placed only in a three-way box, the box's own damper only if its
        // posY is above 0. If neither this nor a manual position applies, the side opening starts
        // at 0.
        const bool isPlaced = holder.IsSubDamper() ? box.Is(ThreeWayMixingBox) : offset > 0;
        const bool manual = holder.DamperState().POSSERR;
        offset = !isPlaced && !manual ? 0 : (damper.rotated && !manual ? damper.posY : damper.posX).front();
        // The rear part of a cut box replaces any offset found so far, even a manual one, and
        // pushes the damper to the end. With length 2000, wall length 1200, profile 50 and damper
        // height 500 the offset is 250; a height of 800 would give -50, which becomes 0.
        if (module.tipoModulo == 1 && !offer.IsStacked())
            offset = std::max(box.GetLength() - box.GetWallLength() - offer.GetProf() - damper.height, 0.0);

        if (&holder == &box && offer.unit.Verticale && box.GetMonoblocco() != Monoblocco::Split) {
            // Lifts the box's own opening into the upper row and lays a floor profile directly
            // below it. With height 2100, profile depth 50, return profile height 950 and omega
            // 50, the opening is lifted by 1050 and the floor lies at 1000.
            extraHeight = box.GetHeight() - 2 * offer.GetProf() - offer.GetAltOmega(kReturnSide);
            infoOmega floor = infoOmega::Horizontal(module.lunghezza, extraHeight - offer.GetOmega(), box.GetLength());
            floor.sectionno = box.GetPosition();
            module.pareti[holder.m_openingWall].AddOmega(floor);
        }
    } else if (module.tipoModulo == 1 && FaceOfDamperPosition(position) == DamperFace::Top) {
        // Adds what WholePart takes off the damper height, so a height that it leaves unchanged
        // does not move the opening.
        offset += damper.height - WholePart(damper.height);
    }
    DividiPannelliSerranda(box, module, damper, holder.m_openingWall, holder, offset, extraHeight);
}

// Switches on the end walls first and divides the openings afterwards; BuildWalls then adds the
// common profiles of the base class.
void BuildSimpleBox(CCamereMiscela& box, infoPannelliSezione& module)
{
    constexpr int kSecondJoint = 31;
    constexpr int kWithSecondJoint = 73;
    const int position = box.DamperPosition();
    const bool wholeEnd = position == val::DamperOnWholeEnd;
    // An external damper over the whole end takes the place of the wall, so neither the end wall
    // nor a division of it is wanted. An internal one leaves both.
    const bool outsideWholeEnd = wholeEnd && !box.Damper().internal;
    const bool hasJoint = box.Has(box.OwnAccessories().joint) || box.Has({kSecondJoint, kWithSecondJoint});
    // A duct that is joined to the frame itself needs no end wall.
    const bool bare =
        (box.IsFirst() || box.IsLast()) && position == val::DamperOnEnd && hasJoint && box.IsOpeningOnly();

    const bool atFarEnd = EndWallOf(box) == wall::Outlet;
    // A box that is alone in row 0 gets its inlet wall here and its outlet wall below. In row 1 of
    // a vertical unit the first box has the far end, so it gets only the outlet wall.
    if (box.IsFirst() && !(atFarEnd && box.GetPosition() == 1) && !outsideWholeEnd && !bare)
        module.pareteAttiva[wall::Inlet] = true;
    if (atFarEnd && !outsideWholeEnd && !bare)
        module.pareteAttiva[wall::Outlet] = true;

    // Cleared first because the division below can be skipped, and the wall of an earlier build
    // would otherwise remain stored.
    box.m_openingWall = kNoWall;
    if (!bare && !outsideWholeEnd)
        DivideDamperWall(box, module);
    if (box.m_pCamera2)
        DivideSubDamperWall(box, module, *box.m_pCamera2);
}

/// One pass over a three-way box. Pass 0 builds all of it or its first part, and the later ones its further parts.
class ThreeWayWalls {
public:
    ThreeWayWalls(CCamereMiscela& box, infoPannelliSezione& module);

    bool HasThisPart() const;
    void Build();

private:
    void BuildFlat();
    void BuildRearParts();
    void BuildFirstOfTwoRows();
    void BuildBothRows(CCamereMiscela& lower);
    void BuildSecondOfTwoRows();
    void AddDoorPost(CBaseSect* neighbour, double x, int sideBySideWall);
    void FrameMiddleDamper(int wallIndex);
    void AddCommonProfiles();

    bool IsOneBlockSideBySide() const { return m_sideBySide && m_box.GetMonoblocco() != Monoblocco::Split; }
    // What lies behind the cut. With length 2000, wall length 1200 and profile 50 the rear is 750
    // and the front part in BuildFlat is 1150, which together make the length less one profile for
    // each part.
    double RearLength() const { return m_length - m_box.GetWallLength() - m_offer.GetProf(); }

    CCamereMiscela& m_box;
    infoPannelliSezione& m_module;
    const COffer& m_offer;
    // Copied when the object is made, so the pass stays the same whatever the build steps later
    // change in the module.
    const int m_part;
    const int m_length;
    const int m_division;
    const bool m_sideBySide;
    const bool m_onePiece; ///< Both rows are built together.
    const bool m_divided;  ///< They are two modules, with an opening between them.
};

// m_divided is computed from m_division and m_onePiece, and members are initialised in the order
// of their declaration, so those two must stay declared before it.
ThreeWayWalls::ThreeWayWalls(CCamereMiscela& box, infoPannelliSezione& module)
    : m_box(box), m_module(module), m_offer(box.Offer()), m_part(module.tipoModulo), m_length(box.GetLength()),
      m_division(m_offer.build.TIPODIVISIONE3SERR), m_sideBySide(m_offer.unit.FIANCO), m_onePiece(!box.IsInTwoRows()),
      m_divided(m_division != 0 && !m_onePiece)
{
}

// A box that is not stacked has at most parts 0 and 1. In a stacked unit part 1 exists only if the
// rows are built apart, and the later parts need a box that exceeds both the module length and the
// one-block height; a value exactly on either limit gives no further part.
bool ThreeWayWalls::HasThisPart() const
{
    if (m_part == 0)
        return true;
    if (!m_offer.IsStacked())
        return m_part == 1 && m_box.IsCutAcross();
    if (m_part == 1)
        return !m_onePiece;
    return m_division != 1 && m_length > m_box.GetMaxLenModulo() &&
           m_box.GetHeight() > m_offer.build.ALTMONOBLOCCO3SERRANDE;
}

void ThreeWayWalls::Build()
{
    // A later part is a module of its own, so the start recorded in pass 0 no longer applies.
    // AddCommonProfiles reads this value afterwards.
    if (m_part > 0 && m_offer.unit.Verticale)
        m_box.Layout().start = 0;
    if (m_part > 1) {
        BuildRearParts();
    } else if (!m_offer.IsStacked()) {
        BuildFlat();
    } else {
        // Only ever switches the inlet wall on: one that was already active stays so even when
        // sections stand before the box.
        m_module.pareteAttiva[wall::Inlet] =
            m_module.pareteAttiva[wall::Inlet] || m_offer.unit.Verticale ||
            (m_offer.layout.lowerBefore.IsEmpty() && m_offer.layout.topBefore.IsEmpty());
        m_part == 0 ? BuildFirstOfTwoRows() : BuildSecondOfTwoRows();
    }
    AddCommonProfiles();
}

void ThreeWayWalls::BuildFlat()
{
    constexpr double kDamperBoxSetBack = 100;
    if (m_part == 1) {
        // The opening is divided with the module length at 0, so it is measured from the start of
        // this part; the real length is set only afterwards.
        m_module.lunghezza = 0;
        DivideSubDamperWall(m_box, m_module, *m_box.m_pCamera3);
        m_module.lunghezza = RearLength();
        m_module.sezioni = {&m_box};
        return;
    }
    // In frame mode 1 the damper stands behind its box.
    const double box = m_box.GetDamperFrameMode() == 1 ? m_offer.build.CASSASERRANDA : 0;
    // With length 2000 the value is 900. In frame mode 1 with a CASSASERRANDA of 120 it becomes
    // 1020.
    m_box.m_posCassaSerranda = m_length / 2.0 - kDamperBoxSetBack + box;
    DivideSubDamperWall(m_box, m_module, m_box);
    // A cut box ends the front part here and leaves the third damper to pass 1; an uncut one
    // divides both openings in this module.
    if (m_box.IsCutAcross())
        m_module.lunghezza = m_box.GetWallLength() - m_offer.GetProf();
    else
        DivideSubDamperWall(m_box, m_module, *m_box.m_pCamera3);
}

// Part 2 is the upper row and the next one the lower. Each leaves open the face towards the other
// row, and only the upper gets an outlet wall. With height 2100 and split height 1000 they are
// 1100 and 1000 high. No opening is divided here.
void ThreeWayWalls::BuildRearParts()
{
    const bool upper = m_part == 2;
    m_module.altezza = upper ? m_box.GetHeight() - m_box.GetSplitHeight() : m_box.GetSplitHeight();
    m_module.pareteAttiva[upper ? wall::Bottom : wall::Top] = false;
    m_module.pareteAttiva[wall::Outlet] = upper;
    m_module.lunghezza = RearLength();
}

void ThreeWayWalls::BuildFirstOfTwoRows()
{
    const bool lowerFirst = m_offer.layout.onTop;
    CCamereMiscela& first = m_box.FirstModuleDamper();
    CCamereMiscela& second = m_box.SecondModuleDamper();
    const double faceWidth = m_offer.GetBaseOmega(kWholeUnit);

    if (m_onePiece && IsOneBlockSideBySide() && faceWidth > m_offer.build.maxPanelHeight && first.Damper().count == 1)
        m_module.pareti[wall::Inlet].AddOmega(infoOmega::Horizontal(0, m_offer.GetAltOmega(kWholeUnit), faceWidth));
    // The post goes where the neighbour meets the box: at the start of the box in a vertical unit,
    // otherwise at its far end, one profile width back.
    if (m_divided && m_offer.unit.Verticale)
        AddDoorPost(m_box.Prev(), m_module.lunghezza, wall::SideB);
    else if (m_divided)
        AddDoorPost(m_box.Next(), m_module.lunghezza + m_length - m_offer.GetOmega(), wall::SideB);

    const bool together = m_onePiece || IsOneBlockSideBySide();
    if (!together) {
        // BuildSecondOfTwoRows must choose the opposite height, so the two conditions have to be
        // changed together.
        const bool upperPart = m_divided && !lowerFirst && !m_sideBySide;
        m_module.altezza = upperPart ? m_box.GetHeight() - m_box.GetSplitHeight() : m_box.GetSplitHeight();
    }
    // This damper belongs to the upper half of the inlet wall, so it is divided there, starting
    // above the profile between the rows, instead of through DivideSubDamperWall.
    if (m_onePiece && &first == &m_box && first.DamperPosition() == val::SecondDamperOnEnd &&
        first.Damper().count == 1) {
        constexpr int kUpperHalf = 3;
        first.m_openingWall = wall::Inlet;
        const int level = m_offer.GetAltOmega(kWholeUnit) + m_offer.GetOmega();
        DividiPannelliSerrandaLaterale(m_box, m_module, kUpperHalf, first.Damper(), level, first);
    } else {
        DivideSubDamperWall(m_box, m_module, first);
    }

    if (together)
        BuildBothRows(second);
    else if (m_divided && !m_sideBySide)
        FrameMiddleDamper(lowerFirst ? wall::Top : wall::Bottom);
}

void ThreeWayWalls::BuildBothRows(CCamereMiscela& second)
{
    DivideSubDamperWall(m_box, m_module, second);
    // A module width that is still 0 or less counts as not set, and the unit's own width is used
    // instead.
    const double width = m_module.larghezza > 0 ? m_module.larghezza : m_offer.GetBaseOmega(kWholeUnit);
    // The profile between the rows is needed only where the face is wider than the second damper;
    // at equal width none is added.
    if (!m_sideBySide && width > second.Damper().width)
        m_module.pareti[wall::Inlet].AddOmega(infoOmega::Horizontal(0, m_offer.GetAltOmega(kWholeUnit), width));
    if (m_sideBySide) {
        // Each row's width is rounded up on its own before adding, which can give more than
        // rounding the sum once.
        m_module.larghezza = m_box.RoundLengthUp(m_offer.GetBase(kReturnSide)) +
                             m_box.RoundLengthUp(m_offer.GetBase(kWholeUnit)) + 2 * m_offer.GetProf();
    }
}

void ThreeWayWalls::BuildSecondOfTwoRows()
{
    const bool upperPart = m_offer.layout.onTop;
    m_module.superiore = m_module.superiore || upperPart;
    // Kept at 0 until the end, because the door post, the opening and the middle damper of this
    // part are all placed from its own start. Setting the length earlier would shift the frame of
    // the middle damper by a whole box.
    m_module.lunghezza = 0;
    AddDoorPost(upperPart ? m_offer.GetSection(m_offer.layout.topAfter.first) : m_box.Next(),
                m_length - m_offer.GetOmega(), wall::SideD);
    // The counterpart of the height chosen in BuildFirstOfTwoRows. For two divided rows with
    // height 2100 and split height 1000, the lower gets 1000 and the upper 1100, whichever comes
    // first.
    const bool lowerPart = m_sideBySide || (m_divided && !upperPart);
    m_module.altezza = lowerPart ? m_box.GetSplitHeight() : m_box.GetHeight() - m_box.GetSplitHeight();
    DivideSubDamperWall(m_box, m_module, m_box.SecondModuleDamper());
    m_module.sezioni = {&m_box};
    if (m_divided && !m_sideBySide)
        FrameMiddleDamper(upperPart ? wall::Bottom : wall::Top);
    m_module.lunghezza = m_length;
}

/// A door that begins right where its section does needs a post on the box's side of the joint.
void ThreeWayWalls::AddDoorPost(CBaseSect* neighbour, double x, int sideBySideWall)
{
    // A door that is shifted away from the joint needs no post here, and neither does a missing
    // neighbour or a junction.
    if (!m_offer.IsDivisione3Serr() || !IsJoinable(neighbour) || !neighbour->HasInspectionDoor() ||
        neighbour->GetDoorShift() != 0)
        return;
    const int side = m_sideBySide ? sideBySideWall : wall::OfSide(m_offer.unit.latoispezione);
    m_module.pareti[side].AddOmega(infoOmega::Vertical(x, 0, m_offer.GetAltOmega(kReturnSide)));
}

/// The opening through which the two rows are joined, in the floor of the upper or the roof of the lower.
void ThreeWayWalls::FrameMiddleDamper(int wallIndex)
{
    CCamereMiscela& middle = *m_box.m_pCamera2;
    // With either of these accessories no opening is framed, so the panel stays undivided.
    if (middle.Has({acc::Recirculation, val::NoRecirculation}))
        return;
    infoPareteSezione& target = m_module.pareti[wallIndex];
    const double start = m_module.lunghezza;
    const double along = m_box.MiddleOpeningLength();
    const int omega = m_offer.GetOmega();
    const int faceWidth = m_offer.GetBaseOmega(kWholeUnit);
    const bool halved = faceWidth > m_offer.build.maxPanelLength;
    // A face that is too wide is split by a lengthwise profile. A width of 2450 with omega 50
    // gives two spans of 1200, starting at 0 and 1250.
    const double span = halved ? (faceWidth - omega) / 2.0 : faceWidth;
    // The upper row of a vertical unit is measured from its other end.
    const bool mirrored = m_offer.unit.Verticale && wallIndex == wall::Bottom;

    // The edge is framed only if more than PANNMINIMO is left behind the opening. With length 1500
    // and a minimum of 200, an opening of 1250 gets its edge and one of 1300 does not.
    if (along < m_length - m_offer.build.PANNMINIMO) {
        for (int half = 0; half <= int(halved); ++half) {
            // Mirroring counts from the other end: with length 1500 and an opening of 600 the edge
            // lies 900 from the start.
            infoOmega edge =
                infoOmega::Vertical(start + (mirrored ? m_length - along : along), half * (span + omega), span);
            edge.soloDivisione = true;
            target.AddOmega(edge);
        }
    }
    // Along the box only: the sections before it in the module get their own piece when their panels are divided.
    if (halved)
        target.AddOmega(infoOmega::Horizontal(start, span, m_length));
}

/// The profiles and the door frame that every section gets, except in a part that ends at a cut.
void ThreeWayWalls::AddCommonProfiles()
{
    const bool cutAcross = !m_offer.IsStacked() && m_box.IsCutAcross();
    // Where the box continues in pass 1, pass 0 leaves the common profiles to it, so they are not
    // added twice.
    if (m_part > 1 || (m_part == 0 && (cutAcross || (m_offer.IsStacked() && m_divided))))
        return;

    const double position = m_module.lunghezza;
    const double start = m_box.Layout().start;
    // With a part of 750 and a box of 2000 the base class starts at -1250, so the end of the box
    // falls on 750. The true length and start are put back after the call.
    if (m_part == 1)
        m_module.lunghezza = position - m_length; // so that the box ends where this part does
    m_box.CBaseSect::BuildWalls(m_module);
    m_box.Layout().start = start;
    m_module.lunghezza = position;

    if (cutAcross) {
        // Some would lie in the front part, and the module's own frame closes this one.
        const double end = position - m_offer.GetOmega();
        // Applies to every profile in these walls, whichever step added it. With a part of 750 and
        // omega 50, one at 400 stays, while those at -300 and 700 go.
        for (const int side : wall::Lengthwise)
            std::erase_if(m_module.pareti[side], [&](const infoOmega& p) { return p.posx < 0 || p.posx >= end; });
    }
    if (m_offer.unit.Verticale && m_onePiece && m_division == 2 && m_box.HasInspectionDoor()) {
        m_module.pareti[wall::OfSide(m_offer.unit.latoispezione)].AddOmega(
            infoOmega::Horizontal(start, m_offer.GetAltOmega(kWholeUnit), m_length));
    }
}

} // namespace

// False without a third damper or outside a stacked unit. Division type 1 forces two rows at any
// size; otherwise the total width counts for rows side by side and the height for rows above each
// other, and a size equal to the limit still stays in one piece.
bool CCamereMiscela::IsInTwoRows()
{
    const COffer& offer = Offer();
    const int size = offer.unit.FIANCO ? offer.GetBaseEsternaTot() : GetHeight();
    return m_pCamera3 && offer.IsStacked() &&
           (offer.build.TIPODIVISIONE3SERR == 1 || size > offer.build.ALTMONOBLOCCO3SERRANDE);
}

// The row that is built first depends on layout.onTop, and SecondModuleDamper returns the other
// damper. Both dereference m_pCamera3, so they may be called only on a three-way box.
CCamereMiscela& CCamereMiscela::FirstModuleDamper()
{
    return Offer().layout.onTop ? *m_pCamera3 : *this;
}

CCamereMiscela& CCamereMiscela::SecondModuleDamper()
{
    return Offer().layout.onTop ? *this : *m_pCamera3;
}

// Needs a middle damper. A height of 500 at position 100 with a flange of 30 gives 630.
double CCamereMiscela::MiddleOpeningLength() const
{
    const infoSerranda& middle = m_pCamera2->Damper();
    return WholePart(middle.height) + middle.posY.front() + GetLenFlangia();
}

void CCamereMiscela::BuildWalls(infoPannelliSezione& module)
{
    const bool firstPart = module.tipoModulo == 0;
    // For a box that is not initialised the first pass leaves inUso as it was. Any later pass that
    // stops here clears it, since only a three-way box has further parts.
    if (!IsInitialized() || (!firstPart && !m_pCamera3)) {
        module.inUso = module.inUso && firstPart;
        return;
    }
    if (firstPart) {
        // The start must be recorded before the walls are built, because AddCommonProfiles reads
        // it and the module length changes on the way.
        Layout().start = module.lunghezza;
        // Where the dampers lie depends on the junctions, which are set after they were sized.
        if (!Offer().modes.productionChanges)
            SizeDampers(true);
    }

    if (m_pCamera3) {
        ThreeWayWalls walls(*this, module);
        const bool hasPart = walls.HasThisPart();
        if (hasPart)
            walls.Build();
        // Also set to false for a part that the box does not have, so a flag left from an earlier
        // pass cannot remain.
        module.inUso = hasPart;
    } else {
        module.inUso = true;
        BuildSimpleBox(*this, module);
        CBaseSect::BuildWalls(module);
    }
}
