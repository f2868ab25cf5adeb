/*
 * Switches one stack between the summary, which stays in it for good, and the section views and
 * bill, which are added on demand. ShowView lets the old view leave before SetCurrent enters the
 * new one. m_current is null for the summary and the bill alike, so the bill is told apart by the
 * stack's current widget.
 */
#include "ui/frame/workspace_bar.h"

#include "core/format.h"
#include "core/log.h"
#include "core/product.h"
#include "output/reports/ui/bill_view.h"
#include "ui/controls/tab_form_view.h"
#include "ui/controls/view_factory.h"
#include "ui/frame/summary_view.h"

#include <QStackedWidget>

namespace {

QString DefaultTitle()
{
    const QString product = ProductTitle();
    return product.contains("select", Qt::CaseInsensitive) ? product : Format("%s Select", product);
}

} // namespace

// The stack is the summary's parent, so m_stack must stay declared before m_summary in the class.
CWorkspaceBar::CWorkspaceBar(CZELDoc& document, QWidget* parent)
    : QDockWidget(DefaultTitle(), parent), m_document(document), m_stack(new QStackedWidget(this)),
      m_summary(new CEmptyView(document, m_stack))
{
    setObjectName("workspace");
    m_stack->addWidget(m_summary);
    setWidget(m_stack);
    m_document.AddView(*this);
}

CWorkspaceBar::~CWorkspaceBar()
{
    m_document.RemoveView(*this);
}

QWidget& CWorkspaceBar::CurrentView() const
{
    return *m_stack->currentWidget();
}

void CWorkspaceBar::ShowView(CBaseSect* section)
{
    WriteLog("CMainFrame::ShowSectionView - INIZIO");
    // The guarded pointer turns null if leaving the old view destroys this one. A section for
    // which no view can be created shows the summary.
    const QPointer<CTabFormView> view = section ? ViewOf(*section) : nullptr;
    if (view != m_current || &CurrentView() == m_bill) {
        if (m_current)
            m_current->OnLeave();
        // Leaving may have had the modules recomposed, which takes the program's own sections away.
        SetCurrent(m_arViews.contains(section) ? view : nullptr);
    }
    WriteLog("CMainFrame::ShowSectionView - FINE");
}

CReportDemoView& CWorkspaceBar::ShowBillView()
{
    // Gives the section's view its OnLeave and clears m_current before the bill covers it.
    ShowView(nullptr);
    if (!m_bill)
        m_stack->addWidget(m_bill = new CReportDemoView(m_document.Offer()));
    m_stack->setCurrentWidget(m_bill);
    return *m_bill;
}

void CWorkspaceBar::OnUnitChanged()
{
    if (&CurrentView() != m_bill)
        return;
    // A bill holds only as long as the price does.
    if (m_document.Offer().HasPrice())
        m_bill->OnFillReport();
    else
        SetCurrent(nullptr);
}

CTabFormView* CWorkspaceBar::ViewOf(CBaseSect& section)
{
    if (const auto known = m_arViews.find(&section); known != m_arViews.end())
        return known->second;
    CTabFormView* view = CreateSectionView(section, m_stack);
    if (view) {
        m_stack->addWidget(view);
        m_arViews[&section] = view;
    }
    return view;
}

void CWorkspaceBar::SetCurrent(CTabFormView* view)
{
    m_current = view;
    m_stack->setCurrentWidget(view ? static_cast<QWidget*>(view) : m_summary);
    // The default title comes first, since UpdateCaption may then replace it.
    setWindowTitle(DefaultTitle());
    if (view) {
        view->OnEnter();
        view->UpdateCaption(this);
    }
}

void CWorkspaceBar::OnSectionRemoving(CBaseSect& section)
{
    const auto entry = m_arViews.extract(&section);
    if (!entry)
        return;
    // The summary is put in front before the view is taken out; otherwise the stack would pick
    // another page itself. OnLeave is not called for a section that is going.
    if (entry.mapped() == m_current)
        SetCurrent(nullptr);
    m_stack->removeWidget(entry.mapped());
    // One of the view's own handlers may be what is removing the section.
    entry.mapped()->deleteLater();
}

void CWorkspaceBar::OnUpdate(const HintMessage& message)
{
    if (message.hint != Hint::OptionsChanged)
        return;
    // The views are made again in the new language.
    CBaseSect* shown = m_current ? &m_current->Section() : nullptr;
    DeleteAllViews();
    ShowView(shown);
}

void CWorkspaceBar::DeleteAllViews()
{
    // The current view must leave while it still exists. The map is then emptied before the
    // deletions, so it holds no dead views meanwhile.
    ShowView(nullptr);
    for (const auto& [section, view] : std::exchange(m_arViews, {}))
        delete view;
    delete std::exchange(m_bill, nullptr);
}
