#pragma once

#include <vector>

/// As a section position: the supply side, or the unit as a whole.
inline constexpr int kWholeUnit = 99;
/// As a section position: the return side, or the upper row.
inline constexpr int kReturnSide = -1;
/// As a section position: the return side when the unit has one, else the supply side.
inline constexpr int kReturnSideIfAny = -2;
/// As a section position: the technical compartment.
inline constexpr int kCompartmentPosition = 555;
/// As a section index: there is no such section.
inline constexpr int kNoSection = -1;

enum class UnitRowLevel { Lower = 0, Upper = 1 };

/// The sections of one row on one side of the return section.
struct SectionGroup {
    int first = kNoSection; ///< indexes from 0
    int last = kNoSection;
    int length = 0; ///< mm, kept by COffer::CalcolaLunghezzaMacchina

    bool IsEmpty() const { return first == kNoSection; }
};

/// A junction or an inspection section of the unit.
struct cip {
    int index = kNoSection;
    bool automatic = true; ///< placed by the program, which may also take it away
    bool onTop = false;
};

/// Where the sections stand, as COffer::RenumSection last found it.
///
/// The sections are one list. The return section (a heat recovery or a three-way mixing box, at `PosRipresa`) spans
/// both rows and belongs to no group; the others stand on top or below, before it or after it:
///
///     topBefore   |  return  | topAfter
///     lowerBefore |  section | lowerAfter
///
/// Without a return section, the upper row is `topBefore` and the lower one `lowerAfter`. In a vertical unit no
/// section is marked as on top, and `lowerBefore` is folded back above `lowerAfter`.
struct UnitLayout {
    SectionGroup topBefore;
    SectionGroup topAfter;
    SectionGroup lowerBefore;
    SectionGroup lowerAfter;
    bool onTop = false; ///< some section stands on top

    /// The fan that blows upwards or the empty section that turns the air, after which the unit goes on one row up.
    int splitIndex = kNoSection;
    bool fanSplit = false;
    bool plenumSplit = false;

    /// The empty section that turns the air, wherever it stands.
    bool m_bDividingPlenum = false;
    int m_nDividingPlenumPos = kNoSection;

    /// Kept by COffer::UpdateGiunzioniIspezioni, in section order.
    std::vector<cip> junctions;
    std::vector<cip> inspections;

    int returnSectionLength = 0;
    int length = 0; ///< of the whole unit, mm

    /// The sections at the open ends of the rows.
    std::vector<int> lineStarts;
    std::vector<int> lineEnds;

    /// Null for the return section.
    SectionGroup* GroupOf(int index, bool sectionOnTop, int returnIndex);
    bool IsLineStart(int index) const;
    bool IsLineEnd(int index) const;
};
