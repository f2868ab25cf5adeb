// The parts that stand out of a damper face in the production drawing: flexible joint, grille, flange plate and
// weather hood, each a small figure of lines and rectangles.

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_cad.h"
#include "model/sections/damper_placement.h"

#include <cmath>

using namespace damper_cad;

namespace {

// Draws the attachments of a damper from a corner or edge that the caller gives, most of them
// growing toward smaller x and y from it. Each method makes a template object, works out its sizes
// from the section, and sends every line and rectangle through a small helper that also repeats it
// in the opposite view where one is needed. Joints and grilles first call a hook for special
// parts; the joints take back the position it may have moved, the grilles keep their own. Joints
// get their fold pitch from `FoldsOf` and pass it to `Bellows`, while hoods take their length from
// the height or width of the hole they cover.
constexpr double kJointPitch = 21.21;
constexpr double kJointEnd = 28; // at each end: a 3-mm plate and a 25-mm strip
constexpr double kJointPlate = 3;
constexpr double kJointStrip = 25;
constexpr double kPairPlateReach = 32.5;

/// The folds of a bellows of length `s`: an even count, at least 2, and their pitch.
struct Folds {
    int count = 0;
    // The length divided by the count, so the folds fill the length exactly and the pitch differs
    // from `kJointPitch`.
    double pitch = 0;
};
Folds FoldsOf(double s, bool atLeastOne)
{
    // For `s` = 100 the quotient 4.71 plus 0.5 rounds to 5, which the step below turns into 4
    // folds of pitch 25.
    int n = static_cast<int>(RoundDecimals(s / kJointPitch + 0.5, 0));
    if (atLeastOne)
        n = std::max(n, 1);
    // `Bellows` draws folds in pairs, so an odd count has to go. From 3 up it drops by one; 1 goes
    // up to 2, because dropping would leave no folds: `s` = 15 gives two of 7.5.
    if (n % 2 != 0)
        n = n < 3 ? n + 1 : n - 1;
    // A length too short for a fold ends with a count of zero or less when no minimum is asked
    // for. The pitch is then 0, which `Bellows` takes as nothing to draw.
    return {n, n > 0 ? s / n : 0};
}

/// The zig-zag of a bellows from `from` to `to` along its length, with the two faces at `outer` and `inner`; `line`
/// gets points in (along, across) order.
template <class LineFn>
void Bellows(double from, double to, double outer, double inner, double pitch, LineFn line)
{
    // Without this a zero pitch would never move `u` forward and the loop would not end.
    if (pitch <= 0)
        return;
    const double p = pitch;
    for (double u = from; u < to; u += 2 * p) {
        // The two constants add 3 to the room left, so with a pitch of 20 the cut starts at 17 or
        // less. It also catches the sliver that rounding can leave after the last full pair, which
        // would otherwise start another pair beyond `to`.
        if (to + kJointEnd - kJointStrip - u <= p) {
            // The room left is no more than one pitch: the last pair of lines is cut short.
            const double w = to - u;
            line(u, outer, u + w, outer - w);
            line(u, inner, u + w, inner + w);
            return;
        }
        // Each fold goes as deep as it is long, so its lines run at 45 degrees. The upright line
        // at `u + p` joins the two valleys, and the last two lines lead back to the faces.
        line(u, outer, u + p, outer - p);
        line(u, inner, u + p, inner + p);
        line(u + p, inner + p, u + p, outer - p);
        line(u + p, outer - p, u + 2 * p, outer);
        line(u + p, inner + p, u + 2 * p, inner);
    }
}

} // namespace

// The joint ends at `xEnd` and extends to the left by its length, with its upper face at `y0` and
// its lower one `depth` below.
void CBaseSect::AddCadGiunto(int view, double y0, double depth, infoPannelliSezione& module, double xEnd, bool second,
                             CBaseSect* damper)
{
    int extraDepth = static_cast<int>(depth);
    // This must run before `xs` is worked out, because it gets the address of `xEnd` and may move
    // the whole joint. The depth it may change is not read back.
    AddCadGiuntoExtra(view, &xEnd, &extraDepth, damper, false);
    infoOggettiCad o = Template(*this, m_position, false, 0);
    const double L = GetLenGiunto(second), xs = xEnd - L, T = depth;
    const auto line = [&](double x1, double y1, double x2, double y2) { Add(module, Line(o, x1, y1, x2, y2), view); };

    // A joint 156 long leaves 100 between its ends, hence four folds of 25. At 56 or less nothing
    // is left for folds and only the ends are drawn.
    const Folds folds = FoldsOf(L - 2 * kJointEnd, false);
    Bellows(xs + kJointEnd, xEnd - kJointEnd, y0, y0 - T, folds.pitch, line);
    // A joint without a frame is its bellows alone; the straight strips and end plates below
    // belong to the frame.
    if (IsGiuntoSenzaTelaio(second))
        return;
    for (const double y : {y0, y0 - T}) {
        line(xEnd - kJointEnd, y, xEnd - kJointPlate, y);
        line(xs + kJointPlate, y, xs + kJointEnd, y);
    }
    Add(module, Rect(o, xs, kJointPlate, y0 - T - kJointStrip, y0 + kJointStrip), view);
    // The negative width draws the plate leftward from `xEnd`, so it stays within the length of
    // the joint.
    Add(module, Rect(o, xEnd, -kJointPlate, y0 - T - kJointStrip, y0 + kJointStrip), view);
}

