#pragma once

#include "formats/cad/drawing.h"

#include <QRectF>
#include <QTransform>

class QPainter;

namespace cad {

/// The transform that shows `area` of a drawing (mm, y up) centred in `target` (pixels, y down), as large as fits.
/// An empty area gives the identity.
QTransform FitTransform(const Extents& area, const QRectF& target);

/// Paints the visible layers of the drawing through `toDevice` (from `FitTransform`, or a camera of the caller's),
/// dimensions and leaders with their lines, arrows and texts. Lines are one pixel wide unless a pen width is given.
void PaintDrawing(QPainter& painter, const Drawing& drawing, const QTransform& toDevice);

} // namespace cad
