#pragma once

#include "model/sections/section_selection.h"

#include <optional>

class CCamereMiscela;

/// The form of one damper of a mixing box: its size, the air that it mixes, and the rules among its accessories and
/// those of the other dampers. The box and each sub-damper have one; the box's hears the hints for them all.
class MixingSelection : public SectionSelection {
public:
    /// Which of the unit's design conditions a damper stands for. `Exhaust` has only a flow.
    enum class Air { None, Outdoor, Recirculated, Exhaust };

    explicit MixingSelection(CCamereMiscela& part);
    static MixingSelection& Of(CCamereMiscela& part);

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    void OnShown() override;
    void OnHidden() override;

    // Sizing (mixing_selection.cpp)

    /// Sizes the box's dampers, except those with a typed size.
    bool OnCalcola() override;
    /// Checks the typed sizes of all dampers first.
    void RunDamperSizing();
    /// In m³/h, up to the flow that reaches the damper.
    void SetSizingFlow(double flow);
    void OnManualSizes(bool manual);
    bool CanTypeSizes() const;
    /// A size that is refused is replaced by a calculated one, after a message.
    void OnConfirmSizes();

    /// What the user has typed and not confirmed yet, mm.
    std::optional<double> typedWidth;
    std::optional<double> typedHeight;

    // Mixing data (mixing_selection_air.cpp)

    /// `None` while the unit's air treatment is not calculated, and on the return line.
    Air StandsFor() const;
    /// Writes the damper's air into the design conditions, and gives the other dampers the flows that balance it.
    void StoreMixingData();
    void LoadMixingData();

    // Accessories and arrangement (mixing_selection_rules.cpp)

    void OnGridChanged(int accessory, int value) override;
    void ApplyAccessoryRules();
    /// The user's command.
    void OnVerticale(bool vertical);

private:
    void OnRecalculated();
    void RefreshMixingData();
    /// A new box mixes the air as the unit's design conditions say; where they do not, it takes the brand's share of
    /// outdoor air, or outdoor air alone.
    void TakeDesignFlows();
    /// The coils and humidifiers after the box take the air it mixes.
    void HandOnTheMix();
    void SetRecirculatedFlow(double flow);
    void CheckTemperatureLimits();
    bool AcceptTypedSize();
    void ConfirmPendingSizes();
    /// Runs `change`, sizes the dampers, and tells the fans when that has changed the pressure drop.
    void Resize(const std::function<void()>& change);
    void UpdateFans();
    void NotifyAllParts();

    void KeepPositionsApart(int accessory);
    void SetVertical(bool vertical);
    void CheckVerticalExecution();
    void ApplyVerticalRules();
    void MatchPositionsToRows();

    CCamereMiscela& m_part;
};
