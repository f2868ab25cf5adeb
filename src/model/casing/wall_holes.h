#pragma once

#include "model/sections/base_sect.h"

#include <QPointF>

struct infoPareteSezione;

namespace casing {

/// The hole that one damper, or one half of it, needs in a wall. Lengths in mm.
struct Hole {
    double width = 0;
    double height = 0;
    double widthTolerance = 0;
    bool widthAlongX = false;
    QPointF corner;       ///< Where it is expected on the wall.
    Stretch within{0, 0}; ///< Of the wall's x; empty for the whole wall.
    bool mayBeCut = true; ///< Into a larger panel, when none has its size.
    double margin = 0;    ///< What that panel must keep on every side of the hole.

    double SizeX() const { return widthAlongX ? width : height; }
    double SizeY() const { return widthAlongX ? height : width; }
};

/// Leaves out the panel that has the hole's size, or else cuts the hole into one that can hold it.
void MakeHole(infoPareteSezione& target, const Hole& hole);

} // namespace casing
