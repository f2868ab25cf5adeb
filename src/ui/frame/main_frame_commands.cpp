// The main window's commands: what they are called, where they are found and when they can be used.

#include "core/config.h"
#include "core/format.h"
#include "core/product.h"
#include "core/profile.h"
#include "core/user.h"
#include "office/orders/ui/order_commands.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/remote_copies.h"
#include "output/printing/ui/print_commands.h"
#include "output/reports/ui/report_commands.h"
#include "output/reports/ui/sheet_commands.h"
#include "production/drawing/ui/production_drawing_view.h"
#include "production/model3d/ui/export_dialog.h"
#include "ui/controls/binder.h"
#include "ui/controls/look.h"
#include "ui/frame/info_bar.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/transfer_commands.h"
#include "ui/options/about_dialog.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

/// Has a tool bar make the widget of the action on itself: one moved onto the bar would have its style worked out
/// again, and a list its drop-down made at once.
class WidgetMadeInPlace : public QWidgetAction {
public:
    WidgetMadeInPlace(QObject* parent, std::function<QWidget*(QWidget* bar)> make)
        : QWidgetAction(parent), m_make(std::move(make))
    {
    }

protected:
    QWidget* createWidget(QWidget* bar) override { return m_make(bar); }

private:
    std::function<QWidget*(QWidget* bar)> m_make;
};

constexpr TextId kTitle{25010};
constexpr TextId kCalculatePrice{12600};
constexpr TextId kCalculateUnit{47090};
constexpr TextId kUnsavedUnit{907012};
constexpr TextId kUnitListTip{907013};
constexpr TextId kNeedsPrice{907015};

constexpr QSize kToolIconSize{24, 24};
constexpr int kUnitListWidth = 300;

/// Each is also the number of the menu's title.
enum class Menu { File = 12501, Unit = 12580, Options = 12650, View = 12610, Help = 907001 };
/// Where a command's button is: nowhere, on the tool bar, on the bar of templates or on the bar of the production
/// drawing.
enum class Tool { None, Icon, IconAndText, TemplateBar, CadBar };

bool IsEditingTemplate(const COffer& offer)
{
    return offer.session.EditsOwnTemplate();
}

bool IsComposing(const COffer& offer)
{
    return !offer.modes.production && !IsEditingTemplate(offer);
}

bool HasSections(const COffer& offer)
{
    return offer.GetSectionCount() > 0;
}

bool CanOpen(const COffer& offer)
{
    return !IsEditingTemplate(offer);
}

bool CanSave(const COffer& offer)
{
    return offer.HasPrice() || !offer.glossary.empty();
}

bool CanAddUnit(const COffer& offer)
{
    return offer.IsSaved() && IsComposing(offer);
}

bool CanSelectSize(const COffer& offer)
{
    return HasSections(offer) && IsComposing(offer);
}

bool HasSavedUnits(const COffer& offer)
{
    return !offer.units.empty();
}

bool CanTransferOrder(const COffer& offer)
{
    return offer.HasPrice() && offer.header.IDOffer != kNotSaved;
}

bool IsSaved(const COffer& offer)
{
    return offer.IsSaved();
}

bool CanPrint(const COffer& offer)
{
    return HasSections(offer) && offer.CheckSezioni();
}

bool CanPrintOffer(const COffer& offer)
{
    return HasSavedUnits(offer) && !offer.session.m_bTemplateEditing;
}

bool HasPrice(const COffer& offer)
{
    return offer.HasPrice();
}

bool IsInProduction(const COffer& offer)
{
    return offer.modes.production;
}

/// The production drawing is that of a priced unit whose sections are all calculated: a price kept with a loaded unit
/// may outlive a section that no longer calculates, and its drawing would be wrong.
bool CanSwitchProduction(const COffer& offer)
{
    const bool checked = offer.CheckSezioni();
    return (checked && offer.HasPrice()) || offer.modes.production;
}

bool CanShowReducedCost(const COffer& offer)
{
    return offer.HasPrice() && (IsInternalUser() || !IsDealerMode() || offer.unit.ASSEMBLEDUNIT);
}

