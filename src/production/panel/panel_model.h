#pragma once

#include "model/casing/module.h"
#include "model/sections/section_layout.h"

#include <optional>
#include <vector>

class COffer;

/// What the production office edits of one unit's casing, held apart from the grids that show it: the production
/// sizes of the sections and the omega profiles of every module wall. Edits wait here until they are applied to the
/// unit, so that a save, a recalculation or an export reads the same values that the user sees.
namespace panel {

/// The outside sizes of a unit, both sides, mm.
struct ExternalSizes {
    double width = 0;
    double height = 0;
    double returnWidth = 0;
    double returnHeight = 0;

    static ExternalSizes Of(const COffer& offer);
    void ApplyTo(COffer& offer) const;
    bool operator==(const ExternalSizes&) const = default;
};

/// One row of the section grid, mm.
struct SectionRow {
    double length = 0;
    double height = 0;
    double deltaX = 0; ///< drawing shifts
    double deltaY = 0;
};

/// One row of the omega grid: a profile of a wall of a module, all counted from 0.
struct OmegaRow {
    int module = 0;
    int face = 0;  ///< `wall::Index`
    int index = 0; ///< in the wall's omega list when the grid was filled
    infoOmega omega;
};

/// No section-number filter.
inline constexpr int kAllSections = -1;

class PanelModel {
public:
    std::vector<SectionRow> sections;
    std::vector<OmegaRow> omegas; ///< in module, face, list order

    bool sectionsChanged = false;
    bool omegasChanged = false;
    bool unsaved = false;     ///< edits that the archive does not hold yet
    bool moveAdjacent = true; ///< a moved profile takes the profiles of the other faces that meet it along
    bool autoRecalculation = true;
    bool allFaces = true; ///< applying rebuilds the lists of every face, else only those of `shownFace`
    int shownFace = wall::SideB;
    /// The unit's own outside sizes while the panel shows others; the save stores these.
    std::optional<ExternalSizes> rememberedSizes;
    /// The doors that moved profiles have changed, as they were before.
    std::vector<std::pair<const CBaseSect*, SectionDoor>> keptDoors;

    /// The sections' production sizes and shifts.
    void FillSections(COffer& offer);
    /// Gives the sections the sizes of the grid and measures the unit again.
    void ApplySections(COffer& offer) const;
    /// Only gives the sections the sizes of the grid.
    void ApplySectionSizes(COffer& offer) const;

    /// The profiles of every wall; with a filter, those of other sections keep their rows.
    void FillOmegas(const COffer& offer, int sectionFilter = kAllSections);
    /// Rebuilds the omega lists of the faces that the model holds from its rows.
    void ApplyOmegas(COffer& offer) const;

    /// Puts the rows on the walls and, with `develop`, develops the walls' panels again.
    void RecomputePanels(COffer& offer, bool develop);

    /// Goes back to the profiles that the sections give, developing the casing again from the sections' sizes.
    void StandardOmegas(COffer& offer);

    /// A section's door as it was before a moved profile took it along; the first time only.
    void KeepDoor(CBaseSect& section);
    /// Gives the doors that moved profiles changed back their own layout.
    void RestoreDoors(COffer& offer);

    /// The row of the profile at that place, or null.
    OmegaRow* Find(int module, int faceIndex, int index);
};

} // namespace panel
