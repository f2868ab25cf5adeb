/*
 * Builds the main window around one document and keeps its bars in step with the open unit. The
 * window is itself a view of the document: OnUnitChanged refills the information bar, the unit
 * list, the properties and the status bar, and leaves the production views when the new unit is
 * not in production mode. Those views are made on first use and then kept, with m_bCadPaneShown
 * telling whether they are in front. Construction and destruction both depend on order: the
 * widgets must exist before the document is watched, and go before it does.
 */
#include "ui/frame/main_frame.h"

#include "core/format.h"
#include "core/user.h"
#include "model/sections/base_sect.h"
#include "output/printing/offer_numbers.h"
#include "output/printing/print_settings.h"
#include "production/drawing/cad_sheet.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/ui/production_drawing_view.h"
#include "production/panel/ui/production_panel_view.h"
#include "production/panel/ui/sheet_metal_bar.h"
#include "ui/controls/binder.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/frame/info_bar.h"
#include "ui/frame/info_offer_sheet.h"
#include "ui/frame/properties_bar.h"
#include "ui/frame/section_gallery.h"
#include "ui/frame/strip_view.h"
#include "ui/frame/workspace_bar.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QComboBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr TextId kOfferAndUnit{28030};
constexpr TextId kRevision{907010};
constexpr TextId kOfferNotSaved{907011};

constexpr QSize kInitialSize{1366, 700};
/// The section views need most of a small screen.
constexpr int kWorkspacePercent = 58;

// The number is the place in the list, while the letters come from the unit's own position, so the
// two need not agree.
QString UnitListText(const OfferHeader& header, const RigheOffertaS& unit, int number)
{
    return Format("%d:%s/%s - %s", number, ShortOfferNumber(header), UnitLetters(unit.POSMACCHINA), unit.RIFERIMENTO);
}

QString OfferStatusText(const COffer& offer)
{
    if (!offer.IsSaved())
        return UiText(kOfferNotSaved);
    const OfferHeader& header = offer.header;
    const QString text = Format(UiText(kOfferAndUnit), header.ANNO, header.PROGR, offer.unit.POSMACCHINA);
    return header.REVISIONE.isEmpty() ? text : text + " - " + UiText(kRevision) + ": " + header.REVISIONE;
}

} // namespace

CMainFrame::CMainFrame() : m_progress(statusBar())
{
    setObjectName("mainFrame");
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(kInitialSize);
    // The prompt reads Offer() when it is called, so it works on the offer open at that moment.
    m_document.SetSavePrompt([this] { return CInfoOfferSheet::AskSaveTarget(Offer(), this); });

    CreatePanes();
    CreateMenusAndToolBar();
    CreateStatusBar();
    TranslateTitles();

    // Registered once the panes, the unit list and the status labels exist, because OnUnitChanged
    // writes to them, and before NewOffer, so that the window is already listening for the first
    // offer.
    m_document.AddView(*this);
    m_document.Editor().NewOffer();
    StartCloudTimer();
    // Any edit takes the price away, and few of them tell the document's views.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CMainFrame::UpdateCommands);
}

CMainFrame::~CMainFrame()
{
    // Taken out first, so that the document no longer calls a window whose panes are being
    // deleted.
    m_document.RemoveView(*this);
    // The panes refer to the document, which would go before them.
    delete m_wndLamBar;
    // This pane and the sheet-metal one are null if production was never opened, which delete
    // accepts. Both use the drawing view, which belongs to the central widget, so that one goes
    // last.
    delete m_wndProdPanel;
    delete m_wndWorkspace;
    delete m_wndWorkspace1;
    delete m_wndPropsBar;
    // Deleted in place: one taken out of the window would first have its style worked out again, widget by widget.
    delete centralWidget();
}

