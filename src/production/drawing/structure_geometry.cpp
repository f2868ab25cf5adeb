#include "production/drawing/structure_geometry.h"

#include "model/offer/offer.h"

namespace drawing {

double PlanViewDrop(const COffer& offer)
{
    // Below the elevation, its base frame and its rows of dimensions, and as far again as the plan's upper row.
    constexpr double kRoomForDimensions = 1500;
    return offer.unit.AltezzaMacchina + offer.GetAltezzaBasamento() + kRoomForDimensions +
           2 * (offer.GetBaseEsternaTot() + kPlanRowGap);
}

} // namespace drawing
