// The parts that stand out of a placed damper, one after the other from its face: damper box, grille, hood, flexible
// joint and flange plate, each placed by a running offset, their depths added to the stand-out totals.

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_cad.h"
#include "model/sections/damper_placement.h"

#include <cmath>

using namespace damper_cad;

namespace {

bool IsRecoveryType(const CBaseSect& section)
{
    return IsHeatRecovery(section.GetSectType());
}

/// The section stands just after the one where the upper row begins or ends.
bool JustAfterSplit(const COffer& offer, const CBaseSect& section)
{
    // splitIndex counts from zero and positions from one: a split at index 3 is the section at
    // position 4, so this holds for position 5.
    return offer.layout.onTop && offer.layout.splitIndex != kNoSection &&
           section.GetPosition() == offer.layout.splitIndex + 2;
}

} // namespace

// Stacks the parts of an end-face damper along x, towards smaller x at a plain inlet place and
// larger x at the outlet place. `a` is the running start, which a part may change for those after
// it, so the order of the blocks matters. The x given for grille, hood and joint works out as the
// edge with the larger x, which is why a part's own depth is added at the outlet but not at a
// plain inlet. The reach totals grow in the side view alone.
void CBaseSect::AddCadFlangiaSerranda(infoPannelliSezione& module, CBaseSect& D, const DamperRect& R, int face,
                                      bool internal, int sectionPosition)
{
    const Sizes s(m_offer);
    const double box = s.box, prof = s.prof, wall = s.wall, gap = s.gap, t = s.flange;
    const double T = std::abs(R.y2 - R.y1), y2 = R.y2, u = GetLenGiunto(), Hd = GetIngombroCuffia(D);
    const bool external = !internal, open = IsOpening(*this, D, Stack::EndFace);
    const Parts parts = PartsOf(D);
    const bool side = face == cad_view::Side;
    const int p = m_position;
    // The return section, from which a vertical unit's lower line starts at the inlet end.
    const bool atReturn = s.vertical && D.GetPosition() == s.returnPosition + 1;
    // Not exclusive with outletPlace: a heat-recovery section that ends its unit can pass both
    // tests, and then both branches of a part run on the same `a`.
    const bool inletPlace = D.GetPosition() == 1 || D.IsFirst() || (Is(SectionType::ThreeWayMixingBox) && s.vertical) ||
                            IsRecoveryType(*this) || atReturn;
    const bool jointInletPlace = inletPlace || JustAfterSplit(m_offer, D);
    // The last test keeps the section of a one-section unit, both first and last, from getting
    // outlet parts as well.
    const bool outletPlace = face != cad_view::FarSide && (p == s.count || D.IsLast()) && p != 1;
    // Here the stack grows towards larger x although it is at the inlet, so its branches add
    // depths where the other inlet branches subtract them.
    const bool recoveryInlet = D.m_damperInlet && Is(SectionType::PlateExchanger) && !s.vertical;
    const double sizeAcross = side ? D.Damper().height : D.Damper().width;
    const double hoodSize = side ? D.Damper().width : D.Damper().height;
    // `L` keeps the place of the face while `a` moves on; moveInside and the inlet flange plate
    // start from it.
    double a = R.x1, L = R.x1;

    // The inner damper's parts start inside the casing, behind the wall.
    const auto moveInside = [&] {
        // A horizontal plate exchanger goes on from `a`, so each call pushes it a further gap and
        // wall towards smaller x. Elsewhere the place is taken from `L`, and repeated calls give
        // the same result.
        if (Is(SectionType::PlateExchanger) && !s.vertical)
            a = a - gap - wall;
        else
            a = L - box - wall - gap;
    };

    if (parts.box) {
        if (inletPlace) {
            // With a box depth of 120 and the face at 0, the box of an external opening starts at
            // -120 and touches the face. Another external damper needs those 120 for itself, so
            // its box starts at -240. An internal one starts at the face.
            const double M = recoveryInlet ? prof + box + a : internal ? a : open ? a - box : a - 2 * box;
            AddCadSagomaSerrandaFrontale(module, {M, box, R.y1, R.y2}, face, sizeAcross, D.Damper().count, internal,
                                         D.Damper().rotated, sectionPosition, &D);
            if (external && side)
                m_drawingReach.inlet += box;
            // The parts in front of the box start from it.
            if (!recoveryInlet)
                a = M;
        }
        if (outletPlace) {
            if (side && external && !open)
                m_drawingReach.outlet += box;
            // With `a` at 1000, a profile of 50 and a box depth of 120, the box starts at 1050 on
            // an external opening, at 1170 on another external damper and at 880 inside the
            // casing.
            a = external ? a + prof + (open ? 0 : box) : a - box;
            AddCadSagomaSerrandaFrontale(module, {a, box, R.y1, R.y2}, face, sizeAcross, D.Damper().count, internal,
                                         D.Damper().rotated, sectionPosition, &D);
        }
    }

    // Grille and hood share their places; `depth` is the band's or the hood's.
    const auto bandEnd = [&](double depth, bool atInlet) {
        if (atInlet) {
            if (recoveryInlet) {
                a = prof + 2 * box + depth + a - (parts.box ? prof + box : 0) - (open ? 2 * box : 0) -
                    (internal ? box : 0);
            } else if (internal) {
                moveInside();
            }
            // With a box, `a` was set to M and already lies beyond the damper's own depth; without
            // one that depth is taken off here.
            return !open && !parts.box && !internal ? a - box : a;
        }
        if (internal)
            a += wall + gap;
        // The depth is not kept in `a`. Take a profile of 50, a box depth of 120, a band of 30 and
        // the face at 1000: a boxed external opening has `a` at 1050 and ends its band at 1050 +
        // 30 + 120 = 1200, while an external damper without a box gives 1000 + 30 + 120 + 50 =
        // 1200.
        return a + depth + (open ? 0 : box) + (parts.box && (open || internal) ? box : 0) +
               (!parts.box && !internal ? prof : 0);
    };
    if (parts.grille) {
        // The far side is ruled out here but not at the outlet, because outletPlace has that test
        // built in.
        if (inletPlace && face != cad_view::FarSide) {
            AddCadGriglia(face, y2, T, module, bandEnd(kGrilleBand, true), &D);
            if (side)
                m_drawingReach.inlet += kGrilleBand;
        }
        if (outletPlace) {
            AddCadGriglia(face, y2, T, module, bandEnd(kGrilleBand, false), &D);
            if (side)
                m_drawingReach.outlet += kGrilleBand;
        }
    }
    if (parts.hood) {
        if (inletPlace) {
            // The flag after the place is false where the hood stands out towards smaller x; a
            // recovery inlet and the outlet place pass true.
            D.AddCadTelaioSerranda(face, y2, T, module, bandEnd(Hd, true), recoveryInlet, hoodSize, internal);
            if (side)
                m_drawingReach.inlet += Hd;
        }
        if (outletPlace) {
            D.AddCadTelaioSerranda(face, y2, T, module, bandEnd(Hd, false), true, hoodSize, internal);
            if (side)
                m_drawingReach.outlet += Hd;
        }
    }

    // At a plain inlet the grille does not leave its band in `a`, so the joint and the flange
    // plate are moved out by it through Z. The outlet branches have their own terms for a grille.
    const double Z = parts.grille ? -kGrilleBand : 0;
    if (parts.joint) {
        // Wider than inletPlace: just after a split the joint is drawn even where the other parts
        // are not.
        if (jointInletPlace) {
            if (recoveryInlet) {
                a = 2 * box + u + prof + a + (parts.box ? 2 * box : 0) - (open ? 2 * box : 0) - (internal ? box : 0);
            } else {
                // Brings `a` back from the box to the face, because `end` subtracts the same
                // depths itself. With a box depth of 120, the face at 0 and no grille, an external
                // damper goes from -240 to 0 and `end` is 0 - 120 - 120 = -240; an opening goes
                // from -120 to 0 and ends at -120.
                if (parts.box)
                    a += (open ? 1 : 2) * box;
                if (internal)
                    moveInside();
            }
            const double end = a + Z - (external && !open ? box : 0) - (parts.box && external ? box : 0);
            AddCadGiunto(face, y2, T, module, end, false, &D);
            if (side)
                m_drawingReach.inlet += u;
        }
        if (outletPlace) {
            if (internal)
                a += wall + gap;
            const double end = (open ? 0 : box) + a + (parts.box && (open || internal) ? box : 0) +
                               (!parts.box && !internal ? prof : 0) + (parts.grille ? box : 0) -
                               (JustAfterSplit(m_offer, D) && external ? prof : 0) + u;
            AddCadGiunto(face, y2, T, module, end, false, &D);
            if (side)
                m_drawingReach.outlet += u;
        }
    }

    // The plate is placed from `L` at the inlet and from the section and module lengths at the
    // outlet, so it does not depend on what the earlier parts did to `a`.
    if (HasFlangePlate(*this, D, internal)) {
        if (inletPlace) {
            if (recoveryInlet)
                L += 2 * box + t + prof + (parts.box ? 2 * box : 0);
            AddCadFlangia(face, y2, T, module, L - (open ? 0 : box) - (parts.box ? box : 0) + Z);
            if (side)
                m_drawingReach.inlet += t;
        }
        if (outletPlace) {
            AddCadFlangia(face, y2, T, module,
                          GetLength() + module.lunghezza + 2 * prof + (open || parts.box ? 0 : box) + t +
                              (parts.grille ? kGrilleBand : 0));
            if (side)
                m_drawingReach.outlet += t;
        }
    }
}