void CBaseSect::AddCadGiuntoCoppia(double x0, double yA, infoPannelliSezione& module, double depth, double yB,
                                   bool onTopOrBottom, bool onEndFace, bool withPosition)
{
    const COffer& offer = m_offer;
    const bool fan = Is(SectionType::Fan);
    const int first = onTopOrBottom ? cad_view::Plan : onEndFace ? cad_view::InletEnd : cad_view::Side;
    const int second = onTopOrBottom ? cad_view::Plan + 1 : onEndFace ? cad_view::OutletEnd : cad_view::FarSide;
    double position = x0;
    int extraDepth = static_cast<int>(depth);
    AddCadGiuntoExtra(first, &position, &extraDepth, this, true);
    x0 = position;

    // A `yB` of 0 means that no end was given, unless the joint is on the top or bottom, where 0
    // is a real coordinate. Without an end, the joint runs up to a height taken from the offer.
    const bool ownEnd = yB != 0 || onTopOrBottom;
    double s = std::abs(yB - yA);
    if (fan && ownEnd)
        s = std::min(s, GetLenGiunto(true));
    // A fan's joint stops at its own length even if the space is longer. From `yA` = 1000 to `yB`
    // = 1400 with a joint length of 150, `far` is 1150, and the bellows of 94 get four folds of
    // 23.5.
    const double far = !ownEnd ? std::trunc(offer.GetAltOmega(m_position) + offer.GetProf())
                       : fan   ? std::min(yB, yA + GetLenGiunto(true))
                               : yB;
    // When the two ends would use up the whole length, the folds are counted over the full length
    // instead, so the pitch does not come from a negative number.
    const double bellows = s - 2 * kJointEnd > 0 ? s - 2 * kJointEnd : s;
    const Folds folds = FoldsOf(bellows, true);

    infoOggettiCad o = Template(*this, withPosition ? m_position : -1, false, 0);
    infoOggettiCad copy = Template(*this, withPosition ? m_position : -1, false, 0);
    // A fan is drawn in the first view only. For other sections just the type and coordinates go
    // into `copy`, which keeps its own remaining fields from one part to the next.
    const auto put = [&](infoOggettiCad object) {
        Add(module, object, first);
        if (fan)
            return;
        copy.tipo = object.tipo;
        copy.x1 = object.x1;
        copy.x2 = object.x2;
        copy.y1 = object.y1;
        copy.y2 = object.y2;
        if (second == cad_view::OutletEnd) {
            // The outlet view is made by mirroring an inlet object, so the copy is marked as inlet
            // before it is handed over.
            copy.vista = cad_view::InletEnd;
            AddCadVistaUscita(module, copy, false);
        } else {
            Add(module, copy, second);
        }
    };
    // The figure of the one-view joint turned by a quarter: along y, its depth toward -x.
    const auto line = [&](double along1, double across1, double along2, double across2) {
        put(Line(o, across1, along1, across2, along2));
    };
    Bellows(yA + kJointEnd, far - kJointEnd, x0, x0 - depth, folds.pitch, line);
    for (const double x : {x0, x0 - depth}) {
        put(Line(o, x, yA + kJointPlate, x, yA + kJointEnd));
        put(Line(o, x, far - kJointEnd, x, far - kJointPlate));
    }
    const double plateFrom = x0 - depth - kPairPlateReach, plateWidth = depth + 2 * kPairPlateReach;
    put(Rect(o, plateFrom, plateWidth, yA, yA + kJointPlate));
    put(Rect(o, plateFrom, plateWidth, far - kJointPlate, far));
    // Fills what the shortened joint leaves free with a plain box, 1150 to 1400 in the example
    // above.
    if (fan && ownEnd && far < yB)
        Add(module, Rect(o, x0 - depth, depth, far, yB), first);
}

