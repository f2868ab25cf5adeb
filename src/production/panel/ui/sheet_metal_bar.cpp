/*
 * Shows the pane model's two trees and turns what the user does in them into drawing, removal,
 * panel commands and exports. Every tree item carries its index in the model's item list, and a
 * selection or right click goes from that index to a part code, a panel place or a machining.
 * Document hints refill the trees, and `m_filling` keeps such a refill from counting as a
 * selection. An export runs from the options dialog through the bills and the punching file to
 * `OnExportParts`, with the active tab set before each run and restored at the end.
 */
#include "production/panel/ui/sheet_metal_bar.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/profile.h"
#include "core/texts.h"
#include "model/casing/casing_state.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/ui/production_drawing_view.h"
#include "production/exports/bill_export.h"
#include "production/exports/profile_punching.h"
#include "production/panel/base_frame_reinforcement.h"
#include "production/panel/machining_removal.h"
#include "production/panel/panel_texts.h"
#include "production/panel/sheet_metal_export.h"
#include "production/panel/sheet_metal_options.h"
#include "production/panel/ui/sheet_metal_options_dialog.h"
#include "ui/controls/choose_dir.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr TextId kPanelsTab{110200};
constexpr TextId kPartsTab{110210};
constexpr TextId kRemoveMachining{600110};
constexpr TextId kRemoveMachiningQuestion{963018};
constexpr TextId kOptions{143100};
constexpr TextId kPunchingNotWritten{963011};
constexpr TextId kNoPunchings{963014};

/// The commands of a developed panel's menu, in its order.
struct PanelMenuEntry {
    panel::PanelCommand command;
    // Becomes the action's object name, which the user does not see; the visible words come from
    // `text` and `fallback`.
    const char* name;
    TextId text;
    const char* fallback;
};
// A panel in place gets the entries other than `PutBack`, less the two reinforcements if its
// module's base frame has none to copy. A panel left out gets `PutBack` alone.
constexpr PanelMenuEntry kPanelMenu[] = {
    {panel::PanelCommand::Machining, "panelMachining", TextId{963001}, "Lavorazioni pannello..."},
    {panel::PanelCommand::VerticalProfile, "addVerticalOmega", TextId{963002}, "Aggiungi omega verticale"},
    {panel::PanelCommand::HorizontalProfile, "addHorizontalOmega", TextId{963003}, "Aggiungi omega orizzontale"},
    {panel::PanelCommand::VerticalDivision, "addVerticalDivision", TextId{963004}, "Aggiungi divisione verticale"},
    {panel::PanelCommand::HorizontalDivision, "addHorizontalDivision", TextId{963005},
     "Aggiungi divisione orizzontale"},
    {panel::PanelCommand::LeaveOut, "leavePanelOut", TextId{963006}, "Escludi pannello"},
    {panel::PanelCommand::PutBack, "putPanelBack", TextId{963007}, "Includi pannello"},
    {panel::PanelCommand::HorizontalReinforcement, "addHorizontalReinforcement", TextId{963015},
     "Aggiungi rinforzo basamento orizzontale"},
    {panel::PanelCommand::VerticalReinforcement, "addVerticalReinforcement", TextId{963016},
     "Aggiungi rinforzo basamento verticale"},
};

// Holds an item's index in `SheetMetalTree::items`. `Populate` writes it and the selection and
// right-click handlers read it, so it is valid only as long as widget and model come from the same
// refresh.
constexpr int kItemRole = Qt::UserRole;
// Width of the pane in average characters while the production views are shown: with a font of 7
// pixels per character it asks for 420 pixels.
constexpr int kPaneCharacters = 60;

/// The icon of an image of the trees' list.
QIcon TreeIcon(int image)
{
    using namespace panel::tree_image;
    QStyle* style = QApplication::style();
    switch (image) {
    case OpenFolder:
    case SelectedFolder: return style->standardIcon(QStyle::SP_DirOpenIcon);
    case Folder: return style->standardIcon(QStyle::SP_DirClosedIcon);
    case Part: return style->standardIcon(QStyle::SP_FileIcon);
    case Face: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case OverLimit: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case Frame: return style->standardIcon(QStyle::SP_DriveHDIcon);
    // An image without a case of its own gives a null icon, and the item then shows its text
    // alone.
    default: return {};
    }
}

