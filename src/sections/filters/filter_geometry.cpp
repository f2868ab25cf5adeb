// The room that a filter takes in the casing, its door and its symbol.

#include "sections/filters/filter_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"

namespace {

constexpr int kRailPlay = 5;      // mm that frameless cells need to slide out
constexpr int kCrowdedModule = 7; // sections
constexpr int kShortSection = 80; // mm; too short to have profiles of its own

int MinInfill(const char* setting)
{
    // Room at both sides: a setting of 30 gives 60 mm plus two sheet gaps.
    return WholePart(2 * COffer::kSheetGap + 2 * GetConfigValue(setting));
}

int Millimetres(double metres)
{
    // Rounds instead of cutting off, so that a size in metres that falls just short in binary does
    // not lose a millimetre.
    return qRound(metres * 1000);
}

} // namespace

bool CFiltri::IsInOptimisedRow() const
{
    const COffer& offer = Offer();
    return offer.unit.OTTIMIZZAHRIPRESA && !IsFiltroRec && offer.IsInUpperRow(GetPosition());
}

bool CFiltri::IsHigherThanReturnRow() const
{
    return IsInOptimisedRow() && Offer().unit.EXTRAYRIPRESA < 0 &&
           Millimetres(AltFiltri) > Offer().GetAltInt(kReturnSide);
}

int CFiltri::GetLowerClearance()
{
    // The cases are ordered by precedence: a stored side offset wins, then the production changes,
    // then the optimised return, and after these the user's infill or the automatic steps. A
    // negative result means that the casing is wider than the bank needs.
    const COffer& offer = Offer();
    if (const auto fixed = GetSideOffset(ClearanceSide::Lower))
        return WholePart(*fixed);
    const bool slidesOut = HasNoFrame() && HasInspectionDoor();
    if (offer.modes.productionChanges && AreaFiltri > 0) {
        const double margin = slidesOut ? kRailPlay : 2 * GetConfigValue("MINTAMPFILTROX");
        // Bank plus margin less casing width: a sliding bank of 1184 mm in a base of 1220 gives
        // 1184 + 5 - 1220 = -31.
        return WholePart(Millimetres(BaseFiltri) + margin - offer.GetBase(GetPosition()));
    }
    if (offer.unit.OTTIMIZZAHRIPRESA && offer.modes.clearancePass != ClearancePass::None)
        return 0;
    if (!offer.unit.MISUREFISSATE) {
        if (!IsSelectionAutomatic())
            return offer.build.filterInfillX;
        // `PassoExtraDim` 3 with a step of 50 gives 4 / 2 * 50 = 100. Without a positive step the
        // minimum infill at the end applies.
        if (const double step = GetConfigValue("EXTRADIMFILTRI"); step > 0)
            return WholePart((PassoExtraDim + 1) / 2 * step);
    } else if (slidesOut) {
        return -kRailPlay;
    }
    return -GetMinInfillX();
}

int CFiltri::GetMinInfillX()
{
    return MinInfill("MINTAMPFILTROX");
}

int CFiltri::GetMinInfillY()
{
    // Negative, unlike `GetMinInfillX`, because `GetUpperClearance` returns it as it stands, while
    // `GetLowerClearance` turns the sign of the X value itself.
    return -MinInfill("MINTAMPFILTROY");
}

int CFiltri::GetMinTampFiltroY()
{
    return GetConfigInt("MINTAMPFILTROY");
}

int CFiltri::GetUpperClearance()
{
    const COffer& offer = Offer();
    if (const auto fixed = GetSideOffset(ClearanceSide::Upper))
        return WholePart(*fixed);
    const bool optimised = offer.unit.OTTIMIZZAHRIPRESA;
    const bool inRow = IsInOptimisedRow();
    // Height that the row at `position` lacks for the bank and its two margins: 1184 + 2 * 30 -
    // 1200 = 44. Negative when there is room to spare.
    const auto lackingHeight = [&](int position) {
        return Millimetres(AltFiltri) + 2 * GetMinTampFiltroY() - offer.GetAlt(position);
    };
    const int minInfill = GetMinInfillY();

    // Fixed measures settle the matter here, except in the optimised row, which goes on to the
    // cases below.
    if (offer.unit.MISUREFISSATE && !inRow) {
        if (optimised)
            return 0;
        return offer.modes.productionChanges && AreaFiltri > 0 ? lackingHeight(GetPosition()) : minInfill;
    }
    const double step = GetConfigValue("EXTRADIMFILTRI");
    // Whatever the settings, the return row is never lowered onto the bank.
    if (inRow && AreaFiltri > 0 && offer.modes.clearancePass == ClearancePass::Return)
        return lackingHeight(kReturnSide) + (step > 0 ? 0 : 2 * COffer::kSheetGap);
    if (!IsSelectionAutomatic())
        return offer.build.filterInfillY;
    if (step <= 0)
        return minInfill;
    if (inRow && AreaFiltri > 0)
        return lackingHeight(IsOnTop() ? kReturnSide : GetPosition());
    if (optimised && !inRow)
        return 0;

    // With a positive step, a filter in the optimised row gets this far only without a filter
    // area, as the case above has already returned for the others.
    const double growth = PassoExtraDim / 2 * step;
    if (!inRow || ExtraAltezza <= 0)
        return WholePart(growth);
    // The cap keeps the growth within what the whole unit's height leaves above the return side.
    return std::min(WholePart(growth + ExtraAltezza), offer.GetAlt(kWholeUnit) - offer.GetAlt(kReturnSide));
}

