#pragma once

#include "production/model3d/components.h"

class CBaseSect;
class COffer;
struct infoPannelliSezione;
struct infoSerranda;

// What the sections' 3-D exports share: the module that a section is exported into and the record of a damper.

/// The module of that index (from 0), or null.
const infoPannelliSezione* ExportModule(const COffer& offer, int module);

/// The module's part: 0 for an ordinary module or the first part of a section shipped in parts, else 1 to 3.
int ExportModulePart(const COffer& offer, int module);

/// Where one of the modules in which a section is shipped in parts lies along the section: from `start` to `end` mm
/// of it, counted as the parts follow each other in their own tier. A section in one module spans all of it.
struct SectionPartSpan {
    double start = 0;
    double end = 0;
    bool last = true; ///< the section's last part along its tier, which takes what lies past its end
    /// Whether a part placed `x` mm along the section stands in this part.
    bool Holds(double x) const { return (x >= start || start == 0) && (x < end || last); }
};

/// The span of the section in the module of that index.
SectionPartSpan SectionPartSpanIn(const COffer& offer, int module, const CBaseSect& section);

/// Whether the module is the upper tier of a section shipped in two tiers: the parts that stand on the section's
/// floor stand in its lower tier, under it.
bool IsUpperTierOf(const COffer& offer, int module, const CBaseSect& section);

/// The damper builder's record of one of the holder's dampers: its sizes, the unit's damper box depth, the holder's
/// flanges and the damper's first positions across and up its face.
C3DComponent DamperRecord(const CBaseSect& holder, const infoSerranda& damper);

class C3DIntegrator;

/// Adds the holder's dampers to the module's assembly on that face (see `damper_face`) of the section, which starts
/// at `start` along the module: a row of dampers gives one part each, at its own place across or along the face. On
/// an end face the dampers stand `raise` mm above their own places.
void ExportSectionDampers(C3DIntegrator& exporter, int module, CBaseSect& section, const CBaseSect& holder,
                          const infoSerranda& damper, int face, double start, double raise = 0);

/// The damper builder's faces: the two ends, the two sides, the top and the bottom of the module.
namespace damper_face {
inline constexpr int Start = 0;
inline constexpr int Side = 1;
inline constexpr int End = 2;
inline constexpr int FarSide = 3;
inline constexpr int Top = 4;
inline constexpr int Bottom = 5;
} // namespace damper_face
