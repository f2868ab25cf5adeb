#pragma once

#include "ui/controls/caption.h"
#include "ui/controls/grid_window.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

/// A read-only list of results, such as the candidates of a selection, of which one row can be chosen.
/// Rows are always named by their index in the list given to SetRows(), however the user has sorted them.
class ResultTable : public CGenGridWnd {
    Q_OBJECT

public:
    static constexpr int kText = -1;

    struct Column {
        Caption caption;
        Caption unit;
        int decimals = kText; ///< A numeric column is right-aligned and sorts by value.
        bool hidden = false;  ///< Filled, but not shown.
    };

    struct Line {
        QVariantList cells; ///< A text, a number, or a null value for an empty cell.
        QColor colour;      ///< Of the text; invalid for the usual one.
        QColor background;
        QList<QColor> cellColours; ///< Of the text of single cells, by column, where valid; they take over `colour`.
        /// A check box before the first cell's text, ticked or not; none without a value. It shows which row the list
        /// stands by, and ticks with the row's choice, not by itself.
        std::optional<bool> checked;
        bool operator==(const Line&) const = default;
    };

    explicit ResultTable(const QString& name, std::vector<Column> columns = {}, QWidget* parent = nullptr);
    ~ResultTable() override;

    /// Keeps the widths that the user gives the columns in the profile section named, under "C" and the column's
    /// number: they are read now and written when the table closes. The other columns go on fitting their content.
    void KeepColumnWidths(const QString& profileSection);

    void SetColumns(std::vector<Column> columns);
    /// Shows the rows with one of them chosen (-1: none). Sends no signal, and is cheap when nothing changed.
    void SetRows(std::vector<Line> lines, int chosen = -1);
    void ChooseRow(int index);
    int ChosenRow() const;

signals:
    /// The user chose a row, by mouse or keyboard.
    void RowChosen(int index);
    void RowDoubleClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowHeadings();
    void ShowCell(int row, int column);
    void FitColumns();
    void ReadKeptWidths();
    int IndexOf(int row) const;

    std::vector<Column> m_columns;
    std::vector<Line> m_lines;
    std::vector<int> m_contentWidths;
    QString m_widthsSection;
    std::map<int, int> m_keptWidths; ///< By column: what the user gave it, or the profile had for it.
    std::set<int> m_sizedByUser;     ///< The columns whose kept width this table writes back.
    bool m_fitting = false;
};
