#include "output/charts/chart_text.h"

#include "formats/pages/cell_text.h"

#include <QRectF>

void PaintChartText(QPainter& painter, const QPointF& at, const QString& text, CellAlign align, CellVAlign valign,
                    CellStyle style)
{
    constexpr QSizeF kBox(400, 40);
    style.align = align;
    style.valign = valign;
    style.padding = 0;
    const QPointF before(kBox.width() * static_cast<int>(align) / 2, kBox.height() * static_cast<int>(valign) / 2);
    PaintCellText(painter, {.text = text, .style = style}, {at - before, kBox});
}

double ChartTextWidth(const QString& text, CellStyle style)
{
    style.padding = 0;
    return CellTextWidth({.text = text, .style = style});
}