QTreeWidget* MakeTree(const QString& name)
{
    auto* tree = new QTreeWidget;
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(true);
    tree->setDragEnabled(false);
    // Without this policy Qt does not emit `customContextMenuRequested`, on which the right-click
    // menus depend.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    return tree;
}

} // namespace

// Both trees are made here even if the parts tab is not added, so the other methods can use either
// pointer without a null test.
CWorkspaceLamBar::CWorkspaceLamBar(CZELDoc& document, CProduzioneDwgView& view, ProductionDrawing& drawing,
                                   QWidget* parent)
    : QDockWidget(parent), m_document(document), m_view(view), m_drawing(drawing), m_tabs(new QTabWidget),
      m_partsTree(MakeTree("partsTree")), m_panelsTree(MakeTree("panelsTree"))
{
    setObjectName("sheetMetalPane");
    auto* toolbar = new QToolBar;
    toolbar->setObjectName("sheetMetalToolBar");
    toolbar->setIconSize({16, 16});
    m_options = toolbar->addAction(style()->standardIcon(QStyle::SP_FileDialogListView), QString(), this,
                                   &CWorkspaceLamBar::OnSheetMetalOptions);
    m_options->setObjectName("sheetMetalOptions");
    // Read once, when the pane is built: the value 1 greys the button for the pane's lifetime, any
    // other leaves it usable.
    m_options->setEnabled(GetConfigValue("CADRIDOTTO") != 1);

    m_tabs->setObjectName("sheetMetalTabs");
    if (m_model.partsTab)
        m_tabs->addTab(m_partsTree, style()->standardIcon(QStyle::SP_FileIcon), QString());
    m_tabs->addTab(m_panelsTree, style()->standardIcon(QStyle::SP_DirClosedIcon), QString());
    Translate();
    m_tabs->setCurrentWidget(m_panelsTree);
    // Connected only after the tabs are added and the panels page is chosen, so that this setup
    // does not write `activeTab`. The page is compared by widget because its index depends on
    // whether the parts tab exists.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        m_model.activeTab =
            m_tabs->widget(index) == m_partsTree ? panel::SheetMetalPane::kPartsTab : panel::SheetMetalPane::kPanelsTab;
    });
    for (QTreeWidget* tree : {m_partsTree, m_panelsTree}) {
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree] {
            // Clearing and filling a tree can change its selection too; without the first test a
            // refresh could draw a part nobody picked. The second ignores the tree that commands
            // do not work on.
            if (!m_filling && tree == &CommandTree())
                OnTreeSelChanged();
        });
        connect(tree, &QTreeWidget::customContextMenuRequested, this,
                [this, tree](const QPoint& position) { OnTreeRightClick(*tree, position); });
    }

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_tabs, 1);
    setWidget(content);
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    // Comes last, since `OnUpdate` needs the widgets made above.
    m_document.AddView(*this);
}

CWorkspaceLamBar::~CWorkspaceLamBar()
{
    // Pairs with `AddView` in the constructor, so that no hint reaches a pane that is gone.
    m_document.RemoveView(*this);
}

QTreeWidget& CWorkspaceLamBar::Tree(bool panels) const
{
    return panels ? *m_panelsTree : *m_partsTree;
}

void CWorkspaceLamBar::Translate()
{
    setWindowTitle(UiText(kPartsTab));
    m_options->setText(UiText(kOptions));
    // A tree that was not added as a tab has the index -1 and is passed over.
    for (auto [tree, caption] : {std::pair{m_partsTree, kPartsTab}, {m_panelsTree, kPanelsTab}})
        if (const int tab = m_tabs->indexOf(tree); tab >= 0)
            m_tabs->setTabText(tab, UiText(caption));
}

