/*
 * Edits the caller's `SheetMetalOptions` through a form whose fields are bound to its members, and
 * stores the export folder when accepted. The panel warning and the presence of a roof are worked
 * out once from the offer at construction and used later by `showEvent`, the roof box and
 * `SelectAll`. Code that changes the options directly has to refresh the binder for the form to
 * follow.
 */
#include "production/panel/ui/sheet_metal_options_dialog.h"

#include "production/exports/profile_punching.h"

#include "core/messages.h"
#include "core/texts.h"
#include "model/casing/component_costs.h"
#include "ui/controls/choose_dir.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QPushButton>

namespace {

constexpr TextId kTitle{143100};
constexpr TextId kFolder{29701};
constexpr TextId kPanelBill{29706};
constexpr TextId kProfileBill{29707};
constexpr TextId kRoofBill{29708};
constexpr TextId kPartBill{29709};
constexpr TextId kBaseFrameBill{29710};
constexpr TextId kPanelDrawings{29711};
constexpr TextId kPricedPanelDrawings{2000956};
constexpr TextId kPartDrawings{29712};
constexpr TextId kPunchingFile{29713};
constexpr TextId kReloadMacros{29714};
constexpr TextId kOverwriteAll{29715};
constexpr TextId kSelectAll{29716};
constexpr TextId kDeselectAll{29717};
constexpr TextId kBrowse{948001};

/// The caption of the panel drawings: another wording while the panels have a price per m².
QString PanelDrawingsCaption(const COffer& offer)
{
    const QString priced = UiText(kPricedPanelDrawings);
    // A price of -1 means that the panels have none. The usual caption also stands in if the other
    // wording is blank in the chosen language, so the box is not left without words.
    if (casing::GetPrezzoPannelloMq(offer) == -1 || priced.trimmed().isEmpty())
        return UiText(kPanelDrawings);
    return priced;
}

} // namespace

CDlgOpzioniLamiere::CDlgOpzioniLamiere(COffer& offer, panel::SheetMetalOptions& options, QWidget* parent)
    : FormDialog("sheetMetalOptionsDialog", kTitle, parent), m_options(options),
      m_warning(panel::PanelCutWarning(offer)), m_hasRoof(panel::HasRoofBill(offer))
{
    // A folder that the caller has set already is kept; only an empty one takes the stored folder.
    if (m_options.folder.isEmpty())
        m_options.folder = panel::SheetMetalFolder();
    auto* form = new Form(m_binder);
    form->Text("folder", kFolder, m_options.folder);
    form->Button("browseFolder", kBrowse, "folder", [this] {
        // The chooser works on a copy, so a cancelled choice leaves the option as it was.
        QString folder = m_options.folder;
        if (CChooseDirDlg::GetDirectory(folder, this, UiText(kFolder))) {
            m_options.folder = folder;
            m_binder.Refresh();
        }
    });
    form->Check("panelBill", kPanelBill, m_options.panelBill);
    form->Check("profileBill", kProfileBill, m_options.profileBill);
    form->Check("partBill", kPartBill, m_options.partBill);
    form->Check("baseFrameBill", kBaseFrameBill, m_options.baseFrameBill);
    // A unit without a roof has no roof bill to make: the box stands greyed and empty.
    if (!m_hasRoof)
        m_options.roofBill = false;
    form->Check("roofBill", kRoofBill, m_options.roofBill).EnabledIf([this] { return m_hasRoof; });
    form->Check("panelDrawings", PanelDrawingsCaption(offer), m_options.panelDrawings);
    form->Check("partDrawings", kPartDrawings, m_options.partDrawings);
    // Shown, with the overwrite switch and the macros' reload: the unit's punching file is asked for nowhere else.
    form->Check("punchingFile", kPunchingFile, m_options.punchingFile);
    form->Check("overwriteAll", kOverwriteAll, m_options.overwriteAll);

    auto* all = new QPushButton(UiText(kSelectAll));
    all->setObjectName("selectAll");
    connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
    auto* none = new QPushButton(UiText(kDeselectAll));
    none->setObjectName("deselectAll");
    connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
    // The punching file takes the machine's macros as the catalogue holds them now.
    auto* reload = new QPushButton(UiText(kReloadMacros));
    reload->setObjectName("reloadMacros");
    // Acts on the click itself, whether or not the dialog is accepted afterwards.
    connect(reload, &QPushButton::clicked, this, [] { profile_punching::ReloadMacros(); });
    SetContent(VBox({form, HBox({all, none, kStretch, reload})}));
    // The width follows the font: with an x of 7 pixels it is at least 420 pixels.
    setMinimumWidth(60 * fontMetrics().horizontalAdvance('x'));
}

void CDlgOpzioniLamiere::SelectAll(bool on)
{
    // Takes over what the form holds first, since the refresh below would otherwise put the old
    // folder back over one just typed.
    m_binder.Commit();
    m_options.SelectAll(on);
    // Selecting all ticks the roof bill too; without a roof, true and false give false and the
    // greyed box stays empty.
    m_options.roofBill = m_options.roofBill && m_hasRoof;
    m_binder.Refresh();
}

void CDlgOpzioniLamiere::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // A dialog can be shown more than once, but the flag lets the warning appear only the first
    // time.
    if (!m_warned && !m_warning.isEmpty()) {
        m_warned = true;
        ShowWarning(m_warning);
    }
}

bool CDlgOpzioniLamiere::OnOK()
{
    panel::SetSheetMetalFolder(m_options.folder);
    // Read back after storing, so that the caller gets the folder in the form in which later
    // exports will find it.
    m_options.folder = panel::SheetMetalFolder();
    return true;
}
