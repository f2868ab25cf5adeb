#pragma once

class COffer;
namespace cad {
class Drawing;
}

namespace panel {

struct OmegaRow;

/// Selects in the production drawing the graphics of the omega profile of a grid row: those that the unit's drawing
/// names after the row, or in a drawing without names those of the profile layers that lie wholly within the
/// profile's place on the drawn face. Gives how many; none when the row's face is not the one shown.
int SelectProfileInDrawing(cad::Drawing& drawing, const COffer& offer, const OmegaRow& row, int shownFace);

} // namespace panel
