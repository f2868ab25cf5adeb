/*
 * Holds the parts of a sheet and workbook that need more than a line: cell formats, sizes in
 * points, formulas, copying of ranges and sheets, and cell names. Cells, formats and formulas are
 * kept apart, each found by row and column, so whatever moves or clears a block has to treat all
 * three. Rows and columns count from 1, sheets from 0.
 */
#include "formats/sheets/workbook.h"

#include <QRegularExpression>

#include <algorithm>
#include <ranges>
#include <utility>

namespace {

constexpr double kPointsPerDot = 0.75; // 72 points, 96 dots an inch
constexpr int kMaxSheetName = 31;

/// The width of a column of `characters` in points, as the spreadsheet draws it with its default font.
double ColumnPoints(double characters)
{
    // Ten characters make 10 * 7 + 5 = 75 dots, or 56.25 points. A width of 0 gets no padding, so
    // such a column takes up no room.
    constexpr double kPixelsPerCharacter = 7;
    constexpr double kPadding = 5;
    return characters <= 0 ? 0 : (characters * kPixelsPerCharacter + kPadding) * kPointsPerDot;
}

} // namespace

// Gives equal formats the same number, their index in m_formats, adding a format at its first use.
// Numbers already given out stay valid because new formats go to the end.
SheetFormats::Look SheetFormats::LookOf(const SheetCellFormat& format)
{
    // Neighbouring cells often share a format, so the last answer is tried before the search
    // through the list. The size check covers a list that is still empty.
    if (m_lastLook < m_formats.size() && m_formats[m_lastLook] == format)
        return m_lastLook;
    const auto known = std::ranges::find(m_formats, format);
    if (known == m_formats.end()) {
        m_formats.push_back(format);
        return m_lastLook = static_cast<Look>(m_formats.size() - 1);
    }
    return m_lastLook = static_cast<Look>(known - m_formats.begin());
}

SheetCellFormat Worksheet::FormatAt(int row, int column) const
{
    const SheetCellFormat* format = FindFormat(row, column);
    return format ? *format : SheetCellFormat{};
}

// Goes by way of the whole format, so that the cell's other settings are kept.
void Worksheet::SetNumberFormat(int row, int column, const QString& numberFormat)
{
    SheetCellFormat format = FormatAt(row, column);
    format.numberFormat = numberFormat;
    SetFormat(row, column, format);
}

// Rows below the grid's last one count with the default height.
double Worksheet::RowHeightPoints(int row) const
{
    return row <= grid.RowCount() ? grid.Row(row).height * kPointsPerDot : GridRow::kDefaultHeight * kPointsPerDot;
}

// The grid keeps heights in dots: 15 points are stored as 20. The row is also noted in setHeights,
// which tells a height set on purpose from a default one.
void Worksheet::SetRowHeightPoints(int row, double points)
{
    grid.Row(row).height = points / kPointsPerDot;
    setHeights.insert(row);
}

double Worksheet::ColumnWidth(int column) const
{
    const auto found = columnWidths.find(column);
    return found == columnWidths.end() ? kDefaultWidth : found->second;
}

// The value is what the cell shows until the formulas are worked out again. The "=" is dropped
// because the formula reader expects the bare expression.
void Worksheet::SetFormula(int row, int column, const QString& formula, double value)
{
    grid.SetNumber(row, column, value);
    formulas[{row, column}] = formula.startsWith('=') ? formula.mid(1) : formula;
}

namespace {

/// The entries of a map keyed by (row, column) that lie in one row between two columns, bounds included.
template <typename Map>
auto RowSpanOf(Map& map, int row, int left, int right)
{
    // The keys sort by row and then by column, so the wanted entries lie next to each other and
    // two searches find them.
    return std::ranges::subrange(map.lower_bound({row, left}), map.upper_bound({row, right}));
}

} // namespace

