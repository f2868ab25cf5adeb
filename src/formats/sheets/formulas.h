#pragma once

#include "formats/sheets/workbook.h"

#include <QString>

/// Works a sheet's formulas out again after its cells changed, as a spreadsheet program does: each formula cell of
/// `sheet.formulas` gets in the grid the value that its formula gives now. What is understood: numbers, cells of the
/// sheet ("B3", "$B$3") and ranges of them ("B3:D7") in a function, + - * / ^, the comparisons = <> < > <= >=,
/// brackets and SUM, MIN, MAX, AVERAGE, ROUND, ROUNDUP, ROUNDDOWN, INT, ABS, CEILING and IF (arguments parted by ","
/// or ";"). An empty cell counts 0, a text that reads as a number that number. False, with `error` naming the cell,
/// when a formula holds anything else, divides by zero or refers to itself; the cells are then left as they were.
bool RecalculateSheet(Worksheet& sheet, QString* error = nullptr);

/// A cell's value as the formulas read it: its number, a text that reads as a number (with "," or "."), else 0.
double CellValue(const Worksheet& sheet, int row, int column);
