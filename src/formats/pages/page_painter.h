#pragma once

#include "formats/pages/paginator.h"

class QPagedPaintDevice;

/// Told before each page is written (from 0); false cancels.
using PageProgress = std::function<bool(int page, int pageCount)>;

/// Paints a picture or drawing cell's content.
void PaintCellGraphic(QPainter& painter, const GridCell& cell, const QRectF& box);

void PaintGrid(QPainter& painter, const GridDocument& grid, const QPointF& topLeft, double width);

/// Paints one page so that its whole sheet fills `paper`.
void PaintPage(QPainter& painter, const PagedDocument& document, const Page& page, const QRectF& paper);

enum class PrintOutcome { Done, Cancelled, Failed };

/// Paints the pages that the device's page ranges select, each in its own orientation, on a printer or a PDF writer.
PrintOutcome PrintPages(QPagedPaintDevice& device, const PagedDocument& document, const PageProgress& progress = {});
