#pragma once

#include "formats/pages/grid_document.h"
#include "production/exports/casing_bills.h"

#include <QString>

class COffer;
struct Workbook;

namespace bills {

/// Makes one casing bill as a spreadsheet in the spreadsheet folder: the bill's template, one page of it for each
/// page of the bill, the rows of its filler, and for sheet-metal parts and base frames the pictures of the parts. Says
/// what went wrong, or where the file is. The answer is the file's path; empty when nothing was written, which is
/// also so for a bill without rows and for the economic summary.
QString ExportDistintaExcel(COffer& offer, BillKind kind);

/// "PANMR-AHU 1-2.xlsx" for the panels of unit "AHU 1/2" of user MR.
QString BillFileName(const COffer& offer, BillKind kind);

/// The template's name in the spreadsheet folder: "lamierati.xlsx".
QString TemplateName(BillKind kind);

/// Repeats the template's first page on its first sheet until it has `pages` pages: cells, formats, merges and row
/// heights.
void RepeatPage(Workbook& workbook, const PageSize& page, int pages);

} // namespace bills
