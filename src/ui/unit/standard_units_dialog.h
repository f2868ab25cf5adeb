#pragma once

#include "model/wizard/standard_units.h"
#include "ui/controls/form_dialog.h"

class ResultTable;

/// The table of the standard units of the unit's series, each calculated and priced, from which the user picks one.
/// The unit holds the chosen candidate after OK, and what it had before after Cancel.
class CDlgSelAhuStd : public FormDialog {
public:
    CDlgSelAhuStd(CZELDoc& document, QWidget* parent = nullptr);

    StandardUnitSelection& Selection() { return m_selection; }
    void reject() override;

protected:
    bool OnOK() override;

private:
    void ShowRows();

    StandardUnitSelection m_selection;
    ResultTable* m_table;
};
