#pragma once

#include "model/sections/damper.h"

#include <array>
#include <optional>

/// The sizes in which dampers are made, from the brand's settings. Lengths in mm.
struct DamperRange {
    static DamperRange Read();

    int widthStep = 0;
    int heightStep = 0; ///< The pitch of the blades.
    int allowance = 0;  ///< What the frame adds to the blades' height.
    int maxHeight = 0;
    double maxRatio = 0; ///< Of width to height.
    // The room that a damper inside the casing must leave
    int internalWidthCut = 0;
    int internalHeightCut = 0;
};

/// A row of [LIMITISERRANDE].
struct InfoLimitiSerrande {
    int airFlowBelow = 0; ///< m³/h
    double velocity = 0;  ///< m/s
    double maxRatio = 0;
    int role = 0;
};

/// Null when no row covers the flow.
const InfoLimitiSerrande* FindDamperLimits(int role, double airFlow);

/// A row of [SERRANDE]: the standard dampers of a unit size. A size that the row leaves out is not complete.
struct CatalogueDampers {
    struct Faces {
        DamperSize end;
        DamperSize side;
        DamperSize top;
    };

    /// Outdoor air, recirculation and exhaust. The side size of the first also serves the others.
    std::array<Faces, 3> dampers;
    DamperSize internal;
    /// The recirculation damper of a three-way box, where it is not the second of `dampers`.
    Faces middle;
};

std::optional<CatalogueDampers> ReadCatalogueDampers(int machineId);

/// Gives a holder the standard sizes of damper `index`, with the end-face size where the row has no other.
void TakeCatalogueDamper(SectionDamper& holder, const CatalogueDampers& row, int index);
