#pragma once

#include "model/sections/base_sect.h"

/// How a section lays its profiles on the walls of its module: by the rows of [INFO DIVISIONI PANNELLI], then around
/// its door. `CBaseSect::BuildWalls` does both.
namespace walls {

/// As a position along a section, in place of a number of mm.
inline constexpr int kAtStart = -1;
inline constexpr int kAtEnd = -2;

/// A row of [INFO DIVISIONI PANNELLI]. Its texts are numbers or formulas.
struct DivisionRow {
    /// Values of `side` that are not wall numbers.
    enum Side { Inspection = -1, Connections = -2, FacingInspection = -3, FacingConnections = -4, Ring = -5 };

    int side = 0;
    int orientation = 0; ///< 1 horizontal
    bool divisionOnly = false;
    QString position;
    QString condition;
    QString length;
    QString y;
    QString depth;

    bool IsHorizontal() const { return orientation == 1; }
    bool AppliesTo(CBaseSect& section) const { return condition.isEmpty() || section.EvalCell(condition) != 0; }
};

const std::vector<DivisionRow>& DivisionRows(SectionType type);

void AddDivisionRows(CBaseSect& section, infoPannelliSezione& module);

/// Frames the inspection door, and leaves its sizes and place in the section's `Door()`.
void AddDoorFrame(CBaseSect& section, infoPannelliSezione& module);

/// How far the frame of a pressure door stands in from the wall, mm; 0 for any other door.
double GetDoorFrameOffset(CBaseSect& section);

/// Whether a fan blows into the section, so that its casing is under positive pressure.
bool IsUnderPressure(const CBaseSect& section);

/// Its profiles are measured from its far end.
bool IsReversed(const CBaseSect& section);

/// The neighbours, passing over one of no length.
CBaseSect* EffectivePrev(const CBaseSect& section);
CBaseSect* EffectiveNext(const CBaseSect& section);

/// The neighbour that a door's frame may lean on: one too short to hold a profile is passed over.
CBaseSect* FrameNeighbour(const CBaseSect& section, SectionEnd end);
/// There is such a section, and it ends the stretch of casing without adding to it.
bool ClosesStretchEmpty(CBaseSect* section);

/// There is such a section, and it is no junction: the casing goes on.
inline bool SharesCasing(const CBaseSect* neighbour)
{
    return neighbour && !neighbour->Is(SectionType::Junction);
}

inline ModuleJoin StartJoin(CBaseSect& section)
{
    return section.GetModuleJoin(SectionEnd::Start);
}

inline ModuleJoin EndJoin(CBaseSect& section)
{
    return section.GetModuleJoin(SectionEnd::End);
}

/// The section before leaves the inspection side without a profile at its end.
inline bool EndsOpenOnInspectionSide(CBaseSect* previous)
{
    return SharesCasing(previous) && IsOneOf(EndJoin(*previous), ModuleJoin::None, ModuleJoin::SecondSide);
}

/// The section before ends without any profile.
inline bool EndsOpen(CBaseSect* previous)
{
    return SharesCasing(previous) && EndJoin(*previous) == ModuleJoin::None;
}

/// False when the section before is no longer than a profile, unless the one before that ends in a profile.
bool ClearsThinNeighbour(const CBaseSect& section);

} // namespace walls
