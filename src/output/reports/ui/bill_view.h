#pragma once

#include "output/reports/bill_of_materials.h"

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QTreeWidget;
struct PagedDocument;

/// Shows what the priced unit is made of and what each part costs, grouped by module and component group, or as
/// the user regroups and sorts them; or the reduced-cost summary.
class CReportDemoView : public QWidget {
public:
    explicit CReportDemoView(COffer& offer, QWidget* parent = nullptr);

    void Show(BillKind kind);
    /// Reads the last price run again.
    void OnFillReport();

    /// Asked for by the tool bar: the short price detail.
    std::function<void()> onReducedList;

private:
    void FillComponents();
    void FillReducedCost();
    PagedDocument Pages() const;

    COffer& m_offer;
    BillKind m_kind = BillKind::Components;
    QTreeWidget* m_grid;
    QComboBox* m_grouping; ///< of the components, chosen by the user
    QAction* m_groupingLabel = nullptr;
    QAction* m_groupingBox = nullptr;
};
