#pragma once

#include <QString>

#include <vector>

class CBaseSect;
class COffer;
class ProductionDrawing;
struct CQuotaLamiera;

/// The sections' CAD symbols in the production drawing: which block file draws a section, where the rows of
/// dimensions along the symbols stand (the catalogue table POSQUOTE), and the unit as the chain of its symbols.
namespace drawing {

/// The symbol block file of the section, "<name>.dxf", from the catalogue's symbol parts (SIMBOLICAD): the first of
/// the section's type whose length is 0 or no more than the section's. Empty when there is none. `view` 1 or 2.
QString GetCadSymbolName(CBaseSect& section, int view = 1);
/// The unit's sheet-metal parts that name the sections' table blocks (`part_family::TableBlocks`), their conditions
/// evaluated for the unit.
std::vector<CQuotaLamiera> LoadTableBlockParts(COffer& offer);
/// The name of the section's table block of the title block: the description of the first active part of the unit's
/// parts whose section-type text (its second text, read as a whole number) is the section's type, with "_CAR".
/// Several types may share a block. Empty when no part names one.
QString GetCarBlockName(const CBaseSect& section, const std::vector<CQuotaLamiera>& unitParts);
/// POSX of point `point` of dimension row `row` of the symbol (its file name, with or without ".dxf"); -1 when the
/// table has none.
double GetPosQuota(const QString& symbol, int point, int row);
/// The length that the symbol's rows of dimensions carry over to the next symbol; nothing when the table has no
/// row of it.
std::optional<double> GetPosQuotaLength(const QString& symbol);
/// Whether POSQUOTE has a point of that row, for any symbol.
bool HasPosQuotaRow(int row);

/// Inserts the section's symbol block into the drawing from `left`, standing on `top`, with the posts that open or
/// close the casing where its row starts or ends (`foldedBack`: the row runs from right to left). A symbol of the
/// upper row stands on another section, without its base frame. With `secondView` the section's view across the unit
/// follows at the unit's inner width. Keeps the section's box in the chain. The width it took; 0 when the section
/// has no symbol.
double DrawCadSymbol(ProductionDrawing& drawing, CBaseSect& section, double left, double top, bool foldedBack,
                     bool upperRow = false, bool secondView = false);

/// What the chain of symbols took: the width of its lower row, its leftmost x and its height, mm.
struct UnitSymbolsSize {
    double width = 0;
    double leftmost = 0;
    double height = 0;
};

/// The unit as the chain of its sections' symbols in the current CAD drawing, from the origin (left, top) down to
/// `bottom`: the CAD mode of the unit drawing. Neighbouring symbols overlap by the frame profile they share.
UnitSymbolsSize DrawUnit(COffer& offer, ProductionDrawing& drawing, double left, double top, double bottom);
/// The bottom of the origin from which the production drawing draws the chain: below its start where a fan lifts
/// the rest of the unit above itself.
double SymbolOriginBottom(const COffer& offer);

} // namespace drawing