// Stacks the parts of a top or bottom damper along y. R.x2 is read in two ways: in the side view
// it is an edge, from which R.x1 is subtracted to get the width; in the other views it is itself a
// width, added to R.x1 to get the edge. R must be filled to suit the face.
void CBaseSect::AddCadFlangiaSerrandaOrizzontale(infoPannelliSezione& module, CBaseSect& D, const DamperRect& R,
                                                 int face, bool internal)
{
    const Sizes s(m_offer);
    const double box = s.box, wall = s.wall, gap = s.gap, t = s.flange, u = GetLenGiunto();
    const bool external = !internal, open = IsOpening(*this, D, Stack::TopOrBottom), bottom = IsAtBottom(D);
    const Parts parts = PartsOf(D);
    const infoSerranda& record = D.Damper();
    const bool side = face == cad_view::Side;
    int part = 0;
    // Numbers the parts as they are drawn, not by kind: a grille is part 0 on a damper without a
    // box and part 1 behind a box. A new part that calls the hook shifts the numbers of those
    // after it.
    const auto hook = [&](double& value) { AdjustTopDamperPartPos(&value, part++, &D, face); };

    if (parts.box) {
        double y1 = R.y1, y2 = R.y2;
        const double shift = side ? (open ? 0 : external ? box : -box) : (open ? 0 : external ? box : -box);
        y1 += shift;
        y2 += shift;
        hook(y1);
        if (side)
            AddCadSagomaSerrandaOrizzontale(module, {R.x1, record.height, y1, y2}, face, open, internal, record.height,
                                            record.count, -1, &D);
        else
            AddCadSagomaSerrandaOrizzontale(module, {R.x1, R.x2, y1, y2}, face, open, internal, record.width,
                                            record.count, -1, &D);
    }

    // Where the grille and the joint start above the top face, in the side view.
    const auto sideStart = [&] {
        double y2 = R.y2;
        if (internal)
            return bottom ? R.y1 - wall - kGrilleBand : R.y1 + wall + gap + (open ? 0 : box);
        // With the top edge at 1000 and a box depth of 120, an external opening starts its parts
        // at 880, or at 1000 with a box; another external damper starts them at 1000 or 1120.
        if (open)
            y2 -= box;
        if (parts.box)
            y2 += box;
        return y2;
    };
    const auto endStart = [&] { return R.y1 + (open ? 0 : box + (internal ? wall : 0)); };

    if (parts.grille) {
        const double T = record.rotated ? record.width : record.height;
        const double across = record.rotated ? record.height : record.width;
        double y = side ? sideStart() : endStart();
        hook(y);
        if (side)
            AddCadGrigliaTrasversale(cad_view::Side, y + kGrilleBand, T, module, R.x2);
        else
            AddCadGrigliaTrasversale(face, y + kGrilleBand, across, module, R.x1 + R.x2);
    }
    // The hood is given the module alone and does not go through the hook, so it takes no part
    // number.
    if (parts.hood)
        AddCadCuffiaTrasversale(module);

    if (parts.joint) {
        if (side) {
            double y = internal ? R.y1 + wall + gap + box : sideStart();
            const bool below = external && bottom;
            // Under the unit the joint hangs from the damper: with R.y1 at 0 and a joint of 150 it
            // runs from -150 to 0. The hook runs before y + u is worked out, so both ends move
            // together.
            if (below)
                y = R.y1 - u;
            hook(y);
            AddCadGiuntoCoppia(R.x2, y, module, std::abs(R.x2 - R.x1), y + u, false, false, true);
        } else {
            double y = external && bottom ? R.y1 - u : endStart();
            hook(y);
            AddCadGiuntoCoppia(R.x1 + R.x2, y, module, record.width, y + u, false, true, true);
        }
    }

    if (side && external && HasFlangePlate(*this, D, internal)) {
        double y = R.y2 - (open ? box : 0) + (parts.box ? box : 0) + (parts.grille ? kGrilleBand : 0);
        hook(y);
        AddCadFlangiaTrasversale(R.x2, y, module, record.height, y + t, false);
    }
}

