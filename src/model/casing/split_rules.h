#pragma once

#include "model/sections/base_sect.h"

/// Values of the settings TIPODIVISIONE3SERR and TIPODIVISONEREC: when a three-way box, or a heat recovery, is shipped
/// as a lower and an upper part.
enum class Division { Never = 0, Always = 1, WhenTall = 2 };

/// What the module split needs to know of a unit, read once, and the rule that says where a module ends.
/// Positions count from 1 and lengths are in mm.
struct SplitRules {
    explicit SplitRules(COffer& unit);

    /// Whether the module that has reached `length` with `section` ends there.
    bool EndsModule(CBaseSect& section, double length) const;

    /// The section at an index from 0; null for none.
    CBaseSect* At(int index) const;
    bool IsBeforeReturn(const CBaseSect& section) const { return section.GetPosition() < returnPosition; }
    bool ReturnIs(SectionType type) const { return returnSection && returnSection->Is(type); }
    bool IsReturnOneBlock() const { return returnSection && returnSection->GetMonoblocco() != Monoblocco::Split; }
    bool IsTurningPlenum(const CBaseSect& section) const
    {
        return plenumTurn && section.GetPosition() == splitPosition;
    }
    /// Past the section that lifts the unit, and past the outlet or the junction that goes with it.
    bool IsPastSplit(const CBaseSect& section) const;

    /// The section whose parts a module that ends at `last` ships: `last`, or the return section or the turning
    /// plenum when `last` is the junction right after it.
    CBaseSect& SplitSectionAt(CBaseSect& last) const;

    /// A three-way box comes in two parts, always or because the unit is higher than `heightLimit`.
    bool DividesBox(double heightLimit) const;
    /// The same, by the box's own answer.
    bool DividesReturnBox() const;
    bool DividesTallRecovery() const;

    COffer& offer;
    double frame; ///< both frame profiles of a module
    double maxLength;
    bool vertical;
    bool sideBySide;
    bool hasUpperLine;
    CBaseSect* returnSection;
    int returnPosition; ///< 0 for none
    int splitPosition;  ///< of the fan or the empty section that lifts the rest of the unit; 0 for none
    bool fanSplit;
    bool plenumTurn;
    Division boxDivision;
    Division recoveryDivision;
    bool boxEndsModule; ///< in a horizontal unit

private:
    bool EndsAtDividedBox(CBaseSect& box) const;
    bool HasRecoveryJoint() const;
    bool FollowsReturn(const CBaseSect& section) const;

    /// A junction of the user's follows the recovery on one line only: the recovery ends its own module instead.
    bool m_recoveryJoint;
};

inline bool IsJunction(const CBaseSect* section)
{
    return section && section->Is(SectionType::Junction);
}
