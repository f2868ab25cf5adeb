/*
 * Shows a dialog that gathers what a 3D export should contain and runs the export on a click of
 * the create button. The constructor fills the engine and module lists from the offer and lays out
 * the check boxes; their state is read only on the click, when a new exporter gets the ticks, the
 * module choice and the folders before it starts. The order of the module list matters, because
 * its row number becomes the exporter's module index.
 */
#include "production/model3d/ui/export_dialog.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "production/model3d/model3d_folders.h"
#include "production/model3d/solid_exporter.h"
#include "production/panel/view_choices.h"

#include <QApplication>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <algorithm>

namespace {

namespace txt {
constexpr TextId Module{110115};
constexpr TextId Written{939001};
constexpr TextId Title{939010};
constexpr TextId Engine{939011};
constexpr TextId Modules{939012};
constexpr TextId CompleteUnit{939013};
constexpr TextId Omega{939015};
constexpr TextId ProfileMachining{939016};
constexpr TextId Panels{939017};
constexpr TextId PanelMachining{939018};
constexpr TextId Components{939019};
constexpr TextId Sheets{939020};
constexpr TextId SheetMachining{939021};
constexpr TextId Base{939022};
constexpr TextId Create{939023};
constexpr TextId Close{939024};
} // namespace txt

// The box starts unticked and without a parent; the dialog becomes its owner once the layout
// holding it is added to the dialog's own layout.
QCheckBox* Box(QVBoxLayout* layout, TextId text, const char* name)
{
    auto* box = new QCheckBox(UiText(text));
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

} // namespace

CDlg3DIntegration::CDlg3DIntegration(COffer& offer, QWidget* parent) : QDialog(parent), m_offer(offer)
{
    setObjectName("model3dDialog");
    setWindowTitle(UiText(txt::Title));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_engine = new QComboBox;
    m_engine->setObjectName("engine");
    // The modeller chosen on the production panel comes first; only our own has an exporter.
    for (const panel::ChoiceItem& engine : panel::SolidEngines())
        m_engine->addItem(engine.text, engine.value);
    // findData answers -1 when the panel's engine is not in the list; the maximum turns that into
    // row 0, so the combo box never starts without a selection.
    m_engine->setCurrentIndex(std::max(0, m_engine->findData(panel::ChoicesOf(offer).solidEngine)));
    form->addRow(UiText(txt::Engine), m_engine);
    m_modules = new QComboBox;
    m_modules->setObjectName("modules");
    m_modules->addItem(UiText(txt::CompleteUnit));
    const int count = static_cast<int>(offer.Casing().m_moduli.size());
    for (int i = 0; i < count; ++i) {
        QString entry = Format("%s %d", UiText(txt::Module), i + 1);
        // The last GetNumModuliVano() modules get the mark: with 5 modules and 2 of these, i = 3
        // and 4 pass, which the list shows as 4 and 5.
        if (offer.GetNumModuliVano() > 0 && i >= count - offer.GetNumModuliVano())
            entry += " (VT)";
        m_modules->addItem(entry);
    }
    form->addRow(UiText(txt::Modules), m_modules);
    layout->addLayout(form);
    auto* boxes = new QVBoxLayout;
    // Every part is built whole: no builder has a simpler model of its own, so none is offered.
    m_omega = Box(boxes, txt::Omega, "omega");
    m_profileMachining = Box(boxes, txt::ProfileMachining, "profileMachining");
    m_panels = Box(boxes, txt::Panels, "panels");
    m_panelMachining = Box(boxes, txt::PanelMachining, "panelMachining");
    m_components = Box(boxes, txt::Components, "components");
    m_sheets = Box(boxes, txt::Sheets, "sheets");
    m_sheetMachining = Box(boxes, txt::SheetMachining, "sheetMachining");
    m_base = Box(boxes, txt::Base, "base");
    layout->addLayout(boxes);
    auto* buttons = new QDialogButtonBox;
    // The action role neither accepts nor rejects the dialog, so it stays open for another export.
    QPushButton* create = buttons->addButton(UiText(txt::Create), QDialogButtonBox::ActionRole);
    create->setObjectName("create");
    create->setDefault(true);
    buttons->addButton(UiText(txt::Close), QDialogButtonBox::RejectRole);
    connect(create, &QPushButton::clicked, this, &CDlg3DIntegration::OnCreaModello);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CDlg3DIntegration::CopyOptions(C3DIntegrator& exporter) const
{
    exporter.assemblaOmega = m_omega->isChecked();
    exporter.lavorazioniProfili = m_profileMachining->isChecked();
    exporter.assemblaPannelli = m_panels->isChecked();
    exporter.lavorazioniPannelli = m_panelMachining->isChecked();
    exporter.assemblaComponenti = m_components->isChecked();
    exporter.assemblaLamiere = m_sheets->isChecked();
    exporter.lavorazioniLamiere = m_sheetMachining->isChecked();
    exporter.assemblaBasamento = m_base->isChecked();
}

void CDlg3DIntegration::OnCreaModello()
{
    // Engines are told apart by the value stored with the entry, not by its row; for a value other
    // than 0 the click does nothing.
    if (m_engine->currentData().toInt() != 0)
        return;
    C3DSolidExporter exporter;
    if (exporter.Connect() != 0)
        return;
    CopyOptions(exporter);
    // Row 0 is the complete unit and becomes -1; row 1, the first module, becomes index 0.
    exporter.moduleIndex = m_modules->currentIndex() - 1;
    exporter.libraryFolder = Model3dLibraryFolder();
    exporter.outputFolder = Model3dOutputFolder();
    // Override cursors stack, so a return added between this call and the restore would leave the
    // wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    exporter.ExportUnit(m_offer);
    QApplication::restoreOverrideCursor();
    // The exporter is new for each click, so this tells of the present run only; the message comes
    // after the normal cursor is back.
    if (exporter.StepWritten())
        ShowInformation(Format(UiText(txt::Written), exporter.StepFile()));
}

void OnModello3D(COffer& offer, QWidget* parent)
{
    CDlg3DIntegration dialog(offer, parent);
    dialog.exec();
}
