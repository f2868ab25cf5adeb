#pragma once

#include "makers/recovery/rotary_server.h"
#include "makers/recovery/sirelib.h"
#include "model/choice_list.h"
#include "sections/recovery/recovery_selection.h"
#include "sections/recovery/rotary/rotary_result.h"
#include "sections/recovery/rotary/rotary_section.h"

#include <optional>

/// Selects the wheel of a section: asks the chosen supplier for candidates, keeps those that fit the unit, copies one
/// into the section and verifies it for the other season.
class RotarySelection : public RecoverySelection {
public:
    /// A wheel below this at the Ecodesign conditions is marked, %.
    static constexpr int kLeastEcoEfficiency = 67;

    enum class Best { MostEfficient = 0, Cheapest = 1 };

    explicit RotarySelection(CRecupRotativoSect& section);

    CRecupRotativoSect& Wheel() const { return m_wheel; }
    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    void OnGridChanged(int accessory, int value) override;
    bool OnCalcola() override;

    // What the user does in the form
    void OnSelchangeMarca();
    void OnCandidateChosen(int index);
    void OnVariatoreChanged();
    bool CanAddPresetSections() const;
    void OnAddPresetSections();

    // What the form shows
    const std::vector<SRecRotResult>& Candidates() const { return m_candidates; }
    /// The candidates' indexes by rising price.
    std::vector<int> RowOrder() const;
    static bool ShowsPrices();
    double DisplayedPrice(const SRecRotResult& candidate) const;
    bool MissesEcodesign(double balancedEfficiency) const;
    bool OffersVariatore() const;
    QString FilterText() const;

    /// -1 without candidates.
    static int FindBestCandidate(const std::vector<SRecRotResult>& candidates, Best best);
    /// An index outside the list copies nothing.
    void SetCandidate(int index);

    ChoiceList makers;
    ChoiceList presets;

private:
    /// Which rating of one given wheel the library is asked for.
    enum class Check { Summer, BalancedFlows, Design };

    // rotary_selection.cpp
    void ApplyMakerRules();
    void ChangeArrangement();
    void UpdateUnit();
    /// A standard unit has its wheel already, which is only verified.
    bool VerifiesOnly() const;
    bool Has(int accessory, int value) const { return m_wheel.Has(accessory, value); }
    bool IsKlingenburg() const;
    void Inform(const QString& text) const;

    // rotary_calculation.cpp
    bool CheckInputs();
    /// False when the user has been told that there is nothing.
    bool FindCandidates();
    void VerifyStandardModels();
    void AddMuntersCandidate();
    void AddHeaterEffects(SRecRotResult& candidate);
    void ClearCandidates();
    double AvailableSide() const;
    bool Fits(const SRecRotResult& candidate) const;
    void FillResultsGrid();
    void ReportMissingPrice(double price) const;
    void CopySummerValues(const SRecRotResult& candidate);

    // rotary_library.cpp
    sirelib::Vector CommonInput() const;
    sirelib::Vector BuildSelectionInput();
    bool SelectFromLibrary();
    void AddLibraryCandidate(const sirelib::Vector& answer, int index);
    void FillEcoEfficiency();
    void ApplyDesignTemperature(sirelib::Vector& input);
    sirelib::Vector VerificationInput(Check check, const SRecRotResult* candidate, const RecupModelInfo* model);
    void VerifyModel(Check check, SRecRotResult* candidate = nullptr, const RecupModelInfo* model = nullptr);
    void StoreSummerCheck(const std::optional<sirelib::Vector>& answer);

    // rotary_server_run.cpp
    bool SelectFromServer();
    void SetUpServer();
    bool RunPitchPasses();
    void RateForEcodesign(const std::vector<int>& results);
    void PutSummerCase();
    /// True when the code is an error.
    bool ShowServerCode(int code, bool showMessage) const;

    CRecupRotativoSect& m_wheel;
    std::vector<SRecRotResult> m_candidates;
    std::optional<RotaryServer> m_server;
};
