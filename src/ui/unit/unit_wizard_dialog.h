#pragma once

#include "model/wizard/unit_wizard.h"
#include "ui/controls/form_dialog.h"

class QTabWidget;

/// The window of the unit wizard, in which the user chooses the series, size and casing of the current unit, its design
/// conditions and its options. UnitWizard decides; this only shows its three pages.
class CSelAHUDlgSheet : public FormDialog {
public:
    explicit CSelAHUDlgSheet(COffer& offer, QWidget* parent = nullptr);

    /// The rank of the size that OK gave the unit, or -1.
    int Machine() const { return m_wizard.Machine(); }
    void reject() override;

protected:
    bool OnOK() override;

private:
    void OnTabChosen(int index);

    UnitWizard m_wizard;
    QTabWidget* m_tabs;
};

/// Runs the wizard on the current unit. Answers the size to pass to UnitEditor::ApplySize(), or -1 when none was
/// applied.
int RunUnitWizard(COffer& offer, QWidget* parent);
