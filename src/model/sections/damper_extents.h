#pragma once

#include "model/sections/damper.h"

class CBaseSect;

/// The part of a face within which an opening is placed, mm. On a side face `across` runs along the unit.
struct FaceExtent {
    double across = 0;
    double along = 0;
};

/// The width of the face; of one row's half where two rows side by side are shipped together.
int DamperFaceWidth(const CBaseSect& section);

/// Where the holder's damper may lie on a face of the section. `sized`: its size comes from a calculation.
FaceExtent ReferenceExtent(CBaseSect& section, CBaseSect& holder, DamperFace face, int role, bool sized);

/// The section and those after it over which an opening in the roof or a side may reach.
struct OpenRun {
    double length = 0;
    bool stopsAtFan = false;
};
OpenRun RunFrom(CBaseSect& section);

/// The damper that shares the roof of a three-way box with the box's own; null for any other section.
CBaseSect* PairedDamper(CBaseSect& section);
/// The section is a three-way box in a unit of one row.
bool IsFlatThreeWayBox(const CBaseSect& section);
/// It is, and its two outer dampers differ in width.
bool HasUnequalDampers(CBaseSect& section);
