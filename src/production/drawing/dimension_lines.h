#pragma once

#include <QString>

class COffer;
class ProductionDrawing;

namespace cad {
class Graphic;
}

// The dimension lines and leaders of the production drawing besides the horizontal dimension of ProductionDrawing,
// with its dimension styles and the row offset of the view being drawn. Each answers the new graphic, or null.
namespace drawing {

/// A dimension along y; null when the two points have the same y. A value above 0 is shown in place of the measured
/// one; side 2 puts the dimension line 2 mm right of the points, any other 2 mm left.
cad::Graphic* AddVerticalDimension(ProductionDrawing& cad, double x1, double y1, double x2, double y2, int side,
                                   double value, const QString& layer = {}, const QString& prefix = {});
/// A dimension along the line between the points.
cad::Graphic* AddAlignedDimension(ProductionDrawing& cad, double x1, double y1, double x2, double y2, double value,
                                  const QString& layer = {}, const QString& prefix = {});
/// A callout from (x1, y1) to (x2, y2) with its text; arrow mode 1 is the closed arrow, 2 the text without a box.
cad::Graphic* AddLeader(ProductionDrawing& cad, double x1, double y1, double x2, double y2, const QString& text,
                        double arrowSize, int arrowMode, const QString& layer = {});
/// The layer of the panels' dimensions is shown: they then take room, and what stands beyond them moves.
bool PanelDimensionsShown(const ProductionDrawing& cad);
/// Numbers the unit's sections with leaders above or below the elevation that starts at `x0`.
void DrawSectionNumbers(ProductionDrawing& cad, COffer& offer, double x0, double lowerCursor);

} // namespace drawing
