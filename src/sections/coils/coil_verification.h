#pragma once

#include "core/texts.h"
#include "model/choice_list.h"
#include "model/offer/unit_state.h"

class CBatteriaSect;
class CoilSelection;
struct HintMessage;

/// What a maker answers for a coil at its verification conditions.
struct VerifiedCoil {
    AirCondition air;
    double capacity = 0;        ///< kcal/h
    double airPressureDrop = 0; ///< Pa
    double liquidOut = 0;
    double liquidFlow = 0;         ///< dm³/h
    double liquidVelocity = 0;     ///< m/s
    double liquidPressureDrop = 0; ///< kPa
    /// kcal/h for each K that the liquid cools; 0 keeps `liquidOut` whatever capacity is asked for.
    double flowFactor = 0;
    double refrigerantPressure = 0; ///< bar
};

/// Checks the chosen coil at a second operating point, at which it heats, and decides which coils get such a check.
/// Conditions and outcome are the section's.
class CoilVerification {
public:
    explicit CoilVerification(CoilSelection& selection) : m_selection(selection) {}

    ChoiceList requirements;
    ChoiceList liquidInputs;

    bool HasPage() const { return m_hasPage; }
    QString Title() const;
    /// Gives the coil its page, or takes it away, as its maker and its place in the unit now are.
    void RefreshTabs();

    void OnInitialUpdate();
    void OnUpdate(const HintMessage& message);
    void OnMakerChanged();
    void OnTabEntered();
    void OnCalcola();
    /// Calculates again if the coil has been verified, so that no outcome outlives its conditions.
    void Repeat();
    void OnInputChanged();
    void OnLiquidInputChanged();
    void OnResaMassima();
    void OnInletFromUnit();

    static bool OffersMaximum();
    /// The coil is rated at all it can give, with no requirement.
    bool IsAtMaximum() const;
    bool CanChangeLiquid() const;
    bool IsVelocityUnsuitable() const;
    QString MessageText() const;

private:
    CBatteriaSect& Coil() const;
    void TakeDesignFlow();
    void TakeUnitConditions(CoilCondition& conditions);
    bool IsVerifiedByDefault() const;
    void RefreshInletConditions();
    void ClearResults();
    void CalcolaVerifica();
    bool IsRequirementMet() const;
    void ReduceToRequirement();

    CoilSelection& m_selection;
    bool m_hasPage = false;
    bool m_failed = false;
};
