#pragma once

#include "formats/pages/cell.h"

class QPainter;

// Text is measured and painted in a space of its own, so lines break at the same places on screen, paper and PDF.

/// The page's typeface. It has the widths of Arial, which RTF files name in its place.
inline constexpr char kPageFontFamily[] = "Liberation Sans";

/// The height that the cell's text needs in a box of this width, padding included.
double CellTextHeight(const GridCell& cell, double width);

/// The width of the cell's longest line, padding included, where nothing makes it break.
double CellTextWidth(const GridCell& cell);

void PaintCellText(QPainter& painter, const GridCell& cell, const QRectF& box);

/// Cuts off the lines that do not fit in `height` and returns them as a cell of the same style.
GridCell SplitCellText(GridCell& cell, double width, double height);
