#pragma once

class COffer;

namespace catalogue {
struct SheetMetal;
}

/// In the catalogue, a negative material or thickness stands for one of the unit's own choices.
namespace sheet_code {
inline constexpr int InnerParts = -1;
inline constexpr int DrainTray = -2; ///< as a material only
inline constexpr int BaseFrame = -3;
inline constexpr int OuterSkin = -4;
inline constexpr int InnerSkin = -5;
} // namespace sheet_code

/// Which sheet a part is made of. Every material and thickness argument may be a `sheet_code`; thicknesses are in mm.
namespace casing {

int ResolveMaterial(const COffer& offer, int material);
double ResolveThickness(const COffer& offer, double thickness);

/// The sheet in stock; null, after a warning, when there is none.
const catalogue::SheetMetal* FindSheet(const COffer& offer, int material, double thickness);

/// The thickness that goes with a material; with `standard`, that of the unit's inner parts whatever the material.
double GetSpessoreLamiera(const COffer& offer, int material, bool standard);

/// What one bend takes off the flat sheet, mm; 0 for a sheet that is not in stock.
double GetPGLamiera(const COffer& offer, double thickness, int material);

/// The price factor of a sheet, which is 1 for all of them. Internal users are warned of one that is not in stock.
double GetCoeffLamiera(const COffer& offer, int material, double thickness);

/// A base frame is cut from sheets; a piece shorter than this, mm, is no frame, and would take endless pieces.
inline constexpr double kShortestBaseFramePiece = 100;
/// The longest piece of base frame, mm: the unit's own, 0 being as long as a sheet, but never below the shortest.
double GetMaxLenLamiera(const COffer& offer);
double GetAltBacinella();

} // namespace casing
