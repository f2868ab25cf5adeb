// The outline of a damper box or opening as one view sees it: the box, its flange lips, its row of flap blocks and
// its actuator.

#include "model/casing/module.h"
#include "model/casing/roof_sheets.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_cad.h"

using namespace damper_cad;

namespace {

// Builds the line figure of one damper shape and adds it, object by object, to the module's
// drawing. The caller picks the view through `face`; each of the three drawing methods makes one
// template object, adds the box rectangle, then whichever lips, flap blocks and actuator that view
// needs. In a `DamperRect`, `x1` is a position and `x2` a width, while `y1` and `y2` are both
// positions, so the code adds along x but not along y. If a damper section is passed in, it
// decides the actuator's side, while the actuator's size and the pen come from the section that
// draws.
constexpr char kFlapLayer[] = "0";

/// Where the actuator of a damper stands, as its caller asks: 1 above, 2 below, 0 by the damper's side.
enum ActuatorChoice { ByDamper = 0, Above = 1, Below = 2 };

/// The four L-shaped lips of a flange around the box from `x1` over `width` and from `y1` to `y2`: legs of `fl` out
/// of the top and bottom edges, returns of `fv` toward the middle.
void LipsAcrossX(infoPannelliSezione& module, infoOggettiCad& o, const DamperRect& r, double fl, double fv,
                 std::initializer_list<int> views)
{
    const double xa = r.x1, xb = r.x1 + r.x2;
    for (const int view : views) {
        for (const double x : {xa, xb}) {
            Add(module, Line(o, x, r.y2, x, r.y2 + fl), view);
            Add(module, Line(o, x, r.y1 - fl, x, r.y1), view);
        }
        for (const double y : {r.y2 + fl, r.y1 - fl}) {
            Add(module, Line(o, xa, y, xa + fv, y), view);
            Add(module, Line(o, xb - fv, y, xb, y), view);
        }
    }
}

/// The same lips with their legs along x, out of the two ends of the box; the returns run along y.
void LipsAlongX(infoPannelliSezione& module, infoOggettiCad& o, const DamperRect& r, double fl,
                std::initializer_list<double> legHeights, double returnTop, double returnBottom, double fv,
                bool returnsInward, std::initializer_list<int> views)
{
    const double xa = r.x1, xb = r.x1 + r.x2;
    for (const int view : views) {
        for (const double y : legHeights) {
            Add(module, Line(o, xa - fl, y, xa, y), view);
            Add(module, Line(o, xb, y, xb + fl, y), view);
        }
        // The returns sit at the outer tips of the legs, `fl` beyond each end of the box. Inward
        // ones run from the two return heights toward each other, the others run away from the
        // box.
        for (const double x : {xa - fl, xb + fl}) {
            if (returnsInward) {
                Add(module, Line(o, x, returnTop - fv, x, returnTop), view);
                Add(module, Line(o, x, returnBottom, x, returnBottom + fv), view);
            } else {
                Add(module, Line(o, x, returnTop, x, returnTop + fv), view);
                Add(module, Line(o, x, returnBottom - fv, x, returnBottom), view);
            }
        }
    }
}

casing::FlapRow Flaps(double a, double b, double length, int view, int group, const QString& layer)
{
    // The cast drops the fraction of the length: 599.8 becomes 599.
    return {.a = a, .b = b, .length = static_cast<int>(length), .view = view, .group = group, .layer = layer};
}

QString FlapLayer(const CBaseSect& host)
{
    // A section without a layer name of its own falls back to the constant, so the row has a layer
    // name in either case.
    return host.m_damperLayer.isEmpty() ? QString::fromLatin1(kFlapLayer) : host.m_damperLayer;
}

} // namespace

bool CBaseSect::HasActuator(const infoOggettiCad&, int)
{
    return true;
}

