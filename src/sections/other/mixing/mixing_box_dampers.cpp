// Sizing the dampers of a mixing box and placing them on its faces.

#include "sections/other/mixing/mixing_box.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper_placement.h"
#include "model/sections/wall_opening.h"

namespace {

using enum SectionType;

// The roles of [LIMITISERRANDE]
constexpr int kSupplyRole = 1;
constexpr int kReturnRole = 2;
constexpr int kMiddleRole = 3;
constexpr int kExhaustRole = 4;

// infoSerranda::heightReference
constexpr int kLowerLevel = 1;
constexpr int kUpperLevel = 4;

bool IsInRoof(int position)
{
    return IsOneOf(position, val::DamperOnTop, val::SecondDamperOnTop);
}

void Centre(infoSerranda& damper)
{
    damper.horizontal = DamperAcross::Centred;
    damper.vertical = DamperAlong::Centred;
}

void AlignRow(CCamereMiscela& holder)
{
    holder.Damper().horizontal = DamperAcross::Far;
    // In the roof the row also starts at the near edge; on other faces the alignment along the box
    // stays as set before.
    if (IsInRoof(holder.DamperPosition()))
        holder.Damper().vertical = DamperAlong::Near;
}

/// A damper of a three-way box without a flow of its own is sized for the return air, or else for the supply air.
double SizingFlow(const CCamereMiscela& holder)
{
    const COffer& offer = holder.Offer();
    if (holder.m_portataDim != 0)
        return holder.m_portataDim;
    // A return flow below 1 counts as none: with 0.5 the whole unit's flow is taken. SizeDampers
    // uses the same limit to mark a three-way box as not initialised.
    return offer.GetPortata(offer.GetPortata(kReturnSide) >= 1 ? kReturnSide : kWholeUnit);
}

} // namespace

bool CCamereMiscela::Recalculate(bool quick)
{
    if (quick)
        return true;
    // Two passes are needed: the first leaves size and count in each damper, and the second, with
    // placeOnly set, reads them to align rows and shift positions. A quick call skips both and
    // reports success.
    SizeDampers(false);
    SizeDampers(true);
    return IsInitialized();
}

void CCamereMiscela::SizeDampers(bool final)
{
    if (Is(OneWayMixingBox)) {
        SizeOneWay(final);
    } else if (m_pCamera3) {
        if (Offer().GetPortata(kReturnSide) < 1)
            m_initialised = false;
        // The return side goes first, so in the final pass it reads the dimY that the first pass
        // gave the damper of m_pCamera3.
        SizeReturnSideDamper(final);
        SizeSupplySideDamper(final);
        SizeMiddleDamper(final);
    } else if (m_pCamera2) {
        SizeTwoWay(final);
    }
}

void CCamereMiscela::SizeDamper(CCamereMiscela& holder, int role, double airFlow, bool final)
{
    const DamperAccessories& set = holder.OwnAccessories();
    // The middle damper passes no position, since SizeMiddleDamper works out its place. The flow
    // goes through as given, so a 0 reaches the sizing unless the caller has replaced it through
    // SizingFlow.
    DimensionaSerranda(holder, {.position = role == kMiddleRole ? kNoAccessory : holder.DamperPosition(),
                                .type = holder.GetValAccessorio(set.openingOnly.accessory),
                                .role = role,
                                .airFlow = airFlow,
                                .placeOnly = final,
                                .grille = holder.Has(set.grille)});
}

void CCamereMiscela::SizeOneWay(bool final)
{
    infoSerranda& damper = Damper();
    const int position = DamperPosition();
    Centre(damper);
    damper.arrangement = position == val::DamperOnTop ? arrangement::AllProfiles : arrangement::Plain;
    if (final && damper.count > 1)
        AlignRow(*this);
    // Positions count from 1 and PosRipresa from 0: the section just before the return section is on the return line.
    const bool onReturnLine = GetPosition() <= Offer().unit.PosRipresa;
    // With PosRipresa 3 the return section is section 4: a box at position 3 takes the return
    // role, one at position 5 the supply role.
    SizeDamper(*this, onReturnLine ? kReturnRole : kSupplyRole, m_portataDim, final);

    if (position == val::DamperOnTop) {
        constexpr double kFillsRoofWithin = 50;
        // Needs the width, so it follows the sizing. A base of 1000 and a width of 960 leave 40,
        // and the damper goes to the near edge; a width of 950 leaves 50 and keeps it centred.
        const bool fillsRoof = Offer().GetBaseOmega(GetPosition()) - damper.width < kFillsRoofWithin;
        damper.vertical = fillsRoof ? DamperAlong::Near : DamperAlong::Centred;
    }
    PlaceMixingDampers(this, position, final);
}

