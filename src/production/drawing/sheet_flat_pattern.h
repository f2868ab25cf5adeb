#pragma once

class CBaseSect;
class COffer;
class ProductionDrawing;
struct CQuotaLamiera;
struct PannelliDim;
namespace cad {
class Drawing;
}

/// The flat pattern of a sheet-metal part, drawn from its twenty dimensions into the drawing's current drawing: the
/// outline, each flange shorter by the bend deduction of the part's sheet, and the holes of its catalogue rows.
namespace drawing {

struct FlatPatternRequest {
    CBaseSect* section = nullptr;       ///< whose formulas the part's speak of; none for a part of the unit
    const PannelliDim* panel = nullptr; ///< for a panel skin: the panel whose cut-outs go through it
    bool pressureSkin = false;          ///< a skin without rows of its own takes those of the pressure panels
};

/// The bend deduction of the part, mm.
double BendDeduction(COffer& offer, const CQuotaLamiera& part, CBaseSect* section);

/// Adds the holes of the part's catalogue rows, each row counted and spaced between its start and end points, to
/// `target`. With `pressureSkin` a panel skin without rows of its own takes those of the pressure panels.
void DrawSheetHoles(COffer& offer, CBaseSect* section, const CQuotaLamiera& part, bool pressureSkin,
                    cad::Drawing& target);

/// False, drawing nothing, for a part without dimensions or thickness, or without a current drawing.
bool DrawFlatPattern(ProductionDrawing& drawing, COffer& offer, const CQuotaLamiera& part,
                     const FlatPatternRequest& request = {});

} // namespace drawing
