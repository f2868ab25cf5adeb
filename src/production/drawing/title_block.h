#pragma once

#include <QString>

class CBaseSect;
class COffer;
class ProductionDrawing;
namespace cad {
class Graphic;
}

/// The title block of the production drawing and the table of the sections' sheet-metal blocks beside it. The
/// library blocks' texts carry codes in their property "Info": "/v<n>" the field n of the section or, in the title
/// block, of the offer; "/d<n>" the section's label n or the offer's print text n; "/d0" the section's position.
namespace drawing {

/// Fills the title block's texts from the offer and hangs one table block under the other for the sections, all
/// gathered into `group`; the title block's reference leaves the drawing.
void FillTitleTable(ProductionDrawing& drawing, COffer& offer, cad::Graphic& titleBlock, cad::Graphic& group);

/// The text of a code: `section` null for the offer's own fields.
QString FillInfoCode(COffer& offer, CBaseSect* section, const QString& code, const QString& accessory = {});

} // namespace drawing