// A hidden pane still changes its language but does not refill its trees; the `DrawProduction`
// hint that shows it again does that.
void CWorkspaceLamBar::OnUpdate(const HintMessage& message)
{
    if (message.hint == Hint::OptionsChanged) {
        Translate();
        // The trees name the parts and the walls in words.
        if (isVisible())
            OnRefreshTrees();
        return;
    }
    if (message.hint == Hint::RedrawProduction && isVisible()) {
        OnRefreshTrees();
        return;
    }
    if (message.hint == Hint::DrawProduction && m_document.Offer().modes.production) {
        // The production views begin with the casing developed afresh, every panel in place.
        m_model.leftOut.clear();
        // Has to be read before `show()`, which changes it. Only a pane that was hidden notes its
        // width: if the gallery had 200 pixels and the pane now has 420, a second hint while it is
        // visible would otherwise store 420 as the width to go back to.
        const bool wasHidden = isHidden();
        show();
        raise();
        OnRefreshTrees();
        // Wider than the section gallery, for the part texts, while the production views are shown.
        if (auto* frame = qobject_cast<QMainWindow*>(parentWidget()); frame && wasHidden) {
            m_galleryWidth = width();
            frame->resizeDocks({this}, {kPaneCharacters * fontMetrics().averageCharWidth()}, Qt::Horizontal);
        }
    }
}

// Gives back the width noted in `OnUpdate`. Zero means that none is noted, so resetting it keeps a
// further hide from resizing the docks again.
void CWorkspaceLamBar::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    if (auto* frame = qobject_cast<QMainWindow*>(parentWidget()); frame && m_galleryWidth > 0)
        frame->resizeDocks({this}, {m_galleryWidth}, Qt::Horizontal);
    m_galleryWidth = 0;
}

// The model is worked out first and the widgets are then copied from it. With `panelsOnly` set,
// the parts tree keeps the items it has.
void CWorkspaceLamBar::OnRefreshTrees(int which, int force)
{
    COffer& offer = m_document.Offer();
    m_model.Refresh(offer, which, force);
    if (!m_model.panelsOnly)
        Populate(*m_partsTree, m_model.parts);
    Populate(*m_panelsTree, m_model.panels);
}

void CWorkspaceLamBar::Populate(QTreeWidget& widget, const panel::SheetMetalTree& tree)
{
    // Restores the former value on every way out of the function, so the selection handler cannot
    // stay switched off.
    const QScopedValueRollback filling(m_filling, true);
    widget.clear();
    // Runs parallel to `tree.items`: the widget item made for index 3 stands at `made[3]`, where
    // its children find it.
    std::vector<QTreeWidgetItem*> made(tree.items.size(), nullptr);
    for (int index = 0; index < std::ssize(tree.items); ++index) {
        const panel::TreeItem& item = tree.items[index];
        // A parent has to stand before its children in the list. With the parents -1, 0, 0, 2 the
        // last item hangs under the third, already made; a parent further on would still be null
        // here and the child would not appear.
        auto* shown = item.parent < 0 ? new QTreeWidgetItem(&widget) : new QTreeWidgetItem(made[item.parent]);
        shown->setText(0, item.text);
        shown->setToolTip(0, item.text);
        shown->setIcon(0, TreeIcon(item.image));
        shown->setData(0, kItemRole, index);
        made[index] = shown;
    }
    // A second pass, so that each item has its children before it is opened or closed.
    for (int index = 0; index < std::ssize(tree.items); ++index)
        made[index]->setExpanded(tree.items[index].expanded);
}

// An item without a code, such as one the model cannot draw, leaves the drawing as it is. The view
// is fitted only after a part was drawn.
void CWorkspaceLamBar::OnTreeSelChanged()
{
    QTreeWidget& widget = CommandTree();
    const QTreeWidgetItem* current = widget.currentItem();
    if (!current)
        return;
    COffer& offer = m_document.Offer();
    const std::optional<std::uint32_t> code = m_model.SelectionCode(offer, current->data(0, kItemRole).toInt());
    if (!code)
        return;
    QString error;
    if (!panel::DrawLamiera(offer, m_drawing, *code, &error)) {
        // A failure without a text ends quietly.
        if (!error.isEmpty())
            ShowError(error);
        return;
    }
    m_view.FitCadView();
}

