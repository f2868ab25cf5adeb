/*
 * Writes numbers as short text and edits a grid of cells whose rows and columns count from 1.
 * Writing to a row past the end adds the rows up to it, while reading does not. A merge is held
 * only as the spans of its top left cell, so inserting and removing rows must adjust the spans
 * that reach across the change. A page break with no row to carry it yet waits in m_breakPending
 * until the next row is added. The setters empty a cell before filling it, which leaves its style
 * and spans alone.
 */
#include "formats/pages/grid_document.h"

#include "formats/pages/rich_text.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kSignificantDigits = 10;

} // namespace

/// A page full of figures spent most of its filling on their texts. The shortest digits that read back as the value
/// are those of its rounding to ten, wherever they are ten or fewer for a normal number; any other value is left to Qt.
QString NumberText(double value)
{
    // A whole figure of up to ten digits, as most of a bill's are, is its digits.
    if (constexpr double kTenDigitsEnd = 1e10;
        std::isnormal(value) && std::fabs(value) < kTenDigitsEnd && value == std::trunc(value)) {
        // Below 1e10 the cast cannot overflow, and ten digits with a sign fit the buffer. Zero is
        // not a normal number and takes the path through Qt.
        char whole[16];
        const char* end = std::to_chars(std::begin(whole), std::end(whole), static_cast<long long>(value)).ptr;
        return QString::fromLatin1(whole, end - whole);
    }
    // Gives the digits and the exponent apart: 12.5 becomes "1.25e+01", hence the digits 125 and
    // the exponent 1.
    char shortest[32];
    const char* end = std::to_chars(std::begin(shortest), std::end(shortest), value, std::chars_format::scientific).ptr;
    const char* e = std::find(std::cbegin(shortest), end, 'e');
    const bool negative = shortest[0] == '-';
    char digits[24];
    int count = 0;
    for (const char* c = shortest + negative; c != e; ++c)
        if (*c != '.')
            digits[count++] = *c;
    // Must come before the exponent is read, as infinity and NaN have no 'e' to read it after. A
    // sum such as 0.1 + 0.2 has 17 digits and is rounded to 0.3 here.
    if (!std::isnormal(value) || count > kSignificantDigits)
        return QString::number(value, 'g', kSignificantDigits);

    int exponent = 0;
    // from_chars takes a minus sign but no plus, so a plus is stepped over.
    std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
    char text[40];
    char* out = text;
    const auto put = [&out](const char* from, int length) { out = std::copy_n(from, length, out); };
    if (negative)
        *out++ = '-';
    // The same bounds as the 'g' format with ten digits, so both paths write alike: 0.000015
    // becomes 1.5e-05, but 0.00015 is written out.
    if (exponent < -4 || exponent >= kSignificantDigits) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            put(digits + 1, count - 1);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        if (std::abs(exponent) < 10)
            *out++ = '0';
        out = std::to_chars(out, std::end(text), std::abs(exponent)).ptr;
    } else if (exponent < 0) {
        put("0.", 2);
        // For 0.00015 the exponent is -4, which puts three zeros before the digits 15.
        out = std::fill_n(out, -exponent - 1, '0');
        put(digits, count);
    } else if (count <= exponent + 1) {
        put(digits, count);
        out = std::fill_n(out, exponent + 1 - count, '0');
    } else {
        put(digits, exponent + 1);
        *out++ = '.';
        put(digits + exponent + 1, count - exponent - 1);
    }
    return QString::fromLatin1(text, out - text);
}

SharedStyle::SharedStyle()
{
    // This pointer is itself an owner, so a cell with the plain style never holds it alone, and
    // Edit() copies it instead of changing every plain cell.
    static const auto plain = std::make_shared<CellStyle>();
    m_style = plain;
}

CellStyle& SharedStyle::Edit()
{
    // Use the returned reference at once: a cell copied from this one later shares the very style
    // it refers to.
    if (m_style.use_count() > 1)
        m_style = std::make_shared<CellStyle>(*m_style);
    return *m_style;
}

// Only the first row added takes the waiting page break; the exchange clears it for those after.
template <typename Cells>
void BasicGridDocument<Cells>::GrowTo(int rowCount)
{
    while (RowCount() < rowCount)
        m_rows.emplace_back().startsPage = std::exchange(m_breakPending, false);
}

template <typename Cells>
auto BasicGridDocument<Cells>::Row(int row) -> GridRow&
{
    GrowTo(row);
    return m_rows.at(row - 1);
}

