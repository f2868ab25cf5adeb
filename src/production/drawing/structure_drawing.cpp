/*
 * Draws a unit's structure from the casing's module list: a side elevation, an optional plan below
 * it, then section blocks and airflow arrows. Each view is one pass over the modules in list
 * order, with shared cursors holding where the next module of the lower or upper line begins. The
 * pass settles the position along the unit and hands the module to the elevation, plan or end
 * routine, which works out its height or row and draws profiles and frame. The pass starts from
 * whatever the lower cursor holds, so the cursors must be reset before each view.
 */
#include "production/drawing/structure_drawing.h"

#include "model/casing/casing_state.h"
#include "model/casing/drawing_objects.h"
#include "model/casing/module.h"
#include "model/casing/modules.h"
#include "model/casing/split_rules.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/drawing/dimension_lines.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_geometry.h"

namespace drawing {

StructureDrawing::StructureDrawing(ProductionDrawing& cad, COffer& offer) : m_cad(cad), m_offer(offer) {}

// The second row clears the first row's base, the profiles on both its edges and the row gap: with
// a base of 1000 and P of 50 that is 1100 plus kPlanRowGap plus Y.
double StructureDrawing::UpperRowY(double Y, int k) const
{
    const double P = m_offer.GetDimProfilo();
    double y = m_offer.GetBaseOmega(kWholeUnit) + 2 * P + kPlanRowGap + Y;
    // On connection side 0 the technical compartment lies directly above the first row, so the
    // second row moves up past it. PlanViewDrop adds the same amount, and the two must stay in
    // step.
    if (m_offer.unit.VanoTecnico != 0 && k == view::Plan && m_offer.unit.latoattacchi == 0)
        y += m_offer.GetBaseVanoTecnico();
    return y;
}

void StructureDrawing::DrawUnitStructure(int viewKind, double originY, bool outlineOnly, double upperLineLength)
{
    std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    const bool sideBySide = m_offer.unit.FIANCO;
    int k = viewKind;
    // With the lines side by side, a requested elevation goes through the plan branch and a
    // requested plan through the elevation branch. From here on k decides, not viewKind, and both
    // module routines test FIANCO again to pick the matching walls.
    if (sideBySide && view::IsElevation(k))
        k = view::Plan;
    else if (sideBySide && k == view::Plan)
        k = view::Side;
    const double prof = m_offer.GetProf(), P = m_offer.GetDimProfilo();
    // Only the last module is tested for being the compartment. It stays out of the loop, so it
    // moves no cursor.
    const bool hasCompartment = !modules.empty() && modules.back().IsTechnicalCompartment();
    const int n = static_cast<int>(modules.size()) - (hasCompartment ? 1 : 0);
    const double startX = lowerCursor;
    double lowerPartX = lowerCursor;
    double Y = originY;
    double L = upperLineLength;
    const bool followsCasing = FollowsCasingPlaces(m_offer);

    for (int i = 0; i < n; ++i) {
        infoPannelliSezione& m = modules[i];
        if (sideBySide && ((k == view::InletEnd && i != 0) || (k == view::OutletEnd && i == 0)))
            continue;
        // Zero counts as not yet worked out. The margin is stored in the casing's module, so later
        // views find it there; one that really is zero is worked out again each time.
        if (m.offsetLato == 0)
            m.offsetLato = casing::WideningMargin(m_offer, m);

        if (view::IsEnd(k)) {
            DrawEndModule(i, k, Y, outlineOnly);
            if (k == view::InletEnd && m.primaSezione == 1)
                Y = 0;
            continue;
        }

        double X = m.superiore ? upperCursor : lowerCursor;
        if (m.superiore)
            accumulatedLength += m.lunghezza;
        // The upper part of a section that spans both decks stands above its lower part.
        const bool abovePart = IsUpperPart(m_offer, i);
        // The upper part takes the start remembered from its lower part, not the upper cursor.
        // This works because IsUpperPart accepts only a module that directly follows its lower
        // part.
        if (abovePart)
            X = lowerPartX;
        else if (!m.superiore)
            lowerPartX = X;
        // The rear lower part of a section shipped in parts starts the lower line again; in a vertical unit the lower
        // line's parts already follow each other, and the rear one stands after the front one, under its upper part.
        if (view::IsElevation(k) && m.tipoModulo == 3 && !m_offer.unit.Verticale) {
            lowerCursor = X = startX;
            Y = originY;
        }
        // The casing's posX, counted from the start of the view, replaces the cursor position. The
        // cursors still advance from E below, so they follow the places really used.
        if (followsCasing)
            X = startX + m.posX;
        double E = X + m.lunghezza;

        // A vertical unit's upper line runs backwards from its far end.
        if (DrawnBackwards(m_offer, m)) {
            const double room = RoomForRearPart(m_offer, i);
            // L is the free left end of the upper line, and each module is taken off it with its
            // two profiles. With L 5000, length 1000, P 50 and no rear part, xL is 3900 and xR
            // 4900. A rear part 600 long needs a room of 700, which makes them 3200 and 4200.
            const double xL = L - m.lunghezza - 2 * P - room;
            const double xR = xL + m.lunghezza;
            const double y = UpperLineBase(m_offer) + Y;
            if (view::IsElevation(k)) {
                if (!outlineOnly) {
                    DrawOmegaProfiles(wall::Top, false, xL, m, 0, y, k);
                    DrawOmegaProfiles(wall::Bottom, false, xL, m, kHalfTurn, y, k);
                    DrawOmegaProfiles(wall::Inlet, true, xL, m, kQuarterTurn, y, k);
                    DrawOmegaProfiles(wall::Outlet, true, xR + prof, m, -kQuarterTurn, y, k);
                }
                DrawFrameCorners(xR, m.altezza - 2 * P, xL, m, y, k);
            } else {
                const double rowY = UpperRowY(Y, k);
                if (!outlineOnly) {
                    DrawOmegaProfiles(wall::SideB, false, xL, m, kHalfTurn, rowY, k);
                    DrawOmegaProfiles(wall::SideD, false, xL, m, 0, rowY, k);
                    DrawOmegaProfiles(wall::Inlet, false, xL - prof, m, kQuarterTurn, rowY, k);
                    DrawOmegaProfiles(wall::Outlet, false, xR, m, -kQuarterTurn, rowY, k);
                }
                DrawFrameCorners(xR, m.larghezza, xL, m, rowY - m.offsetLato, k);
            }
            // The next module ends where this one starts. In the example with a rear part, the
            // upper cursor becomes 4300 and the rear part fills 4300 to 5000.
            L = xL;
            // The rear upper part that follows is drawn in the room left for it.
            if (m.superiore)
                upperCursor = room > 0 ? xR + 2 * P : E + 2 * P;
            continue;
        }

        if (view::IsElevation(k))
            DrawElevationModule(i, k, X, E, Y, outlineOnly, abovePart);
        else
            DrawPlanModule(i, k, X, E, Y, outlineOnly);

        // The cursors move on to the next module.
        if (m.superiore)
            upperCursor = E + 2 * P;
        else
            lowerCursor = E + 2 * P;
        const bool nextStartsAtReturn = i + 1 < n && modules[i + 1].conRipresa;
        const int division = m_offer.GetTipoDivisioneRec();
        // After an undivided module with the return, both lines of the plan go on from the same x:
        // ending at 3000 with P 50, it sets both cursors to 3100. If the next module also has the
        // return, each line keeps its own cursor.
        if (view::IsPlan(k) && m.tipoModulo == 0 && m.conRipresa && !nextStartsAtReturn &&
            (division == 0 || division == 2))
            lowerCursor = upperCursor = E + 2 * P;
    }
    if (hasCompartment && view::IsPlan(k))
        DrawCompartment(k, outlineOnly);
}

// E is X plus the module's length without its two profiles, so the whole frame takes up X to E + 2
// * P.
void StructureDrawing::DrawElevationModule(int index, int k, double X, double E, double Y, bool outlineOnly,
                                           bool abovePart)
{
    const std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    const infoPannelliSezione& m = modules[index];
    const double prof = m_offer.GetProf(), P = m_offer.GetDimProfilo();
    const bool sideBySide = m_offer.unit.FIANCO;
    // altezza includes the frame's two profiles and larghezza does not, so only the height is
    // reduced: 800 with P 50 gives 700.
    double height = sideBySide ? m.larghezza : m.altezza - 2 * P;
    const double y = m.superiore ? UpperFrameBase(m_offer, index) : Y;
    if (!outlineOnly) {
        // With the lines side by side this routine is reached only for a requested plan, so the
        // walls seen from above are drawn and passed on as view::Plan although k is Side.
        if (sideBySide) {
            DrawOmegaProfiles(wall::SideB, false, X, m, kHalfTurn, y, view::Plan);
            DrawOmegaProfiles(wall::SideD, false, X, m, 0, y, view::Plan);
            DrawOmegaProfiles(wall::Inlet, false, X - prof, m, kQuarterTurn, y, view::Plan);
            DrawOmegaProfiles(wall::Outlet, false, E, m, -kQuarterTurn, y, view::Plan);
        } else {
            const double wallY = m.superiore ? y : 0;
            DrawOmegaProfiles(wall::Top, false, X, m, 0, wallY, k);
            DrawOmegaProfiles(wall::Bottom, false, X, m, kHalfTurn, wallY, k);
            const bool fromLowerCursor = m.superiore && !abovePart && !FollowsCasingPlaces(m_offer);
            DrawOmegaProfiles(wall::Inlet, true, fromLowerCursor ? lowerCursor : X, m, kQuarterTurn, y, k);
            DrawOmegaProfiles(wall::Outlet, true, E + P, m, -kQuarterTurn, y, k);
            for (int extra = wall::Count; extra < std::ssize(m.pareti); ++extra)
                DrawOmegaProfiles(extra, false, m.pareti[extra].origine.x + m.posX, m, kHalfTurn,
                                  m.pareti[extra].origine.y, k);
        }
    }
    DrawFrameCorners(E, height, X, m, y, k);
}

// Upper-line modules and the further part of a split section go to the row from UpperRowY, the
// others to Y. In each case the frame is lowered by offsetLato while the walls keep to the row
// line.
void StructureDrawing::DrawPlanModule(int index, int k, double X, double E, double Y, bool outlineOnly)
{
    const std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    const infoPannelliSezione& m = modules[index];
    const double prof = m_offer.GetProf(), P = m_offer.GetDimProfilo();
    const bool sideBySide = m_offer.unit.FIANCO;
    const double H = sideBySide && k == view::Plan ? m.altezza - 2 * P : m.larghezza;
    const auto walls = [&](double x, double e, double y) {
        if (outlineOnly)
            return;
        if (sideBySide && k == view::Plan) {
            // A unit with its lines side by side shows here its side elevation: the top and bottom walls.
            const int shown = m.superiore ? view::FarSide : view::Side;
            const double wallY = m.superiore ? y : 0;
            DrawOmegaProfiles(wall::Top, false, x, m, 0, wallY, shown);
            DrawOmegaProfiles(wall::Bottom, false, x, m, kHalfTurn, wallY, shown);
            DrawOmegaProfiles(wall::Inlet, true, x, m, kQuarterTurn, y, shown);
            DrawOmegaProfiles(wall::Outlet, true, e + P, m, -kQuarterTurn, y, shown);
            return;
        }
        DrawOmegaProfiles(wall::SideB, false, x, m, kHalfTurn, y, k);
        DrawOmegaProfiles(wall::SideD, false, x, m, 0, y, k);
        // Seen from above, the end walls show none of their profiles, which run across the unit at their heights;
        // only the elevation draws them, edge-on.
        DrawOmegaProfiles(wall::Inlet, false, x - prof, m, kQuarterTurn, y, k);
        DrawOmegaProfiles(wall::Outlet, false, e, m, -kQuarterTurn, y, k);
    };

    if (m.superiore) {
        const double rowY = UpperRowY(Y, k);
        DrawFrameCorners(E, H, X, m, rowY - m.offsetLato, k);
        walls(X, E, rowY);
        return;
    }
    if (m.tipoModulo == 1 && index + 1 < std::ssize(modules) && modules[index + 1].tipoModulo == 2) {
        // The further part of a section shipped in parts stands in the second row.
        const double rowY = UpperRowY(Y, k);
        const double x0 = FollowsCasingPlaces(m_offer) ? X : lowerCursor;
        DrawFrameCorners(x0 + m.lunghezza, H, x0, m, rowY - m.offsetLato, k);
        walls(x0, x0 + m.lunghezza, rowY);
        return;
    }
    DrawFrameCorners(E, H, X, m, Y - m.offsetLato, k);
    walls(X, E, Y);
    if (QualifiesForSecondFrame(index) && (firstOfDrawing || m_offer.unit.Verticale)) {
        const float y2 = static_cast<float>(UpperRowY(Y, k) - m.offsetLato);
        DrawFrameCorners(E, H, X, m, y2, k);
        if (!outlineOnly && !sideBySide && !profileDimensionsDrawn)
            DrawPlanProfileDimensions(m, X, y2);
    }
}

// Draws two rows of dimensions above the frame, the first split at the profiles and the second
// overall. With X 0, P 50 and length 1000 they read 50, 1000, 50 and then 1100.
void StructureDrawing::DrawPlanProfileDimensions(const infoPannelliSezione& module, double X, double y2)
{
    const double P = m_offer.GetDimProfilo();
    const double spacing = kDimensionSpacing;
    const double yD = module.larghezza + y2 + P + spacing;
    const double length = module.lunghezza;
    const QString layer = GetProfileDimLayer();
    m_cad.AddHorizontalDimension(X, yD, X + P, yD, view::Plan, -1, layer, {});
    m_cad.AddHorizontalDimension(X + P, yD, X + P + length, yD, view::Plan, -1, layer, {});
    m_cad.AddHorizontalDimension(X + P + length, yD, X + 2 * P + length, yD, view::Plan, -1, layer, {});
    m_cad.AddHorizontalDimension(X, yD + spacing, X + 2 * P + length, yD + spacing, view::Plan, -1, layer, {});
}

// Decides whether a module may be framed in both rows of the plan. The next module matters too: it
// must be undivided and without the return, or there must be none.
bool StructureDrawing::QualifiesForSecondFrame(int index) const
{
    const std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    const infoPannelliSezione& m = modules[index];
    // A module without sections gets type None. boxDividedWhenTall requires a ThreeWayMixingBox,
    // so first is non-null wherever its height is read.
    CBaseSect* first = m.sezioni.empty() ? nullptr : m.sezioni.front();
    const SectionType type = first ? first->GetIdSezione() : SectionType::None;
    const bool exchanger = type == SectionType::RotaryExchanger || type == SectionType::PlateExchanger;
    const bool onTop = m_offer.layout.onTop;
    // In a vertical unit whose three-way boxes are divided when tall, a box stands in both rows only while whole.
    const bool boxDividedWhenTall = m_offer.unit.Verticale &&
                                    Division{m_offer.build.TIPODIVISIONE3SERR} == Division::WhenTall &&
                                    type == SectionType::ThreeWayMixingBox;
    // For such a box the height alone decides, and one exactly at ALTMONOBLOCCO3SERRANDE still
    // counts as whole. For other modules one of the three conditions is enough.
    const bool qualifies = boxDividedWhenTall
                               ? first->GetHeight() <= m_offer.build.ALTMONOBLOCCO3SERRANDE
                               : (m.conRipresa && m.tipoModulo == 0 && (m_offer.unit.Verticale || onTop) &&
                                  m_offer.build.TIPODIVISIONE3SERR != 1) ||
                                     (m_offer.build.construction != ConstructionType::Modules && onTop) ||
                                     (exchanger && m.tipoModulo == 0);
    const bool nextOk =
        index + 1 >= std::ssize(modules) || (modules[index + 1].tipoModulo == 0 && !modules[index + 1].conRipresa);
    return qualifies && !(exchanger && m_offer.GetTipoDivisioneRec() == 1) && nextOk && !m_offer.unit.FIANCO;
}

// End views place modules across the unit from x 0, so they overlay each other instead of
// following along a line. Their first and last section numbers decide which ones appear.
void StructureDrawing::DrawEndModule(int index, int k, double Y, bool outlineOnly)
{
    std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    infoPannelliSezione& m = modules[index];
    const double P = m_offer.GetDimProfilo();
    lowerCursor = 0;
    const double E = m.larghezza, H = m.altezza - 2 * P;
    const int endWall = k == view::InletEnd ? wall::Inlet : wall::Outlet;
    if (outlineOnly && !m.pareteAttiva[endWall])
        return;
    const auto walls = [&](double y) {
        if (outlineOnly)
            return;
        DrawOmegaProfiles(wall::Top, true, 0, m, 0, y, k);
        DrawOmegaProfiles(wall::Bottom, true, 0, m, kHalfTurn, y, k);
        DrawOmegaProfiles(wall::SideB, true, 0, m, -kQuarterTurn, y, k);
        DrawOmegaProfiles(wall::SideD, true, 0, m, kQuarterTurn, y, k);
    };
    const int sections = m_offer.GetSectionCount();
    if (k == view::InletEnd) {
        if (m.primaSezione == 1) {
            DrawFrameCorners(E, H, 0, m, Y, k);
            walls(Y);
        } else if (m.conRipresa && m.offsetLato != 0) {
            // Both edges shift by the margin, so the width is unchanged: 1200 wide with a margin
            // of 100 runs from -100 to 1100.
            DrawFrameCorners(E - m.offsetLato, H, -m.offsetLato, m, Y, k);
        }
        return;
    }
    const SectionGroup& lowerAfter = m_offer.layout.lowerAfter;
    const SectionGroup& topAfter = m_offer.layout.topAfter;
    // The groups count sections from 0 and the modules from 1, hence the + 1: a group whose last
    // is 4 matches a module ending at section 5. The kNoSection tests keep a missing group out of
    // the comparison.
    const bool atEnd = m.ultimaSezione == sections || m.ultimaSezione == sections - 1 ||
                       (lowerAfter.last != kNoSection && m.ultimaSezione == lowerAfter.last + 1) ||
                       (topAfter.last != kNoSection && m.ultimaSezione == topAfter.last + 1);
    if (!atEnd)
        return;
    const double y = m.superiore ? m_offer.GetAltOmega(kWholeUnit) + 2 * P + Y : Y;
    if (m.conRipresa && !m_offer.unit.Verticale)
        DrawFrameCorners(E - m.offsetLato, H, -m.offsetLato, m, y, k);
    else
        DrawFrameCorners(E, H, 0, m, y, k);
    if (m.ultimaSezione == sections)
        walls(0);
}

// The compartment stands beside the plan at its stored posX. Its two ends and its outer long wall
// get profiles; the long side facing the unit gets none.
void StructureDrawing::DrawCompartment(int k, bool outlineOnly)
{
    const infoPannelliSezione& m = m_offer.Casing().m_moduli.back();
    const double prof = m_offer.GetProf();
    const double Pc = m.dimProfilo > 0 ? m.dimProfilo : prof;
    const double x = m.posX;
    const bool inletSide = m_offer.unit.latoattacchi == 0;
    // On the other side the frame hangs below the unit: a width of 600 with Pc 50 gives y -700, so
    // its upper edge just meets 0.
    const double y = inletSide ? m_offer.GetBaseOmega(kWholeUnit) + 2 * prof : -(m.larghezza + 2 * Pc);
    DrawFrameCorners(x + m.lunghezza, m.larghezza, x, m, y, k);
    if (outlineOnly)
        return;
    if (inletSide)
        DrawOmegaProfiles(wall::SideD, false, x, m, 0, y + 2 * Pc + m.larghezza, view::Plan);
    else
        DrawOmegaProfiles(wall::SideB, false, x, m, kHalfTurn, y, view::Plan);
    DrawOmegaProfiles(wall::Inlet, false, x - Pc, m, kQuarterTurn, y, view::Plan);
    DrawOmegaProfiles(wall::Outlet, false, x + m.lunghezza, m, -kQuarterTurn, y, view::Plan);
}

// The views are moved into place through cad.rowOffset, so each pass is given 0.0 as its origin.
// The caller's offset is put back at the end.
void DrawUnitDrawing(ProductionDrawing& cad, COffer& offer, double top, bool withPlan)
{
    if (!cad.Current() || offer.Casing().m_moduli.empty())
        return;
    casing::CreaOggettiCadModuli(offer);
    const double upperLine = UpperLineLength(offer);
    StructureDrawing structure(cad, offer);
    const double planTop = top - PlanViewDrop(offer, PanelDimensionsShown(cad));

    // The side elevation, then the plan below it.
    const int previousOffset = cad.rowOffset;
    for (const int kind : {view::Side, view::Plan}) {
        if (kind == view::Plan && !withPlan)
            break;
        // DrawUnitStructure begins at lowerCursor and leaves the cursors advanced, so without this
        // the plan would start where the elevation ended.
        structure.lowerCursor = structure.upperCursor = structure.accumulatedLength = 0;
        cad.rowOffset = static_cast<int>(kind == view::Side ? top : planTop);
        structure.DrawUnitStructure(kind, 0.0, false, upperLine);
        // The overall dimensions run from the unit's start, whatever the modules left in the cursors.
        structure.lowerCursor = 0;
        structure.upperCursor = 0;
        structure.DrawOverallDimensions(kind);
        structure.firstOfDrawing = false;
    }
    // The sections' objects and blocks stand in the view they were drawn for, the arrows at the elevation.
    cad.rowOffset = 0;
    // This call receives the position of each view as an argument, so the row offset is zero here;
    // otherwise the positions would be counted twice. The arrows take no position and need the
    // offset set again.
    structure.AddStructureBlocks(top, planTop, withPlan);
    cad.rowOffset = static_cast<int>(top);
    structure.DrawAirflowArrows();
    cad.rowOffset = previousOffset;
}

} // namespace drawing