bool CFiltri::CanEndModule(double moduleLength, int sectionCount)
{
    const CBaseSect* next = Next();
    // From seven sections on, a module longer than the setting may end here, unless a junction
    // follows or this is the last section. Otherwise the base class decides.
    if (next && !next->Is(SectionType::Junction) && sectionCount >= kCrowdedModule &&
        moduleLength > GetConfigValue("MAXLENMODULO2"))
        return true;
    return CBaseSect::CanEndModule(moduleLength, sectionCount);
}

void CFiltri::BuildWalls(infoPannelliSezione& module)
{
    // Such a module is marked as not in use and gets no walls. An uninitialised filter leaves the
    // module untouched.
    if (module.tipoModulo > 0)
        module.inUso = false;
    else if (IsInitialized())
        CBaseSect::BuildWalls(module);
}

bool CFiltri::NeedsInspection()
{
    return !HasSideWithdrawal() && CBaseSect::NeedsInspection();
}

bool CFiltri::HasInspectionDoor(bool)
{
    // Asking has an effect: the door's hardware is priced anew on each call, before the answer.
    // The argument is ignored here.
    Door().PriceHardware(HasSideWithdrawal());
    return HasSideWithdrawal();
}

bool CFiltri::HasDoorAccessory()
{
    return !Is(SectionType::AbsoluteFilter) && GetValAccessorio(m_roles.porthole.accessory) == m_roles.porthole.fitted;
}

double CFiltri::GetDoorPosX(const infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    const double profile = offer.GetDimProfilo();
    // A position set by hand is kept. An automatic one is worked out again and stored in
    // `Door().offset`, so the call changes the door.
    if (!Door().automatic)
        return profile + Door().offset;

    const double shift = GetDoorShift();
    const auto followsOwnProfile = [&] {
        if (GetModuleJoin(SectionEnd::Start) != ModuleJoin::None)
            return true;
        if (!HasInspectionDoor() || (GetPosition() <= 1 && shift <= 0))
            return false;
        if (m_reversedFlow && Layout().mirrored && !offer.IsStacked())
            return false;
        CBaseSect* before = Prev();
        // A short section does not count as the neighbour, so the one before it is looked at.
        // Junctions and cell filters with a length are kept however short they are.
        if (before && before->GetLength() <= kShortSection && !before->Is(SectionType::Junction) &&
            !(before->Is(SectionType::CellFilter) && before->GetLength() != 0))
            before = Prev(2);
        return shift > 0 ||
               (before && !before->Is(SectionType::Junction) &&
                (IsOneOf(before->GetModuleJoin(SectionEnd::End), ModuleJoin::None, ModuleJoin::SecondSide) ||
                 HasSecondDoor()));
    };

    // Starts afresh from the module's length, so repeated calls do not add up. With a length of
    // 1200, no shift, an omega of 40 and a profile of 50, a door that follows its own profile
    // lands at 1200 + 40 + 50 = 1290. A positive shift adds a further omega.
    Door().offset = module.lunghezza + shift;
    if (!IsPrima() && followsOwnProfile())
        Door().offset += offer.GetOmega();
    if (shift > 0)
        Door().offset += offer.GetOmega();
    return profile + Door().offset;
}

double CFiltri::DrawSymbol(const SymbolCell& cell)
{
    // Picture and mark are set first, because the base class does the drawing.
    Symbol().picture.Load(SymbolPicture());
    Symbol().doorMark = GetValAccessorio(m_roles.porthole.accessory) == m_roles.porthole.fitted;
    return CBaseSect::DrawSymbol(cell);
}