template <typename Cells>
auto BasicGridDocument<Cells>::Row(int row) const -> const GridRow&
{
    return m_rows.at(row - 1);
}

template <typename Cells>
double BasicGridDocument<Cells>::Height(int firstRow, int lastRow) const
{
    double height = 0;
    for (int row = firstRow; row <= std::min(lastRow, RowCount()); ++row)
        height += Row(row).height;
    return height;
}

template <typename Cells>
int BasicGridDocument<Cells>::AppendRow()
{
    GrowTo(RowCount() + 1);
    return RowCount();
}

template <typename Cells>
void BasicGridDocument<Cells>::InsertRows(int beforeRow, int count)
{
    // Rows missing before the new ones are added too: with 3 rows, inserting 2 before row 6 leaves
    // 7.
    if (beforeRow > RowCount()) {
        GrowTo(beforeRow - 1 + count);
        return;
    }
    for (int row = 1; row < beforeRow; ++row) {
        for (auto& [column, cell] : Row(row).cells) {
            // Only a merge that crosses the insertion point grows. A cell in row 2 spanning 3 rows
            // covers 2 to 4: it grows for an insertion before row 4, but not before row 5.
            if (row + cell.rowSpan > beforeRow)
                cell.rowSpan += count;
        }
    }
    m_rows.insert(m_rows.begin() + (beforeRow - 1), count, GridRow{});
}

template <typename Cells>
void BasicGridDocument<Cells>::RemoveRows(int firstRow, int count)
{
    const int end = std::min(firstRow + count, RowCount() + 1);
    if (firstRow >= end)
        return;

    // A break on a removed row passes to the row that takes its place, or waits for the next added
    // row if none is left there.
    bool startsPage = false;
    // Starts at the top because a merge above may reach into the removed rows.
    for (int row = 1; row < end; ++row) {
        startsPage |= row >= firstRow && Row(row).startsPage;
        for (auto& [column, cell] : Row(row).cells) {
            const int cellEnd = row + cell.rowSpan;
            // Takes off the rows shared by the cell and the removal. With rows 4 and 5 going, a
            // cell covering 2 to 5 keeps a span of 2, and one covering 4 to 6 keeps 1 and moves to
            // row 6.
            cell.rowSpan -= std::max(0, std::min(cellEnd, end) - std::max(row, firstRow));
            // A picture beside a row that goes stays beside the rows that remain.
            if (row >= firstRow && cell.rowSpan > 0 && end <= RowCount())
                Row(end).cells[column] = cell;
        }
    }
    m_rows.erase(m_rows.begin() + (firstRow - 1), m_rows.begin() + (end - 1));
    (firstRow <= RowCount() ? Row(firstRow).startsPage : m_breakPending) |= startsPage;
}

template <typename Cells>
void BasicGridDocument<Cells>::InsertRowLike(int row)
{
    GridRow copy{.height = Row(row).height};
    for (const auto& [column, cell] : Row(row).cells) {
        // A taller cell is left out because InsertRows() stretches it over the new row; a copy
        // would lie under the merge.
        if (cell.rowSpan == 1)
            copy.cells[column] = {.style = cell.style, .columnSpan = cell.columnSpan};
    }
    InsertRows(row + 1);
    Row(row + 1) = std::move(copy);
}

// The first pasted row takes up this document's waiting break, so the source's own can then wait
// in its place.
template <typename Cells>
void BasicGridDocument<Cells>::Append(const BasicGridDocument& source)
{
    Paste(source, RowCount() + 1, 0);
    m_breakPending |= source.m_breakPending;
}

// The source must be another document, since adding rows here would upset the loop over its rows.
// Cells already in the target rows stay where the source has none.
template <typename Cells>
void BasicGridDocument<Cells>::Paste(const BasicGridDocument& source, int row, int columnOffset)
{
    for (const GridRow& from : source.m_rows) {
        GridRow& to = Row(row++);
        to.height = from.height;
        // Added to the row's own mark, which may be a waiting break that Row() has just given it.
        to.startsPage |= from.startsPage;
        to.keepWithNext = from.keepWithNext;
        for (const auto& [column, cell] : from.cells) {
            const int target = column + columnOffset;
            // Stopping here relies on the cells coming in ascending column order.
            if (target > m_columnLimit)
                break;
            to.cells[target] = cell;
            // With a limit of 10 columns, a span of 4 pasted at column 9 is cut to 2.
            to.cells[target].columnSpan = std::min(cell.columnSpan, m_columnLimit - target + 1);
        }
    }
}

