#pragma once

#include <QStringList>

class CDBCmdBase;

/// A table of the manufacturer's that holds a row for each size of the series that use it: pricing or selection reads
/// the row of the unit's own size, and a size without one would be priced or selected from another's.
struct SizeTable {
    const char* database; ///< "macchine" or "prezzi"
    const char* table;
    const char* key; ///< the column that names the size: the key of its row in MACCHINE
};

/// Every table that is keyed by size and must be complete; docs/own-data.md lists the same.
const std::vector<SizeTable>& SizeTables();

/// Adds to `errors` each supplied size of MACCHINE that lacks a row of a table of `database` (which `databaseName`
/// names) where the other sizes of its series have rows.
void CheckSizeRows(CDBCmdBase& database, const QString& databaseName, QStringList& errors);