// Works in three steps: collect the source block, clear the target block, then put everything in.
// Places that are empty in the source thus end up empty in the target. Formulas go over as they
// stand, without their cell references being moved.
void Worksheet::CopyRange(const CellRange& source, int row, int column)
{
    // Read the whole block first: the target may overlap it. Only what the block holds is visited, not every place.
    struct Copied {
        // Counted from the block's top left corner, so adding the target's row and column gives
        // the new place.
        int row, column;
        GridCell cell;
    };
    std::vector<Copied> cells;
    // The number of a format is enough, since source and target share this sheet's list of
    // formats.
    std::vector<std::pair<SheetPlace, SheetFormats::Look>> copiedFormats;
    std::vector<std::pair<SheetPlace, QString>> copiedFormulas;
    std::vector<std::pair<int, double>> heights;
    // Counted first, so that each list is made once at its size rather than moved as it grows: a bill repeats its
    // template's page of a few hundred cells for each further page.
    std::size_t cellCount = 0, formatCount = 0, formulaCount = 0;
    for (int r = source.top; r <= source.bottom; ++r) {
        if (r <= grid.RowCount()) {
            const SheetCellRow& rowCells = std::as_const(grid).Row(r).cells;
            cellCount += std::distance(rowCells.lower_bound(source.left), rowCells.upper_bound(source.right));
        }
        formatCount += RowSpanOf(formats.Looks(), r, source.left, source.right).size();
        formulaCount += RowSpanOf(formulas, r, source.left, source.right).size();
    }
    cells.reserve(cellCount);
    copiedFormats.reserve(formatCount);
    copiedFormulas.reserve(formulaCount);
    // A block that starts below the grid's last row would give a negative count, for instance 5 -
    // 10 + 1 = -4, which as an unsigned size would be enormous.
    heights.reserve(std::max(0, std::min(source.bottom, grid.RowCount()) - source.top + 1));
    for (int r = source.top; r <= source.bottom; ++r) {
        if (r > grid.RowCount())
            continue;
        heights.emplace_back(r - source.top, grid.Row(r).height);
        const SheetCellRow& rowCells = std::as_const(grid).Row(r).cells;
        for (auto cell = rowCells.lower_bound(source.left); cell != rowCells.end() && cell->first <= source.right;
             ++cell)
            cells.push_back({r - source.top, cell->first - source.left, cell->second});
    }
    // A loop of its own without the row limit above, because formats and formulas can lie below
    // the grid's last row.
    for (int r = source.top; r <= source.bottom; ++r) {
        for (const auto& [place, format] : RowSpanOf(formats.Looks(), r, source.left, source.right))
            copiedFormats.push_back({{place.first - source.top, place.second - source.left}, format});
        for (const auto& [place, formula] : RowSpanOf(formulas, r, source.left, source.right))
            copiedFormulas.push_back({{place.first - source.top, place.second - source.left}, formula});
    }

    // Columns 2 to 4 are 3 wide, so a target at column 6 clears columns 6 to 8.
    const int width = source.right - source.left + 1;
    for (int offset = 0; width > 0 && offset <= source.bottom - source.top; ++offset) {
        const int r = row + offset;
        SheetCellRow& rowCells = grid.Row(r).cells;
        rowCells.erase(rowCells.lower_bound(column), rowCells.upper_bound(column + width - 1));
        // The search by row relies on `cells` having been collected row by row.
        rowCells.reserve(rowCells.size() + std::ranges::equal_range(cells, offset, {}, &Copied::row).size());
        const auto erase = [&](auto& map) {
            const auto span = RowSpanOf(map, r, column, column + width - 1);
            map.erase(span.begin(), span.end());
        };
        erase(formats.Looks());
        erase(formulas);
    }
    for (const auto& [offset, height] : heights) {
        grid.Row(row + offset).height = height;
        if (setHeights.contains(source.top + offset))
            setHeights.insert(row + offset);
    }
    for (Copied& copied : cells) {
        const int r = row + copied.row;
        const int c = column + copied.column;
        // A merge reaching out of the block is cut at its edge: with source columns 2 to 4, a cell
        // in column 3 spanning 3 columns keeps 4 - 3 + 1 = 2.
        const int rowSpan = std::min(copied.cell.rowSpan, source.bottom - (source.top + copied.row) + 1);
        const int columnSpan = std::min(copied.cell.columnSpan, source.right - (source.left + copied.column) + 1);
        grid.Row(r).cells.insert_or_assign(c, std::move(copied.cell));
        if (rowSpan > 1 || columnSpan > 1)
            grid.Merge({r, c, r + rowSpan - 1, c + columnSpan - 1});
    }
    for (const auto& [place, look] : copiedFormats)
        formats.Looks().insert_or_assign({row + place.first, column + place.second}, look);
    for (auto& [place, formula] : copiedFormulas)
        formulas.insert_or_assign({row + place.first, column + place.second}, std::move(formula));
}