// The flap row and the actuator exclude each other here. The side view shows flaps when not
// rotated and the actuator when rotated; the plan does the reverse. Any other `face` adds nothing,
// yet still resets the top reach.
void CBaseSect::AddCadSagomaSerrandaFrontale(infoPannelliSezione& module, const DamperRect& r, int face, double size,
                                             int, bool internal, bool rotated, int sectionPosition, CBaseSect* damper,
                                             int actuatorChoice)
{
    int position = sectionPosition;
    // A caller's -1 is replaced by this section's own position, except for a section on top, which
    // keeps the -1. A fan then takes its own position whatever was passed.
    if (position == -1 && !IsOnTop())
        position = m_position;
    if (Is(SectionType::Fan))
        position = m_position;
    infoOggettiCad o = Template(*this, position, internal, GetDashPenScale());
    m_drawingReach.top = 0;
    const double fl = GetLenFlangia(), fv = GetLenFlangia(true), box = Sizes(m_offer).box;
    CBaseSect& owner = damper ? *damper : *this;

    DamperRect outline = r;
    if (face == cad_view::Side) {
        for (const int view : {cad_view::Side, cad_view::FarSide})
            Add(module, Rect(o, r.x1, r.x2, r.y1, r.y2), view);
        if (!rotated)
            for (const int view : {cad_view::Side, cad_view::FarSide})
                casing::AddAletteX(m_offer, module, Flaps(r.x1, r.y1, std::abs(r.y2 - r.y1), view, o.numero, o.testo1));
        LipsAcrossX(module, o, r, fl, fv, {cad_view::Side, cad_view::FarSide});
    } else if (face == cad_view::Plan) {
        // The plan ignores the width and upper edge of `r`: the figure is one box deep along x and
        // `size` long along y. With `x1` = 100, `y1` = 0 and `size` = 600 it starts at 100, is
        // `box` wide and runs from 0 to 600. The actuator below is placed on this replaced
        // outline, not on `r`.
        outline = {r.x1, box, r.y1, r.y1 + size};
        Add(module, Rect(o, outline.x1, outline.x2, outline.y1, outline.y2), cad_view::Plan);
        if (rotated)
            for (const int view : {cad_view::Plan, cad_view::Plan + 1})
                casing::AddAletteX(m_offer, module, Flaps(r.x1, r.y1, size, view, o.numero, FlapLayer(*this)));
        LipsAcrossX(module, o, outline, fl, fv, {cad_view::Plan});
    }

    const bool drawsActuator = (face == cad_view::Plan && !rotated) || (face == cad_view::Side && rotated);
    if (!drawsActuator || !HasActuator(o, face))
        return;
    const double w = GetActuatorWidth(), L = GetActuatorOffset();
    // Half of `x2` is added because it is a width: `x1` = 100 and `x2` = 200 give 200, and an
    // actuator 60 wide then covers 170 to 230.
    const double mid = outline.x1 + outline.x2 / 2;
    const int side = owner.GetActuatorSide();
    double from = 0, to = 0;
    const auto below = [&] { from = outline.y1 - L, to = outline.y1; };
    const auto above = [&] { from = outline.y2, to = outline.y2 + L; };
    // An explicit choice wins over the damper's side. Only without one do the side values count: 1
    // goes below, -1 depends on the kind of damper, and any other value goes above.
    if (actuatorChoice == Below) {
        below();
    } else if (actuatorChoice == Above) {
        above();
    } else if (side == 1) {
        below();
    } else if (side == -1) {
        if (!internal) {
            ActuatorsAbove() ? above() : below();
        } else if (owner.Damper().horizontal == DamperAcross::Near) {
            // This actuator starts `fl` inside the top edge, so it stands out of the box by `L -
            // fl` rather than by the full `L`.
            from = outline.y2 - fl, to = from + L;
        } else {
            below();
        }
    } else {
        above();
    }
    // Only plan and side faces get this far, so whatever is not plan is the side view, which the
    // far side then repeats.
    Add(module, Rect(o, mid - w / 2, w, from, to), face == cad_view::Plan ? cad_view::Plan : cad_view::Side);
    if (face == cad_view::Side)
        Add(module, Rect(o, mid - w / 2, w, from, to), cad_view::FarSide);
}

