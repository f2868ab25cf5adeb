// The sizes of a mixing box, how it meets its neighbours and is cut for transport, and its inspection door.

#include "sections/other/mixing/mixing_box.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace {

using enum SectionType;

// CanEndModule applies this to the one-way and two-way box: one longer than GetMaxLenModulo ends a
// module on its own account only from the eighth section on.
constexpr int kFewestSectionsBeforeCut = 8;

/// A filter that takes no room of its own, and so is changed from the section before it.
bool IsThinCellFilter(const CBaseSect& section)
{
    return section.Is(CellFilter) && section.GetEffectiveLength() <= section.Offer().GetOmega();
}

// Null counts as no request, so the result of NextToInspect can be passed in unchecked at the end
// of the unit.
bool AsksForDoor(CBaseSect* section)
{
    return section && (section->NeedsInspection() || IsThinCellFilter(*section));
}

bool IsJunction(const CBaseSect* section)
{
    return section && section->Is(Junction);
}

} // namespace

// Worked out afresh on each call and kept in m_length, with -1 until the box is initialised. The
// order matters: the door can only lengthen what the dampers need, rounding comes after it, and
// LENCUSTOM overrides the lot unless it is -1.
int CCamereMiscela::GetLength()
{
    if (!m_initialised)
        return -1;
    // A length fixed by production is returned as it stands, past the door, the rounding and
    // LENCUSTOM, and m_length keeps its former value.
    if (Offer().modes.productionChanges && Layout().productionLength > 0)
        return LunghezzaIntera(Layout().productionLength);

    // A damper on the end of the unit needs no section behind it.
    const bool onEnd = Is(OneWayMixingBox) && DamperPosition() == val::DamperOnEnd;
    // A two-way box must suit both types: each pass starts from the length reached so far and can
    // only raise it. A negative result skips these passes.
    int length = ComputeLength({}, onEnd ? m_lenCatalogo : GetCatalogueLength());
    if (Is(TwoWayMixingBox) && length > 0) {
        for (const SectionType type : {OneWayMixingBox, TwoWayMixingBox})
            length = std::max(length, ComputeLength(type, length));
    }
    // HasInspectionDoor also updates the door's record, so asking for the length has that side
    // effect. A negative length stops before the call.
    if (length >= 0 && HasInspectionDoor())
        length = LengthWithDoor(length);

    // A negative length is turned positive but neither rounded nor fitted with a door: -600 gives
    // 600.
    m_length = length < 0 ? -length : RoundLengthUp(length);
    if (LENCUSTOM != -1)
        m_length = LENCUSTOM;
    return m_length;
}

// With a LENPORTA1 of 500 and an omega of 50, an ordinary box of 400 grows to 550, while one of
// 520 stays at 520.
int CCamereMiscela::LengthWithDoor(int length)
{
    const COffer& offer = Offer();
    const int door = offer.build.LENPORTA1;
    // A box already longer than its door keeps its length, also where the door opens into the upper row.
    if (length > door)
        return length;
    // The door is no wider here than the damper's opening is high. With a damper 300 high and an
    // omega of 50 the box needs 350, so one of 400 keeps its length.
    if (OpensIntoUpperRow())
        return std::max(length, std::min(WholePart(Damper().height), door) + offer.GetOmega());
    const bool endsAtFrame = offer.unit.Verticale && Is(ThreeWayMixingBox) && IsJunction(Next());
    return door + (endsAtFrame ? 0 : offer.GetOmega());
}

// True for a top damper in two cases: the box lies in the lower row with another row over it, or
// it comes after PosRipresa in a vertical unit. The length, the door's width and the wish for a
// door all depend on this answer.
bool CCamereMiscela::OpensIntoUpperRow() const
{
    const COffer& offer = Offer();
    return Is(OneWayMixingBox) && DamperPosition() == val::DamperOnTop &&
           ((offer.layout.onTop && !IsOnTop()) || (offer.unit.Verticale && GetPosition() > offer.unit.PosRipresa));
}

// A stacked three-way box spans both rows. Inner heights of 1000 and 800 with panels of 50 give
// 1000 + 50 + 800 + 50 = 1900; with FIANCO the return side is left out, which gives 1050.
int CCamereMiscela::GetHeight()
{
    const COffer& offer = Offer();
    if (!Is(ThreeWayMixingBox) || !offer.IsStacked())
        return CBaseSect::GetHeight();
    m_height = offer.GetAltInt(kWholeUnit) + offer.GetSpessPannPos();
    if (!offer.unit.FIANCO)
        m_height += offer.GetAltInt(kReturnSide) + offer.GetSpessPannPos();
    return m_height;
}

