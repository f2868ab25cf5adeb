// The division profiles of a module's wall in the structure drawing: omega blocks, or short lines for the
// profiles that only divide panels.

#include "core/format.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"

namespace drawing {

namespace {

constexpr int kOmega60 = 60, kOmega70 = 70;
constexpr int kThickness40 = 40;
/// The kind of profile that stands 25 mm further towards the inlet.
constexpr int kInsetKind = 7;
constexpr double kInset = 25;
/// The omega block's own offset from its profile's line, mm.
constexpr double kBlockOffset = 20;
constexpr int kRoofFlat = 20;

/// The wall thickness that names the omega block: the unit's, or the one that its omega size goes with.
int OmegaThickness(int thickness, int omega)
{
    // The test for 40 comes first: thickness 40 with omega 60 gives 50, not 45. Omega 60 with
    // another thickness gives 45, hence the block "OM6045".
    if (thickness == kThickness40 || omega == kOmega70)
        return 50;
    return omega == kOmega60 ? 45 : thickness;
}

} // namespace

QString OmegaRowTag(int module, int wallIndex, int index)
{
    return Format("%d;%d;%d", module, wallIndex, index);
}

void TagOmegaRow(const COffer& offer, const infoPannelliSezione& module, int wallIndex, int index,
                 cad::Graphic* graphic)
{
    // The index is worked out from the module's address, so the caller must pass the element of
    // m_moduli itself; a copy gets no tag.
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (graphic && &module >= modules.data() && &module < modules.data() + modules.size())
        graphic->SetProperty(kOmegaRowProperty,
                             OmegaRowTag(static_cast<int>(&module - modules.data()), wallIndex, index));
}

QString StructureDrawing::GetOmegaBlockName() const
{
    // A unit that does not name the variable has no such profiles.
    if (m_offer.GetFormulaVariable("TT") > 0)
        return QStringLiteral("OM6045TT");
    const int omega = m_offer.GetOmega();
    return Format("OM%d%d", omega, OmegaThickness(m_offer.GetSpessPannPos() / 2, omega));
}

// With ends set only horizontal profiles are drawn, placed by posy; without it only the others,
// placed along the module by posx. A wall index out of range or an empty wall draws nothing.
void StructureDrawing::DrawOmegaProfiles(int a, bool ends, double x0, const infoPannelliSezione& m, double angle,
                                         double y0, int k)
{
    if (a < 0 || a >= std::ssize(m.pareti) || m.pareti[a].empty() || !m_cad.Current())
        return;
    cad::Drawing& drawing = *m_cad.Current();
    const double Pm = m.dimProfilo > -1 ? m.dimProfilo : m_offer.GetProf();
    const double Pu = m_offer.GetDimProfilo();
    const int omega = m.larghezzaDivisione > -1 ? static_cast<int>(m.larghezzaDivisione) : m_offer.GetOmega();
    const int T = OmegaThickness(m_offer.GetSpessPannPos() / 2, omega);
    const double OmD = omega;
    const bool vertical = m_offer.unit.Verticale;
    const double structureType = m_offer.GetFormulaVariable("TIPOST");
    const double roof = m_offer.GetFormulaVariable("TETTO");
    const double o = m_cad.rowOffset;
    // In a vertical unit the modules before the return section are drawn backwards on the upper line.
    const bool upperMirror = vertical && (m.superiore || m.flagLinea) &&
                             (!m.conRipresa || (!m.sezioni.empty() && m_offer.IsDivisione3Serr()));
    const QString block = GetOmegaBlockName();
    const QString lineLayer = drawing.FindLayer(kOmegaLayer) ? QString(kOmegaLayer) : QString(kProfileLayer);
    // E follows the edge of the last profile passed and is read back only for w on the outlet
    // wall.
    double E = Pu + x0 + (upperMirror ? m.lunghezza : 0);

    // Advanced before any profile is skipped, so the tag keeps the profile's place in m.pareti[a].
    int row = -1; // the profile that each graphic draws
    const auto tag = [&](cad::Graphic* graphic) { TagOmegaRow(m_offer, m, a, row, graphic); };

    // InsertLibraryBlock lands the block's lower-left corner on the point, at any angle, and does
    // not add the row offset, so it is added here. A failed insert gives null, which the tag
    // ignores.
    const auto insert = [&](double x, double y) {
        tag(m_cad.InsertLibraryBlock(block, x, y + o, 1.0, 1.0, angle, kOmegaLayer, kStructureBlocks));
    };
    // Unlike insert, this takes heights that already include the row offset: callers add o
    // themselves.
    const auto line = [&](double x1, double y1, double x2, double y2) {
        cad::Graphic& added = drawing.AddLine(x1, y1, x2, y2);
        added.layer = lineLayer;
        ProductionDrawing::SetGraphicPenColor(&added, short(cad::kByLayer));
        tag(&added);
    };

    for (const infoOmega& p : m.pareti[a]) {
        ++row;
        double w = p.offset == 0 ? 0 : p.offset + Pu;
        if (a == wall::Outlet && w > 0)
            w -= x0 - (E - 2 * Pu - m.lunghezza);
        // Type 2 is never drawn. An excluded profile still goes on if marcaEscludi is not 0 or its
        // type is 3 or more.
        if (p.tipoProfilo == 2 || (p.escludi && p.marcaEscludi == 0 && p.tipoProfilo < 3))
            continue;

        if (ends) {
            if (!p.orizzontale)
                continue;
            double X = x0 + w + (a == wall::Outlet ? Pu : 0);
            double Y = p.posy + Pm + OmD / 2;
            const double h = OmD / 2;
            if (view::IsEnd(k)) {
                if (a == wall::SideB) {
                    if (k == view::InletEnd)
                        X = m_offer.GetBaseOmega(kWholeUnit) + Pm;
                    Y = p.posy + Pm - kBlockOffset;
                } else if (a == wall::SideD) {
                    X = k == view::OutletEnd ? m.larghezza + Pm : 0;
                    Y = p.posy + 2 * Pm;
                } else {
                    // Seen from the inlet the wall is mirrored. With width 1000, posy 300, Pu 40
                    // and omega 60, the block starts at 660 from the inlet and at 320 from the
                    // outlet.
                    X = k == view::InletEnd ? m.larghezza - p.posy + Pu - kBlockOffset - OmD
                                            : p.posy + Pu - kBlockOffset;
                    Y = a != wall::Bottom ? m.altezza : 0;
                }
            }
            if (!p.soloDivisione) {
                // On these walls a profile shows only if it reaches the end being looked at: posx
                // 0 at the inlet, or posx 400 plus length 800 in a module of 1200 at the outlet.
                const bool edgeOnly = ((a == wall::Top || a == wall::Bottom) && k == view::InletEnd) ||
                                      (k == view::OutletEnd && a == wall::SideB);
                if (!edgeOnly || (k == view::OutletEnd && p.lunghezza + p.posx == m.lunghezza) ||
                    (k == view::InletEnd && p.posx == 0))
                    insert(X, Y + y0);
            } else if (view::IsEnd(k) && a == wall::Bottom) {
                line(X, Y + Pu + o + y0, X, Y + o + y0);
            } else if (view::IsEnd(k) && a == wall::Top) {
                Y -= Pu;
                // Takes back the block's offsets, so that the line stands on the profile's own
                // position: 740 and 340 in the example above.
                X += k == view::InletEnd ? OmD + kBlockOffset : kBlockOffset;
                if (k != view::InletEnd || p.posx == 0)
                    line(X, Y + Pu + o + y0, X, Y + o + y0);
            } else {
                // Takes off the Pu that X was given for the outlet wall. Y less h is posy + Pm,
                // the height without the half omega.
                const double d = X - (a == wall::Outlet && !view::IsEnd(k) ? Pu : 0);
                line(d, Y + y0 + o - h, d + Pu, Y + y0 + o - h);
            }
            continue;
        }

        // Horizontal profiles draw nothing in this mode, but may still move E.
        if (p.orizzontale) {
            if (!(k > 3 && a < 4))
                E = p.posx + x0 + Pu;
            continue;
        }
        if (a < wall::Top)
            continue;

        double Yb = a == wall::Bottom ? y0 : m.altezza + y0;
        if (structureType == 1 && a == wall::Top)
            Yb -= T;
        // Comes last because it replaces the wall's height, and with it the top's lowering by T,
        // for walls numbered after the bottom.
        if (a > wall::Bottom || (p.tipoProfilo > 0 && a != wall::Top))
            Yb = p.posy + y0;
        const double inset = p.tipoProfilo == kInsetKind ? kInset : 0;
        double Xb = p.posx + x0 - kBlockOffset + Pu + w - inset;
        // Measured back from the module's far end, without w. With length 2000, posx 500, Pu 40,
        // omega 60 and x0 0, a block starts at 1460 and a dividing line stands at 1540.
        if (upperMirror)
            Xb = m.lunghezza + x0 - p.posx - OmD - kBlockOffset + Pu - inset + (p.soloDivisione ? OmD : 0);
        if ((a == wall::Top || a == wall::Bottom) && p.posy > 0 && p.tipoProfilo == 0)
            continue;

        if (!p.soloDivisione) {
            if (p.marcaEscludi == 1 && p.tipoProfilo == 0 && p.escludi)
                Xb -= OmD - kBlockOffset;
            insert(Xb, Yb);
        } else if (p.tipoProfilo > 2) {
            insert(Xb, Yb);
        } else {
            if (a != wall::Top)
                Yb += Pu;
            double length = Pu;
            // The line starts q higher and is q long, so its foot stays at the wall's height: a
            // panel thickness of 100 gives 45.
            if ((roof == kRoofFlat || structureType == 1) && a == wall::Top) {
                const double q = m_offer.GetSpessPannPos() / 2 - 5;
                Yb += q;
                length = q;
            }
            line(Xb + kBlockOffset, Yb + o, Xb + kBlockOffset, Yb - length + o);
        }
        // Skipped profiles never get here, so they leave E alone. A dividing line sets E to its
        // own position, a block to a position one omega beyond it, backwards when mirrored.
        if ((p.marcaEscludi == 0 || !p.escludi) && p.tipoProfilo < 3) {
            if (p.soloDivisione)
                E = Xb + kBlockOffset;
            else if (upperMirror)
                E = Xb + kBlockOffset - OmD;
            else
                E = Xb + OmD + kBlockOffset;
        }
    }
}

} // namespace drawing
