#pragma once

#include "formats/sheets/workbook.h"

// The call of the spreadsheet writer's module, which the program loads at its first use. It writes `workbook`, or
// else `spent`, whose sheets it frees as it goes.
extern "C" {
using WriteXlsxEntry = bool (*)(const Workbook* workbook, Workbook* spent, const QString* path, QString* error);
}
