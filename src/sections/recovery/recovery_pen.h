#pragma once

#include "model/casing/drawing_data.h"
#include "model/casing/module.h"

/// Draws the objects of one section into a module's production drawing, all in one view, on one layer and with one
/// owner, which `style` gives. Coordinates are from the module's start, mm.
struct RecoveryPen {
    infoPannelliSezione& module;
    infoOggettiCad style;

    RecoveryPen& In(int view)
    {
        style.vista = view;
        return *this;
    }
    void Line(double x1, double y1, double x2, double y2) const { Add(cad_kind::Line, x1, x2, y1, y2); }
    void Rect(double x, double width, double y1, double y2) const
    {
        module.oggettiCad.AddRect(x, width, y1, y2, style);
    }
    /// `x2` is the circle's point at the centre's height.
    void Circle(double x, double y, double radius) const { Add(cad_kind::Circle, x, x + radius, y, y); }
    void Vertical(double x, double y1, double y2, const infoOggettiCad& dimension) const
    {
        module.oggettiCad.AddQuotaVerticale(x, y1, y2, dimension);
    }
    void Horizontal(double y, double x1, double x2, const infoOggettiCad& dimension) const
    {
        module.oggettiCad.AddQuotaOrizzontale(y, x1, x2, dimension);
    }
    void Add(int kind, double x1, double x2, double y1, double y2) const
    {
        infoOggettiCad object = style;
        object.tipo = kind;
        object.x1 = x1;
        object.x2 = x2;
        object.y1 = y1;
        object.y2 = y2;
        module.oggettiCad.AddObject(object);
    }
};
