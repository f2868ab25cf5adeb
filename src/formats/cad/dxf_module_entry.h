#pragma once

#include "formats/cad/drawing.h"

// The calls of the DXF module, which the program loads at its first drawing file. The drawing read is the caller's to
// delete.
extern "C" {
using ReadDxfEntry = cad::Drawing* (*)(const QString* path, QString* error);
using WriteDxfEntry = bool (*)(const cad::Drawing* drawing, const QString* path, QString* error);
}
