#pragma once

#include "ui/controls/base_view.h"

class QTabWidget;

/// A section view made of tabs, each with a view of the section or of one of its parts. When the tab changes, the old
/// view gets OnLeave() before the new one gets OnEnter().
class CTabFormView : public CBaseView {
public:
    explicit CTabFormView(CBaseSect& section, QWidget* parent = nullptr);

    /// Appends a tab, which takes over the view. The first one becomes the active tab.
    template <class View>
    View* AddTabView(const QString& label, View* view, const QString& toolTip = {})
    {
        AddTab(label, view, toolTip);
        return view;
    }
    /// -1 gives the active tab's view. Null when there is no such tab.
    CBaseView* GetTabView(int index) const;
    int GetTabCount() const;
    void SetActiveTab(int index);
    /// Also destroys the tab's view. An index that does not exist is ignored.
    void RemoveTab(int index);
    void SetTabVisible(int index, bool visible);
    void SetTabLabel(int index, const QString& label);
    /// Icon names, one a tab.
    void SetTabIcons(const QStringList& icons);

    void OnEnter() override;
    void OnLeave() override;

private:
    void AddTab(const QString& label, CBaseView* view, const QString& toolTip);
    void OnTabChanged();
    bool ActiveTabShowsOwnSection() const;

    QTabWidget* m_tabs;
    QPointer<CBaseView> m_active;
};

/// The host of the sections whose view is a single form. Its tab carries the section's name, which may follow the air
/// line: a fan moved to the return air becomes the return fan.
class CMyTabFormView : public CTabFormView {
public:
    CMyTabFormView(CBaseSect& section, CBaseView* form, QWidget* parent = nullptr);

    void OnEnter() override;

private:
    void ShowName();
};
