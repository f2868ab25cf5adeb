#pragma once

#include "core/texts.h"
#include "model/offer/document.h"
#include "output/reports/bill_of_materials.h"
#include "output/reports/price_detail_report.h"
#include "ui/controls/progress_bar.h"

#include <QMainWindow>

#include <span>

class CLabel;
class CMyDialogBar;
class CProduzioneDwgView;
class CSelSectionView;
class CWorkspaceBar;
class CWorkspaceLamBar;
class CProduzioneInfoView;
class CWorkspacePropsBar;
class CZELView;
class QComboBox;
class QStackedWidget;
struct infoRemoteOffer;

/// The program's main window. It owns the document and shows its current unit: the information bar and the strip in
/// the middle, the section gallery at the left, the unit's properties at the right, and below them the view of the
/// selected section.
///
/// The commands are one table, in main_frame_commands.cpp. Their handlers only ask the user and call the editor; the
/// panes follow the document by themselves.
class CMainFrame : public QMainWindow, public DocumentView {
public:
    CMainFrame();
    ~CMainFrame() override;

    CZELDoc& Document() { return m_document; }
    COffer& Offer() { return m_document.Offer(); }
    CZELView& Strip() const { return *m_pStripView; }
    CWorkspaceBar& Workspace() const { return *m_wndWorkspace; }
    // The production side's views, built when first asked for.
    CProduzioneDwgView& ProductionDrawingView();
    CWorkspaceLamBar& SheetMetalPane();
    CProduzioneInfoView& ProductionPanel();

    /// Asks a new user for their name, then shows the start dialog unless they have switched it off.
    void ShowStartupDialogs(bool force = false);
    /// Selects a section and shows its view; null shows the unit's summary.
    void ShowSectionView(CBaseSect* section);

    void ShowPriceDetail(DetailKind kind);
    /// Shows the strip again in place of the production drawing; nothing when the strip is shown.
    void LeaveProductionMode();
    /// The same before a print that draws the unit, on a page or on the CAD sheet.
    void LeaveProductionModeToPrint();
    /// Paints a saved drawing file into a box of a page, through the production drawing.
    static void DrawCadFile(QPainter& painter, const QRectF& box, const QString& path);

    void OnUpdate(const HintMessage& message) override;
    void OnUnitChanged() override;
    void OnModifiedChanged(bool modified) override;

    /// Whether the command, by its action's name, appears in the menus: MENUITEMTODELETE and NEWREVISIONE take some
    /// out.
    static bool OnShowPopupMenu(const QString& command);
    /// Whether its bar carries the command, by its action's name: DISTINTABASE 0 leaves the bill of materials to the
    /// menu, and the reduced drawing's bar (CADRIDOTTO 1) has neither preview nor price detail.
    static bool OnToolBar(const QString& command);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Command;
    static std::span<const Command> Commands();

    // main_frame.cpp
    void CreatePanes();
    /// The production drawing, the sheet-metal pane and the production panel, which a start need not build: many
    /// users never open them.
    void CreateProductionViews();
    void CreateStatusBar();
    void AggiornaInfoDialogBar();
    void UpdateStatusPanes();
    void OnAddSection(SectionType type);

    // main_frame_commands.cpp
    void CreateMenusAndToolBar();
    QAction* CreateAction(const Command& command);
    /// Adds the commands that belong on a menu or a bar to it, in their groups.
    void AddCommands(QWidget& bar, const std::function<bool(const Command&)>& belongs);
    /// Shows or hides the template bar as the brand keeps templates or not; it is made the first time it is shown.
    void ShowTemplateBar(bool shown);
    /// Gives the action the name and tool tip of its command in the language of the window.
    static void NameAction(QAction& action, const Command& command);
    void TranslateMenuBar();
    void TranslateTitles();
    void UpdateCommands();
    /// Runs a handler once the edit in progress is stored.
    void Run(const std::function<void()>& handler);

    /// Shows the strip again; the production panel forgets its edits when their unit is no longer the open one.
    void LeaveProductionViews(bool unitGone);

    // main_frame_offers.cpp
    bool QueryLeaveUnit();
    void ProposeSizeSelection();
    void StartInSeries(int series);
    void OnNuovaOfferta();
    void OnApriOfferta();
    void OnSalva();
    void OnNuovaUnita();
    void OnNuovaUnitaDaTemplate();

    // main_frame_templates.cpp
    void OnNuovoTemplate();
    void OnNuovaUnitaTemplate();
    void OnApriTemplate();
    void OnSalvaTemplate();
    /// Opens a unit of the template archive for editing. False, after a message, when it cannot be read.
    bool OpenTemplateOffer(int offerId, int unitId);
    void StartTemplateEditing();
    /// After a unit of the edited template was deleted: its picture goes, and a new unit of the template starts.
    void OnTemplateUnitDeleted(int unitId);
    void OnSelchangeRigaOfferta(int index);
    void OnSelezioneGrandezza();
    void OnCalcoloPrezzo();
    void OnEliminaMacchina();
    void OnEliminaOfferta();
    void OnSaveUnitBitmap();
    void OnToggleAutoUpdate();
    void OnConfigurazione();
    void OnOpzioniProgramma();
    void OnGestioneArchivi();
    void OnGlossario();
    void OnRefresh();
    /// Between the strip and the production drawing.
    void OnSwitchProduzione();

    // main_frame_remote.cpp
    void StartCloudTimer();
    void OnRemoteProject();
    void OnRemoteSend();
    void OnRemoteRelease();
    /// The cloud's copy follows the archive: after a save, after a unit or the whole offer is deleted.
    void AfterOfferSaved();
    void AfterUnitDeleted(const infoRemoteOffer& copy);
    void AfterOfferDeleted(const infoRemoteOffer& copy);
    bool m_bTimerJobBusy = false;

    // main_frame_tests.cpp
    void OnAutoTest();
    void OnNextMachine();

    // main_frame_reports.cpp
    void OnPriceDetail(DetailKind kind);
    void ShowBill(BillKind kind);
    void OnFilePrint();

    /// What was previewed last.
    enum class ReportMode { None, PriceDetail, Unit, Offer, ShortPriceDetail };
    ReportMode m_nReportMode = ReportMode::None;

    CZELDoc m_document;
    StatusBarProgress m_progress;

    CZELView* m_pStripView = nullptr;
    CProduzioneDwgView* m_pProdDwgView = nullptr; ///< null until the production views are first shown
    QStackedWidget* m_centre = nullptr;           ///< the strip, or the production drawing
    QToolBar* m_wndCadBar = nullptr;
    bool m_bCadPaneShown = false;
    CMyDialogBar* m_wndDialogBar = nullptr;
    CWorkspaceBar* m_wndWorkspace = nullptr;
    CWorkspacePropsBar* m_wndPropsBar = nullptr;

    // The sheet-metal pane and the production panel, shown beside the production drawing only; null until then.
    CWorkspaceLamBar* m_wndLamBar = nullptr;
    CProduzioneInfoView* m_wndProdPanel = nullptr;
    QDockWidget* m_wndWorkspace1 = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QToolBar* m_templateBar = nullptr;
    QComboBox* m_pRigaCombo = nullptr;
    CLabel* m_offerPane = nullptr;
    CLabel* m_unitPane = nullptr;
    CLabel* m_userPane = nullptr;
    CLabel* m_offerIdPane = nullptr;

    std::vector<std::pair<QAction*, const Command*>> m_actions;
    std::vector<std::pair<QMenu*, TextId>> m_menus;
};
