#pragma once

#include "sections/coils/builtin_coil.h"
#include "sections/coils/coil_selection.h"

/// Selects a hot or a cold water coil: tries the catalogue's coils for the unit's size, from the fewest rows on, and
/// keeps the first that meets the requirement. Without catalogue coils the maker chooses the rows itself.
class WaterCoilSelection : public CoilSelection {
public:
    using CoilSelection::CoilSelection;

    ChoiceList liquids;
    ChoiceList glycols;
    ChoiceList liquidInputs;
    ChoiceList calculationModes;

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    bool OnCalcola() override;

    void ImpostaListe() override;
    void OnSelchangeCostruttore() override;
    void OnInputChanged() override;
    void ApplyResult(int number) override;
    std::optional<VerifiedCoil> RateAtVerification() override;

    void OnAutoCoilChanged();
    bool OffersAutoCoil() const;
    bool OffersCalculationMode() const;

    /// False, mostly after a message, when the inputs allow no calculation.
    bool ControllaDati();
    /// Rates the chosen coil at its present inlet and keeps that as its verification, for the first or the second
    /// re-heater to start from.
    void UpdateCheckConditions(bool first);

private:
    enum class Outcome { Calculated, NoCoil, BadInput };

    void ApplyConstructionRules() override;
    /// Brings the construction lists to the section's values.
    void ShowConstruction();

    // water_coil_calculation.cpp
    Outcome SelectCoil();
    Outcome TryCandidates(const Rows& candidates);
    void ScambiaCandidato(const Row& candidate);
    /// Has the section's maker calculate the coil that the section describes.
    Outcome CalculateWithMaker();
    Outcome CalculateBuiltIn();
    std::optional<dbm::Output> DesignCheapestGeometry();
    void AcceptCoil();
    /// A heater chosen for its outlet temperature rarely lands on it: its valve gives it the water that heats the
    /// air just so far, and the coil is rated at that flow.
    void ThrottleToTarget();

    // water_coil_tps.cpp
    void ImpostaListeTps();
    Outcome CalcolaTPS();
    void ApplyWaterResult(const COILMULTIRESULT& result);

    // water_coil_checks.cpp
    bool CheckHeating();
    bool CheckCooling();

    // water_coil_hints.cpp
    void OnReload();
    void KeepDesignConditions();
    void OnFirstReheatPass();
    void OnSecondReheatPass();
    void UseTestValues();

    CoilCoefficients m_coefficients;
};