void CMainFrame::CreatePanes()
{
    auto* centre = new QWidget(this);
    m_wndDialogBar = new CMyDialogBar(centre);
    m_centre = new QStackedWidget(centre);
    m_pStripView = new CZELView(m_document, m_centre);
    connect(m_pStripView, &CZELView::SectionChosen, this, &CMainFrame::ShowSectionView);
    m_centre->addWidget(m_pStripView);
    centre->setLayout(VBox({m_wndDialogBar, {m_centre, 1}}));
    centre->layout()->setContentsMargins({});
    centre->layout()->setSpacing(0);
    setCentralWidget(centre);

    auto* gallery = new CWorkspaceBar1(m_document, this);
    const CSelSectionView* palette = &gallery->Palette();
    // Run stores the edit in progress before the section is added.
    connect(palette, &CSelSectionView::SectionRequested, this,
            [this](SectionType type) { Run([&] { OnAddSection(type); }); });
    // Null stands for the unit's summary.
    connect(palette, &CSelSectionView::SummaryRequested, this, [this] { ShowSectionView(nullptr); });
    connect(palette, &CSelSectionView::StartRequested, this, [this] { Run([this] { ShowStartupDialogs(true); }); });
    m_wndWorkspace1 = gallery;
    m_wndWorkspace = new CWorkspaceBar(m_document, this);
    m_wndPropsBar = new CWorkspacePropsBar(m_document, this);

    // Gives the lower left corner to the gallery, which then runs down the full height with the
    // bottom pane beside it.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    const std::pair<QDockWidget*, Qt::DockWidgetArea> panes[] = {{m_wndWorkspace1, Qt::LeftDockWidgetArea},
                                                                 {m_wndWorkspace, Qt::BottomDockWidgetArea},
                                                                 {m_wndPropsBar, Qt::RightDockWidgetArea}};
    for (const auto& [pane, area] : panes) {
        // The panes cannot be closed, moved or floated.
        pane->setFeatures(QDockWidget::NoDockWidgetFeatures);
        addDockWidget(area, pane);
    }
}

void CMainFrame::CreateProductionViews()
{
    // Every way to the production views passes through here, so a second call must change nothing.
    if (m_pProdDwgView)
        return;
    m_pProdDwgView = new CProduzioneDwgView(m_document, ProductionDrawing::Instance(), m_centre);
    m_centre->addWidget(m_pProdDwgView);

    // The sheet-metal pane and the production panel show themselves with the production drawing, on tabs over the
    // section gallery and the section's view.
    m_wndLamBar = new CWorkspaceLamBar(m_document, *m_pProdDwgView, ProductionDrawing::Instance(), this);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndLamBar);
    tabifyDockWidget(m_wndWorkspace1, m_wndLamBar);
    // Hidden at once, since a caller may only want the object and not the production mode.
    m_wndLamBar->hide();
    m_wndProdPanel = new CProduzioneInfoView(m_document, ProductionDrawing::Instance(), this);
    // The production panel's layer switches and selections act on the drawing view.
    m_wndProdPanel->layerRequest = [this](int code, int mode) { m_pProdDwgView->ToggleLayer(code, mode); };
    m_wndProdPanel->drawingChanged = [this] { m_pProdDwgView->viewport()->update(); };
    // What a right click on a panel in the sheet-metal pane asks, the production panel does.
    m_wndLamBar->panelCommand = [this](panel::PanelCommand command, const PanelPlace& place) {
        m_wndProdPanel->OnPanelCommand(command, place);
    };
    addDockWidget(Qt::BottomDockWidgetArea, m_wndProdPanel);
    tabifyDockWidget(m_wndWorkspace, m_wndProdPanel);
    m_wndProdPanel->hide();
}

CProduzioneDwgView& CMainFrame::ProductionDrawingView()
{
    // The pointer is null until the views are made, so it must not be dereferenced before this
    // call.
    CreateProductionViews();
    return *m_pProdDwgView;
}

CWorkspaceLamBar& CMainFrame::SheetMetalPane()
{
    CreateProductionViews();
    return *m_wndLamBar;
}

CProduzioneInfoView& CMainFrame::ProductionPanel()
{
    CreateProductionViews();
    return *m_wndProdPanel;
}

void CMainFrame::OnSwitchProduzione()
{
    // The same command leads in and out.
    if (m_bCadPaneShown) {
        LeaveProductionMode();
        return;
    }
    CreateProductionViews();
    // When the engine does not start, the strip stays in front and neither the mode nor the flag
    // is touched.
    if (!m_pProdDwgView->StartCadEngine())
        return;
    m_centre->setCurrentWidget(m_pProdDwgView);
    m_wndToolBar->setEnabled(false);
    // Set before m_bCadPaneShown: OnUnitChanged takes a raised flag without the mode as a sign
    // that the unit has changed, and would leave again. The hint goes out last, when the drawing
    // view is in place.
    Offer().modes.production = true;
    m_bCadPaneShown = true;
    Offer().SendHint({Hint::DrawProduction});
}

void CMainFrame::LeaveProductionMode()
{
    LeaveProductionViews(false);
}

void CMainFrame::LeaveProductionViews(bool unitGone)
{
    if (!m_bCadPaneShown)
        return;
    m_centre->setCurrentWidget(m_pStripView);
    m_wndToolBar->setEnabled(true);
    COffer& offer = Offer();
    offer.modes.production = false;
    // Lowered before OnLeave, so that a unit change reported from there would find nothing more to
    // leave.
    m_bCadPaneShown = false;
    m_wndLamBar->hide();
    // The section pane, under the production panel until now, shows again the view that the user left there.
    // Leaving gives the unit its own sizes back (panel::EndProductionEdits).
    m_wndProdPanel->OnLeave(unitGone ? CProduzioneInfoView::Leaving::UnitGone
                                     : CProduzioneInfoView::Leaving::WithTheUnit);
}

