#pragma once

#include "formats/sheets/workbook.h"

/// Copies the cells of a print grid into a sheet of a workbook and back, cell for cell (grid row r and column c are
/// the sheet's row r and column c). Writing leaves the sheet's own cells where the grid's are empty, and its formats
/// where the grid's cell has the plain style; a cell's number goes as a number and its text as a text, never as a
/// formula. Reading takes the sheet's used range with its values, looks and merges.
class CExcelExchange {
public:
    static constexpr int kColumns = 16; ///< of the bills

    CExcelExchange(GridDocument& grid, Workbook& workbook) : m_grid(grid), m_workbook(workbook) {}

    /// The grid's rows over the first 16 columns.
    void WriteGridColumns(int sheet = 0) { Write(sheet, kColumns); }
    /// The grid's rows over all its columns.
    void WriteGrid(int sheet = 0) { Write(sheet, GridDocument::kColumns); }
    /// Replaces the grid by the sheet's cells.
    void ReadGrid(int sheet = 0);

private:
    void Write(int sheet, int lastColumn);

    GridDocument& m_grid;
    Workbook& m_workbook;
};
