// The filter cells in the production drawing: a block for each cell in the elevation and in the plan, the guide
// rails that hold them, the outlines of their frames, a dimension for each cell, the class and the door.

#include "sections/filters/filter_section.h"

#include "core/profile.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/casing/casing_state.h"
#include "production/casing/module.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using namespace cell_group;

constexpr char kDimensionLayer[] = "QUOTEESECUTIVO";
constexpr double kRailWidth = 30;
/// Between the cells' extent and the ends of a rail, the unit's fixed allowance.
constexpr double kRailInset = 4;
/// The rail's line runs this much past its returns.
constexpr double kRailOverrun = 1.5;
constexpr double kRowGap = 2;
constexpr double kOutlineDepth = 40;
constexpr double kDoorRailOffset = 22;
/// The dimension of a cell stands this far out of a front rail.
constexpr double kFrontRailQuote = 120;
/// A rail this close to the section's start is not one to divide panels at.
constexpr double kLeastRailPosition = 50;
/// A pre-filter in front of the cells, and the smaller one of a 48 mm frame.
constexpr double kPrefilterRoom = 100;
constexpr double kSmallPrefilterRoom = 50;
constexpr int kSmallPrefilterFrame = 804;
constexpr double kClassTextStyle = 2.0;
constexpr double kClassTextSize = 65.0;

/// "FP592X287" with its two sizes the other way round: "FP287X592".
QString TurnedBlockName(const GruppoCelle& cells)
{
    static const QRegularExpression sizes(QStringLiteral("^(.*?)(\\d+)([xX])(\\d+)(\\D*)$"));
    const QRegularExpressionMatch match = sizes.match(cells.NomeBlocco);
    if (!match.hasMatch())
        return cells.NomeBlocco;
    return match.captured(1) + match.captured(4) + match.captured(3) + match.captured(2) + match.captured(5);
}

/// A line of `style`'s view and section.
void AddLine(infoPannelliSezione& module, infoOggettiCad style, double x1, double y1, double x2, double y2)
{
    style.tipo = cad_kind::Line;
    style.x1 = x1;
    style.y1 = y1;
    style.x2 = x2;
    style.y2 = y2;
    module.oggettiCad.AddObject(style);
}

} // namespace

double CFiltri::GetCellsRefHeight(const infoPannelliSezione& module) const
{
    return module.altezza > 0 ? module.altezza - Offer().GetSpessPannPos() : 0;
}

double CFiltri::GetCellsPosX()
{
    const COffer& offer = Offer();
    const double L = GetLength(), o = offer.GetOmega();
    if (!Is(SectionType::CellFilter))
        return HasNoFrame() ? o + 10 : -3;
    CBaseSect* before = Prev();
    if (!before) {
        if (!IsPrefiltro)
            return 20 - L;
        return 20 - L +
               (GetValAccessorio(Roles().prefilterDepth) == kSmallPrefilterFrame ? kSmallPrefilterRoom
                                                                                 : kPrefilterRoom);
    }
    if (L > 0 && !before->HasInspectionDoor(false))
        return Gruppi[Whole].DimC / 2.0 + o + (50 - L) + 8;
    if (L > 0)
        return 20 - L;
    return IsLast() ? -50 : 8 - (o + 50 + 20) - L - (o + 20);
}

double CFiltri::GetCellBlockPosX(const infoPannelliSezione& module, double x, int group, bool, bool, double shift,
                                 double lengthLeft, double, bool flange)
{
    const COffer& offer = Offer();
    const GruppoCelle& cells = Gruppi[group];
    const double p = offer.GetDimProfilo(), L = GetLength(), x0 = module.lunghezza;
    double X = 0;
    if (TipoFiltro == filter_kind::Absolute) {
        X = x0 + p + L - cells.DimC - (100 - p);
    } else {
        X = GetCellsPosX() + x0 + cells.LenTel;
        if (!IsFiltroRec) {
            if (L < 0)
                X -= Gruppi[Whole].DimC + offer.GetOmega();
            else if (Is(SectionType::CellFilter))
                X += L - cells.LenTel;
        } else if (Is(SectionType::CellFilter)) {
            X = flange ? kRailWidth + shift : GetCellsPosX() + x0 + lengthLeft + p;
        }
        if (Is(SectionType::RotaryFilter))
            X += p + lengthLeft - 5;
    }
    (void)x;
    return X + GetDeltaXEsecutivo();
}

