#pragma once

#include "formats/sheets/workbook.h"

// The call of the spreadsheet writer's module, which the program loads at its first use.
extern "C" {
using WriteXlsxEntry = bool (*)(const Workbook* workbook, const QString* path, QString* error);
}
