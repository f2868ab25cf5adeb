#pragma once

#include <QTableWidget>

/// The base of the program's grids. It gives them one look, sorts the rows when a column header is double-clicked,
/// and finds a text (Ctrl+F).
class CGenGridWnd : public QTableWidget {
public:
    /// A cell that holds a number under this role sorts by it, not by its text.
    static constexpr int kNumberRole = Qt::UserRole + 100;

    explicit CGenGridWnd(QWidget* parent = nullptr);

    /// Turns the header double-click off, for a grid whose row order has a meaning.
    void SetSortable(bool sortable) { m_sortable = sortable; }
    /// Orders the rows from `firstRow` on by the first twelve characters of a column, ignoring case.
    /// The current cell stays with its row.
    void SortRows(int column, int firstRow = 0);
    /// Makes the next visible cell that contains the text the current one, going round at the end.
    bool Find(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AskAndFind();

    bool m_sortable = true;
    QString m_lastSearch;
};
