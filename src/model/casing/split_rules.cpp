/*
 * Decides where a module of the unit ends and which sections come in two parts. The constructor
 * copies the unit's layout and settings into the fields, and the methods combine them with a
 * section's position and type. EndsModule tries its rules in turn, and the first that applies ends
 * the module.
 */
#include "model/casing/split_rules.h"

#include "core/config.h"
#include "model/offer/offer.h"

// Members are initialised in the order of their declaration: `splitPosition` must stay ahead of
// `fanSplit` and `plenumTurn`, and the return fields ahead of `m_recoveryJoint`, whose function
// reads them. Adding 1 turns an index into a position, and -1 into 0 for none.
SplitRules::SplitRules(COffer& unit)
    : offer(unit), frame(2 * unit.GetProf()), maxLength(unit.build.maxModuleLength), vertical(unit.unit.Verticale),
      sideBySide(unit.unit.FIANCO), hasUpperLine(unit.layout.onTop), returnSection(unit.GetReturnSection()),
      returnPosition(unit.unit.PosRipresa + 1), splitPosition(unit.layout.splitIndex + 1),
      fanSplit(splitPosition > 0 && unit.layout.fanSplit), plenumTurn(splitPosition > 0 && unit.layout.plenumSplit),
      boxDivision(Division{unit.build.TIPODIVISIONE3SERR}), recoveryDivision(Division{unit.GetTipoDivisioneRec()}),
      boxEndsModule(GetConfigValue("TIPO3SERRORIZ") == 1), m_recoveryJoint(HasRecoveryJoint())
{
}

CBaseSect* SplitRules::At(int index) const
{
    return index >= 0 ? offer.GetSection(index) : nullptr;
}

bool SplitRules::IsPastSplit(const CBaseSect& section) const
{
    // With the split at 4, position 6 is past it; position 5 is past it unless the fan lifts the
    // unit or a junction stands there.
    const int distance = section.GetPosition() - splitPosition;
    return splitPosition > 0 && (distance > 1 || (distance == 1 && !fanSplit && !IsJunction(&section)));
}

CBaseSect& SplitRules::SplitSectionAt(CBaseSect& last) const
{
    CBaseSect* before = IsJunction(&last) && !last.IsOnTop() ? last.Prev() : nullptr;
    return before && (before == returnSection || IsTurningPlenum(*before)) ? *before : last;
}

bool SplitRules::DividesBox(double heightLimit) const
{
    return boxDivision == Division::Always ||
           (boxDivision == Division::WhenTall && offer.unit.AltezzaMacchina > heightLimit);
}

bool SplitRules::DividesReturnBox() const
{
    return ReturnIs(SectionType::ThreeWayMixingBox) &&
           (boxDivision == Division::Always || (boxDivision == Division::WhenTall && !IsReturnOneBlock()));
}

bool SplitRules::DividesTallRecovery() const
{
    return recoveryDivision == Division::WhenTall && offer.unit.AltezzaMacchina > offer.build.ALTMONOBLOCCO;
}

bool SplitRules::HasRecoveryJoint() const
{
    const UnitLayout& layout = offer.layout;
    if (!returnSection || !IsHeatRecovery(returnSection->GetSectType()) || layout.topAfter.IsEmpty() ||
        layout.lowerAfter.IsEmpty())
        return false;
    const auto separates = [this](const CBaseSect* section) {
        return IsJunction(section) && offer.IsUserPlaced(*section);
    };
    // The lower line's index counts from 0 and the return position from 1: with the return at
    // position 3, the index must be at least 4, which is position 5.
    return (separates(At(layout.topAfter.first)) || separates(At(layout.lowerAfter.first))) &&
           layout.lowerAfter.first > returnPosition;
}

bool SplitRules::FollowsReturn(const CBaseSect& section) const
{
    // Position less 1 is the section's own index.
    return IsOneOf(section.GetPosition() - 1, offer.layout.topAfter.first, offer.layout.lowerAfter.first);
}

bool SplitRules::EndsAtDividedBox(CBaseSect& box) const
{
    if (!vertical && !hasUpperLine)
        return false;
    if (boxDivision != Division::WhenTall)
        return boxDivision == Division::Always;
    // In a side-by-side unit the base's outer width is measured against the limit instead of the
    // height.
    const double across = sideBySide ? offer.GetBaseEsternaTot() : box.GetHeight();
    return across > offer.build.ALTMONOBLOCCO3SERRANDE;
}

bool SplitRules::EndsModule(CBaseSect& section, double length) const
{
    const int position = section.GetPosition();
    // The length test keeps a junction at the very start from closing an empty module.
    if (IsJunction(&section) && length > 0 && !(m_recoveryJoint && FollowsReturn(section)))
        return true;

    // A fan is followed by its outlet, and past a turning plenum the line goes on one row up.
    const bool endsLine = section.IsLast() && !section.Is(SectionType::Fan) && !IsTurningPlenum(section);
    if (position == offer.GetLastTopPos() || (endsLine && position > 1) || position == offer.GetSectionCount())
        return true;

    const bool box = section.Is(SectionType::ThreeWayMixingBox);
    const bool recovery = IsHeatRecovery(section.GetSectType());
    // The limit includes the frame: with 2500 and a frame of 100, a section over 2400 is too long.
    const bool tooLong = (box || section.Is(SectionType::PlateExchanger)) && section.GetLength() > maxLength - frame;
    const bool inParts =
        tooLong || (recovery && recoveryDivision == Division::Always) || (box && EndsAtDividedBox(section));
    // A junction right after is left to end the module itself.
    if (inParts && !IsJunction(section.Next()))
        return true;

    // A lifting fan takes its outlet along, so the module ends one position later; a turning
    // plenum ends it at once, unless a junction stands before it.
    if (fanSplit ? position == splitPosition + 1 : IsTurningPlenum(section) && !IsJunction(section.Prev()))
        return true;

    return (box && !vertical && boxEndsModule) || (recovery && m_recoveryJoint) || section.Is(SectionType::Multizone);
}