bool SeesCosts(const CMainFrame&)
{
    constexpr int kCostLevel = 10;
    return InternalUseLevel() >= kCostLevel && IsOptionEnabled(UserOption::Prices);
}

bool SeesReducedCost(const CMainFrame& frame)
{
    return SeesCosts(frame) ? GetConfigInt("RIEPILOGOECO") == 1 : IsDealerMode() && IsOptionEnabled(UserOption::Prices);
}

QString WithoutMnemonic(QString text)
{
    return text.remove('&').remove("...");
}

bool IsTemplateLoaded(const COffer& offer)
{
    return offer.session.m_bTemplateEditing;
}

/// Templates are kept with their bar when the setting TEMPLATE is 2.
bool KeepsTemplates(CMainFrame&)
{
    constexpr int kTemplateBar = 2;
    return GetConfigInt("TEMPLATE") == kTemplateBar;
}

/// The cloud's commands: fetching an offer where REMOTEPROJECT is 1, sharing one where it is 1 or 2.
bool FetchesRemote(CMainFrame&)
{
    return FetchesRemoteOffers();
}

bool SharesRemote(CMainFrame&)
{
    return SharesRemoteOffers();
}

bool CanFetchRemote(const COffer&)
{
    return CloudManager().IsConnected();
}

/// An offer of this user's own, not yet shared, with its price.
bool CanShareRemote(const COffer& offer)
{
    return CloudManager().IsConnected() && offer.IsSaved() && offer.header.EXPORT != export_state::kSent &&
           offer.header.LOCKED == kOwnOffer && offer.HasPrice();
}

/// An offer taken from another office.
bool CanGiveBackRemote(const COffer& offer)
{
    return CloudManager().IsConnected() && offer.IsSaved() && offer.header.EXPORT != export_state::kSent &&
           offer.header.LOCKED > 0 && offer.HasPrice();
}

/// The manufacturer's own staff switch the regression tests on with Options KEYTEST.
bool IsTesting(CMainFrame&)
{
    return GetProfileInt("Options", "KEYTEST") != 0;
}

/// The numbers by which the setting MENUITEMTODELETE names the commands that it takes out of the menus: those of
/// every menu command that has one. A unit from a template, the office's files and the drawing's own commands have
/// none, and stay.
constexpr std::pair<int, const char*> kMenuCommandIds[] = {
    {32777, "newOffer"},         {32775, "openOffer"},       {32776, "save"},          {32833, "newUnit"},
    {32865, "newTemplate"},      {32867, "newTemplateUnit"}, {32866, "openTemplate"},  {32859, "saveTemplate"},
    {32774, "selectSize"},       {32778, "price"},           {32823, "print"},         {32822, "printPreview"},
    {32831, "printOffer"},       {32832, "previewOffer"},    {57606, "printerSetup"},  {57665, "exit"},
    {32825, "priceDetail"},      {32868, "billOfMaterials"}, {32875, "reducedCost"},   {32869, "transferOrder"},
    {32834, "deleteUnit"},       {32871, "deleteOffer"},     {32851, "saveBitmap"},    {32838, "exportOffer"},
    {32839, "importOffer"},      {40000, "remoteProject"},   {40001, "remoteSend"},    {40002, "remoteRelease"},
    {32901, "newRevision"},      {32909, "newUnitRevision"}, {32773, "options"},       {32882, "unitOptions"},
    {32780, "autoRecalc"},       {32835, "glossary"},        {32828, "archives"},      {32873, "regressionTest"},
    {32891, "nextMachine"},      {59392, "showToolBar"},     {59393, "showStatusBar"}, {32910, "refresh"},
    {32860, "switchProduction"}, {32885, "cadPriceDetail"},  {57664, "about"},
};

} // namespace

bool CMainFrame::OnShowPopupMenu(const QString& command)
{
    const bool revision = command == QLatin1String("newRevision") || command == QLatin1String("newUnitRevision");
    if (revision && GetConfigInt("NEWREVISIONE") == 0)
        return false;
    const QList<int> removed = GetConfigList("MENUITEMTODELETE");
    return std::ranges::none_of(kMenuCommandIds, [&](const auto& entry) {
        return command == QLatin1String(entry.second) && removed.contains(entry.first);
    });
}

