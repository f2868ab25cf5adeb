#pragma once

#include "formats/sheets/workbook.h"

#include <QString>

/// What the spreadsheets are measured against: libxlsxwriter alone writing the workbook's sheets with their cells'
/// values (numbers as numbers, the rest as texts) and column widths, into `path`.
void WriteWithXlsxwriterAlone(const Workbook& workbook, const QString& path);