void CWorkspaceLamBar::OnTreeRightClick(QTreeWidget& widget, const QPoint& position)
{
    if (&widget != &CommandTree())
        return;
    const QTreeWidgetItem* item = widget.itemAt(position);
    // A click on the empty area below the items gives -1, which both model queries below receive
    // as it is.
    const int index = item ? item->data(0, kItemRole).toInt() : -1;
    // A panel's own menu takes precedence; only an item that is no panel goes on to the machining
    // menu.
    if (const std::optional<PanelPlace> place = m_model.PanelAt(index)) {
        OnPanelRightClick(*place, widget.viewport()->mapToGlobal(position));
        return;
    }
    // Goes on only if the model accepts the item. The removal below then works on
    // `m_model.choice`, not on this index.
    if (!m_model.RightClick(index))
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(panel::UiTextOr(kRemoveMachining, "Rimuove lavorazione"));
    remove->setObjectName("removeMachining");
    // A menu closed without a choice returns null, which differs from `remove`, so the question is
    // put only after the entry was picked.
    if (menu.exec(widget.viewport()->mapToGlobal(position)) != remove ||
        !AskBeforeDestroying(panel::UiTextOr(kRemoveMachiningQuestion, "Eliminare la lavorazione selezionata?")))
        return;
    COffer& offer = m_document.Offer();
    // Only a removal that took place redraws and refills; otherwise drawing and trees stay.
    if (panel::RemoveMachining(offer, m_model.choice)) {
        offer.SendHint({Hint::RedrawProduction});
        OnRefreshTrees();
    }
}

void CWorkspaceLamBar::OnPanelRightClick(const PanelPlace& place, const QPoint& at)
{
    const svilPann* panel = m_document.Offer().Casing().Panel(place);
    // Without a receiver in `panelCommand` no menu opens, since its choice could not be carried
    // out.
    if (!panel || !panelCommand)
        return;
    QMenu menu(this);
    menu.setObjectName("panelMenu");
    for (const PanelMenuEntry& entry : kPanelMenu) {
        // A panel that is left out can only be put back.
        const bool putsBack = entry.command == panel::PanelCommand::PutBack;
        // For a panel in place `bEmpty` is false, so `PutBack`, the one entry with `putsBack`
        // true, is skipped. For a panel left out it is true, and every other entry is skipped.
        if (panel->bEmpty != putsBack)
            continue;
        // A reinforcement is a copy of one that the base frame of the panel's module has.
        if (panel::AddsReinforcement(entry.command) &&
            !panel::CanAddBaseFrameReinforcement(m_document.Offer().Casing().m_moduli[place.module]))
            continue;
        QAction* action = menu.addAction(panel::UiTextOr(entry.text, entry.fallback));
        action->setObjectName(entry.name);
        action->setData(static_cast<int>(entry.command));
    }
    const QAction* chosen = menu.exec(at);
    if (!chosen)
        return;
    const auto command = static_cast<panel::PanelCommand>(chosen->data().toInt());
    // Noted before the command goes out, so that a refill during the command would already find
    // the panel's new state.
    if (command == panel::PanelCommand::LeaveOut || command == panel::PanelCommand::PutBack)
        m_model.NoteLeftOut(place, command == panel::PanelCommand::LeaveOut);
    panelCommand(command, place);
}

// Asking for the parts tab where the model has none chooses the panels. `activeTab` is written
// here as well because Qt reports a tab change only if the page really changes.
void CWorkspaceLamBar::SetActiveTab(int tab)
{
    QWidget* page = tab == panel::SheetMetalPane::kPartsTab && m_model.partsTab ? m_partsTree : m_panelsTree;
    m_tabs->setCurrentWidget(page);
    m_model.activeTab = page == m_partsTree ? panel::SheetMetalPane::kPartsTab : panel::SheetMetalPane::kPanelsTab;
}

