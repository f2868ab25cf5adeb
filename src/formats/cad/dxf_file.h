#pragma once

#include "formats/cad/drawing.h"

// A drawing as a DXF file (AutoCAD 2000 text), through dxflib.
//
// Layers, blocks with their base points, block references, lines, rectangles, circles, arcs, texts, linear and
// aligned dimensions, leaders and double lines are written as their DXF entities, so that any CAD program shows them;
// the named styles are dimension styles. What DXF has no place for (the six vertices of a dimension with their flags,
// the named properties, the attributes such as IDSECTION) travels as extended data of the application "ZELNOR", and
// reading takes it back. Groups are written as their members.
namespace cad {

/// Null when the file cannot be read, with the reason in `error`.
std::unique_ptr<Drawing> ReadDxf(const QString& path, QString* error = nullptr);

/// Replaces the file whole, or leaves it as it was and tells why.
bool WriteDxf(const Drawing& drawing, const QString& path, QString* error = nullptr);

} // namespace cad
