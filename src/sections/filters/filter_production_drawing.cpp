// The filter cells in the production drawing: a block for each cell in the elevation and in the plan, the guide
// rails that hold them, the outlines of their frames, a dimension for each cell, the class and the door.

#include "sections/filters/filter_section.h"

#include "core/profile.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using namespace cell_group;

constexpr char kDimensionLayer[] = "QUOTEESECUTIVO";
/// Between the cells' extent and the ends of a rail, the unit's fixed allowance.
constexpr double kRailInset = 4;
/// The rail's line runs this much past its returns, and a turned bank's outline stands this far inside it.
constexpr double kRailOverrun = 1.5;
/// The dimension of a cell stands this far out of a front rail.
constexpr double kFrontRailQuote = 120;
/// A rail this close to the section's start is not one to divide panels at.
constexpr double kLeastRailPosition = 50;
/// A pre-filter in front of the cells, and the smaller one of a 48 mm frame.
constexpr double kPrefilterRoom = 100;
constexpr double kSmallPrefilterRoom = 50;
// A value of the `prefilterDepth` accessory, not a size.
constexpr int kSmallPrefilterFrame = 804;
constexpr double kClassTextStyle = 2.0;
constexpr double kClassTextSize = 65.0;
/// Cells that lie flat are turned a quarter round, and their dimension runs along them.
constexpr double kQuarterTurn = 1.570796;
constexpr double kTurnedQuoteValue = 3.0;
/// Where an absolute filter's pre-filter stands before the end of the section, besides its own depth.
constexpr double kAbsolutePrefilterBack = 20 + 5 - 14;
// Marks a stored position that was not given. It is compared exactly, so a real position of -1
// would count as missing.
constexpr double kUnset = -1;

/// "FP592X287" with its two sizes the other way round: "FP287X592".
QString TurnedBlockName(const GruppoCelle& cells)
{
    // The pattern is built once. The second number has to be the last one in the name, so digits
    // in the prefix stay where they are. A name without two sizes is returned unchanged.
    static const QRegularExpression sizes(QStringLiteral("^(.*?)(\\d+)([xX])(\\d+)(\\D*)$"));
    const QRegularExpressionMatch match = sizes.match(cells.NomeBlocco);
    if (!match.hasMatch())
        return cells.NomeBlocco;
    return match.captured(1) + match.captured(4) + match.captured(3) + match.captured(2) + match.captured(5);
}

/// A line of `style`'s view and section.
void AddLine(infoPannelliSezione& module, infoOggettiCad style, double x1, double y1, double x2, double y2)
{
    // `style` is a copy, so the caller can use the same template for its next line.
    style.tipo = cad_kind::Line;
    style.x1 = x1;
    style.y1 = y1;
    style.x2 = x2;
    style.y2 = y2;
    module.oggettiCad.AddObject(style);
}

} // namespace

/// What every cell of one view shares.
struct CFiltri::CellView {
    // Filled by `MakeCellView` once for a view and then only read, so that rails, cells and
    // dimensions are placed from the same figures.
    bool side = true;
    int view = cad_view::Side;
    bool door = false; ///< reached through a door, in frames
    bool turned = false;
    double gap = 0;   ///< between rows, or round each cell with a door
    double depth = 0; ///< of a cell with its gap
    double rail = 0;  ///< width of a rail
    double profile = 0;
    double wall = 0; ///< half a panel
    double reference = 0;
    double fixedX = kUnset;
    std::pair<double, double> fixedRail{kUnset, kUnset};
    double shift = 0, lengthLeft = 0, offsetY = 0;
    bool flange = false;
};

double CFiltri::GetCellsRefHeight(const infoPannelliSezione& module) const
{
    // Without the omega setting this is the module's height less a panel's thickness, or 0 for a
    // module without a height. `PlaceCells` and `MakeCellView` ask only when there is one.
    const COffer& offer = Offer();
    if (offer.unit.CELLSONOMEGA)
        return offer.GetAltOmega(GetPosition());
    return module.altezza > 0 ? module.altezza - offer.GetSpessPannPos() : 0;
}