// The extra height that the return row needs for the damper of a vertical three-way box, asked for
// only in the return pass and with OTTIMIZZAHRIPRESA set; otherwise the base class answers.
int CCamereMiscela::GetUpperClearance()
{
    const COffer& offer = Offer();
    const DamperFace face = FaceOfDamperPosition(DamperPosition());
    const bool lowersReturnRow = offer.modes.clearancePass == ClearancePass::Return && offer.unit.Verticale &&
                                 Is(ThreeWayMixingBox) && offer.unit.OTTIMIZZAHRIPRESA;
    if (!lowersReturnRow || !IsOneOf(face, DamperFace::End, DamperFace::Side))
        return CBaseSect::GetUpperClearance();

    const infoSerranda& damper = Damper();
    const double rowHeight = offer.GetAltOmega(kReturnSide);
    // An unturned side damper stands with its width upright, so that is what must fit the row; an
    // internal damper adds four flange lengths.
    const double needed = (face == DamperFace::Side && !damper.rotated ? damper.width : damper.height) +
                          (Has(OwnAccessories().internal) ? 4 * GetLenFlangia() : 0);
    const int panels = damper.vertical == DamperAlong::Centred ? 2 : 1;
    const double withPanels = needed + panels * (offer.build.PANNMINIMO + offer.GetOmega());
    // Nothing is added when the damper fits the row already, or when damper and panels would
    // exceed the whole unit's height. Otherwise, a centred damper of 700 in a row of 650, with a
    // PANNMINIMO of 100 and an omega of 50, needs 700 + 2 * 150 = 1000, so 350 is returned.
    if (needed <= rowHeight || withPanels > offer.GetAltOmega(kWholeUnit))
        return CBaseSect::GetUpperClearance();
    return WholePart(withPanels - rowHeight);
}

double CCamereMiscela::GetBaseOmega()
{
    const COffer& offer = Offer();
    if (m_initialised && Is(ThreeWayMixingBox) && offer.unit.Verticale && offer.unit.FIANCO)
        return WholePart(2 * offer.GetBaseEsterna(kWholeUnit) - 2 * offer.GetProf());
    return CBaseSect::GetBaseOmega();
}

double CCamereMiscela::GetAltOmega(CBaseSect* damperHolder)
{
    const COffer& offer = Offer();
    if (!Is(ThreeWayMixingBox) || !offer.IsStacked() || offer.unit.FIANCO || offer.build.TIPODIVISIONE3SERR != 2)
        return CBaseSect::GetAltOmega(damperHolder);

    // The holder is tested for null first, since a missing m_pCamera3 would otherwise equal a null
    // holder and be dereferenced. The height returned is what the return row leaves of the box.
    if (damperHolder && damperHolder == m_pCamera3.get() && m_pCamera3->DamperPosition() == val::SecondDamperOnSide &&
        GetHeight() <= offer.build.ALTMONOBLOCCO)
        return GetHeight() - 2 * offer.GetProf() - offer.GetAltOmega(kReturnSide);
    if (damperHolder == this && offer.unit.Verticale && FaceOfDamperPosition(DamperPosition()) != DamperFace::Top)
        return offer.GetAltOmega(kReturnSide);
    return CBaseSect::GetAltOmega(damperHolder);
}

int CCamereMiscela::GetMixingArrangement()
{
    if (!Is(OneWayMixingBox) || DamperPosition() != val::DamperOnEnd)
        return 0;
    return Has(OwnAccessories().internal) ? 2 : 1;
}

Monoblocco CCamereMiscela::GetMonoblocco()
{
    if (!Is(ThreeWayMixingBox))
        return CBaseSect::GetMonoblocco();
    const COffer& offer = Offer();
    if ((offer.build.TIPODIVISIONE3SERR == 1 && offer.IsStacked()) || GetEffectiveLength() > GetMaxLenModulo())
        return Monoblocco::Split;
    // With FIANCO, GetHeight leaves out the return side, so the total outer width is compared with
    // the limit instead.
    const int size = offer.unit.FIANCO ? offer.GetBaseEsternaTot() : GetHeight();
    return size <= offer.build.ALTMONOBLOCCO3SERRANDE ? Monoblocco::OneBlock : Monoblocco::Split;
}

bool CCamereMiscela::IsCutAcross()
{
    return Is(ThreeWayMixingBox) && (GetConfigInt("TIPO3SERRORIZ") == 1 || GetLength() > GetMaxLenModulo());
}

