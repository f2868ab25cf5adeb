#pragma once

#include <QString>

/// What the production drawing works out of a fan section, kept with it for the 3-D model and the dimensions. mm.
struct FanProductionValues {
    /// A plug fan whose drawing carries the 140 mm joint of its inlet: Gebhardt's, and EBM-Papst's without EC motor.
    bool plugFanDisegno = false;
    int offsetMotoreDis = 0; ///< Added on the motor side of the blocks.
    int tagliaBlocco = 0;    ///< The size by which the blocks are chosen.
    double xVentDisegno = 0; ///< Of the fan along the unit.
    double dispOmegaX = 0;   ///< Between the outlet and its profiles.
    double dispOmegaY = 0;

    /// From the section's start; 50 until the drawing has placed the fan.
    double fanStart = 50;
    // Of a fan that is neither a plug fan nor an EC fan; 0 for those
    double drawingX = 0;        ///< Along the unit.
    double drawingHeight = 0;   ///< Of the fan's feet in the elevation.
    double sideMotorOffset = 0; ///< In the plan, of a motor beside the fan.
    double acrossFirst = 0;     ///< In the plan, the centres of the first and the second fan across the unit.
    double acrossSecond = 0;
    QString blockName; ///< The fan's own block in the library, when the library has one.
};
