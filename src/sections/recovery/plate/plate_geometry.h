#pragma once

// The measures that the parts of a plate exchanger share, mm.
namespace plate {

/// The diagonal of a square over its side, to the four decimals of the factory's drawings.
inline constexpr double kDiagonal = 1.4142;
/// The frame that holds a pack at its corners.
inline constexpr double kPackFrame = 20;
/// Above and below the filter cells together.
inline constexpr double kFilterFrame = 100;
/// The least that a filter adds to the section's length or height.
inline constexpr double kFilterRoom = 50;

} // namespace plate
