// The plate pack in the production drawing: each pack turned onto its corner with the infill inside its outline, the
// sheets above it, the bypass beside it and the executive dimensions of its place in the section.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "sections/filters/recovery_cell_drawing.h"
#include "sections/recovery/plate/plate_geometry.h"
#include "sections/recovery/recovery_pen.h"

#include <algorithm>

using namespace plate;

namespace {

constexpr char kDimensionLayer[] = "QUOTEESECUTIVO";
constexpr double kDimensionText = 1.0;
/// Of the dimensions, ahead of the pack.
constexpr double kDimensionShift = 100;
/// The two sheets above the pack stand this far on either side of its centre.
constexpr double kCentreSheet = 2.5;
/// The pack's centre stands this far behind its drawn place.
constexpr double kCentreBack = 20;
constexpr double kHalfDiagonal = 0.7071;
/// Ahead of a leaning filter, besides its own reach.
constexpr double kFilterClearance = 65 + 20;
/// Before the pack of a stacked unit that has no place of its own.
constexpr double kStackedLead = 125;

/// The bypass arrangements, by the value of accessory 999.
constexpr int kBypassArrangement = 999;
struct BypassValue {
    int value;
    int arrangement;
};
constexpr BypassValue kBypassValues[] = {{998, 2}, {996, 3}, {995, 1}};

double Tens(double value)
{
    return RoundDecimals(value / 100, 1) * 100;
}

} // namespace

int CRecupStaticoSect::GetTipoBypass() const
{
    const int value = GetValAccessorio(kBypassArrangement);
    for (const BypassValue& each : kBypassValues)
        if (each.value == value)
            return each.arrangement;
    return 0;
}

double CRecupStaticoSect::GetLatoOrizzEffettivo() const
{
    return UsaDimEffettive() ? m_risultato.outputs51to60[pack_output::dLatoOrizz] : 0;
}

double CRecupStaticoSect::GetMargineEffettivo() const
{
    constexpr double kMakerMargin = 21;
    return UsaDimEffettive() ? kMakerMargin : 0;
}

PlatePackPlace CRecupStaticoSect::GetPackPlace(const infoPannelliSezione& module)
{
    COffer& offer = Offer();
    const double P = offer.GetProf(), S = GetLatoPiastre(true), G = GetHeight();
    const double dx = GetDeltaXEsecutivo(), dy = GetDeltaYEsecutivo();
    PlatePackPlace place;
    double x0 = GetPosXPiastre(&module) + dx;
    if (m_filtroObliquo)
        x0 = std::max(x0, Tens(std::max(m_filtroRec.AltFiltri * 1000, S) * kHalfDiagonal + kFilterClearance));
    if (offer.IsStacked()) {
        x0 = GetPosXPiastre(&module) + dx;
        if (GetPosXPiastre(&module) == 0) {
            const double D = RoundDecimals(S * kDiagonal / 10, 0) * 10;
            const bool twoFrames = G > offer.build.ALTMONOBLOCCO && GetLength() < GetMaxLenModulo();
            x0 = D / 2 + kStackedLead + P + dx + (twoFrames ? P : 0);
        }
    }
    const double s = module.lunghezza;
    if (module.tipoModulo <= 1 && s > 0 && (offer.IsStacked() || offer.layout.onTop || offer.unit.FIANCO))
        x0 -= s;
    place.x = x0;
    place.centre = x0 - kCentreBack;

    double above = GetTampSupPiastre();
    if (above == 0) {
        above = GetValAccessorio(acc::PlateMounting) == val::PlateVertical
                    ? Tens(G - offer.GetAltOmega(kWholeUnit) - 3 * P - S * kHalfDiagonal)
                    : m_hExtra - S * kHalfDiagonal;
        if (GetMonoblocco() != Monoblocco::Split)
            above -= P;
    }
    place.above = above - dy;
    place.ceiling = offer.unit.FIANCO ? offer.GetBaseEsternaTot() : G;
    place.top = place.ceiling - place.above - P;
    place.height = GetAltPiastre(true);
    place.diagonal = GetDiagPiastre(true);
    return place;
}

