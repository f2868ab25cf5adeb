#pragma once

#include <QRectF>
#include <QString>

#include <array>

class COffer;
struct infoPannelliSezione;

/// A sheet-metal roof is laid out as one more wall of each module, above its top panels: divided and developed like
/// any other, then turned into the module's `copertura` and removed. Sizes are in mm.
namespace casing {

/// The unit has a roof, of whatever make.
bool HasRoof(const COffer& offer);

/// The brand lays its roofs in sheets (`COffer::IsCoperturaConLamiera`) and the unit's panels leave the frame free to
/// carry them. Panels that cover the frame take a roof of one sheet, priced and weighed by its area.
bool IsRoofInSheets(const COffer& offer);

/// The largest piece of a module's top that one sheet covers, with its overhangs.
double GetMaxAltLamieraCopertura(const COffer& offer);
double GetMaxLenLamieraCopertura(const COffer& offer);

/// Gives the module its roof wall, if it is to have one and has none yet.
void AppendRoofWall(const COffer& offer, infoPannelliSezione& module);
/// The same for a module without sections, which also takes the unit's panel.
void AddPareteCopertura(const COffer& offer, infoPannelliSezione& module);

enum class RoofStep {
    Divide,   ///< at the openings of the top wall, and where the upper row begins and ends
    LeaveOut, ///< the sheets over those openings and under that row
    CutOut,   ///< the smaller openings from the sheets that remain
};
void ElaboraCoperturaLamiera(COffer& offer, RoofStep step);

/// Turns the roof walls into roof sheets, by the catalogue's roof parts.
void CalcolaLamiereCopertura(COffer& offer);

struct RoofSheetKind {
    int kind = 0;                      ///< what the roof parts test as TIPOPANNROOF
    std::array<double, 4> overhangs{}; ///< front, back, left, right
};

/// How the sheet at that place on the module's roof wall is folded, which depends on the edges that it reaches.
RoofSheetKind GetTipoLamieraCopertura(const COffer& offer, const infoPannelliSezione& module, const QRectF& sheet);

/// A row of roof flaps in the module's drawing.
struct FlapRow {
    double a = 0; ///< where it starts
    double b = 0;
    int length = 0;
    int view = -1; ///< a `cad_view`
    int group = -1;
    QString layer;
};

/// The row runs along the second coordinate, or with AddAletteY along the first.
void AddAletteX(const COffer& offer, infoPannelliSezione& module, const FlapRow& row);
void AddAletteY(const COffer& offer, infoPannelliSezione& module, const FlapRow& row);

} // namespace casing
