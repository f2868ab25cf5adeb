/*
 * Works out spreadsheet formulas on a small sheet of known inputs and compares the results with
 * values found by hand. Formulas are kept apart from the cells, under row and column, and
 * RecalculateSheet writes their results into the grid. Later tests recalculate one sheet twice
 * with a changed input, and make sure that a faulty formula stops the whole sheet from being
 * changed.
 */
#include "formats/sheets/formulas.h"

#include <gtest/gtest.h>

namespace {

struct FormulaCase {
    const char* formula;
    double value;
};

/// B1 = 2, B2 = 3, B3 = "4,5" (a text as a number), B4 empty, B5 = "pezzi".
Worksheet Inputs()
{
    Worksheet sheet;
    sheet.name = "Modello";
    sheet.grid.SetNumber(1, 2, 2);
    sheet.grid.SetNumber(2, 2, 3);
    sheet.grid.SetText(3, 2, "4,5");
    sheet.grid.SetText(5, 2, "pezzi");
    return sheet;
}

// The formula sits in A10, outside the inputs in column B. If no number comes out, the result is
// NaN, which equals nothing and so fails any comparison.
double Evaluated(const QString& formula)
{
    Worksheet sheet = Inputs();
    sheet.formulas[{10, 1}] = formula;
    QString error;
    EXPECT_TRUE(RecalculateSheet(sheet, &error)) << formula.toStdString() << ": " << error.toStdString();
    const GridCell* cell = sheet.grid.Find(10, 1);
    return cell && cell->number ? *cell->number : std::nan("");
}

} // namespace

TEST(Formulas, WorkOutArithmeticCellsRangesAndFunctions)
{
    // The text "4,5" counts as 4.5, while "pezzi" and the empty cell count as 0: SUM(B1:B5) is 2 +
    // 3 + 4.5 = 9.5. A comparison that holds counts as 1, as in the sum with (B1=2).
    const FormulaCase cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"2^3^2", 64}, // left to right, as a spreadsheet does
        {"-B1^2", 4},  // the sign binds first
        {"B1*B2-B3", 1.5},
        {"$B$1+B4", 2},
        {"B5+1", 1},
        {"SUM(B1:B5)", 9.5},
        {"SUM(B1;B2;10)", 15},
        {"AVERAGE(B1:B2)", 2.5},
        {"MIN(B1:B3)+MAX(B1:B3)", 6.5},
        {"ROUND(2.345,2)", 2.35},
        {"ROUND(1234,-2)", 1200},
        {"ROUNDUP(1.1/0.1,0)", 11}, // not 12 for the last bit of 11.000000000000002
        {"ROUNDUP(-2.1,0)", -3},
        {"ROUNDDOWN(2.99,1)", 2.9},
        {"INT(-2.5)", -3},
        {"ABS(-4)", 4},
        {"CEILING(2.01,0.5)", 2.5},
        {"IF(B1>B2,10,20)", 20},
        {"IF(B1<>B2,10)", 10},
        {"IF(B3>=4.5,1,0)+(B1=2)", 2},
        {"1.5E2", 150},
    };
    for (const auto& [formula, value] : cases)
        EXPECT_DOUBLE_EQ(Evaluated(formula), value) << formula;
}

TEST(Formulas, FollowFormulasThatOtherFormulasReadAndTakeNewInputs)
{
    Worksheet sheet = Inputs();
    sheet.formulas[{1, 3}] = "C2*2"; // read before the cell it reads is worked out
    sheet.formulas[{2, 3}] = "B1+B2";
    ASSERT_TRUE(RecalculateSheet(sheet));
    // (2 + 3) * 2; once B1 is 7 it becomes (7 + 3) * 2 = 20.
    EXPECT_EQ(sheet.grid.Find(1, 3)->number, 10);

    sheet.grid.SetNumber(1, 2, 7);
    ASSERT_TRUE(RecalculateSheet(sheet));
    EXPECT_EQ(sheet.grid.Find(1, 3)->number, 20);
}

TEST(Formulas, RefuseWhatTheyCannotWorkOutAndLeaveTheCellsAlone)
{
    // Division by an empty cell, a cell that reads itself, an unknown function, another sheet, an
    // open bracket, a bare range, a missing operand and a range as a condition.
    const char* faulty[] = {"B1/B4", "C1+1", "FOO(1)", "Altro!B1", "SUM(B1", "B1:B2", "2+", "IF(B1:B2,1)"};
    for (const char* formula : faulty) {
        Worksheet sheet = Inputs();
        sheet.grid.SetNumber(1, 3, 42);
        sheet.formulas[{1, 3}] = formula;
        // This formula is sound, yet its cell must stay empty as well: one fault keeps all results
        // out of the grid.
        sheet.formulas[{2, 3}] = "B1+1";
        QString error;
        EXPECT_FALSE(RecalculateSheet(sheet, &error)) << formula;
        EXPECT_TRUE(error.startsWith("Modello!C1: =" + QString(formula))) << error.toStdString();
        EXPECT_EQ(sheet.grid.Find(1, 3)->number, 42) << formula;
        EXPECT_EQ(sheet.grid.Find(2, 3), nullptr) << formula;
    }
}
