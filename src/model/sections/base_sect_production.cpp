// The production drawing's part of every section: the connection flanges at the ends of the unit.

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"
#include "sections/fans/fan_section.h"
#include "sections/filters/cell_filter.h"

#include <algorithm>

namespace {

/// A section longer than this is numbered a little before its middle, clear of the profile that follows.
constexpr int kShortSection = 110;
constexpr double kNumberShift = 50;

/// The ends of a module that its sections close with a wall.
bool IsInletEndClosed(const infoPannelliSezione& module)
{
    return module.pareteAttiva[wall::Inlet];
}
bool IsOutletEndClosed(const infoPannelliSezione& module)
{
    return module.pareteAttiva[wall::Outlet];
}

/// Where the technical compartment begins: it shelters the sections from the return section on, as its length
/// counts them. kNoSection without a compartment.
int CompartmentPosition(const COffer& offer)
{
    if (offer.unit.VanoTecnico == 0)
        return kNoSection;
    return std::max(offer.unit.PosRipresa, 0);
}

/// A fan whose way of standing in its section does not suit the deck it is on has its own connection there: a plug
/// fan turned against its deck, any other fan turned with it.
bool FanConnectsItself(const FanRole& fan, bool onTop)
{
    const bool turned = fan.IsInverted();
    return fan.LayoutCode() == FanRole::kPlugFan ? onTop != turned : onTop == turned;
}

const FanRole* AsFan(const CBaseSect* section)
{
    return section && section->Is(SectionType::Fan) ? dynamic_cast<const FanRole*>(section) : nullptr;
}

/// The end wall that a fan blows through; a fan that cannot tell blows along the unit.
int OutletFaceOf(const CBaseSect& fan)
{
    const auto* chosen = dynamic_cast<const CVentMandata*>(&fan);
    return chosen ? chosen->GetOutletFace() : wall::Outlet;
}

/// The fan at an end of the unit brings its own connection where its outlet or its inlet closes the module.
bool FanLeavesOutFlange(const CBaseSect& section, const FanRole& fan, const COffer& offer,
                        const infoPannelliSezione& module)
{
    const int p = section.GetPosition();
    const bool first = section.IsFirst(), last = section.IsLast();
    if (offer.unit.Verticale)
        return (p == 1 && IsOutletEndClosed(module)) ||
               (p > offer.unit.PosRipresa && last && IsOutletEndClosed(module));
    if (offer.layout.onTop)
        return last && IsOutletEndClosed(module);
    return (first && !last && IsInletEndClosed(module)) || (last && IsOutletEndClosed(module)) ||
           FanConnectsItself(fan, section.IsOnTop());
}

/// A plenum that ends the unit behind a fan is connected through the fan's outlet where the fan blows into it.
bool PlenumLeavesOutFlange(const CBaseSect& plenum, const COffer& offer)
{
    if (!plenum.IsLast() || !plenum.Is(SectionType::Plenum))
        return false;
    CBaseSect* before = offer.GetPrevSection(plenum.GetPosition(), 1);
    const FanRole* fan = AsFan(before);
    if (!fan)
        return false;
    const bool onTop = plenum.IsOnTop(), turned = fan->IsInverted();
    if (fan->LayoutCode() == FanRole::kPlugFan)
        return onTop != turned || before->GetValAccessorio(acc::FanJoint) == val::WithFanJoint;
    return onTop == turned;
}

/// On a unit with a line on top the flange stands only where the section closes its row with a wall: on a stacked
/// one, at the row's end or start that the section stands at.
bool StackedRowLeavesOutFlange(CBaseSect& section, const COffer& offer, const infoPannelliSezione& module)
{
    if (!offer.IsMonoblock() || !section.Layout().stackedUnit)
        return !section.HasWallOnFace(section.IsLast() ? wall::Outlet : wall::Inlet, module);
    const int index = section.GetPosition() - 1;
    const bool fan = AsFan(&section) != nullptr;
    int face;
    if (offer.layout.IsLineEnd(index) || (fan && section.IsLast()))
        face = wall::Outlet;
    else if (offer.layout.IsLineStart(index))
        face = wall::Inlet;
    else
        return true;
    return fan ? OutletFaceOf(section) == face : !section.HasWallOnFace(face, module);
}

/// The sections that have a connection of their own, or none, where the unit's connection flange would go.
bool LeavesOutConnectionFlange(CBaseSect& section, const COffer& offer, const infoPannelliSezione& module)
{
    if (const auto* filter = dynamic_cast<const CFiltriACella*>(&section); filter && filter->m_noConnectionFlange)
        return true;
    if (const FanRole* fan = AsFan(&section); fan && FanLeavesOutFlange(section, *fan, offer, module))
        return true;
    if (PlenumLeavesOutFlange(section, offer))
        return true;
    return offer.layout.onTop && StackedRowLeavesOutFlange(section, offer, module);
}

} // namespace

void CBaseSect::DrawingArea::Add(double x1, double y1, double x2, double y2)
{
    const double l = std::min(x1, x2), r = std::max(x1, x2), b = std::min(y1, y2), t = std::max(y1, y2);
    if (empty) {
        left = l, right = r, bottom = b, top = t;
        empty = false;
        return;
    }
    left = std::min(left, l), right = std::max(right, r);
    bottom = std::min(bottom, b), top = std::max(top, t);
}

int CBaseSect::GetInspectionSide()
{
    return m_offer.unit.latoispezione;
}

double CBaseSect::GetMidLength()
{
    const int length = GetLength();
    return length * 0.5 - (length > kShortSection ? kNumberShift : 0);
}

void CBaseSect::DrawProduction(infoPannelliSezione& module)
{
    const double flange = GetConfigValue("LENFLANGECONN");
    if ((!IsFirst() && !IsLast()) || flange <= 0 || LeavesOutConnectionFlange(*this, m_offer, module))
        return;

    const int position = GetPosition();
    infoOggettiCad object;
    object.tipo = cad_kind::Rectangle;
    object.numero = -1;
    object.posizione = 0;
    if (IsLast()) {
        object.x1 = module.lunghezza + GetLength() + 2 * m_offer.GetProf();
        if (m_offer.unit.Verticale && position == 1) {
            object.x1 = -flange;
            object.posizione = position;
        }
        const int compartment = CompartmentPosition(m_offer);
        if (compartment != kNoSection && position - 1 > compartment && !IsInletEndClosed(module))
            object.posizione = position;
    } else {
        object.x1 = -flange;
    }
    object.x2 = flange;

    object.vista = cad_view::Side;
    object.y1 = m_offer.GetProf() - (IsOnTop() && m_offer.IsMonoblock() ? m_offer.GetOmega() : 0);
    object.y2 = object.y1 + m_offer.GetAltOmega(position);
    module.oggettiCad.AddObject(object);

    object.vista = cad_view::Plan;
    object.y1 = m_offer.GetProf();
    object.y2 = object.y1 + (module.larghezza > 0 ? module.larghezza : m_offer.GetBaseOmega(position));
    module.oggettiCad.AddObject(object);
}
