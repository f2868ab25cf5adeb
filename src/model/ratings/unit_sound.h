#pragma once

#include "model/sections/section_kinds.h"

class COffer;

/// What A-weighting takes off each band, dB. The 4 kHz entry is -1.1 where IEC 61672 has -1.0: the unit's and the
/// panels' dB(A) have always been worked with this table, so printed figures stay comparable. The makers' libraries
/// weight with the standard's own (physics/fan.h).
inline constexpr OctaveBands kAWeighting{26.2, 16.1, 8.6, 3.2, 0, -1.2, -1.1, 1.1};

/// The bands of a spectrum added up, dB(A).
double AWeightedTotal(const OctaveBands& spectrum);

/// The sound power that leaves the unit, dB. A line without a fan has zeros.
struct UnitSound {
    struct Line {
        OctaveBands inlet{};
        OctaveBands outlet{};
    };

    Line supply;
    Line exhaust;
    OctaveBands casing{}; ///< Of the loudest fan, through the panels.

    /// No fan of the unit gives out any sound, so there is none to state.
    bool IsSilent() const
    {
        constexpr OctaveBands kNone{};
        return supply.inlet == kNone && supply.outlet == kNone && exhaust.inlet == kNone && exhaust.outlet == kNone &&
               casing == kNone;
    }
};

/// Carries each fan's sound through the sections of its air line to the line's two ends.
UnitSound CalcolaRumore(COffer& offer);