// The length of the front part of a box that is cut across, or the full length of one that is not.
// GetSplitLengthFirst, GetSplitLengthSecond, GetDoorZone and MarkDoor all divide the box at this
// point, so they must agree on it.
double CCamereMiscela::GetWallLength()
{
    if (!IsCutAcross())
        return GetLength();
    const infoSerranda& damper = Damper();
    const bool turned = DamperPosition() == val::SecondDamperOnSide && damper.rotated;
    const int along = WholePart(turned ? damper.width : damper.height);
    if (GetConfigInt("MODRIC3SERRORIZ") == 0)
        return along + Offer().build.PANNMINIMO + Offer().GetProf();
    // The damper's size is rounded to tens before the profile is added: 437 becomes 440.
    return RoundDecimals(along / 10.0, 0) * 10 + Offer().GetProf();
}

// In a horizontal three-way box the two parts are the length less the wall length, and the wall
// length less one profile. A length of 2000, a wall length of 640 and a profile of 40 give 1360
// and 600.
double CCamereMiscela::GetSplitLengthFirst()
{
    if (Is(ThreeWayMixingBox) && !Offer().unit.Verticale)
        return GetLength() - WholePart(GetWallLength());
    return GetSplitLengthSecond();
}

double CCamereMiscela::GetSplitLengthSecond()
{
    if (Is(ThreeWayMixingBox) && !Offer().unit.Verticale)
        return WholePart(GetWallLength() - Offer().GetDimProfilo());
    const int length = GetLength();
    const bool halved = Is(OneWayMixingBox) && DamperPosition() == val::DamperOnSide && length > GetMaxLenModulo();
    // The division is between integers, so a length of 1501 gives 750.
    return halved ? length / 2 : length;
}

double CCamereMiscela::GetSplitHeight()
{
    const COffer& offer = Offer();
    const int height = GetHeight();
    const bool divided =
        Is(ThreeWayMixingBox) && (height > offer.build.ALTMONOBLOCCO3SERRANDE || offer.build.TIPODIVISIONE3SERR == 1);
    return divided ? offer.GetAltInt(kWholeUnit) + offer.GetSpessPannPos() : height;
}

double CCamereMiscela::GetSplitDamperLevel()
{
    const COffer& offer = Offer();
    const int division = offer.build.TIPODIVISIONE3SERR;
    // Division 1 always puts the damper above the return side; division 2 does so only when
    // GetMonoblocco splits the box, so the level follows its height and length limits too.
    const bool divided = division == 1 || (division == 2 && GetMonoblocco() == Monoblocco::Split);
    return offer.GetAltInt(divided ? kReturnSide : kWholeUnit) + offer.GetSpessPannPos() + offer.GetProf();
}

bool CCamereMiscela::CanEndModule(double moduleLength, int sectionCount)
{
    const bool tooLong = moduleLength > GetMaxLenModulo();
    const bool ends =
        Is(ThreeWayMixingBox) ? Offer().unit.Verticale || tooLong : tooLong && sectionCount >= kFewestSectionsBeforeCut;
    // The box's own reasons count only with a following section that is not a junction. Failing
    // them, the base class may still allow the end.
    return (ends && Next() && !IsJunction(Next())) || CBaseSect::CanEndModule(moduleLength, sectionCount);
}

ModuleJoin CCamereMiscela::GetModuleJoin(SectionEnd end)
{
    const COffer& offer = Offer();
    const bool joinsNext = end == SectionEnd::End && GetPosition() != offer.GetSectionCount() && !IsJunction(Next());
    if (joinsNext && m_pCamera2 && HasInspectionDoor()) {
        // Where the door ends before the box does, its own frame takes the place of the joint.
        const double doorEnd = offer.build.LENPORTA1 + offer.GetOmega();
        const bool flat = m_pCamera3 && !offer.unit.Verticale;
        // With a door shift of 100, a LENPORTA1 of 500 and an omega of 50, a box longer than 650
        // needs no joint. In a horizontal three-way box the third damper's height is compared with
        // 550 instead.
        if (flat ? m_pCamera3->Damper().height > doorEnd : GetEffectiveLength() > GetDoorShift() + doorEnd)
            return ModuleJoin::None;
    }
    return CBaseSect::GetModuleJoin(end);
}

bool CCamereMiscela::HasWallOnFace(int wallIndex, const infoPannelliSezione& module)
{
    const bool vertical = Offer().unit.Verticale;
    if (Is(ThreeWayMixingBox))
        return !vertical || wallIndex != wall::Inlet;
    // A damper over the whole end takes the place of that wall in the first section, and the wall
    // is the outlet one in a vertical unit.
    if (IsFirst() && DamperPosition() == val::DamperOnWholeEnd && wallIndex == (vertical ? wall::Outlet : wall::Inlet))
        return false;
    return CBaseSect::HasWallOnFace(wallIndex, module);
}

