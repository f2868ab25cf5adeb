#pragma once

#include "core/texts.h"
#include "model/choice_list.h"
#include "model/sections/section_selection.h"

class CBatteriaElettricaSect;

/// Completes an electric heater's duty from either its power or its temperature rise, and finds it in the catalogue.
class ElectricHeaterSelection : public SectionSelection {
public:
    /// How the model is chosen: the setting TIPOCALCBATTELET. With any other value none is.
    enum class Mode {
        ByStages = 1,  ///< The first with the power and exactly the stages asked for.
        InSteps = 2,   ///< The widest that fits, with as many elements as it takes.
        Custom = 3,    ///< By a rule of the brand's; there is none, so nothing is ever found.
        NextPower = 4, ///< The power is raised to the next of the catalogue.
        FromList = 5,  ///< By the user.
    };

    explicit ElectricHeaterSelection(CBatteriaElettricaSect& heater);

    static Mode GetMode();
    static bool AcceptsStages();
    static bool AcceptsTemperatureRise();
    static bool AcceptsPower() { return GetMode() != Mode::FromList; }
    bool CanCalculate() const { return m_canCalculate; }
    /// False where the unit decides the inlet air.
    bool AcceptsInlet() const;

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    void OnGridChanged(int accessory, int value) override;
    bool OnCalcola() override;

    void OnInletFromUnit();
    void OnSelchangeModello();
    // The user has typed a value. Of power and temperature rise, the other one is then to be found.
    void OnEdited();
    void OnPowerEdited();
    void OnTemperatureRiseEdited();

    ChoiceList models;

private:
    bool Calculate();
    void RefreshInletConditions();
    bool CheckInletTemperature();
    void CompleteDuty();
    bool CheckOutletLimit();
    /// True, after the warning, when the air leaves too hot for the casing or the fan.
    bool WarnOfHotAir();

    /// kW that the heater's supply allows; 0 for no limit.
    double SupplyCap() const;
    /// Brings a duty beyond the supply's limit down to the largest heater within it, and says so.
    bool KeepWithinSupply();
    bool RefuseBeyondSupply(double cap);

    bool RaiseToCataloguePower();
    bool ChooseModel();
    bool ChooseByStages();
    bool ChooseInSteps();
    void TakeModel(const Row& row);
    void TakeListedModel();
    /// Clears the model and shows the message; answers false.
    bool Refuse(TextId message);

    void OnRecalculated(const HintMessage& message);
    void FillModels(bool loading);
    void FirstReheatPass();

    CBatteriaElettricaSect& m_heater;
    bool m_canCalculate = true;
    /// The power is the supply's, not the one asked for, until the user asks for another.
    bool m_cappedBySupply = false;
};
