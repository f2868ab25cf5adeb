#pragma once

#include "model/offer/offer.h"

// The eight bounds of the offer's section groups, numbered 1 to 8 as the heat recoveries read them: the first and
// last index of the sections before the return on top, after it on top, before it below and after it below.
namespace recovery_groups {

inline int Bound(const COffer& offer, int number)
{
    const SectionGroup* groups[] = {&offer.layout.topBefore, &offer.layout.topAfter, &offer.layout.lowerBefore,
                                    &offer.layout.lowerAfter};
    const SectionGroup& group = *groups[(number - 1) / 2];
    return number % 2 == 1 ? group.first : group.last;
}

inline bool Unset(const COffer& offer, int number)
{
    return Bound(offer, number) == kNoSection;
}

} // namespace recovery_groups
