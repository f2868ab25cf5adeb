#pragma once

#include <QString>

class COffer;
class QPainter;
class QRectF;

/// The production drawing on the printed offer's CAD sheet.
namespace drawing {

/// Makes the unit's production drawing and writes it as its temporary drawing, which the CAD sheet shows. False,
/// after telling the user, when it cannot.
bool SaveProductionDrawings(COffer& offer);

/// Paints a saved drawing file into the box, as large as fits with its proportions: the CAD cell of a page. Nothing
/// for a file that cannot be read.
void DrawCadFile(QPainter& painter, const QRectF& box, const QString& path);

} // namespace drawing