bool CMainFrame::OnToolBar(const QString& command)
{
    // An absent setting (-1) keeps the button, as 1 does.
    if (command == QLatin1String("billOfMaterials"))
        return GetConfigValue("DISTINTABASE") != 0;
    if (command == QLatin1String("previewDrawing") || command == QLatin1String("cadPriceDetail"))
        return GetConfigValue("CADRIDOTTO") != 1;
    return true;
}

struct CMainFrame::Command {
    const char* name; ///< of the action
    Menu menu;
    int group; ///< A line parts the groups of a menu, and those of the tool bar.
    int text;
    const char* icon;
    const char* shortcut;
    Tool tool;
    std::function<void(CMainFrame&)> run;
    bool (*enabled)(const COffer&) = nullptr;
    std::function<bool(CMainFrame&)> checked = {};
    std::function<bool(CMainFrame&)> visible = {};
};

std::span<const CMainFrame::Command> CMainFrame::Commands()
{
    using enum Menu;
    using F = CMainFrame;
    // clang-format off
    static const Command commands[] = {
        {"newOffer", File, 1, 12500, "offer-new", "Ctrl+N", Tool::IconAndText, &F::OnNuovaOfferta},
        {"openOffer", File, 1, 12510, "offer-open", "Ctrl+O", Tool::IconAndText, &F::OnApriOfferta, CanOpen},
        {"save", File, 1, 12520, "offer-save", "Ctrl+S", Tool::IconAndText, &F::OnSalva, CanSave},

        {"newUnit", Unit, 2, 12505, "unit-new", "", Tool::Icon, &F::OnNuovaUnita, CanAddUnit},
        {"newTemplate", File, 4, 925610, "offer-new", "", Tool::TemplateBar, &F::OnNuovoTemplate, nullptr, {}, KeepsTemplates},
        {"newTemplateUnit", File, 4, 925611, "unit-new", "", Tool::TemplateBar, &F::OnNuovaUnitaTemplate, IsTemplateLoaded, {},
         KeepsTemplates},
        {"openTemplate", File, 4, 925612, "offer-open", "", Tool::TemplateBar, &F::OnApriTemplate, nullptr, {}, KeepsTemplates},
        {"saveTemplate", File, 4, 925613, "offer-save", "", Tool::TemplateBar, &F::OnSalvaTemplate, IsTemplateLoaded, {},
         KeepsTemplates},
        {"newUnitFromTemplate", Unit, 2, 400100, "unit-new", "", Tool::None, &F::OnNuovaUnitaDaTemplate},
        {"selectSize", Unit, 2, 12590, "unit-size", "", Tool::IconAndText, &F::OnSelezioneGrandezza, CanSelectSize},
        {"price", Unit, 2, 12600, "price", "F3", Tool::IconAndText, &F::OnCalcoloPrezzo, HasSections},

        {"print", File, 3, 12540, "print", "Ctrl+P", Tool::IconAndText,
         [](F& f) { f.LeaveProductionModeToPrint(); OnStampa(f.Document(), &f); }, CanPrint},
        {"printPreview", File, 3, 12550, "print-preview", "", Tool::Icon,
         [](F& f) { f.LeaveProductionModeToPrint(); f.m_nReportMode = ReportMode::Unit; OnAnteprima(f.Document(), &f); }, CanPrint},
        {"printOffer", File, 3, 12555, "print-complete", "", Tool::Icon,
         [](F& f) { f.LeaveProductionModeToPrint(); OnStampaOffertaCompleta(f.Document(), &f); }, CanPrintOffer},
        {"previewOffer", File, 3, 920010, "print-units", "", Tool::Icon,
         [](F& f) { f.LeaveProductionModeToPrint(); f.m_nReportMode = ReportMode::Offer; OnAnteprimaOffertaCompleta(f.Document(), &f); },
         CanPrintOffer},
        {"printPreviewed", File, 3, 921001, "", "", Tool::None, &F::OnFilePrint, CanPrint, {},
         [](F& f) { return f.m_nReportMode != ReportMode::None; }},
        {"printerSetup", File, 3, 12560, "printer-setup", "", Tool::None, [](F& f) { OnPrinterSetup(&f); }},

        {"exit", File, 9, 12570, "exit", "", Tool::None, &F::close},

        {"priceDetail", Unit, 8, 12695, "price-detail", "", Tool::Icon,
         [](F& f) { f.OnPriceDetail(DetailKind::Preview); }, CanPrint, {}, SeesCosts},
        {"billOfMaterials", Unit, 8, 12696, "bill-of-materials", "", Tool::Icon,
         [](F& f) { f.ShowBill(BillKind::Components); }, HasPrice, {}, SeesCosts},
        {"reducedCost", Unit, 8, 12699, "chart", "", Tool::Icon,
         [](F& f) { f.ShowBill(BillKind::ReducedCost); }, CanShowReducedCost, {}, SeesReducedCost},
        {"transferOrder", Unit, 8, 936030, "order", "", Tool::Icon,
         [](F& f) { OnTransferOrder(f.Document(), &f); }, CanTransferOrder, {}, SeesCosts},
        {"casingBills", Unit, 8, 936031, "", "", Tool::None, [](F& f) { OnCasingBills(f.Offer(), &f); }, HasPrice, {},
         SeesCosts},
        {"model3d", Unit, 8, 939000, "", "", Tool::None, [](F& f) { OnModello3D(f.Offer(), &f); }, HasPrice, {},
         SeesCosts},
        {"priceDetailFiles", Unit, 8, 921002, "", "F7", Tool::None,
         [](F& f) { OnPdfTutteUnita(f.Document()); }, HasSections, {}, SeesCosts},
        {"structureDetail", Unit, 8, 921003, "", "", Tool::None, [](F& f) { OnDumpDettaglioPrezzi(f.Offer(), &f); },
         nullptr, {}, [](F& f) { return f.Offer().modes.production; }},

        {"deleteUnit", Unit, 4, 12655, "unit-delete", "", Tool::None, &F::OnEliminaMacchina, HasSavedUnits},
        {"deleteOffer", Unit, 4, 12656, "offer-delete", "", Tool::None, &F::OnEliminaOfferta, HasSavedUnits},
        {"saveBitmap", Unit, 5, 12765, "picture", "", Tool::None, &F::OnSaveUnitBitmap, HasSections},
        {"exportOffer", Unit, 6, 12750, "offer-export", "", Tool::None, [](F& f) { OnEsportaOfferta(f.Document()); }, IsSaved},
        {"importOffer", Unit, 6, 12760, "offer-import", "", Tool::None, [](F& f) { OnImportaOfferta(f.Document(), &f); }},
        {"remoteProject", Unit, 6, 937003, "cloud", "", Tool::Icon, &F::OnRemoteProject, CanFetchRemote, {}, FetchesRemote},
        {"remoteSend", Unit, 6, 937004, "", "", Tool::None, &F::OnRemoteSend, CanShareRemote, {}, SharesRemote},
        {"remoteRelease", Unit, 6, 937005, "", "", Tool::None, &F::OnRemoteRelease, CanGiveBackRemote, {}, SharesRemote},
        {"newRevision", Unit, 7, 12502, "offer-revision", "", Tool::None, [](F& f) { OnNuovaRevisione(f.Document(), &f); }, IsSaved},
        {"newUnitRevision", Unit, 7, 12504, "unit-revision", "", Tool::None,
         [](F& f) { OnNuovaRevisioneUnita(f.Document(), &f); }, IsSaved},

        {"options", Options, 1, 12670, "options", "", Tool::None, &F::OnConfigurazione},
        {"unitOptions", Options, 1, 907002, "advanced", "", Tool::None, &F::OnOpzioniProgramma},
        {"autoRecalc", Options, 1, 12690, "", "", Tool::None, &F::OnToggleAutoUpdate, nullptr,
         [](F& f) { return f.m_document.Editor().IsAutoRecalc(); }},
        {"glossary", Options, 2, 907003, "glossary", "", Tool::None, &F::OnGlossario},
        {"archives", Options, 2, 907004, "archives", "", Tool::None, &F::OnGestioneArchivi},
        {"regressionTest", Options, 3, 938080, "", "F9", Tool::None, &F::OnAutoTest, nullptr, {}, IsTesting},
        {"nextMachine", Options, 3, 938081, "", "F4", Tool::None, &F::OnNextMachine, HasSections, {}, IsTesting},

        {"showToolBar", View, 1, 12620, "", "", Tool::None,
         [](F& f) { f.m_wndToolBar->setVisible(f.m_wndToolBar->isHidden()); }, nullptr,
         [](F& f) { return !f.m_wndToolBar->isHidden(); }},
        {"showStatusBar", View, 1, 12630, "", "", Tool::None,
         [](F& f) { f.statusBar()->setVisible(f.statusBar()->isHidden()); }, nullptr,
         [](F& f) { return !f.statusBar()->isHidden(); }},
        {"refresh", View, 2, 907005, "refresh", "F5", Tool::None, &F::OnRefresh},
        {"switchProduction", View, 3, 935015, "production-drawing", "", Tool::CadBar, &F::OnSwitchProduzione,
         CanSwitchProduction, [](F& f) { return f.m_bCadPaneShown; }},
        {"redrawDrawing", View, 3, 935021, "refresh", "", Tool::CadBar, [](F& f) { f.m_pProdDwgView->OnRedraw(); },
         IsInProduction},
        {"saveDrawing", View, 3, 935022, "offer-save", "", Tool::CadBar, [](F& f) { f.m_pProdDwgView->OnSaveDwg(); },
         IsInProduction},
        {"zoomDrawing", View, 3, 935023, "zoom-in", "", Tool::CadBar, [](F& f) { f.m_pProdDwgView->OnZoomStep(); },
         IsInProduction},
        {"previewDrawing", View, 3, 935024, "print-preview", "", Tool::CadBar,
         [](F& f) { f.m_pProdDwgView->OnPrintPreview(); }, IsInProduction},
        // The price detail from the drawing's bar, of the unit as production has it: not composed again.
        {"cadPriceDetail", View, 3, 12695, "price-detail", "", Tool::CadBar,
         [](F& f) { f.OnPriceDetail(DetailKind::Preview); }, IsInProduction, {}, SeesCosts},

        {"about", Help, 1, 12640, "about", "", Tool::None, [](F& f) { CAboutDlg(&f, &f.Offer()).exec(); }},
    };
    // clang-format on
    return commands;
}

