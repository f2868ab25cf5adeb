#pragma once

#include "formats/sheets/workbook.h"

#include <QString>

/// What the spreadsheets are measured against: libxlsxwriter alone writing the workbook's sheets as the program writes
/// them, into `path`: the cells' values (numbers as numbers, the rest as texts) and formulas, each look of a cell as
/// one format, merged cells, column widths and the heights of rows, pictures and the printed pages.
void WriteWithXlsxwriterAlone(const Workbook& workbook, const QString& path);
