// The unit's overall dimensions around one view of its structure: heights and widths at the inlet and the outlet,
// the total length below, and the section numbers.

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/drawing/dimension_lines.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"

namespace drawing {

namespace {

constexpr char kPanelDimensionLayer[] = "QUOTEPANNELLI";
constexpr double kInletMargin = 400;
constexpr double kColumnStep = 100;
constexpr double kOutletRoom = 100;
/// A type-6 box whose accessory 26 has this value leaves the outlet open.
constexpr int kOpenBoxAccessory = 26;
constexpr int kOpenBoxValue = 63;

/// The section whose outlet ends the unit's drawing: the last one with a symbol.
CBaseSect* LastDrawnSection(COffer& offer)
{
    // Walks back over missing sections and those without a symbol; with no sections the index
    // starts at -1 and the result is null.
    int index = offer.layout.lowerAfter.last != kNoSection ? offer.layout.lowerAfter.last : offer.GetSectionCount() - 1;
    for (; index >= 0; --index) {
        CBaseSect* section = offer.GetSection(index);
        if (section && section->m_drawingReach.symbol > 0)
            return section;
    }
    return nullptr;
}

// True drops the chain of profile dimensions at the outlet and draws the outer columns one step
// closer. Without a section the outlet counts as closed.
bool LeavesOutletOpen(CBaseSect* section)
{
    if (!section)
        return false;
    const SectionType type = section->GetIdSezione();
    return type == SectionType::Fan || (type == SectionType::Plenum && section->GetLength() == 0) ||
           (type == SectionType::OneWayMixingBox && section->GetValAccessorio(kOpenBoxAccessory) == kOpenBoxValue);
}

} // namespace

// Reaches and heights are gathered first, since they decide how far out the rows and columns
// stand. The cursors are read at the start because lowerCursor is overwritten at the end.
void StructureDrawing::DrawOverallDimensions(int k)
{
    cad::Drawing* drawing = m_cad.Current();
    if (!drawing)
        return;
    double S = static_cast<int>(kDimensionSpacing);
    const double P = m_offer.GetDimProfilo();
    const double prof = m_offer.GetProf();
    const double om = m_offer.GetOmega();
    const double L = m_offer.layout.length;
    const double A = m_offer.unit.AltezzaMacchina;
    const double hb = m_offer.GetAltezzaBasamento();
    const double X0 = lowerCursor, X1 = upperCursor;
    const bool V = m_offer.unit.Verticale;
    const bool split = m_offer.layout.plenumSplit;
    const bool sideBySide = m_offer.unit.FIANCO;
    const bool oneBlock = m_offer.build.construction == ConstructionType::Monoblock;
    const std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    const QString profileLayer = GetProfileDimLayer();
    const auto vertical = [&](double x, double y1, double y2, int side, const QString& layer = {}) {
        AddVerticalDimension(m_cad, x, y1, x, y2, side, -1, layer);
    };

    // What stands out of the casing.
    double top = 0;
    for (CBaseSect* section : m_offer.Sections())
        top = std::max(top, section->m_drawingReach.top);
    double sideOffset = 0;
    for (const infoPannelliSezione& module : modules)
        sideOffset = std::max(sideOffset, module.offsetLato);
    CBaseSect* lastDrawn = LastDrawnSection(m_offer);
    // A reach below zero counts as none, so the columns never move in over the casing on its
    // account.
    const double Ep = lastDrawn ? std::max(0.0, lastDrawn->m_drawingReach.outlet) : 0;
    const bool openOutlet = LeavesOutletOpen(lastDrawn);
    const int inletIndex = V ? m_offer.unit.PosRipresa : m_offer.layout.lowerBefore.first;
    CBaseSect* inlet = inletIndex >= 0 ? m_offer.GetSection(inletIndex) : nullptr;
    const double Ip = inlet ? std::max(0.0, inlet->m_drawingReach.inlet) : 0;
    const double Fp =
        V && m_offer.GetSectionCount() > 1 ? std::max(0.0, S + m_offer.GetSection(0)->m_drawingReach.inlet) : 0;

    // The length of a vertical unit's upper line.
    double U = 0, H = 0;
    if (V) {
        // As far as the upper line's frames go, the upper parts of the sections spanning both decks among them.
        U = UpperLineLength(m_offer);
        H = m_offer.GetAltInt(kReturnSide);
    }
    // Comes after the vertical case and overrides it: a split unit's upper line is as long as the
    // whole unit.
    if (split) {
        U = L;
        H = m_offer.GetAltInt(kWholeUnit);
    }
    double T = m_offer.GetAlt(kWholeUnit) + m_offer.GetSpessPannPos();
    double Hmax = split && !V ? 2 * T : A;
    for (size_t index = 0; index < modules.size(); ++index) {
        double height = modules[index].altezza;
        // An upper module stands on the one before it in the list, so their heights add up: 800 on
        // 1000 makes 1800. The first module has none to stand on.
        if (modules[index].tipoModulo == 1 && modules[index].superiore && !V && index > 0)
            height += modules[index - 1].altezza;
        Hmax = std::max(Hmax, height);
    }
    // Must follow Hmax, which for a split unit doubles the T set above, not this one.
    if (oneBlock)
        T = m_offer.GetAltOmega(kWholeUnit) + P;

    // The rows below the unit.
    if (!view::IsEnd(k)) {
        double row = -3 * S - hb;
        // With the panel dimensions hidden, their row is free and the total length moves up into
        // it. For S 100 and hb 120 it stands at -420, or at -320 when they are hidden. A drawing
        // without the layer keeps the lower place.
        if (const cad::Layer* panels = drawing->FindLayer(kPanelDimensionLayer); panels && !panels->visible)
            row += S;
        row += S;
        if (view::IsElevation(k) && modules.size() > 1)
            m_cad.AddHorizontalDimension(X0, row - S, L, row - S, 3, -1, {}, {});
        if (V && view::IsElevation(k)) {
            // Above the upper line: its casing with both its walls, its profiles and what stands on top of it.
            double Y = static_cast<int>(2 * (prof + S) + m_offer.GetAltOmega(kWholeUnit) + m_offer.GetSpessPannPos() +
                                        H - S + top) +
                       300;
            // Above the chains of profile dimensions that rose over the upper deck, too.
            if (raisedChainLevel > 0)
                Y = std::max(Y, raisedChainLevel + 2 * S);
            m_cad.AddHorizontalDimension(0, Y, (inlet ? inlet->GetLength() : 0) + 2 * P, Y, 4, -1, {}, {});
            Y += S;
            // The rest of the lower line gets its own dimension only when longer than the upper
            // line: with U 2000, a length of 5000 has one and 3500 does not.
            if (L - U > U)
                m_cad.AddHorizontalDimension(U, Y, L, Y, 4, -1, {}, {});
            m_cad.AddHorizontalDimension(0, Y, U, Y, 4, -1, {}, {});
        }
    }

    // The columns at the inlet and the outlet.
    const double Xr = view::IsEnd(k) ? m_offer.GetBaseInt(kWholeUnit) + 2 * prof : L;
    double E = view::IsEnd(k) ? sideOffset : Ep + kOutletRoom;
    // Without the outlet's profile chain, the columns beyond it close up by one step.
    const double e = openOutlet ? S : 0;
    double g = Ip;
    if (Ip == 0)
        g = inlet && inlet->GetIdSezione() != SectionType::OneWayMixingBox &&
                    inlet->GetIdSezione() != SectionType::TwoWayMixingBox
                ? kColumnStep
                : 0;
    if (view::IsEnd(k))
        g = sideOffset - 200;
    // An inlet reach of 150 puts left at -550 and the single column at -450. Without a reach there
    // are two columns, the total at left and its parts one step nearer the casing.
    const double left = -kInletMargin - g;

    if (!view::IsPlan(k)) {
        if (T != Hmax) {
            if (oneBlock) {
                // This shift stays in E, so the outlet columns drawn further down move in by 100
                // too.
                E -= 100;
                vertical(E + Xr + 2 * S, T + om,
                         m_offer.GetFormulaVariable("TIPOST") == 1 ? Hmax - m_offer.GetSpessPannPos() / 2.0 : Hmax, 2);
            } else {
                // The outer column gives the whole upper height; the inner one splits it into
                // profile, clear height and profile.
                vertical(E + Xr + 2 * S - e, T, Hmax, 2);
                vertical(E + Xr + S - e, T, T + P, 2, profileLayer);
                vertical(E + Xr + S - e, T + P, Hmax - P, 2);
                vertical(E + Xr + S - e, Hmax - P, Hmax, 2, profileLayer);
            }
        }
        if (Ip == 0) {
            vertical(left + kColumnStep, 0, P, 1, profileLayer);
            vertical(left + kColumnStep, P, A - P, 1);
            vertical(left + kColumnStep, A - P, A, 1, profileLayer);
        }
        vertical(Ip == 0 ? left : left + kColumnStep, 0, A, 1);
        if (!oneBlock && !openOutlet) {
            vertical(E + Xr + S, 0, P, 2, profileLayer);
            vertical(E + Xr + S, P, T - P, 2);
            vertical(E + Xr + S, T - P, T, 2, profileLayer);
        }
        // Added after the profile chain, so only the three totals below move out past the second
        // unit.
        if (sideBySide && view::IsEnd(k))
            E += m_offer.GetBaseOmega(kWholeUnit) + prof;
        // With T 1000, hb 120 and Hmax 1800 these read 1000, 120 and 1920.
        vertical(E + Xr + 2 * S - e, 0, T, 2);
        vertical(E + Xr + 2 * S - e, -hb, 0, 2);
        vertical(E + Xr + 3 * S - e, -hb, Hmax, 2);
    } else {
        const double W =
            sideBySide ? 2 * m_offer.GetBaseEsterna(kWholeUnit) - 2 * prof : m_offer.GetBaseOmega(kWholeUnit);
        if (!openOutlet)
            vertical(E + Xr + S, P, W + P, 2);
        if (Ip == 0)
            vertical(left + kColumnStep, P, W + P, 1);
        vertical(Ip == 0 ? left : left + kColumnStep, 0, W + 2 * P, 1);
        vertical(E + Xr + 2 * S - e, 0, m_offer.GetBaseOmega(kWholeUnit) + 2 * prof, 2);
        if ((V || split) && !sideBySide) {
            // The upper deck's plan starts at B, above the lower one and the gap. The technical
            // compartment pushes it further up only in the Plan view with latoattacchi 0.
            double B = W + 2 * P + kPlanRowGap;
            if (m_offer.unit.VanoTecnico != 0 && k == view::Plan && m_offer.unit.latoattacchi == 0)
                B += m_offer.GetBaseVanoTecnico();
            const double upperLength = split || oneBlock ? Xr : U;
            const double x = S + upperLength + Fp;
            vertical(x, B, B + P, 2);
            vertical(x, B + P, B + P + W, 2);
            vertical(x, B + P + W, B + 2 * P + W, 2);
            vertical(2 * S + upperLength + Fp, B, B + 2 * P + W, 2);
            // Same rule as for the lower deck: an inlet that reaches out leaves room for the total
            // alone.
            if (Ip == 0) {
                vertical(left + kColumnStep, B + P, B + P + W, 1);
                vertical(left, B, B + 2 * P + W, 1);
            } else {
                vertical(left + kColumnStep, B, B + 2 * P + W, 1);
            }
        }
    }

    // Set before the section numbers are drawn, because they take the cursor at its new place.
    lowerCursor = L;
    if (k == view::Side)
        DrawSectionNumbers(m_cad, m_offer, V ? U : X1, lowerCursor);
}

} // namespace drawing
