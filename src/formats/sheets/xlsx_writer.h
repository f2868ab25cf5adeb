#pragma once

#include "formats/sheets/workbook.h"

/// Writes the workbook as an .xlsx file, replacing the file whole or leaving it as it was. Numbers are written as
/// numbers, texts as texts (a leading "=" included: only `Worksheet::formulas` are formulas), each formula with the
/// value that the grid holds. A cell's style and format go with it, empty cells that carry a style too, so that the
/// borders of a template's page stay. Pictures that are not PNG or JPEG are converted. False, with `error` set,
/// when it cannot be written.
bool WriteXlsx(const Workbook& workbook, const QString& path, QString* error = nullptr);
/// The same for a workbook that is written and then dropped: each sheet is freed once the library holds what it needs
/// of it, while its cells are still in the processor's caches, rather than after the library has packed the file and
/// pushed them out.
bool WriteXlsx(Workbook&& workbook, const QString& path, QString* error = nullptr);