// Each face has its own branch and returns from it; a value that is neither side nor plan is drawn
// as an end view. The side branch shows flaps and no actuator, the other two show an actuator and
// no flaps.
void CBaseSect::AddCadSagomaSerrandaOrizzontale(infoPannelliSezione& module, const DamperRect& r, int face,
                                                bool opening, bool internal, double size, int, int sectionPosition,
                                                CBaseSect* damper, int actuatorChoice)
{
    const bool recoveryHost = IsHeatRecovery(GetSectType());
    int position = sectionPosition == -1 ? m_position : sectionPosition;
    // This comes after the caller's position has been applied, so an internal damper in a heat
    // recovery section gets -1 even when a position was passed.
    if (internal && recoveryHost)
        position = -1;
    infoOggettiCad o = Template(*this, position, internal, GetDashPenScale());
    CBaseSect& owner = damper ? *damper : *this;
    const double fl = owner.GetLenFlangia(), fv = owner.GetLenFlangia(true), box = Sizes(m_offer).box;
    const double xa = r.x1, xb = r.x1 + r.x2, mid = r.x1 + r.x2 / 2;
    const double w = GetActuatorWidth(), L = GetActuatorOffset();
    const int side = damper ? damper->GetActuatorSide() : GetActuatorSide();
    const bool nearMode = owner.Damper().horizontal == DamperAcross::Near;
    // One flag serves two axes: in plan it puts the actuator below `r.y1`, in the end views beyond
    // the right edge `xb`. A choice of `Above` clears it even if the damper's side is 1.
    const bool towardPlus = actuatorChoice == Below || (actuatorChoice != Above && side == 1);

    if (face == cad_view::Side) {
        for (const int view : {cad_view::Side, cad_view::FarSide})
            Add(module, Rect(o, r.x1, r.x2, r.y1, r.y2), view);
        // The lower leg is measured one box down from the top edge, while the lower return starts
        // at `r.y1`.
        LipsAlongX(module, o, r, fl, {r.y2, r.y2 - box}, r.y2, r.y1, fv, true, {cad_view::Side, cad_view::FarSide});
        for (const int view : {cad_view::Side, cad_view::FarSide})
            casing::AddAletteY(m_offer, module, Flaps(r.x1, r.y1, size, view, o.numero, FlapLayer(*this)));
        return;
    }
    if (face == cad_view::Plan) {
        Add(module, Rect(o, r.x1, r.x2, r.y1, r.y2), cad_view::Plan);
        if (opening)
            return;
        // The flange shows face on, as a frame `fl` wider on every side. `x1` = 100, `x2` = 400
        // and `fl` = 30 give a start of 70 and a width of 460, so it ends at 530.
        Add(module, Rect(o, r.x1 - fl, r.x2 + 2 * fl, r.y1 - fl, r.y2 + fl), cad_view::Plan);
        if (!HasActuator(o, face))
            return;
        bool below = towardPlus;
        // With side -1 and no explicit choice, the actuator goes below unless three things hold
        // together: the damper is internal, its mode is near, and the section does not put
        // actuators above.
        if (actuatorChoice == ByDamper && side == -1)
            below = !(internal && nearMode && !ActuatorsAbove());
        Add(module, Rect(o, mid - w / 2, w, below ? r.y1 - L : r.y2, below ? r.y1 : r.y2 + L), cad_view::Plan);
        return;
    }

    // The end views: drawn in the inlet view and mirrored into the outlet one.
    const bool inInlet = !internal || IsFirst();
    // The view is set before the object is added, since both the inlet copy and the mirrored one
    // start from it. An internal damper of a section that is not the first skips the inlet copy
    // but still gets the outlet one.
    const auto put = [&](infoOggettiCad& object) {
        object.vista = cad_view::InletEnd;
        if (inInlet)
            module.oggettiCad.AddObject(object);
        AddCadVistaUscita(module, object, internal);
    };
    put(Rect(o, r.x1, r.x2, r.y1, r.y2));
    for (const double y : {r.y2, r.y1}) {
        put(Line(o, xa - fl, y, xa, y));
        put(Line(o, xb, y, xb + fl, y));
    }
    for (const double x : {xa - fl, xb + fl}) {
        put(Line(o, x, r.y2 - fv, x, r.y2));
        put(Line(o, x, r.y1, x, r.y1 + fv));
    }
    if (!HasActuator(o, face))
        return;
    const double middle = (r.y1 + r.y2) / 2;
    // A negative length makes the rectangle grow to the left of its start, so the default actuator
    // stands outside the left edge. Its height runs from the middle of the shape upward.
    double low = middle, start = xa, length = -L;
    if (towardPlus || side == -1)
        start = xb, length = L;
    // With `y1` = 0, `y2` = 400 and `w` = 60 the default band is 200 to 260. An internal damper of
    // side -1 moves it to -60 to 0, just under the shape, or in near mode to `260 - fl` and up.
    if (side == -1 && internal && actuatorChoice == ByDamper)
        low = nearMode ? middle + w - fl : r.y1 - w;
    put(Rect(o, start, length, low, low + w));
}

