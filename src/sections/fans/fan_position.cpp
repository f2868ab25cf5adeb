// Which way a fan blows where it stands, and what that means for its neighbours. A fan is always followed by its
// plenum, so the last fan of a row has the position that equals the *index* of the row's last section.

#include "sections/fans/fan_section.h"

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace {

using Diaphragm = CVentMandata::Diaphragm;

bool IsJunction(const CBaseSect* section)
{
    return section && section->Is(SectionType::Junction);
}

bool ReturnSectionIs(const COffer& offer, SectionType type)
{
    return offer.GetReturnSection() && offer.GetReturnSection()->Is(type);
}

/// The partition on the section after the fan's plenum, or on the one before the fan.
Diaphragm OnNeighbour(const CVentMandata& fan, bool after)
{
    return {after ? fan.Next(IsJunction(fan.Next(2)) ? 3 : 2) : fan.PrevSkippingJunction(), after, true};
}

Diaphragm BeforeReturnSection(const CVentMandata& fan)
{
    const COffer& offer = fan.Offer();
    const int position = fan.GetPosition();
    const SectionGroup& group = fan.IsOnTop() ? offer.layout.topBefore : offer.layout.lowerBefore;
    const bool drawsFromAfter =
        fan.IsOnTop() ? ReturnSectionIs(offer, SectionType::PlateExchanger) == fan.request.inv : fan.request.inv;
    if (!group.IsEmpty() && drawsFromAfter) {
        const bool nextToReturn = IsJunction(offer.GetSection(group.last))
                                      ? offer.GetPrevSection(group.last + 1, 2) == &fan || position == group.last - 1
                                      : position == group.last;
        if (nextToReturn)
            return {offer.GetReturnSection(), true, true};
    }
    if (position == group.first + 1 && !drawsFromAfter)
        return {nullptr, true, false};
    Diaphragm partition = OnNeighbour(fan, drawsFromAfter);
    partition.downstream |= !fan.IsOnTop();
    return partition;
}

Diaphragm AfterReturnSection(const CVentMandata& fan)
{
    const COffer& offer = fan.Offer();
    const int position = fan.GetPosition();
    const SectionGroup& group = fan.IsOnTop() ? offer.layout.topAfter : offer.layout.lowerAfter;
    const bool drawsFromAfter = fan.IsOnTop() != fan.request.inv;
    if (!group.IsEmpty() && !drawsFromAfter) {
        const int place = fan.IsOnTop() ? 1 : 2;
        const bool nextToReturn =
            IsJunction(offer.GetSection(group.first))
                ? offer.GetNextSection(group.first + 1) == &fan || position == group.first + place + 1
                : position == group.first + place;
        if (nextToReturn)
            return {offer.GetReturnSection(), false, true};
    }
    if (position == group.last && drawsFromAfter)
        return {nullptr, true, false};
    return OnNeighbour(fan, drawsFromAfter);
}

} // namespace

void CVentMandata::UpdateInvertiVentilatore()
{
    const COffer& offer = Offer();
    const int returnIndex = offer.unit.PosRipresa;
    // Positions count from 1 and PosRipresa from 0: the section just before the return section is on the return line.
    const bool beforeReturn = GetPosition() <= returnIndex;
    bool topFanAfterReturn = false;
    bool invertedFanBeforeReturn = false;
    for (const CBaseSect* section : offer.Sections(true)) {
        const auto* fan = dynamic_cast<const FanRole*>(section);
        const int index = section->GetPosition() - 1;
        topFanAfterReturn |= fan && section->IsOnTop() && index >= returnIndex;
        invertedFanBeforeReturn |= fan && !section->IsOnTop() && index <= returnIndex && fan->IsInverted();
    }

    bool reversed = false;
    if (topFanAfterReturn && ReturnSectionIs(offer, SectionType::RotaryExchanger))
        reversed = IsOnTop();
    else if (topFanAfterReturn)
        reversed = IsOnTop() ? GetPosition() > returnIndex : beforeReturn;
    reversed |= invertedFanBeforeReturn && offer.unit.Verticale && !IsOnTop() && beforeReturn;
    invertiVentilatore = GetSymbolFlip(reversed);
}

bool CVentMandata::OpensVerticalUnit() const
{
    return Offer().unit.Verticale && GetPosition() == 1;
}

bool CVentMandata::OpensHorizontalRow() const
{
    return !Offer().unit.Verticale && IsFirst();
}

bool CVentMandata::IsBesideReturnSection() const
{
    const int first = Offer().GetFirstTopPosAfterRipresa();
    return Offer().unit.FIANCO && first > 0 && IsOneOf(GetPosition(), first, first + 1);
}

