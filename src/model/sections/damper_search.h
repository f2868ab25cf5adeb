#pragma once

#include "model/sections/damper.h"

#include <functional>

/// An opening for which dampers are wanted, and the face that it has to fit. Lengths in mm.
struct DamperProblem {
    double airFlow = 0;  ///< m³/h
    double velocity = 0; ///< m/s
    double maxRatio = 0; ///< Of width to height.
    DamperFace face = DamperFace::None;
    int role = 0;
    bool internal = false;

    int room = 0; ///< In the direction of the dampers' width.
    int unitFaceWidth = 0;
    int unitFaceHeight = 0;
    int omega = 0;
    int smallestPanel = 0;
    int longestDamper = 0;

    /// May change the size; false asks for the height to be found again.
    std::function<bool(DamperCandidate&)> validate;
};

/// Equal dampers side by side.
struct DamperRow {
    int count = 1;
    int width = 0;
    int height = 0;
};

/// The damper of that role stands between two air lines.
constexpr bool IsMixingDamperRole(int role)
{
    return role == 3 || role == 5;
}

/// Starts from the widest damper that fits and narrows it, or makes it taller, until its shape is acceptable and the
/// panels beside it are neither too narrow nor too wide. Where one damper will not do, it takes two.
DamperRow SearchDamperSize(const DamperProblem& problem);