double CFiltri::GetCellsPosX()
{
    const COffer& offer = Offer();
    const double L = GetLength(), o = offer.GetOmega();
    // Filters of other types start at a fixed distance, which depends on whether they have a
    // frame. For cell filters the section before decides.
    if (!Is(SectionType::CellFilter))
        return (HasNoFrame() ? o + 10 : -3) + GetCellsPosXExtra();
    // Where a term `- L` appears, `GetCellBlockPosX` adds the length back for a filter outside
    // recovery with L of 0 or more. A first section of 300 mm without pre-filter gives 20 - 300 =
    // -280, and the block ends up 20 mm past the module's length so far.
    double x = 0;
    CBaseSect* before = Prev();
    if (!before)
        x = 20 - L + (IsPrefiltro ? PrefilterRoom() : 0);
    else if (L > 0 && !before->HasInspectionDoor(false))
        x = Gruppi[Whole].DimC / 2.0 + o + (50 - L) + 8;
    else if (L > 0)
        x = 20 - L;
    else
        x = IsLast() ? -50 : 8 - (o + 50 + 20) - L - (o + 20);
    return x + GetCellsPosXExtra();
}

double CFiltri::PrefilterRoom() const
{
    return GetValAccessorio(Roles().prefilterDepth) == kSmallPrefilterFrame ? kSmallPrefilterRoom : kPrefilterRoom;
}

double CFiltri::GetCellBlockPosX(const infoPannelliSezione& module, double x, int group, bool sideView, bool turned,
                                 double shift, double lengthLeft, double offsetY, bool flange)
{
    // Gives the x of a cell's block by one of several rules, according to the kind of filter. The
    // running position `x` counts only for recovery cells that lie flat, since their row runs
    // along the drawing's x.
    const COffer& offer = Offer();
    const GruppoCelle& cells = Gruppi[group];
    const double p = offer.GetDimProfilo(), L = GetLength(), x0 = module.lunghezza;
    const double wall = offer.GetSpessPannPos() / 2.0;
    const double outer = sideView || turned ? cells.AltTel : cells.BaseTel;
    const double bare = sideView != turned ? cells.DimA : cells.DimB;
    double X = 0;
    if (TipoFiltro == filter_kind::Absolute) {
        // Measured back from the section's end: with x0 0, a profile of 50, a length of 600, cells
        // 292 deep and an offset of 30, the block stands at 328.
        X = x0 + p + L - cells.DimC - GetAbsoluteCellOffset(p);
    } else {
        X = GetCellsPosX() + x0 + cells.LenTel;
        // `X` still holds the frame's depth here. A cell filter's `L - cells.LenTel` takes it out
        // again, while a negative length moves the bank back by its own depth and an omega.
        if (!IsFiltroRec) {
            if (L < 0)
                X -= Gruppi[Whole].DimC + offer.GetOmega();
            else if (Is(SectionType::CellFilter))
                X += L - cells.LenTel;
        } else if (DrawsCellsTurned()) {
            // Centres the bare cell in its frame, hence half the difference of the two sizes, and
            // replaces the start from `GetCellsPosX` altogether.
            X = (outer - bare) / 2 + x - offsetY + shift - (flange ? 0 : p - wall);
        } else if (Is(SectionType::CellFilter)) {
            X = flange ? GetRailWidth() + shift : GetCellsPosX() + x0 + lengthLeft + p;
        }
        if (Is(SectionType::RotaryFilter))
            X += p + lengthLeft - 5;
    }
    // Added after all the cases, so a caller that takes its x from here must not add the stored
    // shift again.
    return X + GetStoredCellsShiftX();
}

