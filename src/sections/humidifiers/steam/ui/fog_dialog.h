#pragma once

#include "model/choice_list.h"
#include "sections/humidifiers/steam/steam_selection.h"
#include "ui/controls/form_dialog.h"

/// The design data of a pressurised-water humidifier. It edits the section itself; Cancel puts back what was there.
class CDlgUmH2OPress : public FormDialog {
public:
    CDlgUmH2OPress(SteamSelection& selection, QWidget* parent);

    void reject() override;

protected:
    bool OnOK() override;

private:
    QWidget* MakeDutyForm();
    QWidget* MakeOptionsForm();
    QWidget* MakeResultForm();
    void OnCalcola();
    /// An emptied moisture or flow goes back to the usual moisture.
    void RestoreWhenEmptied(Binding& binding);

    SteamSelection& m_selection;
    CUmidifVapore& m_section;
    std::function<void()> m_undo;
    bool m_inletTyped = false;
    ChoiceList m_circuits, m_nozzles, m_materials, m_dampers, m_probes, m_kits;
    QString m_model; ///< of the last selection that succeeded
    double m_capacity = 0;
};