template <typename Cells>
GridCell& BasicGridDocument<Cells>::Cell(int row, int column)
{
    // A column out of range is moved to the nearest valid one, not refused, and a missing cell is
    // created.
    return Row(row).cells[std::clamp(column, 1, m_columnLimit)];
}

template <typename Cells>
const GridCell* BasicGridDocument<Cells>::Find(int row, int column) const
{
    if (row < 1 || row > RowCount())
        return nullptr;
    const auto found = Row(row).cells.find(column);
    return found == Row(row).cells.end() ? nullptr : &found->second;
}

template <typename Cells>
QString BasicGridDocument<Cells>::Text(int row, int column) const
{
    const GridCell* cell = Find(row, column);
    if (!cell)
        return {};
    return cell->number && cell->text.isEmpty() ? NumberText(*cell->number) : cell->text;
}

template <typename Cells>
GridCell& BasicGridDocument<Cells>::EmptiedCell(int row, int column, CellKind kind)
{
    // Emptied in place: the cell keeps its look and its merge, and no whole cell is made to be copied over it.
    GridCell& cell = Cell(row, column);
    cell.text.clear();
    cell.number.reset();
    cell.emphasis.clear();
    cell.drawing = nullptr;
    cell.kind = kind;
    cell.fromLayout = false;
    return cell;
}

template <typename Cells>
void BasicGridDocument<Cells>::SetText(int row, int column, const QString& text)
{
    // Read before the cell is emptied, since the text may be that cell's own.
    RichText content = IsRtf(text) ? ReadRtf(text) : RichText{.text = text};
    GridCell& cell = EmptiedCell(row, column, CellKind::Text);
    cell.text = content.text.remove('\r');
    cell.emphasis = std::move(content.emphasis);
}

template <typename Cells>
void BasicGridDocument<Cells>::SetNumber(int row, int column, double value)
{
    GridCell& cell = EmptiedCell(row, column, CellKind::Text);
    // Infinity and NaN leave the cell blank, without a number.
    if (!std::isfinite(value))
        return;
    // Where no text is kept, Text() and ToPlainText() write it from the number when asked.
    if constexpr (kKeepsNumberTexts)
        cell.text = NumberText(value);
    cell.number = value;
}

template <typename Cells>
void BasicGridDocument<Cells>::SetPicture(int row, int column, const QString& path)
{
    const QString file = path; // may be the cell's own text
    EmptiedCell(row, column, CellKind::Picture).text = file;
}

template <typename Cells>
void BasicGridDocument<Cells>::SetDrawing(int row, int column, CellDrawing drawing)
{
    EmptiedCell(row, column, CellKind::Drawing).drawing = std::move(drawing);
}

// The covered cells are erased with their content; the top left one keeps its own. Rows down to
// the bottom of the range are added if missing.
template <typename Cells>
void BasicGridDocument<Cells>::Merge(const CellRange& range)
{
    using std::erase_if;
    for (int row = range.top; row <= range.bottom; ++row) {
        erase_if(Row(row).cells, [&](const auto& entry) {
            const bool isTopLeft = row == range.top && entry.first == range.left;
            return !isTopLeft && entry.first >= range.left && entry.first <= range.right;
        });
    }
    GridCell& cell = Cell(range.top, range.left);
    cell.rowSpan = range.bottom - range.top + 1;
    cell.columnSpan = std::min(range.right, m_columnLimit) - range.left + 1;
}

// A position covered by a merge but not its top left has no cell, so it gives a range of itself
// alone.
template <typename Cells>
CellRange BasicGridDocument<Cells>::Range(int row, int column) const
{
    const GridCell* cell = Find(row, column);
    if (!cell)
        return {row, column, row, column};
    return {row, column, std::min(row + cell->rowSpan - 1, RowCount()), column + cell->columnSpan - 1};
}

template <typename Cells>
QString BasicGridDocument<Cells>::ToPlainText() const
{
    QStringList lines;
    for (const GridRow& row : m_rows) {
        QStringList texts;
        for (const auto& [column, cell] : row.cells) {
            if (cell.kind != CellKind::Text)
                continue;
            if (!cell.text.isEmpty())
                texts << cell.text;
            else if (cell.number)
                texts << NumberText(*cell.number);
        }
        // Empty cells add no tab, so a text's place in the line does not tell its column; a row
        // without texts still gives an empty line.
        lines << texts.join('\t');
    }
    return lines.join('\n');
}

// The member templates are defined in this source file, so another kind of row needs its own
// instantiation here to link.
template class BasicGridDocument<CellRow>;
template class BasicGridDocument<SheetCellRow>;