void CMainFrame::LeaveProductionModeToPrint()
{
    // A print without drawing or CAD sheet leaves the production view as it is.
    const PrintSettings& settings = Offer().OfferState<PrintSettings>();
    if (settings.drawing || settings.cadSheet)
        LeaveProductionMode();
}

void CMainFrame::DrawCadFile(QPainter& painter, const QRectF& box, const QString& path)
{
    // The namespace is needed: the bare name would find this member and call it without end.
    drawing::DrawCadFile(painter, box, path);
}

void CMainFrame::CreateStatusBar()
{
    const auto pane = [](const char* name) {
        auto* label = new CLabel;
        label->setObjectName(name);
        label->SetTextColor(look::kMutedText).setContentsMargins(look::kSpacing, 0, look::kSpacing, 0);
        return label;
    };
    // The offer's pane takes the free width and gives way to temporary messages; the permanent
    // ones at the right stay visible.
    statusBar()->addWidget(m_offerPane = pane("statusOffer"), 1);
    statusBar()->addPermanentWidget(m_unitPane = pane("statusUnit"));
    statusBar()->addPermanentWidget(m_userPane = pane("statusUser"));
    statusBar()->addPermanentWidget(m_offerIdPane = pane("statusOfferId"));
}

void CMainFrame::ShowSectionView(CBaseSect* section)
{
    // The strip and the section pane are set together, so that both show the same section.
    m_pStripView->Select(section);
    m_wndWorkspace->ShowView(section);
}

void CMainFrame::OnAddSection(SectionType type)
{
    // Recomposing the modules shifts the indexes, so the current section is named afresh.
    const CBaseSect* selected = m_pStripView->Selected();
    // Positions count from 1 and m_nSezCorrente from 0: a section at position 3 is stored as 2.
    Offer().modes.m_nSezCorrente = selected ? selected->GetPosition() - 1 : kNoSection;
    // When no section was added, the view stays on the current one.
    if (CBaseSect* added = m_document.Editor().OnAddSection(type))
        ShowSectionView(added);
}

void CMainFrame::OnUpdate(const HintMessage& message)
{
    // The menus are translated before the views are told. Both hints then come back to this window
    // through OnUnitChanged, which refills the bars.
    if (message.hint == Hint::OptionsChanged)
        TranslateMenuBar();
    if (message.hint == Hint::OptionsChanged || message.hint == Hint::PriceComputed)
        m_document.NotifyUnitChanged();
}

void CMainFrame::OnUnitChanged()
{
    // A new offer, or one shared, given back or opened, starts without the production views of the unit before.
    if (m_bCadPaneShown && !Offer().modes.production)
        LeaveProductionViews(true);
    AggiornaInfoDialogBar();
    UpdateCommands();
}

void CMainFrame::OnModifiedChanged(bool modified)
{
    setWindowModified(modified);
    UpdateCommands();
}

void CMainFrame::AggiornaInfoDialogBar()
{
    const COffer& offer = Offer();
    m_wndDialogBar->Show(offer);

    // The list is rebuilt whole each time. Each text is numbered from the count before it is
    // added, so the first gets 1, and its data holds the unit's id.
    m_pRigaCombo->clear();
    for (const RigheOffertaS& unit : offer.units)
        m_pRigaCombo->addItem(UnitListText(offer.header, unit, m_pRigaCombo->count() + 1), unit.IDOFFERRIGHE);
    // A unit that is not in the list gives -1, which leaves nothing selected.
    m_pRigaCombo->setCurrentIndex(m_pRigaCombo->findData(offer.unit.IDOfferRighe));
    m_pRigaCombo->setEnabled(!offer.units.empty());

    m_wndPropsBar->FillProperties();
    // Comes after the list is filled, because the unit's pane copies the current text from it.
    UpdateStatusPanes();
}

void CMainFrame::UpdateStatusPanes()
{
    const COffer& offer = Offer();
    m_offerPane->setText(OfferStatusText(offer));
    m_unitPane->setText(m_pRigaCombo->currentText());
    m_userPane->setText(UserName());
    m_offerIdPane->setText(offer.IsSaved() ? QString::number(offer.header.IDOffer) : QString());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // When the pending edit cannot be stored, the window stays open and the question about saving
    // is not asked.
    event->setAccepted(CommitPendingEdits() && m_document.QuerySaveOffer());
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Every resize sets the share anew: a height of 700 gives the section pane 406.
    resizeDocks({m_wndWorkspace}, {height() * kWorkspacePercent / 100}, Qt::Vertical);
}
