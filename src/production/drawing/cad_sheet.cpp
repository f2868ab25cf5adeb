/*
 * Redraws the offer's production drawing and saves it as its temporary DXF file, and paints such a
 * file into a box of the printed page.
 */
#include "production/drawing/cad_sheet.h"

#include "formats/cad/drawing_painter.h"
#include "formats/cad/dxf_file.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/production_drawing.h"

#include <QPainter>

namespace drawing {

bool SaveProductionDrawings(COffer& offer)
{
    ProductionDrawing& drawing = ProductionDrawing::Instance();
    if (!drawing.OnStartCadEngine())
        return false;
    // Must come before the save, which writes whatever drawing is current and refuses when there
    // is none.
    drawing.Redraw(offer);
    return OnSaveDrawing(drawing, offer, SaveMode::Temporary);
}

void DrawCadFile(QPainter& painter, const QRectF& box, const QString& path)
{
    // Read each time: the file is written again for every print.
    const std::unique_ptr<cad::Drawing> drawing = cad::ReadDxf(path);
    if (!drawing)
        return;
    cad::PaintDrawing(painter, *drawing, cad::FitTransform(drawing->ExtentsOf(), box));
}

} // namespace drawing
