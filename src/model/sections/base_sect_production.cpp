// The production drawing's part of every section: the connection flanges at the ends of the unit.

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/casing/module.h"

#include <algorithm>

namespace {

/// A section longer than this is numbered a little before its middle, clear of the profile that follows.
constexpr int kShortSection = 110;
constexpr double kNumberShift = 50;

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

double CBaseSect::GetMidLength()
{
    const int length = GetLength();
    return length * 0.5 - (length > kShortSection ? kNumberShift : 0);
}

void CBaseSect::DrawProduction(infoPannelliSezione& module)
{
    const double flange = GetConfigValue("LENFLANGECONN");
    const bool first = IsFirst(), last = IsLast();
    if ((!first && !last) || flange <= 0)
        return;
    // With a line on top, a flange stands only where the section closes the unit with a wall.
    if (m_offer.layout.onTop && !HasWallOnFace(last ? wall::Outlet : wall::Inlet, module))
        return;

    const int position = GetPosition();
    infoOggettiCad object;
    object.tipo = cad_kind::Rectangle;
    object.numero = -1;
    object.posizione = 0;
    object.x1 = last ? module.lunghezza + GetLength() + 2 * m_offer.GetProf() : -flange;
    if (last && m_offer.unit.Verticale && position == 1) {
        object.x1 = -flange;
        object.posizione = position;
    }
    object.x2 = flange;

    object.vista = cad_view::Side;
    object.y1 = m_offer.GetProf() - (IsOnTop() && m_offer.IsStacked() ? m_offer.GetOmega() : 0);
    object.y2 = object.y1 + m_offer.GetAltOmega(position);
    module.oggettiCad.AddObject(object);

    object.vista = cad_view::Plan;
    object.y1 = m_offer.GetProf();
    object.y2 = object.y1 + (module.larghezza > 0 ? module.larghezza : m_offer.GetBaseOmega(position));
    module.oggettiCad.AddObject(object);
}
