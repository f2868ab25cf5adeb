#pragma once

#include "model/offer/document.h"

#include <QDockWidget>

#include <map>

class CEmptyView;
class CReportDemoView;
class CTabFormView;
class QStackedWidget;

/// The pane under the strip. It shows one view at a time: that of the selected section, else the unit's summary.
/// A section's view is made when it is first shown, and goes with its section.
class CWorkspaceBar : public QDockWidget, public DocumentView {
public:
    explicit CWorkspaceBar(CZELDoc& document, QWidget* parent = nullptr);
    ~CWorkspaceBar() override;

    /// Null shows the summary.
    void ShowView(CBaseSect* section);
    /// Shows the view of the bills, which the caller then fills.
    CReportDemoView& ShowBillView();
    QWidget& CurrentView() const;

    void OnUpdate(const HintMessage& message) override;
    void OnUnitChanged() override;
    void OnSectionRemoving(CBaseSect& section) override;

private:
    CTabFormView* ViewOf(CBaseSect& section);
    void SetCurrent(CTabFormView* view);
    void DeleteAllViews();

    CZELDoc& m_document;
    QStackedWidget* m_stack;
    CEmptyView* m_summary;
    CReportDemoView* m_bill = nullptr;
    CTabFormView* m_current = nullptr;
    std::map<const CBaseSect*, CTabFormView*> m_arViews;
};
