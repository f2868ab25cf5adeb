#pragma once

#include <TopoDS_Shape.hxx>

/// A copy of the shape's topology, every vertex, edge, face, shell and solid new and each shared as the original's is,
/// on the original's points, curves and surfaces: what BRepBuilderAPI_Copy makes without copying the geometry.
TopoDS_Shape TopologyCopy(const TopoDS_Shape& shape);
