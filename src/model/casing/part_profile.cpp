/*
 * Builds outlines from single lines; a rectangle is an outline of four corners.
 */
#include "model/casing/part_profile.h"

void PartProfile::AddOutline(const std::vector<QPointF>& corners)
{
    // The remainder leads the last corner back to the first.
    for (size_t index = 0; index < corners.size(); ++index)
        AddLine(corners[index], corners[(index + 1) % corners.size()]);
}

void PartProfile::AddRectangle(double left, double bottom, double right, double top)
{
    AddOutline({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}