void CMainFrame::CreateMenusAndToolBar()
{
    for (const Command& command : Commands()) {
        m_actions.emplace_back(CreateAction(command), &command);
        // A command with keys is the window's own: they work before any menu or bar holds it.
        if (*command.shortcut)
            addAction(m_actions.back().first);
    }

    for (const Menu menu : {Menu::File, Menu::Unit, Menu::Options, Menu::View, Menu::Help}) {
        const TextId title{static_cast<int>(menu)};
        QMenu* list = menuBar()->addMenu(UiText(title));
        m_menus.emplace_back(list, title);
        // Filled when first opened: most starts open few of the menus, and some none.
        connect(list, &QMenu::aboutToShow, this, [this, list, menu] {
            if (list->isEmpty())
                AddCommands(*list, [menu](const Command& command) {
                    return command.menu == menu && OnShowPopupMenu(command.name);
                });
        });
    }

    m_wndToolBar = addToolBar("Toolbar");
    m_wndToolBar->setObjectName("toolBar");
    m_wndToolBar->setMovable(false);
    m_wndToolBar->setIconSize(kToolIconSize);
    AddCommands(*m_wndToolBar, [](const Command& command) {
        return IsOneOf(command.tool, Tool::Icon, Tool::IconAndText) && OnToolBar(command.name);
    });
    for (const auto& [action, command] : m_actions)
        if (command->tool == Tool::IconAndText)
            static_cast<QToolButton*>(m_wndToolBar->widgetForAction(action))
                ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(new WidgetMadeInPlace(this, [this](QWidget* bar) {
        m_pRigaCombo = new QComboBox(bar);
        m_pRigaCombo->setObjectName("units");
        m_pRigaCombo->setFixedWidth(kUnitListWidth);
        connect(m_pRigaCombo, &QComboBox::activated, this, &CMainFrame::OnSelchangeRigaOfferta);
        return m_pRigaCombo;
    }));

    // A line of its own for the other bars, so that the tool bar keeps its unit list.
    addToolBarBreak();
    m_wndCadBar = addToolBar("CAD bar");
    m_wndCadBar->setObjectName("cadBar");
    m_wndCadBar->setIconSize(kToolIconSize);
    AddCommands(*m_wndCadBar,
                [](const Command& command) { return command.tool == Tool::CadBar && OnToolBar(command.name); });
    ShowTemplateBar(KeepsTemplates(*this));
}

