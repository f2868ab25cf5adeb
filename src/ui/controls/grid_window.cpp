/*
 * Gives a table widget one look, a stable sort by one column and a text search that wraps round. A
 * double-click on a header or a direct call starts the sort, which takes the items out of their
 * rows, orders them and puts them back. The Find key asks for a text, keeps it for the next
 * question and passes it to the search, which moves the current cell.
 */
#include "ui/controls/grid_window.h"

#include "core/texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr TextId kFindTitle{904002};
constexpr TextId kFindPrompt{904003};
// Texts that share their first twelve characters count as equal: "Heat pump 12 kW" and "Heat pump
// 12 A" keep the order they had.
constexpr int kSortKeyLength = 12;

struct SortedRow {
    QString key;
    QVariant number;
    std::vector<QTableWidgetItem*> cells;
};

bool Precedes(const SortedRow& a, const SortedRow& b)
{
    // Numbers come before texts and before rows with no cell in the column.
    if (a.number.isValid() != b.number.isValid())
        return a.number.isValid();
    if (a.number.isValid())
        return a.number.toDouble() < b.number.toDouble();
    return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
}

} // namespace

CGenGridWnd::CGenGridWnd(QWidget* parent) : QTableWidget(parent)
{
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 9);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        if (m_sortable)
            SortRows(column);
    });
}

void CGenGridWnd::SortRows(int column, int firstRow)
{
    // Moving the items would otherwise send the table's change signals, as if cells had been
    // edited.
    const QSignalBlocker notAnEdit(this);
    QTableWidgetItem* current = currentItem();

    std::vector<SortedRow> rows;
    for (int row = firstRow; row < rowCount(); ++row) {
        SortedRow& sorted = rows.emplace_back();
        if (const QTableWidgetItem* cell = item(row, column)) {
            sorted.key = cell->text().left(kSortKeyLength);
            sorted.number = cell->data(kNumberRole);
        }
        // takeItem empties the cell and hands its item over, so setItem below finds no old item to
        // delete.
        for (int c = 0; c < columnCount(); ++c)
            sorted.cells.push_back(takeItem(row, c));
    }
    std::ranges::stable_sort(rows, Precedes);

    int row = firstRow;
    for (const SortedRow& sorted : rows) {
        for (int c = 0; c < columnCount(); ++c)
            if (sorted.cells[c])
                setItem(row, c, sorted.cells[c]);
        ++row;
    }
    if (current)
        setCurrentItem(current);
}

bool CGenGridWnd::Find(const QString& text)
{
    const int cells = rowCount() * columnCount();
    const int start = currentRow() < 0 ? -1 : currentRow() * columnCount() + currentColumn();
    // Cells are numbered row by row. In 3 rows of 4 columns, cell 11 is the last, and step 1 from
    // it gives 12 % 12 = 0, the first. An empty grid takes no step, so nothing is divided by zero.
    for (int step = 1; step <= cells; ++step) {
        const int row = (start + step) % cells / columnCount();
        const int column = (start + step) % columnCount();
        const QTableWidgetItem* cell = item(row, column);
        if (cell && !isRowHidden(row) && !isColumnHidden(column) && cell->text().contains(text, Qt::CaseInsensitive)) {
            setCurrentCell(row, column);
            return true;
        }
    }
    return false;
}

void CGenGridWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Find))
        AskAndFind();
    else
        QTableWidget::keyPressEvent(event);
}

void CGenGridWnd::AskAndFind()
{
    const QString text =
        QInputDialog::getText(this, UiText(kFindTitle), UiText(kFindPrompt), QLineEdit::Normal, m_lastSearch);
    // Cancelling gives an empty text too, and Find would match that in the next visible item.
    if (text.isEmpty())
        return;
    m_lastSearch = text;
    if (!Find(text))
        QApplication::beep();
}
