#pragma once

#include <QDialog>

class C3DIntegrator;
class COffer;
class QCheckBox;
class QComboBox;

/// "3D Integration": the engine, the module or the whole unit, and what to assemble; its button builds the model and
/// the dialog stays open.
class CDlg3DIntegration : public QDialog {
public:
    explicit CDlg3DIntegration(COffer& offer, QWidget* parent = nullptr);

    void OnCreaModello();

private:
    /// The nine check boxes into the export's options.
    void CopyOptions(C3DIntegrator& exporter) const;

    COffer& m_offer;
    QComboBox* m_engine;
    QComboBox* m_modules;
    QCheckBox *m_omega, *m_profileMachining, *m_panels, *m_panelMachining, *m_components, *m_sheets, *m_sheetMachining,
        *m_base;
};

/// The production command: shows the dialog for the open unit.
void OnModello3D(COffer& offer, QWidget* parent);