double CRecupStaticoSect::GetPosYSerrandaRicircolo(double)
{
    const COffer& offer = Offer();
    const double P = offer.GetProf(), W = offer.GetSpessPannPos(), C = offer.build.CASSASERRANDA;
    const double H = GetAltPiastre(false), G = GetHeight();
    // A unit with an upper line counts as stacked here, whatever stands in its rows: the section's upper tier draws
    // this damper (DrawStackedRecirculation), so its box must stand on the pack's middle, not hang below it.
    if (!offer.IsStacked())
        return (G - GetTampSupPiastre()) - (H / 2 - P + kCentreSheet + W / 2 + C);
    double above = GetTampSupPiastre();
    if (above == 0)
        above = GetValAccessorio(acc::PlateMounting) == val::PlateVertical
                    ? G - offer.GetAltOmega(kWholeUnit) - H / 2 - 3 * P
                    : m_hExtra - H / 2;
    above -= GetDeltaYEsecutivo();
    const bool cut = GetMonoblocco() == Monoblocco::Split && G > offer.build.ALTMONOBLOCCO &&
                     GetLength() > GetConfigValue("MAXLENMODULO2") &&
                     offer.GetBaseEsterna(kWholeUnit) > GetMaxProfMacchina() && offer.IsStacked();
    return W / 2 + (G - P - above - H / 2) + C - (cut ? offer.GetAltEsterna(kWholeUnit) : 0);
}

void CRecupStaticoSect::DrawProduction(infoPannelliSezione& module)
{
    COffer& offer = Offer();
    const int part = module.tipoModulo;
    if (part == 0)
        m_drawingReach.inlet = m_drawingReach.outlet = 0;
    if (part == 1) {
        DisegnaSerrande(module);
        const int division = offer.GetTipoDivisioneRec();
        const CBaseSect* next = offer.GetNextSection(GetPosition());
        const bool stacked = offer.IsStacked();
        if ((stacked && division != 0 && division != 2) || GetHeight() <= offer.build.ALTMONOBLOCCO ||
            (next && next->Is(SectionType::Junction)) || (stacked && offer.GetSectionCount() == 1))
            return;
    }
    if (part >= 3 || (part == 2 && !offer.IsStacked()))
        return;

    const PlatePackPlace place = GetPackPlace(module);
    RecoveryPen pen{module, {}};
    pen.style.vista = cad_view::Side;
    pen.style.posizione = GetPosition();
    pen.style.numero = ++offer.Casing().drawingObjects;
    const int passes = HasPacksInSeries() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        PlatePackPlace packPlace = place;
        packPlace.centre += pass * place.diagonal;
        packPlace.x += pass * place.diagonal;
        DrawPack(pen, packPlace);
        DrawPackDimensions(pen, packPlace);
    }
    if (passes == 2) {
        infoOggettiCad dimension = DimensionStyle(pen);
        const double level = place.top - place.height;
        pen.Horizontal(level, place.centre - place.diagonal / 2, place.centre + 1.5 * place.diagonal, dimension);
    }
    if (part == 0) {
        recovery_cells::DrawUprightPlateCells(*this, module);
        recovery_cells::DrawLeaningCells(*this, module, place);
    }
    if (part != 1)
        DisegnaSerrande(module);
}

