#pragma once

// The solid of a part, for the files of this folder only.

#include "formats/solids/solid_part.h"

#include <TopoDS_Shape.hxx>

#include <QString>

/// Builds the part's solid in its own frame, in mm; a null shape when it cannot (the reason in `error`).
TopoDS_Shape MakePartShape(const SolidPart& part, QString& error);

double ShapeVolume(const TopoDS_Shape& shape);