void CFiltri::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo > 0 && !IsFiltroRec)
        return;
    CBaseSect::DrawProduction(module);
    if (GetProfileInt("Options", "TESTFILTRI") == 1) {
        DrawCatalogueTest(module);
        return;
    }

    COffer& offer = Offer();
    const int position = GetPosition();
    const GruppoCelle& whole = Gruppi[Whole];
    const GruppoCelle& half = Gruppi[Half];
    if (whole.Righe > 0) {
        const double H = offer.GetAlt(position);
        const double g = Is(SectionType::CellFilter) ? kRowGap : 0;
        double Tv = AltFiltri * 1000 + g * whole.Righe, Th = BaseFiltri * 1000;
        const bool turnedColumn = whole.Colonne * half.Righe < half.NCelle && half.Righe > 0;
        const bool turnedRow = whole.Righe * half.Colonne < half.NCelle && half.Colonne > 0;
        if (Is(SectionType::CellFilter) && turnedColumn)
            Th += half.AltTel;
        if (ExtraColSelFiltro && turnedRow)
            Tv += half.BaseTel;
        if (HasInspectionDoor(true) && !HasNoFrame()) {
            const double m = 2 * MargineCella;
            const int c = half.Colonne, r = half.Righe;
            Th = (whole.DimB + m) * (whole.Colonne - c) + (half.DimB + m) * c;
            Tv = (whole.DimA + m) * (whole.Righe - r) + (half.DimA + m) * r;
            if (turnedColumn)
                Th += half.DimA + m;
            if (ExtraColSelFiltro && turnedRow)
                Tv += half.DimB + m;
        }
        const double reference = GetCellsRefHeight(module);
        PosYCelle = ((reference > 0 && !IsFiltroRec ? reference : H) - Tv) / 2;
        PosXCelle = (offer.GetBase(position) - Th) / 2;
        if (!whole.NomeBlocco.isEmpty()) {
            DrawFilterCells(module, true, PosYCelle);
            DrawFilterCells(module, false, PosXCelle);
        }
    }

    // The class, across the section in the elevation.
    infoOggettiCad text;
    text.vista = cad_view::Side;
    text.tipo = cad_kind::Text;
    text.posizione = position;
    text.testo2 = GetFilterClassText().text;
    text.x1 = text.x2 = module.lunghezza + offer.GetProf() + GetLength() / 2.0;
    text.y1 = text.y2 = offer.GetProf() + offer.GetAltOmega(position) * 5.0 / 8;
    text.valore = kClassTextStyle;
    text.offset = kClassTextSize;
    module.oggettiCad.AddObject(text);

    if (m_drawDoor)
        DrawDoor(module, true, 0);
}

