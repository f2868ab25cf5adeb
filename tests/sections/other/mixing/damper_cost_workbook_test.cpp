#include "box_unit.h"

#include "core/format.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/user.h"
#include "sections/other/mixing/damper_cost_workbook.h"
#include "support/python_reader.h"

#include <QFile>
#include <QJsonObject>

namespace {

using namespace damper_costs;

/// Each model gives the width in mm plus its own number as the cost, and the height in mm as the weight.
Workbook MarkedModels(int sheets = kWeightTable)
{
    Workbook workbook;
    workbook.sheets.resize(sheets);
    for (const auto& [sheet, row] : {std::pair{kNarrowModel, 17}, {kMiddleModel, 18}, {kWideModel, 18}}) {
        Worksheet& model = workbook.sheets[sheet - 1];
        model.name = Format("Modello %d", sheet);
        model.formulas[{row, 5}] = Format("D3*1000+%d", sheet);
        model.formulas[{row, 8}] = "ROUND(E3*1000,0)";
    }
    return workbook;
}

double At(const Workbook& workbook, int sheet, const QString& cell)
{
    const auto [row, column] = ParseCellName(cell);
    const GridCell* found = workbook.sheets[sheet - 1].grid.Find(row, column);
    return found && found->number ? *found->number : -1;
}

constexpr auto kTableReader = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1], data_only=True)
print(json.dumps({"sheets": len(book.worksheets),
                  "cells": {f"{sheet}!{cell}": book.worksheets[sheet - 1][cell].value
                            for sheet in (5, 6) for cell in sys.argv[2].split(",")}}))
)";

class DamperCostTest : public BoxTest {
protected:
    static QString ResultPath()
    {
        return FolderPath(Folder::Spreadsheets) + Format("/COSTISERR-%s.xlsx", AgencyCode());
    }
};

} // namespace

TEST(DamperCostTables, EachSizeIsCostedByTheModelOfItsWidthAndLandsInItsCell)
{
    Workbook workbook = MarkedModels();
    QString error;
    ASSERT_TRUE(FillTables(workbook, &error)) << error.toStdString();
    const struct {
        const char* cell;
        double cost;
        double weight;
    } cases[] = {
        {"B3", 200 + kNarrowModel, 210},   // the first width and height
        {"Z3", 1400 + kNarrowModel, 210},  // column 26
        {"AA3", 1450 + kNarrowModel, 210}, // and the one after it
        {"AB4", 1500 + kNarrowModel, 310}, // the widest of the narrow model
        {"AC4", 1550 + kMiddleModel, 310}, // the narrowest of the middle one
        {"BF5", 3000 + kMiddleModel, 410}, // its widest
        {"BG5", 3050 + kWideModel, 410},   // the wide model's narrowest
        {"BZ25", 4000 + kWideModel, 2410}, // the last width and height
    };
    for (const auto& [cell, cost, weight] : cases) {
        EXPECT_EQ(At(workbook, kCostTable, cell), cost) << cell;
        EXPECT_EQ(At(workbook, kWeightTable, cell), weight) << cell;
    }
    // 23 heights by 77 widths: nothing lies beyond BZ25.
    EXPECT_EQ(At(workbook, kCostTable, "CA25"), -1);
    EXPECT_EQ(At(workbook, kCostTable, "BZ26"), -1);
    EXPECT_EQ(workbook.sheets[kCostTable - 1].grid.RowCount(), 25);
}

TEST(DamperCostTables, AWorkbookWithoutItsSheetsOrWithAFormulaNotUnderstoodIsRefused)
{
    Workbook fiveSheets = MarkedModels(kCostTable);
    QString error;
    EXPECT_FALSE(FillTables(fiveSheets, &error));
    EXPECT_EQ(error, "the workbook has 5 sheets, not 6");

    Workbook broken = MarkedModels();
    broken.sheets[kWideModel - 1].formulas[{18, 5}] = "D3*1000/(E3-E3)";
    EXPECT_FALSE(FillTables(broken, &error));
    EXPECT_TRUE(error.startsWith("Modello 4!E18")) << error.toStdString();
}

TEST_F(DamperCostTest, ThePriceOfficeProfileMakesTheTablesFromTheSampleWorkbook)
{
    TestUnit unit(3, 0, {OneWayMixingBox, HotWaterCoil});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    box.ComputePrice();
    EXPECT_TRUE(messages.All().empty()) << "an ordinary price asks nothing";

    WriteProfileInt("Options", "COSTISERR", 100);
    messages.Expect("Generare i costi e i pesi delle serrande?", Answer::No);
    box.ComputePrice();
    EXPECT_FALSE(QFile::exists(ResultPath()));

    messages.Expect("Generare i costi e i pesi delle serrande?", Answer::Yes);
    messages.Expect("Fatto!");
    box.ComputePrice();
    ASSERT_TRUE(QFile::exists(ResultPath()));

    // By hand from the sample's model: 1450 x 210 mm is one frame with 3 blades, 6.308 kg of frame, 4.1325 kg of
    // blades and 0.36 kg of gears at 4.60 EUR/kg, 2.80 EUR of gears a blade and 0.55 h at 32 EUR/h; 3050 x 2410 mm
    // is three frames of 25 blades joined by two 2.41 m mullions, 5.15 h.
    const QJsonObject seen = RunPythonReader(kTableReader, {ResultPath(), "AA3,BG25"});
    EXPECT_EQ(seen["sheets"].toInt(), 6);
    const QJsonObject cells = seen["cells"].toObject();
    EXPECT_DOUBLE_EQ(cells["5!AA3"].toDouble(), 74.03);
    EXPECT_DOUBLE_EQ(cells["6!AA3"].toDouble(), 10.8);
    EXPECT_DOUBLE_EQ(cells["5!BG25"].toDouble(), 856.67);
    EXPECT_DOUBLE_EQ(cells["6!BG25"].toDouble(), 113.75);
}
