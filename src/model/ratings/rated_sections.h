#pragma once

// The sections that the unit's ratings read.

#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"
#include "sections/other/mixing/mixing_box.h"
#include "sections/recovery/recovery_section.h"

inline constexpr double kSecondsPerHour = 3600;

/// m³/s
inline double FlowPerSecond(const COffer& offer, int position)
{
    return offer.GetPortata(position) / kSecondsPerHour;
}

/// In the unit's order, those inside multi-sections too.
inline std::vector<CVentMandata*> FansOf(const COffer& offer)
{
    std::vector<CVentMandata*> fans;
    for (CBaseSect* section : offer.Sections(true)) {
        if (auto* fan = dynamic_cast<CVentMandata*>(section))
            fans.push_back(fan);
    }
    return fans;
}

/// Null for any other section.
inline CBatteriaSect* AsRunAroundCoil(CBaseSect* section)
{
    return section->Is(SectionType::RunAroundCoil) ? dynamic_cast<CBatteriaSect*>(section) : nullptr;
}
