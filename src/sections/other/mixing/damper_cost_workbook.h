#pragma once

#include "formats/sheets/workbook.h"

#include <QString>

// The price office's damper cost workbook: its cost models, worked out over a grid of damper sizes, give the tables
// of cost and weight by width and height from which the dampers' prices are kept.

namespace damper_costs {

inline constexpr auto kTemplateName = "CostiSerrandeBRINDAL.xlsx";
inline constexpr auto kResultName = "COSTISERR-%s.xlsx"; ///< with the installation's agency code

/// Of the sheets, counted from 1 as the workbook numbers them.
inline constexpr int kNarrowModel = 2; ///< dampers up to 1500 mm wide
inline constexpr int kMiddleModel = 3; ///< over 1500 and up to 3000 mm
inline constexpr int kWideModel = 4;   ///< over 3000 mm
inline constexpr int kCostTable = 5;
inline constexpr int kWeightTable = 6;

/// The sizes of the grid, mm.
inline constexpr int kLowest = 210, kHighest = 2410, kHeightStep = 100;
inline constexpr int kNarrowest = 200, kWidest = 4000, kWidthStep = 50;
/// Where the tables begin: one row per height, one column per width.
inline constexpr int kFirstRow = 3, kFirstColumn = 2;

/// The model sheet that costs a damper of that width, and the row that holds its cost (column E) and weight (H).
struct Model {
    int sheet;
    int resultRow;
};
Model ModelFor(int widthMm);

/// Works every size of the grid out in its model sheet and writes the cost and weight tables. False, with `error`
/// set, when the workbook lacks a sheet or a model's formulas cannot be worked out; the tables are then incomplete.
bool FillTables(Workbook& workbook, QString* error);

} // namespace damper_costs
