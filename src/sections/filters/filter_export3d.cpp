// The filter cells in the unit's 3-D model: the bank's rows and columns, the turned half cells and the extra cells
// beside them, each cell in its frame and the pre-filter cell in front of it. The cells stand where the production
// drawing last put them.

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/filters/filter_section.h"

#include <algorithm>

namespace {

using namespace cell_group;

constexpr double kNoFrame = -1;
constexpr double kUnset = -1;
constexpr int kAcross = 1, kUp = 2; // the module's axes
constexpr int kRaisedUpperLine = 1; ///< UnitRow::UPPERLINEMODE

} // namespace

void CFiltri::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti || SenzaFiltro)
        return;
    COffer& offer = Offer();
    const GruppoCelle& whole = Gruppi[Whole];
    const GruppoCelle& half = Gruppi[Half];
    if (whole.Righe <= 0 || whole.Colonne <= 0 || whole.DimC <= 0)
        return;
    const int firstCell = exporter.PartsIn(module);

    // What every cell shares.
    const bool door = HasInspectionDoor(true), framed = door && !HasNoFrame();
    const bool turnedCells = DrawsCellsTurned();
    const double g = framed ? 2 * MargineCella : Is(SectionType::CellFilter) ? GetRowGap() : 0;
    const double w = GetRailWidth(), p = offer.GetDimProfilo(), wall = offer.GetSpessPannPos() / 2.0;
    const double yb = GetCellsShiftY() + (IsFiltroRec ? p : wall), dy = GetCellsOffsetY();
    // The production office's shift is added to the cells' x once, by `GetCellBlockPosX`.
    double xs = GetCellsOffsetX() + p;
    bool flange = false;
    if (IsFlangeAboveProfile() && !turnedCells) {
        xs -= whole.DimC + 2 + 2 * w;
        flange = true;
    }
    const double r1 = GetRecFilterValue1(), r2 = GetRecFilterValue2(), r3 = GetRecFilterValue3();
    double L = 0;
    if (IsOneOf(GetSectType(), SectionType::AbsoluteFilter, SectionType::RotaryFilter)) {
        L = GetLength() - p;
        if (GetModuleJoin(SectionEnd::End) != ModuleJoin::None)
            L -= p;
    }

    // The layout: a column of turned half cells or of extra cells beside the bank, or a row of turned half cells
    // above it.
    const GruppoCelle& extra = Gruppi[Extra];
    int nr = whole.Righe, nc = whole.Colonne;
    const bool extraColumn = IsSelectionAutomatic() && extra.Colonne > 0 && extra.NCelle > 0;
    const bool addedColumn =
        (ExtraColSelFiltro && whole.Colonne * half.Righe < half.NCelle && half.Righe > 0) || extraColumn;
    const bool addedRow = ExtraColSelFiltro && whole.Righe * half.Colonne < half.NCelle && half.Colonne > 0;
    nc += addedColumn ? 1 : 0;
    nr += addedRow ? 1 : 0;
    ++offer.Casing().drawingObjects;

    // An upper line that stands raised lifts the cells of its sections with it.
    const UnitRow& row = offer.unit;
    const double upperLineRaise =
        IsOnTop() && row.UPPERLINEMODE == kRaisedUpperLine ? row.UPPERLINEHEIGHT1 / 2 + row.UPPERLINEHEIGHT2 : 0;
    const double storedY = turnedCells ? r1 : r2;
    const double y0 = manualCellShift[0] + (storedY != kUnset ? storedY : PosYCelle);
    double z0 = manualCellShift[1] + PosXCelle;
    if (IsFiltroRec && r3 != kUnset)
        z0 = r3 - offer.GetProf();
    const QString part =
        Is(SectionType::BagFilter) || Is(SectionType::CellAndBagFilter) ? QStringLiteral("FTR") : "PIEG";
    const bool laidAlong = IsFiltroRec && !offer.IsStacked();
    const double start = Layout().start;
    double X0 = 0;
    if (r1 != kUnset) {
        X0 = turnedCells ? y0 : r1;
    } else {
        infoPannelliSezione entry;
        entry.lunghezza = start;
        X0 = GetCellBlockPosX(entry, y0, Whole, true, addedRow || addedColumn, xs, L, dy, flange);
    }
    // The return row of a stacked unit runs the other way: its cells face the other end of the section.
    const bool mirrored = offer.IsStacked() && GetPosition() <= offer.unit.PosRipresa;
    const double sectionEnd = start + GetLength() + 2 * p;

    // Of each cell: its group, its bare and outer sizes across and up, and whether it is turned.
    struct Cell {
        int k = Whole;
        double base = 0, alt = 0, outerBase = 0, outerAlt = 0;
        bool turned = false;
    };
    const auto cellAt = [&](int c, int i) {
        Cell cell;
        const bool halfRow = half.Righe > 0 && i >= whole.Righe - half.Righe && i < whole.Righe;
        const bool halfColumn = half.Colonne > 0 && c >= whole.Colonne - half.Colonne && c < whole.Colonne;
        if (addedColumn && c == nc - 1)
            cell.k = extraColumn ? Extra : Half;
        else if (addedRow && i == nr - 1)
            cell.k = Half;
        else if (halfRow || halfColumn)
            cell.k = Half;
        const GruppoCelle& g = Gruppi[cell.k];
        cell.turned = cell.k == Half && ((addedColumn && c == nc - 1) || (addedRow && i == nr - 1));
        cell.base = cell.turned ? g.DimA : g.DimB;
        cell.alt = cell.turned ? g.DimB : g.DimA;
        // A turned cell's frame is turned with it: its base is the cell's height, in the added column as in the row.
        cell.outerBase = cell.turned ? GetGroupAltTel(cell.k) : GetGroupBaseTel(cell.k);
        cell.outerAlt = cell.turned ? GetGroupBaseTel(cell.k) : GetGroupAltTel(cell.k);
        return cell;
    };

    double z = z0;
    for (int c = 0; c < nc; ++c) {
        double y = y0;
        // A column of extra or turned cells beside the bank has only its rows of whole cells.
        const int rows = addedColumn && c == nc - 1 ? std::max(whole.Righe - half.Righe, 1) : nr;
        double columnWidth = 0;
        for (int i = 0; i < rows; ++i) {
            const Cell at = cellAt(c, i);
            const GruppoCelle& cells = Gruppi[at.k];
            const double hc = at.alt, h = door && framed ? hc : at.outerAlt;
            columnWidth = std::max({columnWidth, at.base, at.outerBase});

            C3DComponent cell;
            cell.model = part;
            cell.flag = laidAlong;
            if (turnedCells)
                cell.Y = r2 != kUnset ? r2 : yb - w - cells.DimC;
            else
                cell.Y = r2 != kUnset ? y : (h - hc) / 2 + y + yb + dy - (framed ? g / 2 : 0);
            y += AdjustRowGap(g) + h;
            cell.Y += upperLineRaise;
            double base = at.base, alt = at.alt;
            const double bare[2] = {base, alt};
            // The builder places a cell by its downstream face; the drawing's x is its upstream one.
            cell.X = X0 + cells.DimC;
            cell.Z = offer.GetProf() + z;
            if (laidAlong || turnedCells) {
                std::swap(base, alt);
                cell.X += i * cells.DimA;
            }
            const bool withFrame = !door;
            cell.values = {{"BASE", base},
                           {"ALT", alt},
                           {"SPESSORE", double(cells.DimC)},
                           {"TELX", withFrame ? at.outerBase : kNoFrame},
                           {"TELY", withFrame ? at.outerAlt : kNoFrame},
                           {"TELZ", withFrame ? double(cells.LenTel) : kNoFrame}};
            if (mirrored)
                cell.X = start + sectionEnd - cell.X + cells.DimC;
            exporter.BuildFilterAt(module, cell);

            // The pre-filter cell in front of it.
            const GruppoCelle& pre = Gruppi[at.k + PreWhole];
            if (IsPrefiltro && pre.DimC > 0) {
                C3DComponent prefilter = cell;
                prefilter.model = "PIEG";
                prefilter.X += mirrored ? pre.DimC : -cells.DimC;
                prefilter.Y += static_cast<int>((cells.AltTel - bare[1]) / 2);
                prefilter.Z += static_cast<int>((cells.BaseTel - bare[0]) / 2);
                prefilter.values["SPESSORE"] = pre.DimC;
                prefilter.values["TELX"] = prefilter.values["TELY"] = prefilter.values["TELZ"] = kNoFrame;
                exporter.BuildFilterAt(module, prefilter);
            }
        }
        z += columnWidth;
    }
    // The bank stands on what lies on the floor under it, a rail or a joint, and off the door frames and joints
    // beside it, as the workshop sets it in.
    exporter.SetClear(module, firstCell, {kAcross, kUp});
}
