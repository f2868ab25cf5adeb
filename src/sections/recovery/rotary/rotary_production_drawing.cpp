// The wheel in the production drawing: upright across both rows, with its partition, the lines of its seat and their
// dimensions, and the pieces in the plan; or lying flat, with its axle, its circle and its place along the section.
// Then the drain trays.

#include "sections/recovery/rotary/rotary_section.h"

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "sections/filters/recovery_cell_drawing.h"
#include "sections/recovery/recovery_pen.h"

#include <algorithm>

namespace {

constexpr char kDimensionLayer[] = "QUOTEESECUTIVO";
/// Of the wheel's seat dimensions from its face.
constexpr double kDimensionShift = 150;
/// Where a flat wheel rests above the floor of its row.
constexpr double kFlatWheelSeat = 30;
/// Above the row's floor where the wheel's axle rests between two rows of different heights.

} // namespace

bool CRecupRotativoSect::HasLowerInfill()
{
    return !(IsRuotaOrizzontale() && GetMonoblocco() == Monoblocco::Split);
}

bool CRecupRotativoSect::SkipDamperLayout(int wallKind)
{
    return !HasLowerInfill() && wallKind == 0;
}

double CRecupRotativoSect::GetSideBySideShift() const
{
    return Offer().unit.FIANCO ? Offer().GetAltEsterna(kWholeUnit) : 0;
}

void CRecupRotativoSect::DrawProduction(infoPannelliSezione& module)
{
    const int part = module.tipoModulo;
    // The wheel, its dampers and its trays are drawn with the front of a section cut across.
    if (part >= 2 || IsRearPart(part))
        return;
    if (part == 1) {
        const double outlet = m_drawingReach.outlet;
        m_drawingReach.outlet = 0;
        if (GetWheelOrientation() == 0)
            DisegnaSerrande(module);
        m_drawingReach.outlet = std::max(m_drawingReach.outlet, outlet);
        if (!HasLowerInfill())
            recovery_cells::DrawWheelCells(*this, module);
        return;
    }

    m_drawingReach.inlet = m_drawingReach.outlet = 0;
    if (HasLowerInfill() || SkipDamperLayout(0))
        DisegnaSerrande(module);
    RecoveryPen pen{module, {}};
    pen.style.posizione = GetPosition();
    pen.style.numero = ++Offer().Casing().drawingObjects;
    if (IsRuotaOrizzontale())
        DrawFlatWheel(module, pen);
    else
        DrawUprightWheel(module, pen);
    if (HasLowerInfill())
        recovery_cells::DrawWheelCells(*this, module);
    if (GetPosXBac() != -1)
        BuildDrainTrays(module);
}

void CRecupRotativoSect::DrawUprightWheel(infoPannelliSezione& module, RecoveryPen& pen)
{
    COffer& offer = Offer();
    const double P = offer.GetProf(), W = offer.GetOmega();
    const int w = offer.GetSpessPannPos() / 2;
    const double L = GetLength(), G = GetHeight(), s = module.lunghezza;
    const double t = WheelThickness(), h = WheelHeight(), hp = PieceHeight();
    const bool beside = offer.unit.FIANCO;
    const double xw = GetPosXRuota() + s + GetDeltaXEsecutivo();
    const double y = GetPosYRuota(UprightWheelStart());

    infoOggettiCad dimension = pen.style;
    dimension.testo1 = kDimensionLayer;
    dimension.vista = cad_view::Side;
    dimension.offset = 0;

    pen.In(cad_view::Side).Rect(xw, t, y, y + h);
    if (beside)
        pen.Rect(xw, t, y + GetSideBySideShift(), y + h + GetSideBySideShift());
    if (!beside) {
        pen.Line(xw, y + h, xw, G - w);
        pen.Line(xw + t, y + h, xw + t, G - w);
    }
    pen.Vertical(xw + kDimensionShift, y + h, G - w, dimension);
    pen.Line(xw, w, xw, y);
    pen.Line(xw + t, w, xw + t, y);
    pen.Vertical(xw + kDimensionShift, w, y, dimension);
    // The partition between the two air lines, up to the wheel on either side.
    if (!beside) {
        const double yp = offer.GetAltOmega(kWholeUnit) + P + W;
        pen.Line(s + P, yp, xw, yp);
        pen.Line(xw + t, yp, s + P + L, yp);
    }

    // In the plan the pieces stand side by side across the unit, centred.
    const double D = module.larghezza > 0 ? module.larghezza + 2 * P - 2 * w
                     : beside             ? offer.GetBaseEsternaTot() - 2 * w
                                          : offer.GetBase(kWholeUnit);
    const int n = PieceCount();
    const double top = (D - n * hp) / 2 + w + n * hp;
    pen.In(cad_view::Plan);
    for (int piece = 0; piece < n; ++piece)
        pen.Rect(xw, t, top - (piece + 1) * hp, top - piece * hp);
    const double bottom = top - n * hp;
    for (double x : {xw, xw + t}) {
        pen.Line(x, top, x, D + w);
        pen.Line(x, w, x, bottom);
    }
}