// Adds up the columns before this one, so column 1 starts at 0; with two columns of 10 characters,
// column 3 starts at 112.5 points.
double Worksheet::Left(int column) const
{
    double left = 0;
    for (int c = 1; c < column; ++c)
        left += ColumnPoints(ColumnWidth(c));
    return left;
}

double Worksheet::Top(int row) const
{
    double top = 0;
    for (int r = 1; r < row; ++r)
        top += RowHeightPoints(r);
    return top;
}

// The copy is made before the insertion, which may move the sheets in memory. Sheets from `before`
// on shift up by one, so indexes held by a caller may need adjusting. A position outside the list
// is brought to its nearer end.
int Workbook::CopySheet(int index, int before)
{
    Worksheet copy = sheets.at(index);
    before = std::clamp(before, 0, static_cast<int>(sheets.size()));
    sheets.insert(sheets.begin() + before, std::move(copy));
    Rename(before, sheets[before].name);
    return before;
}

// Makes a name that is allowed and not in use, ignoring case. `exceptIndex` leaves out the sheet
// being named, which would otherwise clash with itself.
QString Workbook::SheetName(const QString& wanted, int exceptIndex) const
{
    static const QRegularExpression forbidden(R"([\[\]:*?/\\])");
    QString base = QString(wanted).replace(forbidden, " ").trimmed();
    if (base.isEmpty())
        base = "Sheet";
    const auto taken = [&](const QString& name) {
        for (int n = 0; n < static_cast<int>(sheets.size()); ++n)
            if (n != exceptIndex && sheets[n].name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString name = base.left(kMaxSheetName);
    for (int n = 2; taken(name); ++n) {
        const QString suffix = QString(" (%1)").arg(n);
        // The base is shortened to make room for the number: " (2)" takes 4 of the 31 characters
        // and leaves 27.
        name = base.left(kMaxSheetName - suffix.size()) + suffix;
    }
    return name;
}

// Counts in 26s without a zero digit, hence the column - 1: 28 gives 27 % 26 = 1, "B", then 27 /
// 26 = 1, "A", together "AB". Columns below 1 give an empty name.
QString ColumnName(int column)
{
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar('A' + (column - 1) % 26));
    return name;
}

QString CellName(int row, int column)
{
    return ColumnName(column) + QString::number(row);
}

// Gives the row first: "$B$3" is {3, 2}, and "AB7" is {7, 1 * 26 + 2 = 28}. Callers should test
// the row for 0, as "B0" still has a column, and a row number too large for an int also comes out
// as 0.
std::pair<int, int> ParseCellName(const QString& name)
{
    static const QRegularExpression pattern("^\\$?([A-Za-z]{1,3})\\$?([0-9]+)$");
    const QRegularExpressionMatch match = pattern.match(name.trimmed());
    if (!match.hasMatch())
        return {0, 0};
    int column = 0;
    for (const QChar letter : match.captured(1).toUpper())
        column = column * 26 + (letter.unicode() - 'A' + 1);
    return {match.captured(2).toInt(), column};
}
