#include "bench/xlsx_baseline.h"

#include <QFile>

#include <xlsxwriter.h>

#include <stdexcept>

void WriteWithXlsxwriterAlone(const Workbook& workbook, const QString& path)
{
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        throw std::runtime_error(qPrintable(path + " cannot be written"));
    for (const Worksheet& sheet : workbook.sheets) {
        lxw_worksheet* out = workbook_add_worksheet(book, sheet.name.left(31).toUtf8().constData());
        if (!out)
            continue;
        for (const auto& [column, width] : sheet.columnWidths)
            worksheet_set_column(out, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                                 nullptr);
        for (int row = 1; row <= sheet.grid.RowCount(); ++row) {
            for (int column = 1; column <= sheet.grid.ColumnCount(); ++column) {
                const GridCell* cell = sheet.grid.Find(row, column);
                if (!cell || (cell->text.isEmpty() && !cell->number))
                    continue;
                const auto r = static_cast<lxw_row_t>(row - 1);
                const auto c = static_cast<lxw_col_t>(column - 1);
                if (cell->number)
                    worksheet_write_number(out, r, c, *cell->number, nullptr);
                else
                    worksheet_write_string(out, r, c, cell->text.toUtf8().constData(), nullptr);
            }
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error(qPrintable(path + " cannot be written"));
}
