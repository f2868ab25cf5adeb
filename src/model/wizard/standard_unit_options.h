#pragma once

#include "model/offer/unit_state.h"
#include "model/wizard/unit_accessories.h"

#include <optional>
#include <span>
#include <vector>

class CBatteriaSect;
class CRecuperatoreSect;

/// What the options dialog of a standard unit decides, once the unit has its model: the unit's options with the
/// rules of the wizard's page, the further options of its series, the design conditions of its coils, and the results
/// of the coil that an option brought. It works on copies; nothing reaches the unit before OnOK().
class StandardUnitOptions {
public:
    /// A further option of the series, listed by ACCESSORIxSERIE.
    struct GridOption {
        int option = 0; ///< place in the unit's options
        TextId text{};
    };
    enum class Season { Summer, Winter };
    /// The eight boxes of the coils' design conditions.
    enum class Box { AirTemperature, AirHumidity, LiquidIn, LiquidOut };
    /// What a coil gives in one season; capacity in kW.
    struct CoilResult {
        double capacity = 0;
        double outletTemperature = 0;
        double outletHumidity = 0;
        double airPressureDrop = 0; ///< Pa
        double liquidFlow = 0;      ///< dm³/h
        double liquidIn = 0;
        double liquidOut = 0;
        double liquidVelocity = 0;     ///< m/s
        double liquidPressureDrop = 0; ///< kPa
    };

    /// The air through an anti-frost heater, °C and %.
    struct HeaterStates {
        AirCondition inlet;
        AirCondition outlet;
    };

    explicit StandardUnitOptions(COffer& offer);

    bool IsCompactSeries() const { return options.IsCompactSeries(); }
    UnitAccessories options;
    /// In the compact series the modulating heater after the exchanger, which its dialog shows; in the others the
    /// electric heater, which theirs keeps unseen. Nothing of either reaches the unit.
    HeaterStates heater;
    /// The compact series' step heater ahead of the exchanger, which its dialog keeps unseen.
    HeaterStates stepHeater;

    /// What follows when the user ticks or clears an option of the unit, once its flag is set.
    void OnOptionClicked(int option, bool checked);

    const std::vector<GridOption>& GridOptions() const { return m_grid; }
    bool IsGridChecked(int option) const { return m_gridFlags.at(option); }
    void SetGridChecked(int option, bool checked) { m_gridFlags.at(option) = checked; }

    CoilCondition& Conditions(Season season) { return season == Season::Summer ? m_summer : m_winter; }
    bool IsEnabled(Season season, Box box) const;

    // The compact series checks its coil in one season, which the user picks while its change-over coil is chosen.
    Season CheckedSeason() const;
    bool CanChooseSeason() const;
    /// The winter check is refused while the modulating anti-frost heater is chosen.
    void ChooseSeason(Season season);

    /// Of the coil that the reheating or change-over option brought, in the seasons that the options show; none
    /// while the unit has no such coil, or in a season that it was not calculated for.
    std::optional<CoilResult> Result(Season season) const;
    /// A warning of frost on the heat exchanger, or empty.
    QString FrostWarning() const;

    /// Copies the options and the conditions into the unit. A winter check's inlet air is kept within 11 to 15 °C,
    /// after a message.
    void OnOK();

private:
    bool Flag(int option) const { return options.IsChecked(option); }
    /// The first calculated coil that one of these options brought, or in the series other than the compact one the
    /// first cooling coil.
    CBatteriaSect* OptionCoil(std::span<const int> options) const;
    /// The heat recovery at the unit's return position.
    CRecuperatoreSect* ReturnRecovery() const;
    void InitHeaters();
    /// The coils' inlet air is the air that leaves the exchanger.
    void TakeRecoveryOutlet();

    COffer& m_offer;
    std::vector<GridOption> m_grid;
    std::vector<bool> m_gridFlags;
    CoilCondition m_summer;
    CoilCondition m_winter;
};