void CRecupStaticoSect::DrawPack(RecoveryPen& pen, const PlatePackPlace& place)
{
    const COffer& offer = Offer();
    const double P = offer.GetProf(), halfWall = offer.GetSpessPannPos() / 2.0;
    const double c = place.centre, B = place.top, H = place.height, D = place.diagonal;
    // The two sheets above the pack, up to the roof.
    const double roof = place.ceiling - halfWall;
    for (double x : {c - kCentreSheet, c + kCentreSheet})
        pen.Line(x, roof - place.above - P + halfWall, x, roof);

    const auto outline = [&](double inset) {
        const double h = GetLatoOrizzEffettivo() / 2, m = GetMargineEffettivo();
        const double top = B - m - inset, bottom = B - H + m + inset, middle = B - H / 2;
        const double left = c - D / 2 + inset, right = c + D / 2 - inset;
        if (h > 0) {
            pen.Line(c - h, top, c + h, top);
            pen.Line(c - h, bottom, c + h, bottom);
        }
        pen.Line(c - h, top, left, middle);
        pen.Line(left, middle, c - h, bottom);
        pen.Line(c + h, top, right, middle);
        pen.Line(right, middle, c + h, bottom);
    };
    outline(0);
    if (!UsaDimEffettive())
        outline(m_distTamponamento * kHalfDiagonal * kDiagonal); // the sides move in by the distance's 0.7071

    if (m_risultato.bypassWidth > 0) {
        infoOggettiCad bypass = pen.style;
        bypass.tipo = cad_kind::TurnedPackOutline;
        bypass.valore = offer.build.CASSASERRANDA;
        const BypassCorners corners = GetBypassCorners(place);
        bypass.x1 = corners.x1;
        bypass.x2 = corners.x2;
        bypass.y1 = corners.y1;
        bypass.y2 = corners.y2;
        pen.module.oggettiCad.AddObject(bypass);
    }
}

BypassCorners CRecupStaticoSect::GetBypassCorners(const PlatePackPlace& place)
{
    const double c = place.centre, B = place.top, H = place.height;
    const double N = kHalfDiagonal * GetLatoPiastre(true);
    const double C = Offer().build.CASSASERRANDA;
    const double h = GetLatoOrizzEffettivo() / 2, m = GetMargineEffettivo();
    switch (GetTipoBypass()) {
    case 1: return {c - h - N, c - h, B - m - 2 * N, B - m - N};
    case 2:
        return {c + h + kHalfDiagonal * C, c + h + N + kHalfDiagonal * C, B + kHalfDiagonal * C - N,
                B + kHalfDiagonal * C};
    case 3: return {c - h, c - h - N, B - N, B};
    default: return {c + h, c + h + N, B - H + N, B - H};
    }
}

infoOggettiCad CRecupStaticoSect::DimensionStyle(const RecoveryPen& pen) const
{
    infoOggettiCad dimension = pen.style;
    dimension.testo1 = kDimensionLayer;
    dimension.valore = kDimensionText;
    return dimension;
}

void CRecupStaticoSect::DrawPackDimensions(RecoveryPen& pen, const PlatePackPlace& place)
{
    const COffer& offer = Offer();
    const double halfWall = offer.GetSpessPannPos() / 2.0, P = offer.GetProf();
    const double c = place.centre, B = place.top, H = place.height, D = place.diagonal;
    const double x = c - D / 2 - kDimensionShift;
    const infoOggettiCad dimension = DimensionStyle(pen);
    if (m_quotaTamponamenti) {
        pen.Vertical(x, halfWall, B - H, dimension);
        if (offer.IsStacked() || offer.layout.onTop || !RecirculationDamper().Exists())
            pen.Vertical(x, B, place.ceiling - halfWall, dimension);
    }
    // From the pack's top to the section's, behind the pack: the room the sheets above it take. Its level from the
    // floor follows from this and its sides, and is dimensioned as the infill below it where infills are.
    pen.Vertical(c + D / 2 + kDimensionShift, B, place.ceiling - P, dimension);

    // The pack's two upper sides, along them.
    const double h = GetLatoOrizzEffettivo() / 2, m = GetMargineEffettivo();
    const double middle = B - H / 2;
    infoOggettiCad oblique = dimension;
    oblique.tipo = cad_kind::ObliqueDimension;
    const auto along = [&](double x1, double y1, double x2, double y2) {
        oblique.x1 = x1;
        oblique.y1 = y1;
        oblique.x2 = x2;
        oblique.y2 = y2;
        pen.module.oggettiCad.AddObject(oblique);
    };
    along(c - D / 2, middle, c - h, B - m);
    along(c + h, B - m, c + D / 2, middle);

    // Its length along the section, and where it starts.
    pen.Horizontal(B - H, c - D / 2, c + D / 2, dimension);
    pen.Horizontal(B - H - kDimensionShift, pen.module.lunghezza + P, c - D / 2, dimension);
}