void CCamereMiscela::SizeTwoWay(bool final)
{
    for (CCamereMiscela* holder : Dampers()) {
        Centre(holder->Damper());
        holder->Damper().arrangement = arrangement::BothSides;
        // The count of the box's own damper decides for both holders.
        if (final && Damper().count > 1)
            AlignRow(*holder);
        SizeDamper(*holder, holder == this ? kSupplyRole : kReturnRole, holder->m_portataDim, final);
        PlaceMixingDampers(holder, holder->DamperPosition(), final);
    }
}

void CCamereMiscela::SizeReturnSideDamper(bool final)
{
    const COffer& offer = Offer();
    infoSerranda& damper = Damper();
    damper.vertical = offer.unit.Verticale ? DamperAlong::Centred : DamperAlong::Near;
    // Set for both outer dampers here, before SizeSupplySideDamper sizes the other one.
    damper.arrangement = m_pCamera3->Damper().arrangement = arrangement::BothSides;
    damper.heightReference = kUpperLevel;
    SizeDamper(*this, kExhaustRole, SizingFlow(*this), final);

    if (final && !DamperState().POSSERR && offer.unit.Verticale && offer.build.TIPODIVISIONE3SERR != 1) {
        const bool onSide = DamperPosition() == val::SecondDamperOnSide;
        // The height at which the upper row begins: a lower damper with dimY 600 and an omega of
        // 50 give 650. A side damper is set to this height, while on an end face it is added, so
        // that 100 becomes 750.
        const double upperRow = m_pCamera3->Damper().dimY.front() + offer.GetOmega();
        if (GetHeight() > offer.build.ALTMONOBLOCCO3SERRANDE) {
            if (onSide && damper.rotated)
                damper.posY.front() = 0;
        } else if (onSide) {
            (damper.rotated ? damper.posX : damper.posY).front() = upperRow;
            damper.vertical = DamperAlong::Far;
        } else if (FaceOfDamperPosition(DamperPosition()) != DamperFace::Top) {
            // In a box of one piece, heights count from the floor of the lower row.
            for (double& height : damper.posY)
                height += upperRow;
        }
    }
    PlaceMixingDampers(this, DamperPosition(), final);
}

void CCamereMiscela::SizeSupplySideDamper(bool final)
{
    const COffer& offer = Offer();
    CCamereMiscela& holder = *m_pCamera3;
    infoSerranda& damper = holder.Damper();
    const int position = holder.DamperPosition();
    damper.vertical = position == val::SecondDamperOnSide ? DamperAlong::Near : DamperAlong::Centred;
    damper.heightReference = kLowerLevel;
    SizeDamper(holder, kSupplyRole, holder.m_portataDim, final);

    const bool inRoofOrFloor = FaceOfDamperPosition(position) == DamperFace::Top;
    if (final && !holder.DamperState().POSSERR && !offer.unit.Verticale) {
        double& along = damper.posY.front();
        // In the roof or floor the damper is counted back from the far end: length 1000, wall 50,
        // profile 40 and height 600 give 310. On other faces it starts at 0.
        if (IsCutAcross())
            along = inRoofOrFloor ? GetLength() - GetWallLength() - offer.GetProf() - damper.height : 0;
        else if (inRoofOrFloor && !IsUltima() &&
                 (GetModuleJoin(SectionEnd::End) != ModuleJoin::None || position == val::SecondDamperOnTop))
            along -= offer.GetOmega();
    }
    PlaceMixingDampers(&holder, position, final);
}

void CCamereMiscela::SizeMiddleDamper(bool final)
{
    const COffer& offer = Offer();
    CCamereMiscela& holder = *m_pCamera2;
    infoSerranda& damper = holder.Damper();
    SizeDamper(holder, kMiddleRole, SizingFlow(holder), final);
    damper.internal = true;

    if (!m_pCamera3->DamperState().POSSERR) {
        // A base of 1200 and a width of 800 leave 400, so a single damper starts at 200. Several
        // in a row keep the posX from the sizing.
        const double spare = offer.GetBaseOmega(kWholeUnit) - damper.width;
        if (!offer.IsStacked()) {
            if (damper.count <= 1)
                damper.posX.front() = spare / 2;
        } else {
            // It lies in the floor of the upper row, with its linkage away from the doors.
            damper.posY.front() = GetLenFlangia() + offer.build.wallThickness - offer.GetProf();
            damper.dimY.front() = GetLength();
            // The inspection side decides the edge: with a flange of 30 and a spare width of 400
            // the damper starts at 30 or at 370.
            damper.posX.front() = offer.unit.latoispezione != 0 ? GetLenFlangia() : spare - GetLenFlangia();
        }
    }
    PlaceMixingDampers(&holder, holder.DamperPosition(), final);
}

