/*
 * Makes rectangles and dimension lines as copies of a style object in which only the kind and the
 * four coordinates are replaced, and appends them to the list.
 */
#include "model/casing/drawing_data.h"

namespace {

infoOggettiCad Shape(infoOggettiCad object, int kind, double x1, double x2, double y1, double y2)
{
    object.tipo = kind;
    object.x1 = x1;
    object.x2 = x2;
    object.y1 = y1;
    object.y2 = y2;
    return object;
}

} // namespace

void CArrayCad::AddRect(double x, double width, double y1, double y2, const infoOggettiCad& style)
{
    // A rectangle from 100 to 400 is thus stored with x1 100 and x2 300.
    push_back(Shape(style, cad_kind::Rectangle, x, width, y1, y2));
}

void CArrayCad::AddQuotaVerticale(double x, double y1, double y2, const infoOggettiCad& style)
{
    push_back(Shape(style, cad_kind::VerticalDimension, x, x, y1, y2));
}

void CArrayCad::AddQuotaOrizzontale(double y, double x1, double x2, const infoOggettiCad& style)
{
    push_back(Shape(style, cad_kind::HorizontalDimension, x1, x2, y, y));
}