double CBaseSect::GetPassoGriglia() const
{
    constexpr int kFinePitchModels = 6;
    // A machine id of 6 still gives 25, and 7 is the first to give 50. Both are positive, which
    // the slat loops need in order to end.
    return m_offer.GetIdMacchina(kWholeUnit) > kFinePitchModels ? 50 : 25;
}

void CBaseSect::AddCadGriglia(int view, double y0, double depth, infoPannelliSezione& module, double xEnd,
                              CBaseSect* damper)
{
    double position = xEnd;
    int partDepth = static_cast<int>(depth);
    // The hook gets local copies of position and depth, so changes to them do not move the grille,
    // which is drawn from the caller's values.
    GetSpecialDamperPart(view, &position, &partDepth, &module, xEnd, damper);
    infoOggettiCad o = Template(*this, m_position, false, 0);
    const auto put = [&](infoOggettiCad& object) {
        Add(module, object, view);
        if (view == cad_view::Side)
            Add(module, object, cad_view::FarSide);
    };
    const double T = depth, x0 = xEnd - kGrilleBand;
    const double fl = GetLenFlangia(), fv = GetLenFlangia(true);
    put(Rect(o, x0, kGrilleBand, y0 - T, y0));
    for (const double x : {x0, xEnd}) {
        put(Line(o, x, y0, x, y0 + fl));
        put(Line(o, x, y0 - T, x, y0 - T - fl));
    }
    for (const double y : {y0 + fl, y0 - T - fl}) {
        put(Line(o, x0, y, x0 + fv, y));
        put(Line(o, xEnd - fv, y, xEnd, y));
    }
    const double p = GetPassoGriglia();
    // The section's own pattern replaces the plain slats, while the frame and lips drawn so far
    // stay.
    if (HasGrigliaExtra()) {
        AddCadGrigliaExtra(module, static_cast<int>(T), p, kGrilleBand, xEnd, y0, view);
        return;
    }
    for (double yc = y0; yc - p > y0 - T; yc -= p)
        put(Line(o, x0, yc - p, xEnd, yc));
}

// The grille turned by a quarter: the band hangs below `y`, and the depth runs from `x` to the
// left. Only an inlet view is also mirrored into the outlet.
void CBaseSect::AddCadGrigliaTrasversale(int view, double y, double depth, infoPannelliSezione& module, double x)
{
    double position = x;
    int partDepth = static_cast<int>(depth);
    GetSpecialDamperPart(view, &position, &partDepth, &module, x, nullptr);
    infoOggettiCad o = Template(*this, 0, false, 0);
    infoOggettiCad mirror = Template(*this, 0, false, 0);
    const auto put = [&](infoOggettiCad& object) {
        Add(module, object, view);
        if (view == cad_view::InletEnd) {
            mirror.tipo = object.tipo;
            mirror.x1 = object.x1;
            mirror.x2 = object.x2;
            mirror.y1 = object.y1;
            mirror.y2 = object.y2;
            AddCadVistaUscita(module, mirror, false);
        }
    };
    const double T = depth, fl = GetLenFlangia(), fv = GetLenFlangia(true), yb = y - kGrilleBand;
    put(Rect(o, x - T, T, yb, y));
    for (const double edge : {y, yb}) {
        put(Line(o, x - T - fl, edge, x - T, edge));
        put(Line(o, x, edge, x + fl, edge));
    }
    for (const double xl : {x - T - fl, x + fl}) {
        put(Line(o, xl, y, xl, y - fv));
        put(Line(o, xl, yb, xl, yb + fv));
    }
    const double p = GetPassoGriglia();
    if (HasGrigliaExtra()) {
        AddCadGrigliaExtra(module, static_cast<int>(T), p, kGrilleBand, x, y, view);
        return;
    }
    // These slats slant, each moving one pitch to the left between the lower and upper edge. A
    // depth of 100 and a pitch of 25 give three, the last one ending 75 left of `x`.
    for (double xc = x; xc - p > x - T; xc -= p)
        put(Line(o, xc, yb, xc - p, y));
}

// The plate lies inside `xEnd`, its thickness taken from the offer's sizes, and is drawn in the
// one view asked for.
void CBaseSect::AddCadFlangia(int view, double y0, double depth, infoPannelliSezione& module, double xEnd)
{
    infoOggettiCad o = Template(*this, m_position, false, 0);
    const double t = Sizes(m_offer).flange, T = depth;
    Add(module, Rect(o, xEnd - t, t, y0 - T, y0), view);
    for (const double x : {xEnd, xEnd - t}) {
        Add(module, Line(o, x, y0, x, y0 + kFlangeLip), view);
        Add(module, Line(o, x, y0 - T - kFlangeLip, x, y0 - T), view);
    }
}