int CVentMandata::GetOutletFace() const
{
    if (Has(acc::FanOutlet, val::OutletUpwards))
        return wall::Top;
    if (Has(acc::FanOutlet, val::OutletDownwards))
        return wall::Bottom;

    const bool forwards = FacesForwards();
    bool atStart = OpensHorizontalRow() && !IsBesideReturnSection();
    if (IsLast() || OpensVerticalUnit())
        atStart = !IsOnTop() && !OpensVerticalUnit() ? !forwards : atStart && forwards;
    if (forwards && (OpensHorizontalRow() || OpensVerticalUnit()))
        atStart = IsOnTop() || OpensVerticalUnit();
    // A fan blowing backwards that opens a row up to the return section needs no rule of its own: the rules above
    // leave its outlet at the row's end only when it is last on top or beside the return section of a side-by-side
    // unit, and neither stands at or before the return position.
    return atStart ? wall::Inlet : wall::Outlet;
}

CVentMandata::Diaphragm CVentMandata::FindDiaphragmSection() const
{
    const COffer& offer = Offer();
    const int position = GetPosition();
    if (!IsPlugFan())
        return {};
    if (offer.unit.Verticale)
        return position == 1 ? Diaphragm{nullptr, true, false} : OnNeighbour(*this, false);
    // Positions count from 1 and PosRipresa from 0: the section just before the return section is on the return line.
    if (offer.unit.PosRipresa != kNoSection)
        return position <= offer.unit.PosRipresa ? BeforeReturnSection(*this) : AfterReturnSection(*this);

    const bool drawsFromOutside = position == (request.inv ? offer.GetSectionCount() - 1 : 1);
    return {drawsFromOutside ? nullptr : OnNeighbour(*this, request.inv).carrier, true, !drawsFromOutside};
}

bool CVentMandata::IsClosingPanelSide() const
{
    const COffer& offer = Offer();
    const UnitLayout& layout = offer.layout;
    const int position = GetPosition();
    const int returnIndex = offer.unit.PosRipresa;
    const bool vertical = offer.unit.Verticale;
    // Positions count from 1 and PosRipresa from 0: the section just before the return section is on the return line.
    const bool beforeReturn = position <= returnIndex;
    const bool reversed = invertiVentilatore != (vertical && beforeReturn);
    const bool first = IsFirst() || OpensVerticalUnit();

    if (!IsPlugFan() && !IsECFan()) {
        const bool last = vertical ? position == offer.GetSectionCount() - 1 : IsLast();
        if (first && !IsOnTop())
            return reversed ? vertical : !last;
        if (!first && IsOnTop())
            return reversed || beforeReturn || position < layout.topAfter.last;
        return reversed || !last;
    }

    if (OpensVerticalUnit() && !request.inv)
        return false;
    if (vertical && reversed && beforeReturn)
        return true;
    if (!IsOnTop())
        return first ? reversed && !IsLast() : !(reversed && IsLast());

    const int firstOnTop = layout.topBefore.first + 1;
    const bool atOpenEnd = first || position == (offer.IsRipresaSeparata() ? layout.topBefore : layout.topAfter).last ||
                           (position - 1 == offer.GetFirstTopPosAfterRipresa() && !reversed);
    if (atOpenEnd)
        return reversed == (position == firstOnTop);
    return !beforeReturn || position > firstOnTop;
}

bool CVentMandata::CanEndModule(double moduleLength, int sectionCount)
{
    const UnitBuild& build = Offer().build;
    CBaseSect* next = Next();
    if (!next)
        return CBaseSect::CanEndModule(moduleLength, sectionCount);

    // A fan travels with its plenum for as long as both fit in a module.
    const int nextLength = next->GetLength();
    if (next->Is(SectionType::Plenum))
        return nextLength > 0 && sectionCount > 3 &&
               GetLength() + nextLength > build.maxModuleLength - 2 * Offer().GetProf();
    return nextLength <= 0 &&
           ((Next(2) && moduleLength > build.maxModuleLength) || CBaseSect::CanEndModule(moduleLength, sectionCount));
}

ModuleJoin CVentMandata::GetModuleJoin(SectionEnd end)
{
    // A door at the start of the section leaves its end without a profile.
    if (end == SectionEnd::End && Door().automatic && IsPlugFan() == invertiVentilatore) {
        const UnitBuild& build = Offer().build;
        const int length = GetLength();
        const int omega = Offer().GetOmega();
        const bool doorFillsSection = length > build.LENPORTA1 && length < build.LENPORTA2;
        const double door = Door().width != 0 ? Door().width : doorFillsSection ? length - omega : build.LENPORTA1;
        if (omega < length - door)
            return ModuleJoin::None;
    }
    return CBaseSect::GetModuleJoin(end);
}
