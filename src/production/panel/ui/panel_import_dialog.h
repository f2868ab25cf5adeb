#pragma once

#include "production/panel/panel_import.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

/// Collects the settings of a panel import from a spreadsheet: its file, and each skin's material and thickness.
class CPannelliDlg : public QDialog {
public:
    explicit CPannelliDlg(panel::PanelImportSettings& settings, QWidget* parent = nullptr);

    void accept() override;

private:
    panel::PanelImportSettings& m_settings;
    QLineEdit* m_file;
    QComboBox* m_outerMaterial;
    QComboBox* m_innerMaterial;
    QComboBox* m_innerThickness;
    QComboBox* m_outerThickness;
};
