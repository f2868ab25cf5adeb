#pragma once

#include "core/flat_map.h"
#include "formats/pages/cell.h"

#include <map>
#include <type_traits>
#include <vector>

/// A block of cells, bounds included.
struct CellRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const CellRange&) const = default;
};

/// A number's text with at most ten significant digits, as QString::number(value, 'g', 10) writes it.
QString NumberText(double value);

/// `Cells`: the row's cells by column, a map of column to cell.
template <typename Cells>
struct BasicGridRow {
    static constexpr double kDefaultHeight = 17;

    double height = kDefaultHeight; ///< the least; a row grows to hold its text
    bool startsPage = false;
    bool keepWithNext = false; ///< a heading is never the last row of a page
    /// By column. A merged range is its top left cell; the cells it covers are absent.
    Cells cells;
};

/// A grid of cells without a window: a loaded layout, a section's filled page, a list of offer lines or a whole
/// printed offer. Rows and columns count from 1.
///
/// Every grid has the same raster of equal columns across the page, so any grid can be appended to any other. A text
/// in an unmerged cell runs on over the empty cells to its right. Writing below the last row adds rows.
///
/// `Cells` is how a row keeps its cells: see GridDocument and SheetGrid.
template <typename Cells>
class BasicGridDocument {
public:
    using GridRow = BasicGridRow<Cells>;

    static constexpr int kColumns = 48;
    /// How far a spreadsheet's sheet reaches, which is a grid beyond the page's raster.
    static constexpr int kSheetColumns = 16384;

    BasicGridDocument() = default;
    /// A grid whose cells may lie up to `columnLimit` columns to the right; a page's grid keeps to its raster.
    explicit BasicGridDocument(int columnLimit) : m_columnLimit(columnLimit) {}
    /// The same rows and cells in a grid that keeps a row's cells otherwise.
    template <typename OtherCells>
    explicit BasicGridDocument(const BasicGridDocument<OtherCells>& other);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return kColumns; }
    bool IsEmpty() const { return m_rows.empty(); }
    void Clear() { *this = BasicGridDocument(m_columnLimit); }

    GridRow& Row(int row);
    const GridRow& Row(int row) const;
    /// Sum of the heights of these rows, or of all.
    double Height(int firstRow, int lastRow) const;
    double Height() const { return Height(1, RowCount()); }

    /// Adds an empty row at the end and returns its number.
    int AppendRow();
    /// Merged ranges that reach across the place grow or shrink with the rows.
    void InsertRows(int beforeRow, int count = 1);
    void RemoveRows(int firstRow, int count = 1);
    /// Inserts below `row` an empty row with its height, styles and one-row merges.
    void InsertRowLike(int row);

    void Append(const BasicGridDocument& source);
    /// Copies `source` over the rows from `row` on, moved right by `columnOffset`.
    void Paste(const BasicGridDocument& source, int row, int columnOffset);
    /// The row that is added next starts a page.
    void AppendPageBreak() { m_breakPending = true; }

    /// The cell, made if it is not there yet.
    GridCell& Cell(int row, int column);
    /// Null for an empty or covered cell.
    const GridCell* Find(int row, int column) const;
    /// The cell's text, or the text of its number.
    QString Text(int row, int column) const;

    /// A text in RTF is taken as rich text.
    void SetText(int row, int column, const QString& text);
    void SetNumber(int row, int column, double value);
    void SetBold(int row, int column) { Cell(row, column).style.Edit().bold = true; }
    void SetPicture(int row, int column, const QString& path);
    void SetDrawing(int row, int column, CellDrawing drawing);

    void Merge(const CellRange& range);
    /// The range of the cell at this place: the place itself unless it is the top left of a merge.
    CellRange Range(int row, int column) const;

    /// All the texts, a line for each row and a tab between cells.
    QString ToPlainText() const;

private:
    template <typename>
    friend class BasicGridDocument;

    /// A number's cell holds its text too, but in a sheet, which is written with its numbers as numbers.
    static constexpr bool kKeepsNumberTexts = !std::is_same_v<Cells, FlatMap<int, GridCell>>;

    void GrowTo(int rowCount);
    GridCell& EmptiedCell(int row, int column, CellKind kind);

    std::vector<GridRow> m_rows;
    bool m_breakPending = false;
    int m_columnLimit = kColumns;
};

template <typename Cells>
template <typename OtherCells>
BasicGridDocument<Cells>::BasicGridDocument(const BasicGridDocument<OtherCells>& other)
    : m_breakPending(other.m_breakPending), m_columnLimit(other.m_columnLimit)
{
    m_rows.reserve(other.m_rows.size());
    for (const auto& row : other.m_rows) {
        GridRow& copy = m_rows.emplace_back(GridRow{.height = row.height,
                                                    .startsPage = row.startsPage,
                                                    .keepWithNext = row.keepWithNext,
                                                    .cells = Cells(row.cells.begin(), row.cells.end())});
        if constexpr (kKeepsNumberTexts) {
            for (auto& [column, cell] : copy.cells)
                if (cell.number && cell.text.isEmpty())
                    cell.text = NumberText(*cell.number);
        }
    }
}

/// A page's grid, a layout's or a printed offer's, each row's cells in a tree: pages are pasted into pages at any
/// column, and the print of many units holds all of their rows at once, which cost less memory as tree nodes than as a
/// block for each row.
using CellRow = std::map<int, GridCell>;
using GridRow = BasicGridRow<CellRow>;
using GridDocument = BasicGridDocument<CellRow>;

/// A spreadsheet's sheet, each row's cells in one block in column order, as a sheet is filled left to right and then
/// copied and freed whole: a reference to a cell holds only until a cell is added to its row or taken from it.
///
/// A number set into a sheet is kept as the number alone, since a workbook is written with its numbers as numbers: its
/// text is made only where it is read, by Text() and ToPlainText() or in a page's grid made from the sheet.
using SheetCellRow = FlatMap<int, GridCell>;
using SheetGrid = BasicGridDocument<SheetCellRow>;
