#pragma once

#include "formats/sheets/workbook.h"

#include <optional>

/// Reads a workbook written by a spreadsheet program: its sheets in order, their cells with values, fonts, fills,
/// borders, alignments and number formats, merged ranges, column widths (0 for a hidden one), row heights and the
/// pictures anchored to their cells. Formulas keep the value that was last computed. Nothing, with `error` set, when
/// the file is not such a workbook.
std::optional<Workbook> ReadXlsx(const QString& path, QString* error = nullptr);
