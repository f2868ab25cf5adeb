/*
 * Fills the cost and weight tables of a workbook by running its own formulas for every damper size
 * in the grid. For each size the width and height go into the model sheet for that width, the
 * sheet is recalculated, and two results are copied to the tables. The export wraps this with a
 * question to the user, the search for the template and the writing of the result.
 */
#include "sections/other/mixing/damper_cost_workbook.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/texts.h"
#include "core/user.h"
#include "formats/sheets/formulas.h"
#include "formats/sheets/xlsx_reader.h"
#include "formats/sheets/xlsx_writer.h"
#include "sections/other/mixing/mixing_box.h"

#include <cmath>
#include <utility>

namespace damper_costs {

namespace {

constexpr std::pair kWidthCell{3, 4};  // D3: the width, m
constexpr std::pair kHeightCell{3, 5}; // E3: the height, m
constexpr int kCostColumn = 5;         // E
constexpr int kWeightColumn = 8;       // H

/// The workbook takes sizes and gives results as texts with two decimals.
double TwoDecimals(double value)
{
    // The grid's sizes are multiples of 10 mm, so in metres they lose nothing here: 210 mm gives
    // 0.21. Costs and weights are really rounded.
    return std::round(value * 100) / 100;
}

} // namespace

Model ModelFor(int widthMm)
{
    constexpr int kNarrowLimit = 1500, kMiddleLimit = 3000;
    // The limits belong to the narrower model: 1500 gives the narrow one with row 17, 1550 the
    // middle one with row 18, and 3050 the wide one.
    if (widthMm <= kNarrowLimit)
        return {kNarrowModel, 17};
    return {widthMm <= kMiddleLimit ? kMiddleModel : kWideModel, 18};
}

bool FillTables(Workbook& workbook, QString* error)
{
    // The weight table is the highest sheet used, so this one test covers every index taken below.
    if (workbook.sheets.size() < static_cast<std::size_t>(kWeightTable)) {
        if (error)
            *error =
                Format("the workbook has %d sheets, not %d", static_cast<int>(workbook.sheets.size()), kWeightTable);
        return false;
    }
    const auto sheet = [&workbook](int number) -> Worksheet& { return workbook.sheets[number - 1]; };
    // Row and column advance with the size: height 310 and width 250 land in row 4, column 3. The
    // grid fills rows 3 to 25 and columns 2 to 78.
    for (int height = kLowest, row = kFirstRow; height <= kHighest; height += kHeightStep, ++row) {
        for (int width = kNarrowest, column = kFirstColumn; width <= kWidest; width += kWidthStep, ++column) {
            const Model model = ModelFor(width);
            Worksheet& costing = sheet(model.sheet);
            costing.grid.SetNumber(kWidthCell.first, kWidthCell.second, TwoDecimals(width / 1000.0));
            costing.grid.SetNumber(kHeightCell.first, kHeightCell.second, TwoDecimals(height / 1000.0));
            // The input cells are shared by all sizes of a model, so the results must be read
            // after this and before the next size is set.
            if (!RecalculateSheet(costing, error))
                return false;
            sheet(kCostTable)
                .grid.SetNumber(row, column, TwoDecimals(CellValue(costing, model.resultRow, kCostColumn)));
            sheet(kWeightTable)
                .grid.SetNumber(row, column, TwoDecimals(CellValue(costing, model.resultRow, kWeightColumn)));
        }
    }
    return true;
}

} // namespace damper_costs

namespace {

constexpr TextId kAskToGenerate{972000};
constexpr TextId kCaption{972001};
constexpr TextId kDone{972002};
constexpr TextId kTemplateMissing{972003};
constexpr TextId kFailed{972004};

} // namespace

bool CCamereMiscela::WantsDamperCosts()
{
    constexpr int kGenerate = 100;
    // Any other value leaves the export off.
    return GetProfileInt("Options", "COSTISERR") == kGenerate;
}

void CCamereMiscela::ExportCostiSerrande()
{
    using namespace damper_costs;
    const QString caption = UiText(kCaption);
    if (!AskYesNo(UiText(kAskToGenerate), caption))
        return;
    const QString templatePath = FindFile(Folder::Spreadsheets, kTemplateName);
    if (templatePath.isEmpty()) {
        ShowError(Format(UiText(kTemplateMissing), kTemplateName), caption);
        return;
    }
    QString error;
    std::optional<Workbook> workbook = ReadXlsx(templatePath, &error);
    const QString result = OutputPath(Folder::Spreadsheets, Format(kResultName, AgencyCode()));
    // The steps stop at the first failure, whose text is then shown, and no file is written from
    // tables that are incomplete.
    if (!workbook || !FillTables(*workbook, &error) || !WriteXlsx(*workbook, result, &error)) {
        ShowError(Format(UiText(kFailed), error), caption);
        return;
    }
    ShowInformation(UiText(kDone), caption);
}
