#include "sections/coils/coil_height_limit.h"

#include "core/config.h"

#include <algorithm>

namespace {

/// What an absent setting reads; taken as a cap it would ask the makers for coils 1 mm high.
constexpr int kNoSetting = -1;

} // namespace

CoilHeightLimit LimitCoilHeight(int height)
{
    const int limit = GetConfigInt("MAXHALETTATO");
    if (limit > 0 && height > limit)
        return {2, height / 2};
    if (limit < kNoSetting)
        return {1, std::min(height, -limit)};
    return {1, height};
}