void CFiltri::DrawFilterCells(infoPannelliSezione& module, bool sideView, double offset)
{
    COffer& offer = Offer();
    const int view = sideView ? cad_view::Side : cad_view::Plan;
    const int position = GetPosition();
    const bool door = HasInspectionDoor(true) && !HasNoFrame();
    const GruppoCelle& whole = Gruppi[Whole];
    const GruppoCelle& half = Gruppi[Half];
    const double g = door ? 2 * MargineCella : Is(SectionType::CellFilter) ? kRowGap : 0;
    const double e = whole.DimC + g;
    const double p = offer.GetDimProfilo(), L = GetLength(), x0 = module.lunghezza;
    const double wall = offer.GetSpessPannPos() / 2.0;
    const double reference =
        sideView ? (GetCellsRefHeight(module) > 0 && !IsFiltroRec ? GetCellsRefHeight(module) : offer.GetAlt(position))
                 : offer.GetBase(position);
    const double shift = GetDeltaXEsecutivo() + p;
    double lengthLeft = 0;
    if (IsOneOf(GetSectType(), SectionType::AbsoluteFilter, SectionType::RotaryFilter)) {
        lengthLeft = static_cast<int>(L - p);
        if (GetModuleJoin(SectionEnd::End) != ModuleJoin::None)
            lengthLeft = static_cast<int>(lengthLeft - p);
    }
    const double offsetY = 0;
    const auto blockX = [&](double r, int group, bool turned) {
        return GetCellBlockPosX(module, r, group, sideView, turned, shift, lengthLeft, offsetY, false);
    };

    // The guide rails, where the cells do not fill the face.
    const double extent = GetMaxFilterValue(sideView);
    if (reference > extent) {
        const double cellsX = blockX(offset, Whole, false);
        const double yStart = wall + kRailInset, yEnd = wall + reference - kRailInset;
        const double below = offset - kRailInset;
        if (Is(SectionType::CellFilter)) {
            double x = cellsX - g / 2;
            if (IsPrefiltro)
                x -= GetValAccessorio(Roles().prefilterDepth) == kSmallPrefilterFrame ? kSmallPrefilterRoom
                                                                                      : kPrefilterRoom;
            DrawFilterRail(module, x, yStart, yEnd, below, kRailWidth, view, true);
        } else if (Is(SectionType::AbsoluteFilter)) {
            DrawFilterRail(module, x0 + L + p + GetDeltaXEsecutivo() - whole.LenTel, yStart, yEnd, below, kRailWidth,
                           view, false);
        } else {
            const double x = cellsX + kDoorRailOffset - (door ? e - g / 2 : whole.LenTel);
            DrawFilterRail(module, x, yStart, yEnd, below, kRailWidth, view, true);
        }
    }

    // The cells, and the half cells after them.
    ++offer.Casing().drawingObjects;
    const int n = sideView ? whole.Righe : whole.Colonne;
    const bool addedLast = sideView ? ExtraColSelFiltro && HasTurnedRow()
                                    : (ExtraColSelFiltro && HasTurnedColumn()) || Gruppi[Extra].Colonne > 0;
    const int halves = sideView ? half.Righe : half.Colonne;
    const GruppoCelle& extra = Gruppi[Extra];
    double r = manualCellShift[sideView ? 0 : 1] + offset;
    const int count = n + (addedLast ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        const bool last = addedLast && i == n;
        int k = i >= n - halves ? Half : Whole;
        if (!sideView && extra.Colonne > 0 && i >= count - extra.Colonne && extra.DimA == whole.DimA)
            k = Extra;
        else if (sideView && !IsPrefiltro && extra.Righe > 0 && i >= n - extra.Righe && extra.DimB == whole.DimB)
            k = Extra;
        const GruppoCelle& cells = last && k != Extra ? half : Gruppi[k];
        const QString suffix = sideView ? QStringLiteral("_L") : QStringLiteral("_P");
        const QString name = (last && k != Extra ? TurnedBlockName(cells) : cells.NomeBlocco) + suffix;
        const bool across = sideView != last; // the cell's height counts in this view
        double s = across ? cells.AltTel : cells.BaseTel;
        const double b = across ? cells.DimA : cells.DimB;
        double lenTel = cells.LenTel;
        if (door) {
            s = b;
            lenTel = 0;
        }

        infoDwg block;
        block.nome = name;
        block.posizione = view;
        block.sezione = position;
        block.x = blockX(r, k, last);
        block.y = (s - b) / 2 + r + wall - (sideView && door ? g / 2 : 0);
        module.disegno.push_back(block);
        const double from = block.y - (s - b) / 2;
        r += s + (sideView ? g : 0);

        // The frame round the cell.
        if (Is(SectionType::CellFilter)) {
            const double d = cells.DimC + g;
            const double depth = !sideView && door ? MargineCella2 : kOutlineDepth;
            const bool doorCell = offer.unit.latoispezione == 0 ? i == 0 : i == count - 1;
            if (sideView || doorCell)
                DrawCellOutline(module, block.x - (d - cells.DimC) / 2, from, d, s + (sideView ? g : 0), depth, view,
                                -1);
        } else if (!door && lenTel > 0) {
            infoOggettiCad frame;
            frame.vista = view;
            frame.posizione = position;
            const double x = Is(SectionType::AbsoluteFilter) ? x0 + L + p - lenTel : block.x - lenTel + kDoorRailOffset;
            module.oggettiCad.AddRect(x, lenTel, from, from + s, frame);
        } else if (door) {
            DrawCellOutline(module, block.x - MargineCella, block.y - (sideView ? 0 : MargineCella), cells.DimC + g,
                            s + 2 * MargineCella, kOutlineDepth, view, -1);
        }

        // Its dimension, beside the rail.
        infoOggettiCad dimension;
        dimension.vista = view;
        dimension.posizione = position;
        dimension.testo1 = kDimensionLayer;
        dimension.valore = DistanzaQuote > 0 ? 2 : 1;
        double x = block.x + (Is(SectionType::CellFilter) && !IsFiltroRec
                                  ? (DistanzaQuote > 0 ? kFrontRailQuote : -kFrontRailQuote)
                                  : DistanzaQuote);
        if (!IsFiltroRec && TipoFiltro != filter_kind::Absolute)
            x -= lenTel;
        const double grow = sideView && door ? 2 * MargineCella : 0;
        module.oggettiCad.AddQuotaVerticale(x, from, from + s + grow, dimension);

        // The pre-filter in front of the cell.
        if (IsPrefiltro && Gruppi[k + PreWhole].IdFiltro > 0) {
            const GruppoCelle& pre = Gruppi[k + PreWhole];
            infoDwg prefilter = block;
            prefilter.nome = (last ? TurnedBlockName(pre) : pre.NomeBlocco) + suffix;
            prefilter.x =
                TipoFiltro == filter_kind::Absolute ? x0 + p + L - pre.DimC - 20 - 5 + 14 : block.x - pre.DimC;
            module.disegno.push_back(prefilter);
        }
    }
}

