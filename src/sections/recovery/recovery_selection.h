#pragma once

#include "model/offer/unit_state.h"
#include "model/sections/section_selection.h"

#include <optional>

class CRecuperatoreSect;

/// What the selections of both exchangers share: they keep the section's dampers in step with the unit. An override
/// calls these.
class RecoverySelection : public SectionSelection {
public:
    explicit RecoverySelection(CRecuperatoreSect& section);

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;

protected:
    /// The air that leaves the exchanger towards the supply, in winter and in summer, and the air that the unit's
    /// treatment gets once the recirculated air is mixed into it.
    struct Outlet {
        std::optional<AirCondition> winter, summer;
        AirCondition mixedWinter, mixedSummer;
    };
    Outlet CurrentOutlet() const;
    /// The coils that had taken the air of `before` take the exchanger's air again, as "from unit" does, and are
    /// calculated again. An inlet that the user has typed stays. Behind a mixing box every section after the
    /// exchanger takes the new mix.
    void KeepCoilsOnOutlet(const Outlet& before);
    /// A maker's price, in euros, as the candidates' list shows it: at list price, in the price list's currency, as
    /// the section's price line is, whatever the offer's own currency.
    double ListPriceOf(double makerPrice) const;

private:
    CRecuperatoreSect& m_recovery;
};
