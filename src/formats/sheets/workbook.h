#pragma once

#include "core/flat_map.h"
#include "formats/pages/grid_document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

// A spreadsheet as the bills and exports fill it: the cells live in the same grid document that printing uses (rows
// and columns from 1, growing as it is written), and what a sheet has beyond a printed grid sits beside it.

/// How a cell's edge is drawn in a spreadsheet; its width is in the cell's style.
enum class SheetLine { None, Thin, Medium, Thick, Dashed, Dotted, DashDot, DashDotDot, Double, Hair };

/// A cell's format that a printed grid has no word for.
struct SheetCellFormat {
    QString fontName;     ///< empty: the workbook's default
    QString numberFormat; ///< empty: "General"
    bool wrap = false;
    bool generalAlign = true; ///< the horizontal alignment is the spreadsheet's own, not the style's
    SheetLine top = SheetLine::None, bottom = SheetLine::None, left = SheetLine::None, right = SheetLine::None;
    bool operator==(const SheetCellFormat&) const = default;
};

/// A cell's place in a sheet, (row, column), ordered row by row.
using SheetPlace = std::pair<int, int>;

/// The sheet formats of a sheet's cells. A sheet has a few looks for thousands of cells: each look is kept once and
/// each cell holds its number, in place order.
class SheetFormats {
public:
    using Look = std::uint32_t;

    const SheetCellFormat* Find(SheetPlace place) const
    {
        const auto found = m_looks.find(place);
        return found == m_looks.end() ? nullptr : &m_formats[found->second];
    }
    void Set(SheetPlace place, const SheetCellFormat& format) { m_looks[place] = LookOf(format); }
    void Erase(SheetPlace place) { m_looks.erase(place); }

    /// Each place's look, to move looks about within the sheet.
    FlatMap<SheetPlace, Look>& Looks() { return m_looks; }
    const FlatMap<SheetPlace, Look>& Looks() const { return m_looks; }
    const SheetCellFormat& FormatOf(Look look) const { return m_formats.at(look); }

private:
    Look LookOf(const SheetCellFormat& format);

    std::vector<SheetCellFormat> m_formats; ///< by look
    Look m_lastLook = 0;                    ///< a cell mostly takes the look of the one before it
    FlatMap<SheetPlace, Look> m_looks;
};

/// A picture placed with its top left corner in a cell; sizes and offsets in points.
struct SheetPicture {
    int row = 1;
    int column = 1;
    double dx = 0;
    double dy = 0;
    double width = 0; ///< 0: the picture's own size
    double height = 0;
    QByteArray data; ///< the file's bytes, PNG or JPEG
    QString name;
};

/// One sheet. Row heights are those of the grid (dots of 1/96 inch); those that the sheet sets are in `setHeights`.
struct Worksheet {
    static constexpr double kDefaultWidth = 8.43; ///< characters

    QString name;
    SheetGrid grid{SheetGrid::kSheetColumns};
    std::map<int, double> columnWidths; ///< characters; 0 hides the column
    std::set<int> setHeights;
    SheetFormats formats;
    FlatMap<SheetPlace, QString> formulas; ///< without "="; the grid holds the value
    std::vector<SheetPicture> pictures;

    // How it is printed.
    bool landscape = false;
    int fitToWidth = 0;       ///< pages across; 0 prints at its own size
    int fitToHeight = 0;      ///< pages down; 0 as many as it takes
    std::set<int> pageStarts; ///< rows that begin a printed page

    const SheetCellFormat* FindFormat(int row, int column) const { return formats.Find({row, column}); }
    /// The cell's sheet format, the plain one if it has none.
    SheetCellFormat FormatAt(int row, int column) const;
    void SetFormat(int row, int column, const SheetCellFormat& format) { formats.Set({row, column}, format); }
    void SetNumberFormat(int row, int column, const QString& numberFormat);

    double RowHeightPoints(int row) const;
    void SetRowHeightPoints(int row, double points);
    double ColumnWidth(int column) const;

    void SetFormula(int row, int column, const QString& formula, double value);
    /// Copies the cells of a block, their formats, merges and the heights of its rows, to a block whose top left is
    /// (row, column). Cells of the target that the source leaves empty are emptied.
    void CopyRange(const CellRange& source, int row, int column);

    /// The left and top edges of a cell, in points from the sheet's top left corner.
    double Left(int column) const;
    double Top(int row) const;
};

struct Workbook {
    std::vector<Worksheet> sheets;

    /// Inserts a copy of a sheet before another (a place from 0) and returns its place. The copy gets a name of its
    /// own.
    int CopySheet(int index, int before);
    /// A name fit for a sheet of this workbook: at most 31 characters, none of []:*?/\, unlike the others.
    QString SheetName(const QString& wanted, int exceptIndex = -1) const;
    void Rename(int index, const QString& name) { sheets.at(index).name = SheetName(name, index); }
};

/// "A1" names: column 1 is A, 27 is AA, 702 is ZZ.
QString CellName(int row, int column);
QString ColumnName(int column);
/// (row, column) of "B12"; (0, 0) when it is not a cell name.
std::pair<int, int> ParseCellName(const QString& name);
