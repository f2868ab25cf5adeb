#pragma once

#include "core/section_type.h"

class CBaseSect;

/// The accessories that describe one damper, with the values that mean "fitted". A part that the damper cannot have
/// is left at 0.
struct DamperAccessories {
    struct Choice {
        int accessory = 0;
        int value = 0;

        bool IsChosenIn(const CBaseSect& holder) const;
    };

    int position = 0;
    Choice openingOnly{}; ///< Its accessory is the kind of damper.
    Choice internal{};
    Choice tight{};
    Choice manual{};
    int servo = 0;
    Choice grille{};
    Choice joint{};
    Choice hood{};
    Choice mesh{};
    Choice noFlange{};
};

/// For the type of the section or sub-section that holds the damper: of a mixing box or a heat recovery.
const DamperAccessories& AccessoriesOfDamper(SectionType holderType);

enum class ServoKind { None, OnOff, Modulating, SpringReturn, ThreePoint, OnOff230, ThreePoint230 };

/// The actuator that is chosen for the holder's damper.
ServoKind ServoOf(const CBaseSect& holder);
