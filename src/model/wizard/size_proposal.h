#pragma once

#include "model/catalogue/series.h"

#include <functional>
#include <vector>

inline constexpr int kProposedSizes = 5;

/// The base frames of a standard series.
inline constexpr int kFloorStandingFrame = 1;
inline constexpr int kSuspendedFrame = 10;

/// m/s of a flow in m³/h through a rectangle in mm; 0 when the rectangle is empty.
double FaceVelocity(double flow, double height, double base);
/// m/s of a flow in m³/h through a size's air passage; a template series' size passes its air through a square.
double FaceVelocity(const catalogue::Series& series, const catalogue::Machine& machine, double flow);

/// m/s: a unit slower than this is far too large for its air, one faster is too small to be built as sized.
inline constexpr double kSlowestSensibleVelocity = 0.5;
inline constexpr double kFastestSensibleVelocity = 5;
/// Whether a size passes its air at a sensible face velocity, whoever chose it: the wizard asks before it takes one
/// that does not, an import warns of it. No velocity (no size) is not judged.
inline bool IsSensibleVelocity(double velocity)
{
    return velocity <= 0 || (velocity >= kSlowestSensibleVelocity && velocity <= kFastestSensibleVelocity);
}

/// One row of the wizard's list of sizes.
struct ProposedSize {
    catalogue::Machine machine;
    QString description;
    double faceVelocity = 0;
    int externalHeight = 0;
    int externalBase = 0;
};

/// What the user asks of a size, and what the chosen casing adds to its inner dimensions.
struct SizeRequest {
    int flow = 0; ///< m³/h
    double maxVelocity = 0;
    int baseFrame = -1;
    double addedHeight = 0;
    double addedBase = 0;
    /// Whether the fan of a guided series' size delivers the asked static pressure at the flow; none asks nothing.
    std::function<bool(const catalogue::Machine&)> deliversPressure;
};

/// Up to five consecutive sizes of a series: the smallest one that is slow enough, and two on either side of it.
std::vector<ProposedSize> ProposeSizes(const catalogue::Series& series, const SizeRequest& request);
