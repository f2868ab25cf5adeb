#include "sample_drawings.h"

// The blocks of the dampers in the sections' production drawing.

void AddDamperBlocks(cad::Drawing& library)
{
    // One blade of a damper as the flaps of its row show it: a short stroke across the row and its edge.
    AddBlock(library, "Aletta", [](cad::Drawing& d) {
        d.AddLine(0, 0, 40, 0).layer = "0";
        d.AddLine(40, 0, 40, 20).layer = "0";
    });
}
