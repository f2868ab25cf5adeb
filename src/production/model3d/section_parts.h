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
