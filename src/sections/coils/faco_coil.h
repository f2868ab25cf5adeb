#pragma once

/// FACO's codes of what its coils are made of, for its water and its refrigerant coils alike.
namespace faco_coil {

/// Of a pitch in mm; -1 for one that FACO does not build.
int FinPitchCode(double pitch);
/// Of the fin's and the tube's thickness, mm; the code after the last for any other.
int FinThicknessCode(double thickness);
int TubeWallCode(double thickness);

} // namespace faco_coil
