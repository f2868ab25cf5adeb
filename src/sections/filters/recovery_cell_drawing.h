#pragma once

#include <optional>
#include <vector>

class CRecupRotativoSect;
class CRecupStaticoSect;
struct infoPannelliSezione;
struct PlatePackPlace;

/// The cells in front of a heat exchanger in the production drawing. The recovery calls these from its own drawing;
/// they place the cells by its dampers or its pack and let the cells draw themselves.
namespace recovery_cells {

/// Places a wheel's cells by its dampers, for the drawing and the 3-D model, in the part of the section that `module`
/// draws.
void PlaceWheelCells(CRecupRotativoSect& wheel, const infoPannelliSezione& module);
/// Places and draws them, where the wheel has cells inside.
void DrawWheelCells(CRecupRotativoSect& wheel, infoPannelliSezione& module);
/// Places the upright cells of a plate section in front of its outdoor-air damper, for the drawing and the 3-D model;
/// leaning ones keep
/// no place of their own.
void PlaceUprightPlateCells(CRecupStaticoSect& plate);
/// Places and draws them, where the plate has upright cells inside.
void DrawUprightPlateCells(CRecupStaticoSect& plate, infoPannelliSezione& module);
/// How cells that lean against a plate pack lie up its upper inlet face, mm: the length of the slope that the bank
/// takes from its foot, `reach` before the pack's place along the unit, and the rows of cells from the bottom, each
/// with its start up the slope from the foot and the group of its cells. The drawing and the 3-D model lay them so.
struct LeaningBank {
    struct Row {
        double start = 0;
        int group = 0; ///< of the cells' `cell_group`
    };
    double reach = 0;
    std::vector<Row> rows;
};
/// Nothing where the pack has no leaning cells.
std::optional<LeaningBank> LeaningBankOf(CRecupStaticoSect& plate);
/// Cells that lean against a plate pack: turned half a right angle, ahead of the pack's drawn place.
void DrawLeaningCells(CRecupStaticoSect& plate, infoPannelliSezione& module, const PlatePackPlace& place);

} // namespace recovery_cells