void CBaseSect::AddCadFlangiaSerrandaLaterale(infoPannelliSezione& module, CBaseSect& D, const DamperRect& R, int face,
                                              int sideIndex, bool internal)
{
    const Sizes s(m_offer);
    const double box = s.box, prof = s.prof, wall = s.wall, t = s.flange, u = GetLenGiunto();
    const bool external = !internal, open = IsOpening(*this, D, Stack::Side);
    const Parts parts = PartsOf(D, true);
    const infoSerranda& record = D.Damper();
    const double T = record.rotated ? record.width : record.height;
    // True where the drawn side and the damper's side differ. The outlet end is seen from the
    // opposite direction, so left and right swap. The flag sends the stack towards smaller y in
    // the plan (o = -1) but towards larger x in an end view (r = 1).
    bool m = (s.drawingSide == 1 && sideIndex == 0) || (s.drawingSide == 0 && sideIndex == 1);
    if (face == cad_view::OutletEnd)
        m = !m;

    if (face == cad_view::Plan) {
        const double o = m ? -1 : 1;
        double y = R.y1;
        bool boxed = false, grilled = false;
        if (parts.box) {
            const double shift = open ? 0 : external ? o * box : -o * box;
            AddCadSagomaSerrandaLaterale(module, {R.x1, R.x2, R.y1 + shift, R.y2 + shift}, face, internal, sideIndex, T,
                                         record.rotated);
            y = R.y1 + shift;
            boxed = true;
        }
        // The box term takes back the shift that an internal box received. With o = 1, a box depth
        // of 120 and a wall of 50, the box moved y to -120 and 290 brings it to 170; without a box
        // 170 is added to 0, the same place.
        const double inward = internal ? o * (box + wall) + (boxed ? o * box : 0) : 0;
        if (parts.grille) {
            // The grille is placed by its edge with the larger y, so the band is added only when
            // the stack grows that way. The joint further down is given both edges and therefore
            // subtracts u in the opposite case.
            y = y + (m ? 0 : kGrilleBand) - (open && !boxed ? o * box : 0) + inward;
            AddCadGrigliaTrasversale(cad_view::Plan, y, T, module, R.x1 + R.x2);
            grilled = true;
        }
        if (parts.hood) {
            y = y + (boxed && (open || internal) ? o * box : 0) - (open ? o * box : 0) +
                (internal ? o * (box + wall) : 0);
            const double span = StandsOnSide(D) ? record.width : record.height;
            D.AddCadCuffiaPianta(cad_view::Plan, y, span, module, R.x1 + span, m);
        }
        if (parts.joint) {
            y = y - (open && !boxed ? o * box : 0) + inward - (m ? u : 0);
            AddCadGiuntoCoppia(R.x1 + R.x2, y, module, T, y + u, true, false, true);
        }
        if (HasFlangePlate(*this, D, internal, false)) {
            const double yb = y - (m ? t : 0) - (grilled ? kGrilleBand : 0);
            AddCadFlangiaTrasversale(R.x1 + R.x2, yb, module, T, yb + t, true);
        }
        return;
    }

    // An end view: the parts run across the unit, out of the side wall.
    const double r = m ? 1 : -1, height = std::abs(R.y2 - R.y1);
    double x = R.x1;
    bool boxed = false;
    // Adds to the totals of D, the damper's holder, not to those of this section, and only when
    // the stack grows towards larger x. The plan view returns earlier and adds nothing.
    const auto raise = [&](double depth) {
        if (m)
            D.m_drawingReach.outlet += depth;
    };
    if (parts.box) {
        if (!open)
            x += external ? r * box : -r * box;
        if (external)
            raise(box);
        AddCadSagomaSerrandaLaterale(module, {x, R.x2, R.y1, R.y2}, face, internal, sideIndex,
                                     record.rotated ? record.height : record.width, record.rotated);
        boxed = true;
    }
    const double inward = (internal ? r * prof : 0) + (boxed ? r * box : 0);
    if (parts.grille) {
        x = x + (m ? kGrilleBand : 0) + inward;
        AddCadGriglia(face, R.y2, height, module, x, &D);
        raise(kGrilleBand);
    }
    if (parts.hood) {
        const double Hd = GetIngombroCuffia(D);
        x = x + (m ? Hd : 0) + inward;
        D.AddCadTelaioSerranda(face, R.y2, height, module, x, m, record.height, internal);
        raise(Hd);
    }
    if (parts.joint) {
        x = x + (m ? u : 0) + (!open && external ? r * box : 0) + inward;
        AddCadGiunto(face, R.y2, height, module, x, false, &D);
        raise(u);
    }
}
