#pragma once

#include "formats/pages/cell.h"

#include <QPointF>

class QPainter;

/// Writes one line of a chart. The alignment says which side of the text touches the point.
void PaintChartText(QPainter& painter, const QPointF& at, const QString& text, CellAlign align, CellVAlign valign,
                    CellStyle style);

/// How wide `PaintChartText` writes the text.
double ChartTextWidth(const QString& text, CellStyle style);
