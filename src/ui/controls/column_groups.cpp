/*
 * Lines captions up with the columns of a table. Place() recomputes every caption from the
 * header's current state, and runs when a column or the header changes size, when the table
 * scrolls sideways, and when the strip itself is resized or shown. Add() places nothing; it
 * records the group for the next such run. The table is held by reference and must outlive those
 * runs.
 */
#include "ui/controls/column_groups.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

ColumnGroups::ColumnGroups(QTableView& table, QWidget* parent) : QWidget(parent), m_table(table)
{
    QHeaderView* header = table.horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &ColumnGroups::Place);
    connect(header, &QHeaderView::geometriesChanged, this, &ColumnGroups::Place);
    connect(table.horizontalScrollBar(), &QScrollBar::valueChanged, this, &ColumnGroups::Place);
}

CLabel& ColumnGroups::Add(const QString& name, int first, int end)
{
    auto* caption = new CLabel(QString(), this);
    caption->setObjectName(name);
    m_groups.push_back({caption, first, end});
    setMinimumHeight(std::max(minimumHeight(), caption->sizeHint().height()));
    return *caption;
}

void ColumnGroups::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void ColumnGroups::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Place();
}

void ColumnGroups::Place()
{
    const QHeaderView& header = *m_table.horizontalHeader();
    // mapTo() needs an ancestor, so the table must be in the same window as this strip.
    const QWidget& columns = *header.viewport();
    // The header's columns are placed in its viewport, which the table's frame and row header move to the right.
    const int origin = columns.mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    for (const Group& group : m_groups) {
        // Starts as an inverted span, so a group without a visible column keeps right below left
        // and is hidden. In a viewport 300 wide, columns at -40 (width 100) and 60 (width 80) give
        // 0 to 140.
        int left = columns.width();
        int right = 0;
        for (int column = group.first; column < group.end; ++column) {
            if (header.isSectionHidden(column))
                continue;
            const int start = header.sectionViewportPosition(column);
            left = std::min(left, std::max(start, 0));
            right = std::max(right, std::min(start + header.sectionSize(column), columns.width()));
        }
        group.caption->setVisible(right > left);
        group.caption->setGeometry(origin + left, 0, std::max(right - left, 0), height());
    }
}
