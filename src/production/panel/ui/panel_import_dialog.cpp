/*
 * Shows the settings of a panel import and writes them back when the user confirms. The
 * constructor fills the fields from the caller's settings, and accept copies the fields into the
 * same object, so cancelling leaves it unchanged. Each list entry carries its value as item data,
 * and that value, not the text or the position, links the lists with the settings.
 */
#include "production/panel/ui/panel_import_dialog.h"

#include "core/texts.h"
#include "model/catalogue/panels.h"
#include "ui/controls/file_filter.h"
#include "ui/controls/layouts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr TextId kOuterMaterial{168430};
constexpr TextId kInnerMaterial{168440};
constexpr TextId kInnerThickness{168450};
constexpr TextId kOuterThickness{168460};
constexpr TextId kBrowse{948001};
// The description and its pattern are separated by bars; FileDialogFilters turns this form into
// the name filters Qt takes.
constexpr char kSpreadsheets[] = "Excel file(*.xlsx)|*.xlsx|";

QComboBox* Materials(const QString& name, catalogue::Skin skin, int selected)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    for (const catalogue::PanelMaterial& material : catalogue::PanelMaterialsFor(skin))
        combo->addItem(UiText(material.nameText), material.id);
    // findData gives -1 for a material that is not offered for this skin; the first entry is then
    // selected instead of none.
    combo->setCurrentIndex(std::max(combo->findData(selected), 0));
    return combo;
}

// Thicknesses are matched as whole tenths, because comparing fractions for equality is unreliable:
// 0.8 mm is looked up as 8, and accept turns 8 back into 0.8. A thickness that is not on the list
// shows the first entry.
QComboBox* Thicknesses(const QString& name, double selected)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    for (const panel::ThicknessChoice& choice : panel::SkinThicknessChoices())
        combo->addItem(choice.text, choice.tenths);
    combo->setCurrentIndex(std::max(combo->findData(panel::TenthsOf(selected)), 0));
    return combo;
}

} // namespace

// The settings are held by reference and must outlive the dialog.
CPannelliDlg::CPannelliDlg(panel::PanelImportSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_file(new QLineEdit(settings.file)),
      m_outerMaterial(Materials("outerMaterial", catalogue::Skin::Outer, settings.outerMaterial)),
      m_innerMaterial(Materials("innerMaterial", catalogue::Skin::Inner, settings.innerMaterial)),
      m_innerThickness(Thicknesses("innerThickness", settings.innerThickness)),
      m_outerThickness(Thicknesses("outerThickness", settings.outerThickness))
{
    setObjectName("panelImportDialog");
    setWindowTitle("Importazione pannelli");
    m_file->setObjectName("file");
    auto* browse = new QPushButton(UiText(kBrowse));
    browse->setObjectName("browseFile");
    connect(browse, &QPushButton::clicked, this, [this] {
        QFileDialog chooser(this, windowTitle(), m_file->text());
        chooser.setObjectName("panelFileChooser");
        chooser.setFileMode(QFileDialog::ExistingFile);
        chooser.setNameFilters(FileDialogFilters(kSpreadsheets));
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        // When the chooser is cancelled, the path already in the field stays.
        if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
            m_file->setText(chooser.selectedFiles().front());
    });
    auto* fields = new QFormLayout;
    fields->addRow(HBox({{m_file, 1}, browse}));
    fields->addRow(UiText(kOuterMaterial), m_outerMaterial);
    fields->addRow(UiText(kInnerMaterial), m_innerMaterial);
    fields->addRow(UiText(kInnerThickness), m_innerThickness);
    fields->addRow(UiText(kOuterThickness), m_outerThickness);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &CPannelliDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPannelliDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

void CPannelliDlg::accept()
{
    // The path goes out as it stands in the field, even if empty; the chooser's demand for an
    // existing file does not cover a typed one.
    m_settings.file = m_file->text();
    m_settings.outerMaterial = m_outerMaterial->currentData().toInt();
    m_settings.innerMaterial = m_innerMaterial->currentData().toInt();
    m_settings.innerThickness = m_innerThickness->currentData().toInt() / 10.0;
    m_settings.outerThickness = m_outerThickness->currentData().toInt() / 10.0;
    QDialog::accept();
}
