#pragma once

#include "core/texts.h"
#include "model/offer/unit_state.h"

#include <vector>

class COffer;

/// Places in the unit's `AccessoryFlags`.
namespace unit_option {
enum : int {
    // The compact series.
    kAntifrostHeater = 0,
    kModulatingAntifrostHeater = 1,
    kElectricReheater = 2,
    kWaterReheater = 3,
    kChangeOverCoil = 4,
    kRemotePanel = 5,
    kSummerCheck = 6,
    kWinterCheck = 7,

    // Every other series.
    kElectricHeater = 20,
    kPackHumidifier,
    kSilencer,
    kHumidifierWithReheater,
    kInletPlenum,
    kGermicidalLamp,
    kSupplyGrille,
    kReturnGrille,
    kShutOffDamper,
    kMixingSection,
    kValves24V,
    kValves230V,
    kModularVersion,
    kFineFilter,
    kFlatFlanges,
    kFlatReturnFlange,
    kCoarseFilter,
    kFlatSupplyFlange,
    kSteamHumidifier,
    kSinglePhaseHeater,
    kPlenumWithGrille,
    kPlenumWithDamper,
    kHotCoilSection,
    kElectrostaticFilter,
    kRectangularSupply,
    kRectangularReturn,
    kRoundSupply,
    kRoundReturn,
    kEmptySection,
};
} // namespace unit_option

/// The options of the unit as a whole, as the wizard's last page offers them. It works on a copy of the unit's flags;
/// the sections that an option brings are added later, by the section palette.
class UnitAccessories {
public:
    struct Group {
        TextId title;
        std::vector<int> options;
    };

    /// The unit's series decides which set of options is offered.
    explicit UnitAccessories(COffer& offer);

    bool IsCompactSeries() const { return m_compact; }
    std::vector<Group> Groups() const;
    static TextId Caption(int option);

    bool IsChecked(int option) const { return m_flags[option].value != 0; }
    /// Checking an option clears those that it excludes, and they cannot be checked until it is cleared.
    void SetChecked(int option, bool checked);
    bool IsEnabled(int option) const;
    bool IsVisible(int option) const;

    /// The first time, takes the unit's flags and settles those that the plant type decides.
    void OnSetActive();
    /// Writes the flags into the unit, if the page has been shown.
    void OnOK();

    // The options dialog of a unit that has its model works on the same flags, with fewer rules.

    /// Takes the unit's flags as they stand, but the hot coil section only where it is offered.
    void OnInitDialog();
    /// Keeps an option as it is.
    void Lock(int option) { m_locked.push_back(option); }
    /// Writes the flags into the unit as they stand.
    void WriteFlags();

private:
    COffer& m_offer;
    const bool m_compact;
    bool m_visited = false;
    AccessoryFlags m_flags{};
    std::vector<int> m_locked;
};