// The side view shows the shape face on with its flange frame, the plan shows it edge on, and any
// other `face` is used directly as the end view to draw in. End views get no actuator.
void CBaseSect::AddCadSagomaSerrandaLaterale(infoPannelliSezione& module, const DamperRect& r, int face, bool internal,
                                             int side, double size, bool rotated, CBaseSect* damper)
{
    infoOggettiCad o = Template(*this, m_position, internal, GetDashPenScale());
    m_drawingReach.top = 0;
    const Sizes sizes(m_offer);
    CBaseSect& owner = damper ? *damper : *this;
    const double fl = owner.GetLenFlangia(), fv = owner.GetLenFlangia(true), box = sizes.box;
    // True when the drawing side and the damper's side are 0 and 1 in either order, false when
    // they are equal. The plan uses it to tell which way the shape faces.
    const bool m = (sizes.drawingSide == 1 && side == 0) || (sizes.drawingSide == 0 && side == 1);
    const double xa = r.x1, xb = r.x1 + r.x2, mid = r.x1 + r.x2 / 2, middle = (r.y1 + r.y2) / 2;
    const double w = GetActuatorWidth(), L = GetActuatorOffset();
    const int actuatorSide = owner.GetActuatorSide();
    const bool towardPlus = actuatorSide == 1 || (internal && actuatorSide == -1);

    if (face == cad_view::Side) {
        const int v = SideView(m_offer, side);
        Add(module, Rect(o, r.x1, r.x2, r.y1, r.y2), v);
        Add(module, Rect(o, r.x1 - fl, r.x2 + 2 * fl, r.y1 - fl, r.y2 + fl), v);
        if (!HasActuator(o, face))
            return;
        // The actuator starts `fl` inside the edge it leaves and so stands out by `L - fl`: over
        // the top when not rotated, past the right or left end when rotated.
        if (!rotated)
            Add(module, Rect(o, mid - w / 2, w, r.y2 - fl, r.y2 - fl + L), v);
        else if (towardPlus)
            Add(module, Rect(o, xb - fl, L, middle - w / 2, middle + w / 2), v);
        else
            Add(module, Rect(o, xa + fl, -L, middle - w / 2, middle + w / 2), v);
        return;
    }
    if (face == cad_view::Plan) {
        Add(module, Rect(o, r.x1, r.x2, r.y1, r.y2), cad_view::Plan);
        if (!rotated && !internal)
            casing::AddAletteY(m_offer, module,
                               Flaps(r.x1, m ? r.y2 - box : r.y2, size, cad_view::Plan, o.numero, FlapLayer(*this)));
        // True when `internal` and `m` agree. The lip returns then point away from the box;
        // otherwise they point into it.
        const bool outward = (internal && m) || (!internal && !m);
        LipsAlongX(module, o, r, fl, {r.y2, r.y1}, r.y2, r.y1, fv, !outward, {cad_view::Plan});
        if (rotated && HasActuator(o, face)) {
            // Of an internal damper the actuator stands half a box inside the wall.
            const double across = internal ? (m ? r.y1 + box / 2 : r.y2 - box / 2) : middle;
            Add(module, Rect(o, towardPlus ? xb : xa, towardPlus ? L : -L, across - w / 2, across + w / 2),
                cad_view::Plan);
        }
        return;
    }

    // An end view.
    Add(module, Rect(o, r.x1, r.x2, r.y1, r.y2), face);
    if (rotated && !internal) {
        // The outlet end looks the opposite way, so the drawing side is swapped for it. With
        // drawing side 1 and damper side 0, the inlet view keeps the flaps at `x1` and the outlet
        // view moves them one box to the left. This needs a drawing side of 0 or 1.
        const int F = face == cad_view::InletEnd ? sizes.drawingSide : 1 - sizes.drawingSide;
        const bool keeps = (F == 1 && side == 0) || (F == 0 && side == 1);
        casing::FlapRow row = Flaps(keeps ? r.x1 : r.x1 - box, r.y1, size, face, -1, QString::fromLatin1(kFlapLayer));
        casing::AddAletteX(m_offer, module, row);
    }
    // Seen from the end, the lips are only their four legs, without returns.
    for (const double x : {xa, xb}) {
        Add(module, Line(o, x, r.y2, x, r.y2 + fl), face);
        Add(module, Line(o, x, r.y1 - fl, x, r.y1), face);
    }
}
