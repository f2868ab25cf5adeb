// The places and switches of a plain filter's cells that its kinds change: a heat recovery's cells take theirs from
// the recovery, the others keep these.

#include "sections/filters/filter_section.h"

#include "model/offer/offer.h"

namespace {

/// The medium's value for cells 48 mm deep, and the depths of the frame that holds such cells and the deeper ones.
constexpr int kShallowMedium = 571;
constexpr double kShallowFrame = 48;
constexpr double kDeepFrame = 98;
/// Of the frame of a bag, carbon or absolute filter's cells.
constexpr double kCellFrame = 25;

} // namespace

double CFiltri::GetFaceRefHeight()
{
    return Offer().GetAlt(GetPosition());
}

bool CFiltri::IsFlangeAboveProfile()
{
    return GetCellsOffsetX() > Offer().GetProf();
}

double CFiltri::GetFrameDepth()
{
    if (!Is(SectionType::CellFilter))
        return kCellFrame;
    return GetValAccessorio(Roles().medium) == kShallowMedium ? kShallowFrame : kDeepFrame;
}
