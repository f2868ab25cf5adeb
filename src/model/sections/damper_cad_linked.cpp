// The dampers that a section shares with its neighbour: a damper of a damper section that stands in a face between
// the two, drawn where the face shows it edge on.

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_cad.h"
#include "model/sections/damper_placement.h"

#include <algorithm>

using namespace damper_cad;

namespace {

bool IsEndOrFloor(int wallIndex)
{
    return wallIndex == wall::Outlet || wallIndex == wall::Bottom;
}

bool IsSideWall(int wallIndex)
{
    return wallIndex == wall::SideB || wallIndex == wall::SideD;
}

} // namespace

void CBaseSect::DrawLinkedDampers(infoPannelliSezione& module, CBaseSect& holder, std::array<double, 4>& r,
                                  int wallIndex)
{
    if (!IsEndOrFloor(wallIndex) && !IsSideWall(wallIndex))
        return;
    const infoSerranda& record = holder.Damper();
    // Only a row across an end face or the floor gives each damper a place of its own; elsewhere they share one.
    const bool row = IsEndOrFloor(wallIndex) && record.horizontal == DamperAcross::Centred;
    const int count = row ? std::clamp<int>(record.count, 1, std::max<int>(record.dimX.size(), 1)) : 1;
    const std::array<double, 4> given = r;
    // The damper belongs to both sections, as its guides do.
    infoOggettiCad outline = Template(*this, -1, false, 0);
    const double across = SecondPartShift(*this, module);
    for (int i = 0; i < count; ++i) {
        std::array<double, 4> span = given;
        PlaceLinkedDampers(*this, holder, DamperAxis::X, span, wallIndex, i);
        if (IsEndOrFloor(wallIndex)) {
            // Seen from above: along the unit where the caller placed it, across where the face puts it; a damper
            // given no depth along the unit is its blade line in the face.
            if (given[1] != given[0])
                Add(module, Rect(outline, given[0], given[1] - given[0], span[2] + across, span[3] + across),
                    cad_view::Plan);
            else
                Add(module, Line(outline, given[0], span[2] + across, given[0], span[3] + across), cad_view::Plan);
        } else {
            // Seen from its own side: along the unit where the wall puts it, at the heights the caller gives.
            Add(module, Rect(outline, given[0] + span[2], span[3] - span[2], given[2], given[3]), wallIndex);
        }
        if (i == 0) {
            r[2] = span[2];
            r[3] = span[3];
        }
    }
}
