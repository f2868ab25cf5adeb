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
} // namespace txt

QCheckBox* Box(QVBoxLayout* layout, const char* text, const char* name)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

} // namespace

CDlg3DIntegration::CDlg3DIntegration(COffer& offer, QWidget* parent) : QDialog(parent), m_offer(offer)
{
    setObjectName("model3dDialog");
    setWindowTitle("3D Integration");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_engine = new QComboBox;
    m_engine->setObjectName("engine");
    // The modeller chosen on the production panel comes first; only our own has an exporter.
    for (const panel::ChoiceItem& engine : panel::SolidEngines())
        m_engine->addItem(engine.text, engine.value);
    m_engine->setCurrentIndex(std::max(0, m_engine->findData(panel::ChoicesOf(offer).solidEngine)));
    form->addRow("Solid model engine", m_engine);
    m_modules = new QComboBox;
    m_modules->setObjectName("modules");
    m_modules->addItem("Complete unit");
    const int count = static_cast<int>(offer.Casing().m_moduli.size());
    for (int i = 0; i < count; ++i) {
        QString entry = Format("%s %d", UiText(txt::Module), i + 1);
        if (offer.GetNumModuliVano() > 0 && i >= count - offer.GetNumModuliVano())
            entry += " (VT)";
        m_modules->addItem(entry);
    }
    form->addRow("Unit modules", m_modules);
    layout->addLayout(form);
    auto* boxes = new QVBoxLayout;
    m_simplified = Box(boxes, "Usa modelli semplificati", "simplified");
    m_omega = Box(boxes, "Assembla Omega", "omega");
    m_profileMachining = Box(boxes, "Crea lavorazioni su profili_", "profileMachining");
    m_panels = Box(boxes, "Assembla pannelli", "panels");
    m_panelMachining = Box(boxes, "Crea lavorazioni su pannelli", "panelMachining");
    m_components = Box(boxes, "Assembla componenti", "components");
    m_sheets = Box(boxes, "Assembla lamiere", "sheets");
    m_sheetMachining = Box(boxes, "Crea lavorazioni su lamiere", "sheetMachining");
    m_base = Box(boxes, "Assembla basamento", "base");
    layout->addLayout(boxes);
    auto* buttons = new QDialogButtonBox;
    QPushButton* create = buttons->addButton("Crea modello solido", QDialogButtonBox::ActionRole);
    create->setObjectName("create");
    create->setDefault(true);
    buttons->addButton("Chiudi", QDialogButtonBox::RejectRole);
    connect(create, &QPushButton::clicked, this, &CDlg3DIntegration::OnCreaModello);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CDlg3DIntegration::CopyOptions(C3DIntegrator& exporter) const
{
    exporter.modelliSemplificati = m_simplified->isChecked();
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
    if (m_engine->currentData().toInt() != 0)
        return;
    C3DSolidExporter exporter;
    if (exporter.Connect() != 0)
        return;
    CopyOptions(exporter);
    exporter.moduleIndex = m_modules->currentIndex() - 1;
    exporter.libraryFolder = Model3dLibraryFolder();
    exporter.outputFolder = Model3dOutputFolder();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    exporter.ExportUnit(m_offer);
    QApplication::restoreOverrideCursor();
    if (exporter.StepWritten())
        ShowInformation(Format(UiText(txt::Written), exporter.StepFile()));
}

void OnModello3D(COffer& offer, QWidget* parent)
{
    CDlg3DIntegration dialog(offer, parent);
    dialog.exec();
}
