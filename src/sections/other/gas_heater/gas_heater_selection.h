#pragma once

#include "model/choice_list.h"
#include "model/sections/section_selection.h"
#include "sections/other/gas_heater/gas_heater.h"

/// Selects the gas heater's burner from the catalogue and checks it against the unit.
class GasHeaterSelection : public SectionSelection {
public:
    /// The setting TIPOCALCOLOGASHEATER.
    enum class Mode { None = 0, Calculation = 1, Choice = 2 };
    static Mode CurrentMode();

    explicit GasHeaterSelection(CGasHeater& section);

    ChoiceList requestKinds;
    ChoiceList models;

    bool OnCalcolo();
    void OnTakeInletAir();
    /// The burner counts as not chosen until the next selection.
    void OnInputChanged();
    void OnModelChosen();

    bool OnCalcola() override { return OnCalcolo(); }
    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    void OnGridChanged(int accessory, int value) override;

private:
    bool CheckInput();
    void FollowInletHumidity();
    const Burner* FindBurner(double power) const;
    void TakeBurner(const Burner& burner, double power);
    bool CheckResult();
    bool IsTooHotForFan();
    void TakeModules(int stage);
    bool Refuse(TextId message);
    bool Refuse(const QString& message);
    void RefillModels(bool keepChoice);
    void OnRecalculated(const RefreshHint* cause);

    CGasHeater& m_heater;
};
