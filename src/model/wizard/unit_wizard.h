#pragma once

#include "model/wizard/design_conditions.h"
#include "model/wizard/size_selection.h"
#include "model/wizard/unit_accessories.h"

/// The unit wizard without its window: three pages over the current unit, the rules for going from one to another,
/// and what OK and Cancel do. After an OK that chose a size, the caller has UnitEditor::ApplySize() recalculate the
/// unit.
class UnitWizard {
    COffer& m_offer;
    const UnitRow m_initial;

public:
    enum class Page { Size, Conditions, Accessories };

    explicit UnitWizard(COffer& offer);

    SizeSelection size;
    DesignConditions conditions;
    UnitAccessories accessories;

    Page CurrentPage() const { return m_page; }
    /// False when the current page may not be left; the user has been told why.
    bool ShowPage(Page page);
    /// A guided unit is led through every page before OK ends the wizard.
    bool OkLeadsOn() const;
    bool ConfirmsVelocity() const;

    /// True when the wizard has ended.
    bool OnOK();
    void OnCancel();
    /// The rank of the size that OK gave the unit, or -1.
    int Machine() const { return m_machine; }

private:
    void MarkRemainingEdits();

    Page m_page = Page::Size;
    int m_machine = -1;
};
