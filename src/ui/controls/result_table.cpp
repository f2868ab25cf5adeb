#include "ui/controls/result_table.h"

#include "core/profile.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace {

constexpr int kIndexRole = Qt::UserRole;
constexpr int kCellPadding = 8;
/// Of the table: no column takes more while the others do not fit.
constexpr int kWidestColumnPercent = 40;

QString WidthName(int column)
{
    return QString("C%1").arg(column);
}

} // namespace

ResultTable::ResultTable(const QString& name, std::vector<Column> columns, QWidget* parent) : CGenGridWnd(parent)
{
    setObjectName(name);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setAlternatingRowColors(true);
    SetColumns(std::move(columns));
    // Not the current cell: that one also moves when the table merely gets the focus.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (ChosenRow() >= 0)
            emit RowChosen(ChosenRow());
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row) { emit RowDoubleClicked(IndexOf(row)); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_fitting && !m_widthsSection.isEmpty() && width > 0) {
            m_keptWidths[column] = width;
            m_sizedByUser.insert(column);
        }
    });
}

// Only what the user changed here: another table of the same kind, closed later, may hold a newer width.
ResultTable::~ResultTable()
{
    for (const int column : m_sizedByUser)
        if (const auto kept = m_keptWidths.find(column); kept != m_keptWidths.end())
            WriteProfileInt(m_widthsSection, WidthName(column), kept->second);
}

void ResultTable::KeepColumnWidths(const QString& profileSection)
{
    m_widthsSection = profileSection;
    m_keptWidths.clear();
    m_sizedByUser.clear();
    ReadKeptWidths();
    FitColumns();
}

// What the user set in this table stands over what the profile had.
void ResultTable::ReadKeptWidths()
{
    std::erase_if(m_keptWidths, [this](const auto& kept) { return kept.first >= columnCount(); });
    std::erase_if(m_sizedByUser, [this](int column) { return column >= columnCount(); });
    for (int column = 0; column < columnCount() && !m_widthsSection.isEmpty(); ++column) {
        if (const int width = GetProfileInt(m_widthsSection, WidthName(column)); width > 0)
            m_keptWidths.try_emplace(column, width);
    }
}

void ResultTable::SetColumns(std::vector<Column> columns)
{
    const QSignalBlocker byTheProgram(this);
    const QScopedValueRollback notTheUser(m_fitting, true);
    m_columns = std::move(columns);
    m_lines.clear();
    setRowCount(0);
    setColumnCount(static_cast<int>(m_columns.size()));
    for (int column = 0; column < columnCount(); ++column)
        setColumnHidden(column, m_columns[column].hidden);
    ShowHeadings();
    ReadKeptWidths();
    FitColumns();
}

void ResultTable::SetRows(std::vector<Line> lines, int chosen)
{
    const QSignalBlocker byTheProgram(this);
    ShowHeadings();
    if (lines != m_lines) {
        m_lines = std::move(lines);
        setRowCount(static_cast<int>(m_lines.size()));
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                ShowCell(row, column);
        m_contentWidths.clear();
        FitColumns();
    }
    ChooseRow(chosen);
}

void ResultTable::ChooseRow(int index)
{
    if (index == ChosenRow())
        return;
    const QSignalBlocker byTheProgram(this);
    clearSelection();
    for (int row = 0; row < rowCount(); ++row)
        if (IndexOf(row) == index)
            setCurrentCell(row, std::max(currentColumn(), 0),
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int ResultTable::ChosenRow() const
{
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    return cells.isEmpty() ? -1 : IndexOf(cells.first().row());
}

void ResultTable::resizeEvent(QResizeEvent* event)
{
    CGenGridWnd::resizeEvent(event);
    FitColumns();
}

void ResultTable::ShowHeadings()
{
    QStringList headings;
    for (const Column& column : m_columns) {
        const QString unit = column.unit.Text();
        headings << column.caption.Text() + (unit.isEmpty() ? "" : '\n' + unit);
    }
    setHorizontalHeaderLabels(headings);
}

void ResultTable::ShowCell(int row, int column)
{
    const Line& line = m_lines[row];
    const QVariant value = line.cells.value(column);
    const int decimals = m_columns[column].decimals;
    const bool number = decimals != kText && !value.isNull() && value.typeId() != QMetaType::QString;

    if (!item(row, column))
        setItem(row, column, new QTableWidgetItem);
    QTableWidgetItem& cell = *item(row, column);
    cell.setText(number ? DisplayNumber(value.toDouble(), decimals) : value.toString());
    cell.setToolTip(number ? QString() : cell.text());
    cell.setTextAlignment((decimals == kText ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    cell.setData(kNumberRole, number ? value : QVariant());
    cell.setData(kIndexRole, row);
    const QColor colour = line.cellColours.value(column).isValid() ? line.cellColours.value(column) : line.colour;
    cell.setData(Qt::ForegroundRole, colour.isValid() ? QVariant(colour) : QVariant());
    cell.setData(Qt::BackgroundRole, line.background.isValid() ? QVariant(line.background) : QVariant());
    // Set before the columns are fitted, which measure the box with the text.
    if (column == 0 && line.checked) {
        cell.setFlags(cell.flags() & ~Qt::ItemIsUserCheckable);
        cell.setCheckState(*line.checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Every column gets the width of its content, and what is left of the table is shared among them. A column whose
// width is kept has that width, and no share.
void ResultTable::FitColumns()
{
    const QScopedValueRollback byTheProgram(m_fitting, true);
    if (m_lines.empty() || m_contentWidths.empty()) {
        m_contentWidths.clear();
        for (int column = 0; column < columnCount(); ++column)
            m_contentWidths.push_back(
                std::max(sizeHintForColumn(column) + kCellPadding, horizontalHeader()->sectionSizeHint(column)));
    }
    // A column as wide as a long customer's name would push the others out of sight: it is cut, with its whole text
    // in the cell's tip, when the columns do not fit.
    const int widest = viewport()->width() * kWidestColumnPercent / 100;
    std::vector<int> widths = m_contentWidths;
    const auto fitted = [this](int column) { return !isColumnHidden(column) && !m_keptWidths.contains(column); };
    int spare = viewport()->width();
    int shown = 0;
    for (int column = 0; column < columnCount(); ++column) {
        if (const auto kept = m_keptWidths.find(column); kept != m_keptWidths.end())
            widths[column] = kept->second;
        if (!isColumnHidden(column))
            spare -= widths[column];
        shown += fitted(column);
    }
    int widestColumn = -1;
    for (int column = 0; spare < 0 && column < columnCount(); ++column) {
        if (fitted(column) && widths[column] > widest) {
            spare += widths[column] - widest;
            widths[column] = widest;
            widestColumn = column;
        }
    }
    if (spare < 0 && widestColumn >= 0) {
        // Still too wide: the long text that was cut gives up the rest. Short texts, a model's name, stay whole and
        // the list scrolls.
        const int least = horizontalHeader()->sectionSizeHint(widestColumn);
        const int taken = std::min(-spare, std::max(widths[widestColumn] - least, 0));
        widths[widestColumn] -= taken;
        spare += taken;
    }
    for (int column = 0; column < columnCount(); ++column) {
        const int share = fitted(column) ? std::max(spare, 0) / shown-- : 0;
        spare -= share;
        setColumnWidth(column, widths[column] + share);
    }
}

int ResultTable::IndexOf(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(kIndexRole).toInt() : -1;
}
