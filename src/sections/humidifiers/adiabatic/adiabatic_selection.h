#pragma once

#include "model/sections/section_selection.h"

#include <chrono>

class AdiabaticHumidifier;
class CUmidifPacco;

/// Calculates a pack or a spray humidifier: by its efficiency curve, or for a pack by the maker's calculator or from
/// the catalogue, as the brand has chosen. Nothing is calculated in a unit without air treatment.
class AdiabaticSelection : public SectionSelection {
public:
    explicit AdiabaticSelection(AdiabaticHumidifier& section);

    void OnUpdate(const HintMessage& message) override;
    void OnGridChanged(int accessory, int value) override;
    /// Calculates for the inlet air as it stands.
    bool OnCalcola() override;
    /// Takes the inlet air from upstream, and calculates unless the pack is one that `CalculatesOnRequest`.
    void OnCalcolaUscita();
    /// The user has typed the inlet air.
    void OnInletEdited();
    /// Takes the inlet air from upstream where it has changed, and calculates again as the brand's setting asks.
    void OnShown() override;
    void OnUpstreamAirChanged() override;

    /// The pack keeps its result until the user asks for another.
    bool CalculatesOnRequest() const;
    bool ShowsEfficiency() const;
    /// The code of the selected pack, or why the section has no result.
    QString CalculationText() const;

    std::chrono::milliseconds calculatorPatience = std::chrono::seconds(20);

private:
    bool TreatsAir() const;
    void Calculate();
    void OnRecalculated();
    void ApplySprayRules();

    AdiabaticHumidifier& m_humidifier;
    CUmidifPacco* m_pack; ///< Null for a spray.
    QString m_outcome;
};