// Makes what the accepted dialog asks for in a fixed order: bills, punching file, panel drawings,
// part drawings. Cancelling makes nothing, whatever was ticked.
void CWorkspaceLamBar::OnSheetMetalOptions()
{
    const int remembered = m_model.activeTab;
    panel::SheetMetalOptions options;
    COffer& offer = m_document.Offer();
    CDlgOpzioniLamiere dialog(offer, options, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    using enum bills::BillKind;
    const std::pair<bool, bills::BillKind> bills[] = {{options.panelBill, Panels},
                                                      {options.profileBill, Profiles},
                                                      {options.baseFrameBill, BaseFrame},
                                                      {options.roofBill && panel::HasRoofBill(offer), Roof},
                                                      {options.partBill, SheetMetal}};
    for (const auto& [wanted, kind] : bills)
        if (wanted)
            bills::ExportDistintaExcel(offer, kind);
    if (options.punchingFile)
        WritePunchingFile(offer, options.overwriteAll);

    // `clearFolder` is set for the first drawing run only. With both kinds chosen, the panels run
    // with it and the parts without, so the second run does not ask to clear away the first one's
    // files; with parts alone, the parts run has it.
    m_model.flags.clearFolder = m_model.flags.skipParts = false;
    if (options.panelDrawings) {
        m_model.flags.clearFolder = true;
        SetActiveTab(panel::SheetMetalPane::kPanelsTab);
        OnExportParts();
        m_model.flags.clearFolder = false;
    }
    if (options.partDrawings) {
        m_model.flags.clearFolder = !options.panelDrawings;
        // `skipParts` was reset before the panel run, so if it is set here, that happened during
        // that run.
        if (!m_model.flags.skipParts) {
            SetActiveTab(panel::SheetMetalPane::kPartsTab);
            OnExportParts();
        }
        m_model.flags.clearFolder = false;
    }
    m_model.flags.skipParts = false;
    // The runs switched tabs to choose their tree; this returns to the one the user had open.
    SetActiveTab(remembered);
}

void CWorkspaceLamBar::WritePunchingFile(COffer& offer, bool overwrite)
{
    // The same options go to `FilePath` and `CreaFileProfili`, so that the file tested for
    // existence is the one written.
    const profile_punching::Options punching{
        .overwrite = overwrite, .folder = {}, .macros = profile_punching::GetMacroForaprofili};
    // A file without a profile would only tell the machine nothing: the user is told instead.
    if (!profile_punching::HasPunchings(offer)) {
        ShowInformation(UiText(kNoPunchings));
        return;
    }
    const QString path = profile_punching::FilePath(offer, punching);
    // A file that is there already stays unless every file is to be overwritten.
    if (!overwrite && QFileInfo::exists(path))
        return;
    if (!profile_punching::CreaFileProfili(offer, punching))
        ShowError(Format(UiText(kPunchingNotWritten), QDir::toNativeSeparators(path)));
}

void CWorkspaceLamBar::OnExportParts()
{
    COffer& offer = m_document.Offer();
    // The options dialog stores its folder when it is accepted, and this reads it back from there.
    QString base = panel::SheetMetalFolder();
    if (m_model.flags.askFolder) {
        // The question starts at the folder chosen last time, or at `base` if none is stored.
        // Cancelling ends the export and leaves the stored folder alone.
        QString chosen = GetProfileString("Path", "ExportDXF", base);
        if (!CChooseDirDlg::GetDirectory(chosen, this, "Select folder"))
            return;
        base = chosen;
        WriteProfileString("Path", "ExportDXF", chosen);
    }
    const std::optional<QString> folder = panel::PrepareOfferFolder(offer, base, m_model.flags.clearFolder);
    // No folder, no run: nothing is drawn or written.
    if (!folder)
        return;
    m_model.ExportRun(offer, *folder);
}