void CCamereMiscela::PlaceMixingDampers(CCamereMiscela* holder, int position, bool apply)
{
    // Some shifts below are relative to what the sizing has just written, so they belong to the
    // final pass alone. A holder with POSSERR set keeps its position.
    if (!holder || !apply || holder->DamperState().POSSERR)
        return;
    infoSerranda& damper = holder->Damper();

    if (CBaseSect* next = Next(); next && next->Is(CellFilter) && IsInRoof(position) &&
                                  GetConfigInt("SERRISPEZFILTROACELLA") == 1 && HasInspectionDoor())
        next->GetLength();

    if (FaceOfDamperPosition(position) == DamperFace::Top) {
        SnapTopDamper(*holder);
    } else if (FaceOfDamperPosition(position) == DamperFace::Side) {
        // With an omega of 50 and a PANNMINIMO of 100, a posX of 120 would leave a strip of 70, so
        // the opening moves to the edge.
        if (!damper.rotated && damper.posX.front() - Offer().GetOmega() < Offer().build.PANNMINIMO)
            damper.posX.front() = 0;
    } else if (IsOneOf(position, val::DamperOnEnd, val::SecondDamperOnEnd) && damper.internal) {
        // The comparison yields 1 for Far and 0 for Near: a shift of 80 moves the damper by 80, by
        // 40 when centred, or not at all.
        const double share = damper.vertical == DamperAlong::Centred ? 0.5 : damper.vertical == DamperAlong::Far;
        damper.posY.front() -= share * GetDamperShift(holder);
    }
}

/// Moves an opening in the roof or the floor so that it leaves no sliver of a panel.
void CCamereMiscela::SnapTopDamper(CCamereMiscela& holder)
{
    const COffer& offer = Offer();
    infoSerranda& damper = holder.Damper();
    const int omega = offer.GetOmega();
    // With an omega of 50 and a PANNMINIMO of 100, an offset of 120 leaves a sliver of 70, while
    // 50 and 150 are accepted.
    const auto leavesSliver = [&](double offset) { return offset > omega && offset - omega < offer.build.PANNMINIMO; };
    const auto setAgainstFrame = [&](double offset) {
        damper.vertical = DamperAlong::Near;
        damper.posY.front() = offset;
    };

    // Runs before the sliver tests; its results, 0 and omega, both pass them, as a sliver needs an
    // offset above omega.
    if (damper.posY.front() < omega)
        damper.posY.front() = Is(OneWayMixingBox) && !IsPrima() ? omega : 0;
    if (leavesSliver(damper.posY.front()))
        setAgainstFrame(0);
    if (leavesSliver(damper.posX.front()))
        damper.posX.front() = 0;
    // A first section whose base exceeds the longest panel has its damper set at the start, that
    // of m_pCamera3 excepted.
    if (IsPrima() && offer.GetBaseOmega(GetPosition()) > offer.build.maxPanelLength && &holder != m_pCamera3.get())
        setAgainstFrame(0);

    const bool trailingDamper = !offer.unit.Verticale && holder.IsSubDamper();
    const bool goesToEnd =
        Is(ThreeWayMixingBox) ? trailingDamper && GetLength() <= GetMaxLenModulo() : !IsAloneInModule();
    // Comes last, so it overrides a setting at the start. A length of 1000 and a height of 300 put
    // the opening at 700.
    if (goesToEnd && IsUltima() && GetConfigInt("TIPO3SERRORIZ") == 0)
        setAgainstFrame(GetLength() - WholePart(damper.height));
}

// Sets alignment and arrangement without touching sizes or positions. A face without a branch
// leaves the damper's settings as they were.
void CCamereMiscela::ConfigureDamper(CBaseSect& holder, DamperFace face, const DamperRequest&)
{
    infoSerranda& damper = holder.Damper();
    const bool supplySide = &holder == m_pCamera3.get();
    const auto setInEndFace = [&](DamperAlong vertical) {
        damper.horizontal = DamperAcross::Centred;
        damper.vertical = vertical;
        damper.arrangement = arrangement::AllProfiles;
    };

    if (Is(TwoWayMixingBox) && face == DamperFace::End)
        setInEndFace(DamperAlong::Near);
    if (!Is(ThreeWayMixingBox))
        return;

    // The outer dampers keep as far apart as they can, so that exhaust air is not drawn in again.
    if (&holder == m_pCamera2.get()) {
        Centre(damper);
    } else if (Offer().unit.Verticale) {
        if (face == DamperFace::End)
            setInEndFace(supplySide ? DamperAlong::Near : DamperAlong::Far);
    } else if (face == DamperFace::Top) {
        damper.horizontal = DamperAcross::Centred;
        damper.vertical = supplySide ? DamperAlong::Far : DamperAlong::Near;
        damper.arrangement = arrangement::RealFarEdge;
    } else if (face == DamperFace::Side) {
        damper.horizontal = supplySide ? DamperAcross::Far : DamperAcross::Near;
        damper.vertical = DamperAlong::Near;
        damper.arrangement = arrangement::BothSides;
    }
}