void CFiltri::DrawFilterRail(infoPannelliSezione& module, double x, double yStart, double yEnd, double length,
                             double width, int view, bool mirrored)
{
    PosXTamp = x;
    railPositions.clear();
    if (x > module.lunghezza + kLeastRailPosition)
        railPositions.push_back(x);
    infoOggettiCad line;
    line.vista = view;
    line.posizione = GetPosition();
    const double w = mirrored ? -width : width;
    const auto add = [&](double x1, double y1, double x2, double y2) { AddLine(module, line, x1, y1, x2, y2); };
    if (length > 0)
        add(x, yStart, x + w, yStart);
    add(x, yEnd, x + w, yEnd);
    const double bottom = yStart - kRailOverrun, middle = bottom + std::max(length, 0.0);
    if (middle > bottom)
        add(x, bottom, x, middle);
    add(x, middle, x, yEnd + kRailOverrun);
}

void CFiltri::DrawCellOutline(infoPannelliSezione& module, double x, double y, double w, double h, double depth,
                              int view, int side)
{
    infoOggettiCad line;
    line.vista = view;
    line.posizione = GetPosition();
    const auto add = [&](double x1, double y1, double x2, double y2) { AddLine(module, line, x1, y1, x2, y2); };
    const int doorSide = Offer().unit.latoispezione;
    if (view == cad_view::Side || (doorSide == 0 && side == -1) || side == 0) {
        add(x, y, x + w, y);
        add(x, y, x, y + depth);
        add(x + w, y, x + w, y + depth);
    }
    if (view == cad_view::Side || (doorSide == 1 && side == -1) || side == 1) {
        add(x, y + h, x + w, y + h);
        add(x, y + h, x, y + h - depth);
        add(x + w, y + h, x + w, y + h - depth);
    }
}
