#pragma once

#include <QString>
#include <QVariant>

#include <vector>

class COffer;

/// The office's spreadsheets of the priced unit: its bill of materials, its production times and its cost summary,
/// each made from its template in the spreadsheet folder, and the bill as a CSV file where a brand asks for that.
/// Each tells its own failures; each answer is whether the file was written.
namespace sheet_exports {

/// The major version of the spreadsheet program: ours writes what version 16 reads.
inline constexpr int kSpreadsheetVersion = 16;
/// The profile's Options "EXCELMINVER" (10 when unset) asks for no more than this version: the spreadsheet is made,
/// not the CSV file.
bool IsSpreadsheetNewEnough();

/// The bill of materials as the report shows it: its columns and, grouped by module and component group, a caption
/// row for each group and a row for each component.
struct BillTable {
    struct Column {
        QString name;
        bool visible = true;
        QString numberFormat; ///< of its figures in a spreadsheet; empty for texts
    };
    struct Row {
        QString caption;             ///< of a group row, which has no cells
        std::vector<QVariant> cells; ///< by column: numbers as numbers
    };
    std::vector<Column> columns;
    std::vector<Row> rows;
};
BillTable MakeBillTable(COffer& offer);

/// "DB_Rossi2024-15" (prefix, user, year, number), or with an export name "DB_A B"; without an extension.
QString ExportName(const COffer& offer, const QString& prefix, const QString& exportName = {});

bool ExportDistintaBaseExcel(COffer& offer, const QString& path);
bool ExportTempiExcel(COffer& offer, const QString& path);
bool ExportCsv(const BillTable& table, const QString& path);

/// One entry of the offer's cost list: the text that names its cost group, and its amount.
struct CostEntry {
    int id = 0; ///< a text's number; 0 or less has none; `kNeverWritten` is left out
    double amount = 0;
};
inline constexpr int kNeverWritten = -99;
/// The cost groups of the last price run, in their order.
std::vector<CostEntry> CostList(COffer& offer);
/// "RIEPCOSTI_Rossi2024-7": by the offer's key, not its number.
QString CostSummaryName(const COffer& offer);
/// Entries of the same group are added together; those of 0 are left out. False, without a message, for an empty
/// list.
bool ExportRiepilogoCostiExcel(COffer& offer, std::vector<CostEntry> entries, const QString& path);

} // namespace sheet_exports
