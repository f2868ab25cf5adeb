// A module's frame in the structure drawing: corner blocks, the four frame profiles as double lines with their
// edges, and the profiles of the wall that the view shows, dimensioned along the top.

#include "core/format.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/casing/structure_costs.h"
#include "model/offer/offer.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"

namespace drawing {

namespace {

/// The size of the corner piece for a frame profile, mm.
double CornerSize(int profile)
{
    if (profile == 40 || profile == 60)
        return 30;
    if (profile == 65 || profile == 45)
        return 25;
    return 20;
}

/// Above the frame, where the chain of the wall's profile dimensions stands, mm.
constexpr double kProfileChainHeight = 200;
constexpr int kProfileChainSide = 4;
/// A chain that rises over the frame standing on its own stands this far above that frame's chain, mm: clear of its
/// extension lines and its figures.
constexpr double kRaisedChainStep = 2 * kDimensionSpacing;

} // namespace

double StructureDrawing::ProfileChainLevel(const infoPannelliSezione& module, double xs, double xe, double y,
                                           double height, int viewKind)
{
    double level = y + height + kProfileChainHeight;
    if (!view::IsElevation(viewKind) || !PlacesUpperDeck(m_offer))
        return level;
    // Where a frame of the upper deck stands on this one, the chain above this frame would run through that frame:
    // it rises above the chain of the frame on top.
    const std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    const double P = m_offer.GetDimProfilo();
    const double top = y + height + 2 * P;
    bool raised = false;
    for (int index = 0; index < std::ssize(modules); ++index) {
        const infoPannelliSezione& other = modules[index];
        if (&other == &module || other.IsTechnicalCompartment())
            continue;
        const double bottom = UpperDeckBase(m_offer, index);
        const double from = ModuleStartAlong(m_offer, index), to = from + other.lunghezza + 2 * P;
        if (bottom < top - 1 || to <= xs + 1 || from >= xe + 2 * P - 1)
            continue;
        level = std::max(level, bottom + other.altezza - 2 * P + kProfileChainHeight + kRaisedChainStep);
        raised = true;
    }
    if (raised)
        raisedChainLevel = std::max(raisedChainLevel, level);
    return level;
}

void StructureDrawing::DrawFrameCorners(double xe, double hf, double xs, const infoPannelliSezione& m, double y,
                                        int viewKind)
{
    if (!m_cad.Current())
        return;
    cad::Drawing& drawing = *m_cad.Current();
    const int profile = m_offer.GetProf();
    const double P = profile;
    const double K = CornerSize(profile);
    const double q = K == 25 ? 30 : 0, r = K == 25 ? 5 : 0;
    const double o = m_cad.rowOffset;
    const QString corner = Format("ANG%d", profile);
    const auto mirror = [&](cad::Graphic& inserted, int direction) {
        drawing.Select(&inserted);
        m_cad.MirrorSelection(direction);
        drawing.ClearSelection();
    };
    const auto insert = [&](double x, double cornerY, double rotation) {
        return m_cad.InsertFileBlock(corner, x, cornerY, 1.0, 1.0, rotation, kProfileLayer, kStructureBlocks);
    };

    insert(xs, y, 0);
    cad::Graphic* second = insert(xe + P - K, y, 0);
    if (!second)
        return;
    mirror(*second, ProductionDrawing::kLeftToRight);
    insert(xe + P - K, y + hf + P - K, -kHalfTurn);
    cad::Graphic* fourth = insert(xs, y + hf + P - K, 0);
    if (!fourth)
        return;
    mirror(*fourth, ProductionDrawing::kTopToBottom);

    const double Y0 = y + o;
    const auto edge = [&](double x1, double y1, double x2, double y2, double lx1, double ly1, double lx2, double ly2) {
        m_cad.AddDoubleLine(x1, y1, x2, y2, P, kProfileLayer);
        drawing.AddLine(lx1, ly1, lx2, ly2).layer = kProfileLayer;
    };
    const double bottom = Y0 + P + K - q, top = Y0 + P + hf - K + q;
    const double left = xs + P + K - q, right = xe + P - K + q;
    edge(xe + 1.5 * P, bottom, xe + 1.5 * P, top, xe + P + r, bottom, xe + P + r, top);
    edge(xs + P / 2, bottom, xs + P / 2, top, xs + P - r, bottom, xs + P - r, top);
    edge(left, Y0 + P / 2, right, Y0 + P / 2, left, Y0 + P - r, right, Y0 + P - r);
    edge(left, Y0 + hf + 1.5 * P, right, Y0 + hf + 1.5 * P, left, Y0 + P + hf + r, right, Y0 + P + hf + r);

    // The view shows the wall numbered one more than its kind.
    if (viewKind < 0 || viewKind >= std::ssize(m.pareti) || m.pareti[viewKind].empty())
        return;
    const double X0 = xs + P;
    const double Yd = static_cast<int>(ProfileChainLevel(m, xs, xe, y, hf, viewKind));
    double chain = static_cast<int>(xs + P);
    int row = -1;
    for (const infoOmega& p : m.pareti[viewKind]) {
        ++row;
        const auto line = [&](double x1, double y1, double x2, double y2) {
            cad::Graphic& added = drawing.AddLine(x1, y1, x2, y2);
            added.layer = kProfileLayer;
            TagOmegaRow(m_offer, m, viewKind, row, &added);
        };
        // A joint that a section's parts cross is drawn in the pieces that the workshop cuts it into.
        const std::vector<infoOmega> pieces = casing::JointPieces(m, viewKind, p);
        const auto upright = [&](double x) {
            for (const infoOmega& piece : pieces)
                line(x, y + o + P + piece.posy, x, y + o + P + piece.posy + piece.lunghezza);
        };
        if (p.orizzontale) {
            for (const infoOmega& piece : pieces) {
                const double Yp = y + o + P + piece.posy;
                line(X0 + piece.posx, Yp, X0 + piece.posx + piece.lunghezza, Yp);
                if (!p.soloDivisione)
                    line(X0 + piece.posx, Yp + P, X0 + piece.posx + piece.lunghezza, Yp + P);
            }
        } else if (p.soloDivisione) {
            upright(X0 + p.posx);
        } else {
            const double L = X0 + p.posx;
            upright(L);
            m_cad.AddHorizontalDimension(chain, Yd, static_cast<int>(L), Yd, kProfileChainSide, -1, {}, {});
            upright(L + P);
            m_cad.AddHorizontalDimension(static_cast<int>(L), Yd, static_cast<int>(L + P), Yd, kProfileChainSide, -1,
                                         {}, {});
            chain = static_cast<int>(L + P);
        }
    }
}

} // namespace drawing