// Passes over one section at most, a junction or an inspection section that the user did not
// place. The result is null at the end of the unit.
CBaseSect* CCamereMiscela::NextToInspect() const
{
    CBaseSect* next = Next();
    const bool passedOver = next && (next->Is(Junction) || (next->Is(Inspection) && !Offer().IsUserPlaced(*next)));
    return passedOver ? Next(2) : next;
}

bool CCamereMiscela::WantsDoor()
{
    const int position = DamperPosition();
    if (Is(OneWayMixingBox)) {
        if (position == val::DamperOnOppositeSide)
            return !IsPrima() || AsksForDoor(NextToInspect());
        return position == val::DamperOnTop && (OpensIntoUpperRow() || AsksForDoor(NextToInspect()));
    }
    // The last damper on the side rules out a door in a two-way or three-way box, whatever follows
    // it.
    if (!m_pCamera2 || Dampers().back()->DamperPosition() == val::SecondDamperOnSide)
        return false;
    if (Is(TwoWayMixingBox))
        return position != val::DamperOnSide && AsksForDoor(NextToInspect());

    // From here on m_pCamera3 is used without a test, so a box that gets this far must have its
    // third damper.
    if (position == val::SecondDamperOnSide) {
        return m_pCamera3->DamperPosition() == val::SecondDamperOnFarSide &&
               (!IsUltima() || (Next() && Next()->NeedsInspection()));
    }
    CBaseSect* next = NextSkippingJunction();
    return next && next->NeedsInspection();
}

// More than a query: it resets inc of an automatic door, prices the hardware for the answer and,
// under an upper row, sets the door's width. The argument is ignored.
bool CCamereMiscela::HasInspectionDoor(bool)
{
    SectionDoor& door = Door();
    if (door.automatic)
        door.inc = -1;
    const bool wanted = WantsDoor();
    door.PriceHardware(wanted);
    if (OpensIntoUpperRow())
        door.width = std::min<double>(Damper().height, Offer().build.LENPORTA1);
    return wanted;
}

double CCamereMiscela::GetDoorWidth(double standardWidth)
{
    const UnitBuild& build = Offer().build;
    CBaseSect* next = NextToInspect();
    const bool servesThinFilter = next && !next->NeedsInspection() && IsThinCellFilter(*next);
    // A thin filter is changed through this door, so a width from LENPORTA1 up to but not
    // including LENPORTA2 gives way to the box's full effective length.
    if (servesThinFilter && standardWidth >= build.LENPORTA1 && standardWidth < build.LENPORTA2)
        return GetEffectiveLength();
    return standardWidth;
}

double CCamereMiscela::GetDoorOpeningWidth(const infoPannelliSezione&)
{
    if (!Door().automatic)
        return Door().width;
    const UnitBuild& build = Offer().build;
    const double length = GetEffectiveLength();
    double width = OpensIntoUpperRow() ? std::min<double>(Damper().height, build.LENPORTA1) : build.LENPORTA1;
    // With a LENPORTA1 of 500, a LENPORTA2 of 700 and an omega of 50, a box of 600 gets 550 and
    // one of 450 gets 400, while one of 800 keeps 500.
    if (length < width || (length > build.LENPORTA1 && length < build.LENPORTA2))
        width = length - Offer().GetOmega();
    return GetDoorWidth(width);
}

double CCamereMiscela::GetDoorPosX(const infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    if (Door().automatic) {
        const double shift = GetDoorShift();
        const bool startsModule = offer.unit.Verticale && offer.GetReturnSection() == this;
        // Each comparison counts as 0 or 1: one omega if the box is not the first, and another if
        // the door is shifted.
        const int profiles = !IsPrima() + (shift > 0);
        Door().offset = (startsModule ? 0 : module.lunghezza) + shift + profiles * offer.GetOmega();
    }
    return offer.GetDimProfilo() + Door().offset;
}

std::optional<Stretch> CCamereMiscela::GetDoorZone(const infoPannelliSezione& module)
{
    // Only the configured cut narrows the zone; a box cut for its length alone keeps the base
    // class's zone.
    if (Is(ThreeWayMixingBox) && !Offer().unit.Verticale && GetConfigInt("TIPO3SERRORIZ") == 1)
        return Stretch{GetWallLength(), static_cast<double>(GetLength())}; // the rear part
    return CBaseSect::GetDoorZone(module);
}
