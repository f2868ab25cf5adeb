#include "formats/sheets/grid_exchange.h"

#include <optional>

namespace {

/// A grid's edge as the spreadsheet draws it: widths 1, 2 and 3 or more are thin, medium and thick lines.
SheetLine LineOf(const CellBorder& border)
{
    return border.width <= 0  ? SheetLine::None
           : border.width < 2 ? SheetLine::Thin
           : border.width < 3 ? SheetLine::Medium
                              : SheetLine::Thick;
}

/// What of the grid cell's style differs from the plain style goes over the sheet's format.
void WriteAttributes(const CellStyle& grid, CellStyle& sheet, SheetCellFormat& format)
{
    static const CellStyle plain;
    if (grid.size != plain.size)
        sheet.size = grid.size;
    if (grid.bold != plain.bold)
        sheet.bold = grid.bold;
    if (grid.italic != plain.italic)
        sheet.italic = grid.italic;
    if (grid.color != plain.color)
        sheet.color = grid.color;
    if (grid.fill)
        sheet.fill = grid.fill;
    if (grid.align != plain.align) {
        sheet.align = grid.align;
        format.generalAlign = false;
    }
    if (grid.valign != plain.valign)
        sheet.valign = grid.valign;
    const std::pair<const CellBorder*, std::pair<CellBorder*, SheetLine*>> edges[] = {
        {&grid.top, {&sheet.top, &format.top}},
        {&grid.bottom, {&sheet.bottom, &format.bottom}},
        {&grid.left, {&sheet.left, &format.left}},
        {&grid.right, {&sheet.right, &format.right}}};
    for (const auto& [from, to] : edges)
        if (from->width > 0) {
            *to.first = *from;
            *to.second = LineOf(*from);
        }
}

} // namespace

void CExcelExchange::Write(int sheetIndex, int lastColumn)
{
    Worksheet& sheet = m_workbook.sheets.at(sheetIndex);
    // A table's cells mostly come out with the style of the cell before: they share it rather than each keeping a copy.
    std::optional<SharedStyle> last;
    for (int row = 1; row <= m_grid.RowCount(); ++row) {
        for (const auto& [column, cell] : m_grid.Row(row).cells) {
            if (column > lastColumn || cell.kind != CellKind::Text || cell.text.isEmpty())
                continue;
            // A number comes with the text that the page grid made of it, which is not made again.
            sheet.grid.SetText(row, column, cell.text);
            GridCell& written = sheet.grid.Cell(row, column);
            written.number = cell.number;
            sheet.formulas.erase({row, column});
            SheetCellFormat format = sheet.FormatAt(row, column);
            SharedStyle& target = written.style;
            CellStyle style = *target;
            WriteAttributes(cell.style, style, format);
            if (last && **last == style)
                target = *last;
            else if (*target != style)
                target.Edit() = style;
            last = target;
            sheet.SetFormat(row, column, format);
        }
    }
}

void CExcelExchange::ReadGrid(int sheetIndex)
{
    m_grid = GridDocument(m_workbook.sheets.at(sheetIndex).grid);
}
