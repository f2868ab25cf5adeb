#pragma once

#include "model/choice_list.h"
#include "model/sections/section_selection.h"
#include "sections/humidifiers/steam/steam_humidifier.h"

/// What the form of a steam humidifier decides. The steam flow and the moisture added follow each other, and the inlet
/// air follows the heater upstream until the user types it.
class SteamSelection : public SectionSelection {
public:
    explicit SteamSelection(CUmidifVapore& section);

    CUmidifVapore& Steam() const { return m_steam; }

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    void OnShown() override;
    void OnUpstreamAirChanged() override;
    void OnGridChanged(int accessory, int value) override;
    bool OnCalcola() override;

    /// The command that takes the inlet air from upstream.
    void OnInletAir();
    void OnInletTyped();
    void OnFlowChanged();
    void OnMoistureChanged();
    /// The maker or the supply of the producers.
    void OnSelchangeProducerType();
    /// One of the standard producers of a template unit.
    void OnSelchangeProducer();

    /// kg/h of water that add `DeltaX` to the section's air, in whole numbers; and g/kg that the flow adds.
    double FlowForMoisture() const;
    double MoistureForFlow() const;
    /// The outlet air and the parts of a pressurised-water system; no text, or the one that says what is wrong.
    TextId SelectFog();

    /// The chosen producers, for those who may see them; else empty.
    QString ModelText() const;

    ChoiceList makers;
    ChoiceList supplies;
    ChoiceList standardProducers;
    /// Set by a view: lets the user edit a pressurised-water system before it is selected.
    std::function<void()> editFog;

private:
    bool IsTemplateUnit() const;
    double AirFlow() const;
    void Invalidate();
    void ProposeDuty();
    /// True when the inlet air has changed.
    bool FollowUpstream();
    void OnUnitLoaded();
    void OnRecalculated(const RefreshHint* cause);
    void LoadStandardProducers();
    TextId CheckSteamFlow();
    TextId SelectSteam();
    TextId Select();
    bool Calculate();

    CUmidifVapore& m_steam;
    bool m_inletFollows = true;
};
