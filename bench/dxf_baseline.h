#pragma once

#include "formats/cad/drawing.h"

#include <QString>

/// What the production drawing is measured against: dxflib alone writing the drawing's layers, blocks and entities as
/// their plain DXF entities (dimensions and leaders with their points, no pictures, no extended data), into `path`.
void WriteWithDxflibAlone(const cad::Drawing& drawing, const QString& path);