// Here the caller gives the thickness as `yLow` to `yHigh`; the plate runs left from `x` by
// `span`, and the same figure goes into two opposite views.
void CBaseSect::AddCadFlangiaTrasversale(double x, double yLow, infoPannelliSezione& module, double span, double yHigh,
                                         bool onTopOrBottom)
{
    infoOggettiCad o = Template(*this, m_position, false, 0);
    const int first = onTopOrBottom ? cad_view::Plan : cad_view::Side;
    const int second = onTopOrBottom ? cad_view::Plan + 1 : cad_view::FarSide;
    const auto put = [&](infoOggettiCad& object) {
        Add(module, object, first);
        Add(module, object, second);
    };
    put(Rect(o, x - span, span, yLow, yHigh));
    for (const double y : {yHigh, yLow}) {
        put(Line(o, x - span - kFlangeLip, y, x - span, y));
        put(Line(o, x, y, x + kFlangeLip, y));
    }
}

namespace {

/// The height of the hole that a damper of either kind flag leaves, from its size text; else `otherwise`.
double HoleHeight(const CBaseSect* damper, double otherwise)
{
    if (!damper)
        return otherwise;
    const infoSerranda& record = damper->Damper();
    // The size text is parsed by building a temporary record from it. An empty text, or a damper
    // that is neither an opening nor internal, leaves the caller's value in force.
    if ((record.openingOnly || record.internal) && !record.sizeText.isEmpty())
        return infoSerranda(record.sizeText).height;
    return otherwise;
}

} // namespace

void CBaseSect::AddCadTelaioSerranda(int view, double y, double span, infoPannelliSezione& module, double xEnd,
                                     bool outward, double size, bool)
{
    // The hood belongs to the damper that it covers: this section is that damper.
    infoOggettiCad o = Template(*this, m_position, false, 0);
    const bool plan = view == cad_view::Plan;
    // In plan `span` is the extent across and must stay as given, so the hole height falls back on
    // `size`. In the other views `span` is itself the height and is replaced by that of the hole.
    const double h = HoleHeight(this, plan ? size : span);
    if (!plan)
        span = HoleHeight(this, span);
    const double D = GetLenCuffia(h), W = GetDamperFrameWidth(), E = GetDamperEdgeOffset();
    const auto put = [&](infoOggettiCad& object) {
        Add(module, object, view);
        if (view == cad_view::Side)
            Add(module, object, cad_view::FarSide);
    };
    const bool endView = view == cad_view::InletEnd || view == cad_view::OutletEnd;
    if (!endView)
        put(Rect(o, outward ? xEnd - D : xEnd, E, y - span, y));
    if (plan) {
        put(Rect(o, xEnd - D, D, y - span, y));
        return;
    }
    if (view != cad_view::Side && view != cad_view::FarSide && !endView)
        return;
    put(Line(o, xEnd - D, y, xEnd, y));
    // The hood's profile is a slope with a short flat foot of width `W`. With `xEnd` = 1000, `D` =
    // 500, `W` = 100, `y` = 400 and `span` = 400, the outward foot runs from 500 to 600 at height
    // 0 and the slope climbs to (1000, 400). The other case is its mirror image.
    if (outward) {
        put(Line(o, xEnd - D, y - span, xEnd - D + W, y - span));
        put(Line(o, xEnd - D + W, y - span, xEnd, y));
    } else {
        put(Line(o, xEnd - W, y - span, xEnd, y - span));
        put(Line(o, xEnd - W, y - span, xEnd - D, y));
    }
}

void CBaseSect::AddCadCuffiaPianta(int view, double y, double span, infoPannelliSezione& module, double xEnd,
                                   bool mirrored)
{
    if (view != cad_view::Plan)
        return;
    const infoSerranda& record = Damper();
    double H = span;
    if ((record.openingOnly || record.internal) && !record.sizeText.isEmpty()) {
        const infoSerranda hole(record.sizeText);
        // Which side of the hole counts depends on how the damper stands: its width on a side
        // wall, its height elsewhere. The result sets both the hood's extent along x and, through
        // `GetLenCuffia`, its reach.
        H = StandsOnSide(*this) ? hole.width : hole.height;
    }
    const double D = GetLenCuffia(H);
    infoOggettiCad o = Template(*this, m_position, false, 0);
    Add(module, Rect(o, xEnd - H, H, mirrored ? y - D : y, mirrored ? y : y + D), view);
}

// Adds nothing to the module; the count it raises is kept in the casing state of the offer.
void CBaseSect::AddCadCuffiaTrasversale(infoPannelliSezione&)
{
    // Only a layout that no section uses gives this hood a figure; the number is taken all the same.
    ++m_offer.Casing().drawingObjects;
}