void CRecupRotativoSect::DrawFlatWheel(infoPannelliSezione& module, RecoveryPen& pen)
{
    COffer& offer = Offer();
    const int position = GetPosition();
    const double P = offer.GetProf();
    const int w = offer.GetSpessPannPos() / 2;
    const double L = GetLength(), G = GetHeight(), s = module.lunghezza;
    const double t = WheelThickness(), h = WheelHeight(), hp = PieceHeight();
    const double xh = GetPosXRuota() + s + GetDeltaXEsecutivo() + P;
    const double y0 = offer.GetAltOmega(position) + 2 * P + GetPosYRuota(kFlatWheelSeat);
    const double c = xh + h / 2;

    for (int view : {cad_view::Side, cad_view::FarSide}) {
        pen.In(view).Rect(xh, h, y0, y0 + t);
        pen.Line(c, y0 + t, c, G - P);
        pen.Line(c, P, c, y0);
    }

    // The axle across the plan; a unit shipped in parts shows the piece of the upper row beside it.
    const double across = offer.GetBaseOmega(position) + 2 * P - w;
    double shift = 0;
    if (GetMonoblocco() != Monoblocco::OneBlock) {
        shift = GetSideBySideShift();
        if (offer.unit.VanoTecnico != 0 && offer.IsLatoVanoTecnico(0))
            shift += offer.GetBaseVanoTecnico();
    }
    pen.In(cad_view::Plan).Line(c, w, c, across);
    if (GetMonoblocco() != Monoblocco::OneBlock)
        pen.Line(c, across + shift - hp, c, across + shift);

    const int n = std::max(PieceCount(), 1);
    const double yc = offer.GetBaseOmega(position) / 2.0 / n + P + shift;
    const double radius = (m_diamRuota > 0 ? m_diamRuota : h) / 2.0;
    const double pitch = m_diamRuota > 0 ? m_diamRuota : h;
    for (int piece = 0; piece < std::min(n, 2); ++piece) {
        const double y = yc + piece * pitch;
        pen.Circle(c, y, radius);
        pen.Rect(xh, h, y - h / 2, y + h / 2);
    }

    // Its place along the section.
    infoOggettiCad dimension = pen.style;
    dimension.vista = cad_view::Side;
    dimension.testo2.clear();
    const double level = y0 - GetDeltaYEsecutivo();
    pen.Horizontal(level, s + P, xh, dimension);
    pen.Horizontal(level, xh + h, s + P + L, dimension);
}

int CRecupRotativoSect::PieceCount() const
{
    return std::max(m_risultato.exchangerCount, 1);
}

double CRecupRotativoSect::PieceHeight() const
{
    return m_altRecSel > 0 ? m_altRecSel : WheelHeight();
}
