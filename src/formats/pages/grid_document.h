#pragma once

#include "formats/pages/cell.h"

#include <map>
#include <vector>

/// A block of cells, bounds included.
struct CellRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const CellRange&) const = default;
};

/// A row's cells by column.
using CellRow = std::map<int, GridCell>;

struct GridRow {
    static constexpr double kDefaultHeight = 17;

    double height = kDefaultHeight; ///< the least; a row grows to hold its text
    bool startsPage = false;
    bool keepWithNext = false; ///< a heading is never the last row of a page
    /// By column. A merged range is its top left cell; the cells it covers are absent.
    CellRow cells;
};

/// A grid of cells without a window: a loaded layout, a section's filled page, a list of offer lines or a whole
/// printed offer. Rows and columns count from 1.
///
/// Every grid has the same raster of equal columns across the page, so any grid can be appended to any other. A text
/// in an unmerged cell runs on over the empty cells to its right. Writing below the last row adds rows.
class GridDocument {
public:
    static constexpr int kColumns = 48;
    /// How far a spreadsheet's sheet reaches, which is a grid beyond the page's raster.
    static constexpr int kSheetColumns = 16384;

    GridDocument() = default;
    /// A grid whose cells may lie up to `columnLimit` columns to the right; a page's grid keeps to its raster.
    explicit GridDocument(int columnLimit) : m_columnLimit(columnLimit) {}

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return kColumns; }
    bool IsEmpty() const { return m_rows.empty(); }
    void Clear() { *this = GridDocument(m_columnLimit); }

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

    void Append(const GridDocument& source);
    /// Copies `source` over the rows from `row` on, moved right by `columnOffset`.
    void Paste(const GridDocument& source, int row, int columnOffset);
    /// The row that is added next starts a page.
    void AppendPageBreak() { m_breakPending = true; }

    /// The cell, made if it is not there yet.
    GridCell& Cell(int row, int column);
    /// Null for an empty or covered cell.
    const GridCell* Find(int row, int column) const;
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
    void GrowTo(int rowCount);
    GridCell& EmptiedCell(int row, int column, CellKind kind);

    std::vector<GridRow> m_rows;
    bool m_breakPending = false;
    int m_columnLimit = kColumns;
};