void CFiltri::DrawProduction(infoPannelliSezione& module)
{
    // Modules of this kind get no filter drawing, not even the base class's, unless the filter is
    // in recovery.
    if (module.tipoModulo > 0 && !IsFiltroRec)
        return;
    CBaseSect::DrawProduction(module);
    // With this option the catalogue test replaces the cells, the class and the door.
    if (GetProfileInt("Options", "TESTFILTRI") == 1) {
        DrawCatalogueTest(module);
        return;
    }

    COffer& offer = Offer();
    const int position = GetPosition();
    if (Gruppi[Whole].Righe > 0) {
        // Has to run before the two views are drawn, as it sets the offsets handed to them.
        PlaceCells(module);
        if (!Gruppi[Whole].NomeBlocco.isEmpty()) {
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
    // Halfway along the section and five eighths up the row: with 50 from `GetProf` and a row of
    // 1200, the text sits at 50 + 750 = 800.
    text.x1 = text.x2 = module.lunghezza + offer.GetProf() + GetLength() / 2.0;
    text.y1 = text.y2 = offer.GetProf() + offer.GetAltOmega(position) * 5.0 / 8;
    // Upright cells that a plate section stands in its upper row have their class beside them there.
    const CBaseSect* recovery = offer.GetReturnSection();
    const bool ofPlates = IsFiltroRec && recovery && recovery->Is(SectionType::PlateExchanger);
    if (const double lowerRow = offer.GetAltEsterna(kWholeUnit); ofPlates && GetRecFilterValue2() >= lowerRow)
        text.y1 = text.y2 = text.y1 + lowerRow;
    text.valore = kClassTextStyle;
    text.offset = kClassTextSize;
    module.oggettiCad.AddObject(text);

    if (m_drawDoor)
        DrawDoor(module, true, 0);
}

/// Centres the bank in the face: `PosYCelle` up the elevation, `PosXCelle` across the plan.
void CFiltri::PlaceCells(const infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    const GruppoCelle& whole = Gruppi[Whole];
    const GruppoCelle& half = Gruppi[Half];
    const bool cellFilter = Is(SectionType::CellFilter);
    // Recovery cells that stand upright are moved by `GetCellsShiftY` when they are drawn, so the
    // same amount is left out of the height in which they are centred.
    double Hf = GetFaceRefHeight();
    if (IsFiltroRec && !DrawsCellsTurned())
        Hf -= GetCellsShiftY();
    const double g = cellFilter ? GetRowGap() : 0;
    double Tv = AltFiltri * 1000 + g * whole.Righe, Th = BaseFiltri * 1000;
    // More half cells than the half rows can hold means that the rest stand turned as a column: 3
    // columns and 1 half row hold 3, so 5 half cells leave 2 for it. The turned row is found in
    // the same way.
    const bool turnedColumn = whole.Colonne * half.Righe < half.NCelle && half.Righe > 0;
    const bool turnedRow = whole.Righe * half.Colonne < half.NCelle && half.Colonne > 0;
    // `BaseFiltri` and `AltFiltri` already hold the turned half cells beside and above the bank.
    if (HasInspectionDoor(true) && !HasNoFrame()) {
        // Behind a door the bank is measured from bare cells with a margin on both sides, not from
        // the frames. The height takes the margin in any case, the width only if `UsesCellMargin`
        // says so.
        const double m = 2 * MargineCella, mx = UsesCellMargin() ? m : 0;
        const int c = half.Colonne, r = half.Righe;
        // The half columns are part of `Colonne`, so they are taken off first: 3 columns with 1
        // half, cells of 592 and 287 and a margin of 10 give 612 * 2 + 307 = 1531.
        Th = (whole.DimB + mx) * (whole.Colonne - c) + (half.DimB + mx) * c;
        Tv = (whole.DimA + m) * (whole.Righe - r) + (half.DimA + m) * r;
        if (turnedColumn)
            Th += half.DimA + mx;
        if (ExtraColSelFiltro && turnedRow)
            Tv += half.DimB + m;
    }
    // A module with its own height supplies the reference here and in `MakeCellView`. The two must
    // agree, or the rails would not fit the centred cells.
    const bool ownReference = module.altezza > 0 && !IsFiltroRec;
    // Half the free space on either side: a bank of 1184 in a height of 1300 starts at 58.
    PosYCelle = ((ownReference ? GetCellsRefHeight(module) : Hf) - Tv) / 2;
    PosXCelle = (offer.GetBase(GetPosition()) - Th) / 2;
}

CFiltri::CellView CFiltri::MakeCellView(const infoPannelliSezione& module, bool sideView)
{
    const COffer& offer = Offer();
    const GruppoCelle& whole = Gruppi[Whole];
    CellView v;
    v.side = sideView;
    v.view = sideView ? cad_view::Side : cad_view::Plan;
    // The same test as in `PlaceCells`, which measures the bank with margins for this case. Both
    // have to change together.
    v.door = HasInspectionDoor(true) && !HasNoFrame();
    v.turned = DrawsCellsTurned();
    v.gap = v.door ? 2 * MargineCella : Is(SectionType::CellFilter) ? GetRowGap() : 0;
    v.depth = whole.DimC + v.gap;
    v.rail = GetRailWidth();
    v.profile = offer.GetDimProfilo();
    v.wall = offer.GetSpessPannPos() / 2.0;
    if (!sideView)
        v.reference = offer.GetBase(GetPosition());
    else if (module.altezza > 0 && !IsFiltroRec)
        v.reference = GetCellsRefHeight(module);
    else
        v.reference = GetFaceRefHeight() - (v.turned ? 0 : GetCellsShiftY());
    v.fixedX = GetRecFilterValue1();
    if (sideView)
        v.fixedRail = {GetRecFilterValue4(), GetRecFilterValue5()};
    v.flange = IsFlangeAboveProfile();
    // The production office's shift is added to the cells' x once, by `GetCellBlockPosX`.
    v.shift = GetCellsOffsetX() + v.profile;
    // Upright cells on a flange stand before it: with a depth of 48 and rails of 30, the shift is
    // reduced by 48 + 2 + 60 = 110.
    if (v.flange && !v.turned)
        v.shift -= whole.DimC + 2 + 2 * v.rail;
    // For the other types `lengthLeft` stays 0. Here it is the length less one profile, or less
    // two if a module join follows: 600 with a profile of 50 gives 550 or 500, cut to whole
    // millimetres.
    if (IsOneOf(GetSectType(), SectionType::AbsoluteFilter, SectionType::RotaryFilter)) {
        const double L = GetLength();
        v.lengthLeft = static_cast<int>(L - v.profile);
        if (GetModuleJoin(SectionEnd::End) != ModuleJoin::None)
            v.lengthLeft = static_cast<int>(v.lengthLeft - v.profile);
    }
    v.offsetY = sideView ? GetCellsOffsetY() : 0;
    return v;
}

void CFiltri::DrawFilterCells(infoPannelliSezione& module, bool sideView, double offset)
{
    COffer& offer = Offer();
    const CellView v = MakeCellView(module, sideView);
    const int position = GetPosition();
    const GruppoCelle& whole = Gruppi[Whole];
    const GruppoCelle& half = Gruppi[Half];
    const GruppoCelle& extra = Gruppi[Extra];
    const double p = v.profile, L = GetLength(), x0 = module.lunghezza, g = v.gap;
    const bool cellFilter = Is(SectionType::CellFilter);

    // The guide rails, where the cells do not fill the face.
    const bool fixedRail = v.fixedRail.first != kUnset && v.fixedRail.second != kUnset;
    // Rails are drawn if the face is larger than the filters' limit, or if both of their ends are
    // stored. One stored end alone is not enough.
    if (v.reference > GetMaxFilterValue(sideView) || fixedRail)
        DrawCellRails(module, v, offset);

    // The cells, and the half cells after them.
    ++offer.Casing().drawingObjects;
    const int n = sideView ? whole.Righe : whole.Colonne;
    // One more cell than the counted rows or columns: the turned half cells in either view, or an
    // extra column in the plan.
    const bool addedLast =
        sideView ? ExtraColSelFiltro && HasTurnedRow() : (ExtraColSelFiltro && HasTurnedColumn()) || extra.Colonne > 0;
    const int halves = sideView ? half.Righe : half.Colonne;
    // Which stored value holds the start of the run depends on the view, and in the elevation also
    // on whether the cells lie flat.
    const double stored = sideView ? (v.turned ? GetRecFilterValue1() : GetRecFilterValue2()) : GetRecFilterValue3();
    // `r` is the running start of the next cell. A stored position replaces the centred offset,
    // and the manual shift is added to either.
    double r = manualCellShift[sideView ? 0 : 1] + (stored != kUnset ? stored : offset);
    const int count = n + (addedLast ? 1 : 0);
    const int doorCell = offer.unit.latoispezione == 0 ? 0 : count - 1;
    for (int i = 0; i < count; ++i) {
        const bool last = addedLast && i == n;
        // Half cells come last among the counted ones: with 3 rows and 1 half row, index 2 is the
        // half cell. The extra groups below override this only if their other size matches the
        // whole cells'.
        int k = i >= n - halves ? Half : Whole;
        if (!sideView && extra.Colonne > 0 && i >= count - extra.Colonne && extra.DimA == whole.DimA)
            k = Extra;
        else if (sideView && !IsPrefiltro && extra.Righe > 0 && i >= n - extra.Righe && extra.DimB == whole.DimB)
            k = Extra;
        // The added cell is a turned half cell unless an extra column has claimed it.
        if (last && k != Extra)
            k = Half;
        const GruppoCelle& cells = Gruppi[k];
        const bool turnedLast = last && k != Extra;
        const QString suffix = sideView ? QStringLiteral("_L") : QStringLiteral("_P");
        const bool across = sideView != last; // the cell's height counts in this view
        double s = across ? cells.AltTel : cells.BaseTel;
        if (last && cells.Righe == 1)
            s = GetGroupAltTel(k);
        const double b = across ? cells.DimA : cells.DimB;
        double lenTel = cells.LenTel;
        // Behind a door the run advances by bare cells, so the centring below becomes zero and no
        // frame depth is taken off.
        if (v.door) {
            s = b;
            lenTel = 0;
        }

        infoDwg block;
        block.nome = (turnedLast ? TurnedBlockName(cells) : cells.NomeBlocco) + suffix;
        // In a block, `posizione` holds the view and `sezione` the section's position. In the CAD
        // objects of this file, `posizione` is the section's position and `vista` the view.
        block.posizione = v.view;
        block.sezione = position;
        block.x = GetCellBlockPosX(module, r, k, sideView, last, v.shift, v.lengthLeft, v.offsetY, v.flange);
        // With a fixed x the cells share it, except in the elevation of flat cells, which follow
        // one another along x and so take `r`.
        if (v.fixedX != kUnset)
            block.x = v.turned && sideView ? r : v.fixedX;
        const double c = IsFiltroRec && sideView ? p : v.wall;
        // Centres the cell in its frame: 592 in 610 leaves 9 on each side.
        block.y = (s - b) / 2 + r + c + v.offsetY + (sideView ? GetCellsShiftY() : GetInfillWidth()) -
                  (sideView && v.door ? g / 2 : 0);
        // A stored start is already a drawing position, so wall, offset and centring are left out.
        if (stored != kUnset)
            block.y = r;
        // Flat cells all lie at the same height in the elevation, because there `r` runs along x.
        if (v.turned && sideView)
            block.y = GetRecFilterValue2() != kUnset ? GetRecFilterValue2() : c - v.rail - cells.DimC;
        if (v.turned)
            block.rotazione = kQuarterTurn;
        module.disegno.push_back(block);
        // The hook is handed the element in the module's list, while the outline, dimension and
        // pre-filter below are placed from the local `block`.
        OnCellBlock(module, sideView, module.disegno.back(), i);
        // Takes the centring off again, which gives the frame's lower edge: a block at 209 with 9
        // of play has its frame at 200.
        const double from = block.y - (s - b) / 2;
        // From here on `r` belongs to the next cell, so the rest of the loop works with `from` and
        // `s`.
        r += s + (sideView ? AdjustRowGap(g) : 0);

        // The frame round the cell.
        const GruppoCelle& pre = Gruppi[k + PreWhole];
        const double prefilterDepth = IsPrefiltro ? pre.DimC : 0;
        const double d = v.door ? GetFrameDepth() + g + prefilterDepth : cells.DimC + g;
        const double outlineDepth = !sideView && v.door ? MargineCella2 : GetOutlineDepth();
        // In the elevation each upright cell gets its outline. In the plan it is either the first
        // and the last cell, or just the one at the door's side. Cells of a cell filter that lie
        // flat get none here.
        if (cellFilter && !v.turned) {
            const double height = s + (sideView ? AdjustRowGap(g) : 0);
            const double x = block.x - (d - cells.DimC) / 2;
            if (sideView)
                DrawCellOutline(module, x, from, d, height, outlineDepth, v.view, -1);
            else if (OutlinesEndCells() && (i == 0 || i == count - 1))
                DrawCellOutline(module, x, from, d, height, outlineDepth, v.view, i == 0 ? 0 : 1);
            else if (!OutlinesEndCells() && i == doorCell)
                DrawCellOutline(module, x, from, d, height, outlineDepth, v.view, -1);
        } else if (!cellFilter && !v.door && lenTel > 0) {
            infoOggettiCad frame;
            frame.vista = v.view;
            frame.posizione = position;
            const double x = TipoFiltro == filter_kind::Absolute ? x0 + L + p - lenTel - GetCellQuoteShift(k)
                                                                 : block.x - lenTel + GetDoorRailOffset();
            module.oggettiCad.AddRect(x, lenTel, from, from + s, frame);
        } else if (!cellFilter && v.door) {
            DrawCellOutline(module, block.x - prefilterDepth - MargineCella, block.y - (sideView ? 0 : MargineCella), d,
                            s + 2 * MargineCella, outlineDepth, v.view, -1);
        }

        if (DrawsCellQuotes())
            DrawCellQuote(module, v, block, from, s, lenTel, i, count);

        // The pre-filter in front of the cell.
        if (IsPrefiltro && pre.IdFiltro > 0) {
            // Copied from the cell's block, so height, turn and view agree with it. Name and x
            // alone are replaced.
            infoDwg prefilter = block;
            prefilter.nome = (turnedLast ? TurnedBlockName(pre) : pre.NomeBlocco) + suffix;
            prefilter.x = TipoFiltro == filter_kind::Absolute ? x0 + p + L - pre.DimC - kAbsolutePrefilterBack
                                                              : block.x - pre.DimC;
            module.disegno.push_back(prefilter);
        }
    }
}

/// The rails that hold the bank where it does not fill the face.
void CFiltri::DrawCellRails(infoPannelliSezione& module, const CellView& v, double offset)
{
    const GruppoCelle& whole = Gruppi[Whole];
    const double g = v.gap, x0 = module.lunghezza;
    const double cellsX =
        GetCellBlockPosX(module, offset, Whole, v.side, false, v.shift, v.lengthLeft, v.offsetY, v.flange);
    // `below` is the length from the rail's start up to the bank: with a wall of 25, a reference
    // of 1300 and an offset of 58, the rail runs from 29 to 1321 and `below` is 54, which ends at
    // 83, the wall plus the offset.
    double yStart = v.wall + kRailInset, yEnd = v.wall + v.reference - kRailInset, below = offset - kRailInset;
    if (v.fixedRail.first != kUnset && v.fixedRail.second != kUnset) {
        yStart = v.fixedRail.first;
        yEnd = v.fixedRail.second;
        below = offset - yStart;
    }

    if (Is(SectionType::CellFilter) && v.turned) {
        // Cells that lie flat: the outline of the bank, just inside it.
        const double along = AltFiltri * 1000, thick = v.side ? whole.DimC : BaseFiltri * 1000;
        const double x = v.fixedX != kUnset ? v.fixedX : cellsX;
        const double y = v.side
                             ? (GetRecFilterValue2() != kUnset ? GetRecFilterValue2() : v.profile - v.rail - whole.DimC)
                             : offset + v.wall;
        infoOggettiCad line;
        line.vista = v.view;
        line.posizione = GetPosition();
        const double l = x + kRailOverrun, r = x + along - kRailOverrun;
        const double b = y + kRailOverrun, t = y + thick - kRailOverrun;
        AddLine(module, line, l, b, r, b);
        AddLine(module, line, r, b, r, t);
        AddLine(module, line, r, t, l, t);
        AddLine(module, line, l, t, l, b);
        return;
    }
    if (Is(SectionType::CellFilter)) {
        // Half the gap lies on either side of the cells: 48 mm deep with a gap of 4, the front
        // rail stands at -2 and the rear one at 50 from the block. A pre-filter pushes the front
        // rail further out by its room.
        if (HasFrontRail())
            DrawFilterRail(module, cellsX - g / 2 - (IsPrefiltro ? PrefilterRoom() : 0), yStart, yEnd, below, v.rail,
                           v.view, true);
        if (HasRearRail())
            DrawFilterRail(module, cellsX + v.depth - g / 2, yStart, yEnd, below, v.rail, v.view, false);
        return;
    }
    double x = 0;
    if (Is(SectionType::AbsoluteFilter)) {
        // Measured from the section's end and not from `cellsX`, so the stored shift has to be
        // added here.
        x = x0 + GetLength() + v.profile + GetStoredCellsShiftX() - (HasFrontRail() ? whole.LenTel : 0) -
            GetRailOffsetX(whole.LenTel);
        DrawFilterRail(module, x, yStart, yEnd, below, v.rail, v.view, false);
        return;
    }
    x = cellsX + GetDoorRailOffset() -
        (v.door           ? v.depth - g / 2
         : HasFrontRail() ? whole.LenTel
                          : 0) +
        GetRailOffsetX(whole.LenTel);
    DrawFilterRail(module, x, yStart, yEnd, below, v.rail, v.view, HasFrontRail());
}

/// The dimension of a cell beside it, on the workshop's layer.
void CFiltri::DrawCellQuote(infoPannelliSezione& module, const CellView& v, const infoDwg& block, double from,
                            double size, double lenTel, int index, int count)
{
    const COffer& offer = Offer();
    infoOggettiCad dimension;
    dimension.vista = v.view;
    dimension.posizione = GetPosition();
    dimension.testo1 = kDimensionLayer;
    // Flat cells follow one another along x in the elevation, so they are dimensioned horizontally
    // and none of the adjustments below apply.
    if (v.turned && v.side) {
        dimension.valore = kTurnedQuoteValue;
        module.oggettiCad.AddQuotaOrizzontale(block.y - DistanzaQuote, block.x, block.x + size, dimension);
        return;
    }
    dimension.valore = DistanzaQuote > 0 ? 2 : 1;
    // The sign of `DistanzaQuote` chooses the side of the cell. With a front rail outside
    // recovery, the fixed distance replaces its amount but keeps that side.
    double x = block.x + (HasFrontRail() && !IsFiltroRec ? (DistanzaQuote > 0 ? kFrontRailQuote : -kFrontRailQuote)
                                                         : DistanzaQuote);
    if (!IsFiltroRec && TipoFiltro != filter_kind::Absolute)
        x -= lenTel;
    const SectionGroup& onTop = offer.layout.topBefore;
    if (DistanzaQuote > 0 && !onTop.IsEmpty() && GetPosition() == onTop.last + 2)
        x -= kFrontRailQuote;
    double to = from + size;
    // `size` is the bare cell behind a door, so the elevation adds the margins at both ends. In
    // the plan, the first and last cells may be trimmed instead.
    if (v.side && v.door)
        to += 2 * MargineCella;
    if (!v.side && v.door && TrimsEndCells()) {
        if (index == 0)
            from += MargineCella2;
        if (index == count - 1)
            to -= MargineCella2;
    }
    // Split between the two ends, so the dimension stays centred: a shift of 10 turns 200 to 792
    // into 195 to 797.
    const double grow = GetQuoteShift(v.side) / 2;
    module.oggettiCad.AddQuotaVerticale(x, from - grow, to + grow, dimension);
}

void CFiltri::DrawFilterRail(infoPannelliSezione& module, double x, double yStart, double yEnd, double length,
                             double width, int view, bool mirrored)
{
    const COffer& offer = Offer();
    // Both members describe the rail drawn last. When a view has two rails the rear one replaces
    // the front one, and rails in the plan replace those of the elevation. The list stays empty
    // for a rail too near the module's length so far.
    PosXTamp = x;
    railPositions.clear();
    if (x > module.lunghezza + kLeastRailPosition)
        railPositions.push_back(x);
    infoOggettiCad line;
    line.vista = view;
    line.posizione = GetPosition();
    // A mirrored rail turns its returns the other way from the same x.
    const double w = mirrored ? -width : width;
    const bool plan = view == cad_view::Plan;
    // The infill shifts the rail in the plan only. For recovery filters it is dropped when it
    // exceeds the unit's whole width.
    double infill = plan ? GetInfillWidth() : 0;
    if (IsFiltroRec && infill > offer.GetBaseEsternaTot())
        infill = 0;
    const double margins = plan && HasInspectionDoor(true) && !HasNoFrame() && !Is(SectionType::CellFilter)
                               ? MargineCella2 + MargineCella
                               : 0;
    const auto add = [&](double x1, double y1, double x2, double y2) { AddLine(module, line, x1, y1, x2, y2); };
    // A bank that reaches the rail's start leaves no length below it, so the return at that end is
    // left out.
    if (length > 0)
        add(x, yStart + infill, x + w, yStart + infill);
    add(x, yEnd + infill, x + w, yEnd + infill);
    const double bottom = yStart - kRailOverrun + margins;
    // The upright line is split where the bank begins: from 29 with a length of 54 and no infill
    // or margins, it runs from 27.5 to 81.5 and then on to the end. A negative length counts as 0,
    // so the split cannot fall before the start.
    const double middle = bottom + std::max(length, 0.0) + infill;
    if (middle > bottom)
        add(x, bottom, x, middle);
    add(x, middle, x, yEnd + kRailOverrun + infill - 2 * margins);
}

void CFiltri::DrawCellOutline(infoPannelliSezione& module, double x, double y, double w, double h, double depth,
                              int view, int side)
{
    // The hook runs before any line is added and gets the position without the row gap's
    // correction.
    OnCellOutline(module, x, y, view, side);
    infoOggettiCad line;
    line.vista = view;
    line.posizione = GetPosition();
    const auto add = [&](double x1, double y1, double x2, double y2) { AddLine(module, line, x1, y1, x2, y2); };
    const int doorSide = Offer().unit.latoispezione;
    // In the elevation both ends are drawn. In the plan, side 0 draws the lower end and side 1 the
    // upper, while -1 leaves the choice to the unit's door side.
    if (view == cad_view::Side || (doorSide == 0 && side == -1) || side == 0) {
        const double lower = y - AdjustRowGap(0);
        add(x, lower, x + w, lower);
        add(x, lower, x, lower + depth);
        add(x + w, lower, x + w, lower + depth);
    }
    if (view == cad_view::Side || (doorSide == 1 && side == -1) || side == 1) {
        // The returns point back towards the cell, so this end mirrors the lower one: with y 200,
        // h 600 and a depth of 20, they run from 800 to 780.
        add(x, y + h, x + w, y + h);
        add(x, y + h, x, y + h - depth);
        add(x + w, y + h, x + w, y + h - depth);
    }
}
