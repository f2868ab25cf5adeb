#pragma once

#include <array>
#include <optional>

class CBaseSect;

// Where the damper that `holder` keeps lies on a face of `section`, and how far its parts stand out. All in mm.

enum class DamperAxis { Y = 1, X = 4 };

/// Writes where damper `index` starts and ends along the axis into the last two values of `rectangle`; along y the
/// holder's record keeps all four. Serves the side walls, the outlet end and the floor.
void PlaceLinkedDampers(CBaseSect& section, CBaseSect& holder, DamperAxis axis, std::array<double, 4>& rectangle,
                        int wall, int index = 0);

/// The depth of flexible joint, grille, hood and damper box together. `bounded` keeps it from going below 0 on a
/// section that joins two air lines.
double GetIngombroSerranda(CBaseSect& section, CBaseSect* holder, bool bounded);

/// What a plain opening loses when it is cut to whole millimetres; 0 or less.
double GetDamperShift(const CBaseSect* holder);

/// Nothing when the flange stays within the frame.
std::optional<double> GetFlangeOverhang(const CBaseSect& section);

/// The depth of a weather hood of that height, and of the one that fits the holder's damper.
double GetLenCuffia(double height);
double GetIngombroCuffia(const CBaseSect& holder);
