/*
 * Builds section views out of a QTabWidget and keeps track of which tab's view is entered. Qt's
 * currentChanged leads to OnTabChanged(), which compares the current tab with m_active and tells
 * the old and the new view. The host's own OnEnter() and OnLeave() are passed on to m_active.
 * CMyTabFormView puts a form in the first tab and reads its label again from the section.
 */
#include "ui/controls/tab_form_view.h"

#include "model/sections/base_sect.h"

#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QTabWidget>

CTabFormView::CTabFormView(CBaseSect& section, QWidget* parent) : CBaseView(section, parent), m_tabs(new QTabWidget)
{
    m_tabs->setObjectName("tabs");
    setLayout(VBox({m_tabs}));
    layout()->setContentsMargins({});
    // The binder goes before the tabs do, so the tabs' own destruction is not taken for a change of tab.
    connect(m_tabs, &QTabWidget::currentChanged, &m_binder, [this] { OnTabChanged(); });
}

void CTabFormView::AddTab(const QString& label, CBaseView* view, const QString& toolTip)
{
    // Set before addTab(), which makes the first tab current and emits currentChanged:
    // OnTabChanged() then finds m_active unchanged and does not enter the view while the tabs are
    // still being built.
    if (!m_active)
        m_active = view;
    // A single & in a tab label marks a shortcut key, so "Heat & Cool" is passed as "Heat && Cool"
    // to show one &.
    m_tabs->setTabToolTip(m_tabs->addTab(view, QString(label).replace('&', "&&")), toolTip);
}

CBaseView* CTabFormView::GetTabView(int index) const
{
    return static_cast<CBaseView*>(index == -1 ? m_tabs->currentWidget() : m_tabs->widget(index));
}

int CTabFormView::GetTabCount() const
{
    return m_tabs->count();
}

void CTabFormView::SetActiveTab(int index)
{
    m_tabs->setCurrentIndex(index);
}

void CTabFormView::RemoveTab(int index)
{
    if (QWidget* view = m_tabs->widget(index)) {
        // removeTab() does not delete the page, so the view of an active tab still gets OnLeave()
        // through OnTabChanged() before it is destroyed.
        m_tabs->removeTab(index);
        delete view;
    }
}

void CTabFormView::SetTabVisible(int index, bool visible)
{
    if (m_tabs->isTabVisible(index) != visible)
        m_tabs->setTabVisible(index, visible);
}

void CTabFormView::SetTabLabel(int index, const QString& label)
{
    m_tabs->setTabText(index, QString(label).replace('&', "&&"));
}

void CTabFormView::SetTabIcons(const QStringList& icons)
{
    for (int index = 0; index < icons.size(); ++index)
        m_tabs->setTabIcon(index, Icon(icons[index]));
}

void CTabFormView::OnEnter()
{
    if (!ActiveTabShowsOwnSection())
        CBaseView::OnEnter();
    if (m_active)
        m_active->OnEnter();
}

void CTabFormView::OnLeave()
{
    // The reverse of OnEnter(): the tab first, the host last.
    if (m_active)
        m_active->OnLeave();
    if (!ActiveTabShowsOwnSection())
        CBaseView::OnLeave();
}

void CTabFormView::OnTabChanged()
{
    if (m_active == GetTabView(-1))
        return;
    if (m_active)
        m_active->OnLeave();
    m_active = GetTabView(-1);
    if (m_active)
        m_active->OnEnter();
}

// Then the tab's view tells the selection, which must not hear it twice.
bool CTabFormView::ActiveTabShowsOwnSection() const
{
    return m_active && &m_active->Section() == &Section();
}

CMyTabFormView::CMyTabFormView(CBaseSect& section, CBaseView* form, QWidget* parent) : CTabFormView(section, parent)
{
    AddTabView(section.GetSectionName(), form);
    m_binder.Show(this, [this] { ShowName(); });
}

void CMyTabFormView::OnEnter()
{
    CTabFormView::OnEnter();
    ShowName();
}

void CMyTabFormView::ShowName()
{
    if (IsAttached())
        SetTabLabel(0, Section().GetSectionName());
}