void CMainFrame::AddCommands(QWidget& bar, const std::function<bool(const Command&)>& belongs)
{
    const Command* previous = nullptr;
    for (const auto& [action, command] : m_actions) {
        if (!belongs(*command))
            continue;
        if (previous && previous->group != command->group) {
            auto* separator = new QAction(&bar);
            separator->setSeparator(true);
            bar.addAction(separator);
        }
        bar.addAction(action);
        previous = command;
    }
}

void CMainFrame::ShowTemplateBar(bool shown)
{
    // Most brands keep no templates: a start that made the bar would make and polish its buttons for nothing.
    if (!shown) {
        if (m_templateBar)
            m_templateBar->hide();
        return;
    }
    if (!m_templateBar) {
        // On the line of the CAD bar, before it, and with its names: its icons are those of the offers.
        m_templateBar = new QToolBar("Template bar", this);
        m_templateBar->setObjectName("templateBar");
        m_templateBar->setIconSize(kToolIconSize);
        m_templateBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        AddCommands(*m_templateBar, [](const Command& command) { return command.tool == Tool::TemplateBar; });
        insertToolBar(m_wndCadBar, m_templateBar);
    }
    m_templateBar->show();
}

QAction* CMainFrame::CreateAction(const Command& command)
{
    auto* action = new QAction(this);
    action->setObjectName(command.name);
    if (*command.shortcut)
        action->setShortcut(QKeySequence(command.shortcut));
    // Named before it goes on a bar, whose button would otherwise take its size again for the name.
    NameAction(*action, command);
    action->setCheckable(bool(command.checked));
    if (*command.icon)
        action->setIcon(Icon(command.icon));
    connect(action, &QAction::triggered, this, [this, &command] {
        Run([&] {
            // The edit just stored may have taken away what the command needs.
            if (!command.enabled || command.enabled(Offer()))
                command.run(*this);
        });
    });
    return action;
}

