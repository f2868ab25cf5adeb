#pragma once

#include "production/panel/sheet_metal_options.h"
#include "ui/controls/form_dialog.h"

class COffer;

/// Lets the user choose which bills and DXF files of the current unit's casing the sheet-metal pane produces, and in
/// which folder. It warns, as it opens, of panels whose kept cut sizes no longer match their nominal sizes.
class CDlgOpzioniLamiere : public FormDialog {
public:
    CDlgOpzioniLamiere(COffer& offer, panel::SheetMetalOptions& options, QWidget* parent);

    /// The warning that opening the dialog gives; empty when every panel matches.
    const QString& PanelWarning() const { return m_warning; }

protected:
    bool OnOK() override;
    void showEvent(QShowEvent* event) override;

private:
    void SelectAll(bool on);

    panel::SheetMetalOptions& m_options;
    QString m_warning;
    bool m_hasRoof = false;
    bool m_warned = false;
};
