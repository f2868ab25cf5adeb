#pragma once

#include "model/wizard/standard_unit_options.h"
#include "ui/controls/form_dialog.h"

/// The options of a unit that has its model, opened from the palette: those of the wizard's page, the design
/// conditions of the coils with the results of the coil that an option brought, and for the series other than the
/// compact one a list of its further options. After OK the unit has the new options; adding and removing their
/// sections is up to the caller.
class CAccessoriQuilmarDlg : public FormDialog {
public:
    CAccessoriQuilmarDlg(COffer& offer, QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    /// The design conditions of the coils and the results of the coil that an option brought.
    QWidget* CoilForm();
    QWidget* SeasonForm();
    /// The air through the compact series' modulating anti-frost heater, which the dialog shows but never stores.
    QWidget* HeaterForm();
    QWidget* FrostWarning();

    StandardUnitOptions m_options;
};

/// The same for the compact series, which checks its change-over coil in one season and warns of frost.
class CAccessoriDlg : public CAccessoriQuilmarDlg {
public:
    using CAccessoriQuilmarDlg::CAccessoriQuilmarDlg;
};
