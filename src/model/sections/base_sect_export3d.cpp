// What every section adds to the 3-D model of its module: its own sheet-metal parts, each copy where the catalogue's
// [ASSEMBLY INFO] places it for the section type. The sections with components add those after this.

#include "core/database.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/modules.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"

#include <array>

namespace {

constexpr int kPlacedRow = 2;  // TIPO of a row that places a copy
constexpr int kAcross = 1;     // the module's axis across the unit
constexpr int kOnTheFloor = 2; // the placement mode of a part that lies on the floor, POSZ across it

// Bought parts, parts that are not developed, and parts that come to nothing have no place in the model.
bool IsModelled(const CQuotaLamiera& part)
{
    if (!part.attivo || part.tipo == part_kind::Unnumbered || !part.IsCutFromSheet() || part.IsPricedByFormula())
        return false;
    return !(part.tipo == part_kind::Numbered && part.area == 0);
}

// Where the piece of that index of a part cut into pieces goes, from where its copy is placed: the pieces of the
// length first, one after the other. On the floor the length lies across the module, from the place across (the third
// value) on, and the height along it, from the place along (the first); a part turned the other way about the upright
// (the fifth value 1) lies from its place the other way. Other modes place no part that the casing cuts.
std::array<double, 6> PieceAt(const CQuotaLamiera& part, std::array<double, 6> at, int mode, int piece)
{
    if (mode != kOnTheFloor || piece == 0)
        return at;
    constexpr int kPlaceAlong = 0, kPlaceAcross = 2, kTurn = 4;
    const double way = at[kTurn] == 1 ? -1 : 1;
    at[kPlaceAcross] += way * (piece % part.cuts[0]) * part.Dimension(part_dim::Length);
    at[kPlaceAlong] += way * (piece / part.cuts[0]) * part.Dimension(part_dim::Height);
    return at;
}

} // namespace

void CBaseSect::Export3D(C3DIntegrator& exporter, int module, double /*offset*/)
{
    // A section over both decks of a vertical unit has its parts once, with its lower part: the upper one stands on it
    // with no floor of its own. A section shipped in parts along has each part where it falls along the section, in
    // the part that holds that length, placed from that part's start.
    if (IsUpperTierOf(Offer(), module, *this))
        return;
    const SectionPartSpan span = SectionPartSpanIn(Offer(), module, *this);
    int placement = 0;
    std::vector<CQuotaLamiera>& parts = SheetParts();
    const double wall = Offer().GetSpessPannPos() / 2; // whole millimetres
    // The formulas place a part across the unit's width, which lies in the middle of a widened module.
    const infoPannelliSezione* record = Offer().Casing().Module(module);
    const double margin = record ? casing::WideningMargin(Offer(), *record) : 0;
    for (int index = 0; index < static_cast<int>(parts.size()) && exporter.assemblaLamiere; ++index) {
        const CQuotaLamiera& part = parts[index];
        if (!IsModelled(part))
            continue;
        SetCurrentPartIndex(index);
        // A row of the table places a copy of the part as designed; a part cut into pieces has them laid end to end
        // from there.
        const double quantity = part.quote.at(part_dim::Pieces) / part.PiecesPerCopy();
        for (int copy = 1; copy <= quantity; ++copy) {
            const Row row = CDBMacchine().QueryRow(
                "SELECT POSX, POSY, POSZ, ORIZ, ROTX, ROTY, ROTZ, PX, PY, PZ, TIPO FROM [ASSEMBLY INFO] "
                "WHERE IDSEZIONE = ? AND PARTNAME = ? AND REFERENCE = ?",
                {Code(GetSectType()), part.testo2.trimmed(), copy});
            if (!row || row.Int("TIPO") != kPlacedRow)
                continue;
            const int mode = row.Int("ORIZ"), rotX = row.Int("ROTX");
            const double z = EvalFormula(row.Text("POSZ")) + (mode == kOnTheFloor ? margin : 0);
            const double along = EvalFormula(row.Text("POSX"));
            if (!span.Holds(along))
                continue;
            const double y = EvalFormula(row.Text("POSY")), x = along - span.start + wall;
            const std::array<double, 6> at{x, y, z, double(rotX), row.Double("ROTY"), row.Double("ROTZ")};
            const int first = exporter.PartsIn(module);
            for (int piece = 0; piece < part.PiecesPerCopy(); ++piece)
                exporter.BuildSheetMetalPartAt(module, part, PieceAt(part, at, mode, piece), placement++, mode, rotX,
                                               false);
            // A tray or a rail across the floor stands off a door frame or a joint that stands in from a side wall,
            // its pieces together.
            exporter.SetClear(module, first, {kAcross});
        }
    }
}