void CMainFrame::Run(const std::function<void()>& handler)
{
    if (CommitPendingEdits())
        handler();
    UpdateCommands();
}

void CMainFrame::UpdateCommands()
{
    ShowTemplateBar(KeepsTemplates(*this));
    for (const auto& [action, command] : m_actions) {
        action->setEnabled(!command->enabled || command->enabled(Offer()));
        action->setVisible(!command->visible || command->visible(*this));
        if (command->checked)
            action->setChecked(command->checked(*this));
    }
    m_wndDialogBar->SetTotalsCurrent(Offer().HasPrice());
}

void CMainFrame::NameAction(QAction& action, const Command& command)
{
    const TextId id{command.text};
    const QString text = UiText(id == kCalculatePrice && !IsOptionEnabled(UserOption::Prices) ? kCalculateUnit : id);
    const QString keys = action.shortcut().toString(QKeySequence::NativeText);
    QString tip = WithoutMnemonic(text) + (keys.isEmpty() ? "" : " (" + keys + ")");
    if (command.enabled == CanSave)
        tip += "\n" + UiText(kNeedsPrice);
    action.setText(text);
    action.setToolTip(tip);
}

void CMainFrame::TranslateMenuBar()
{
    TranslateTitles();
    for (const auto& [action, command] : m_actions)
        NameAction(*action, *command);
}

/// The window's, the menus' and the unit list's words; each command is named as it is made.
void CMainFrame::TranslateTitles()
{
    setWindowTitle(Format("%s - ", ProductTitle()) + UiText(kTitle) + "[*]");
    for (const auto& [menu, title] : m_menus)
        menu->setTitle(UiText(title));
    m_pRigaCombo->setPlaceholderText(UiText(kUnsavedUnit));
    m_pRigaCombo->setToolTip(UiText(kUnitListTip));
}
