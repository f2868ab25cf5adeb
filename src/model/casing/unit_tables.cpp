/*
 * Carries a unit's production rows over to a new unit id, either by copying them or by changing
 * their key. Both ways run one statement for each table of a shared list within one transaction,
 * so a table added to the list is covered by both, provided it has the column IDOFFERRIGHE.
 */
#include "model/casing/unit_tables.h"

#include "core/database.h"
#include "core/text_tools.h"

#include <algorithm>
#include <array>

namespace casing {
namespace {

constexpr std::array kUnitTables{
    "OFFERTE_ESECUTIVO - ZEL",
    "OFFERTE_ESECUTIVO",
    "SERRANDE ESECUTIVO",
    "OFFERTE RIGHE - MODULI ESECUTIVO",
    "OFFERTE ESECUTIVO - PARETI MODULI",
    "OFFERTE ESECUTIVO - MODULI",
    "OFFERTA_LAVORAZIONI_PANNELLI",
    "OFFERTA_PANNELLI",
    "BATTERIE ESECUTIVO",
    "FILTRI ESECUTIVO",
    "VENTILATORI ESECUTIVO",
    "OFFERTE RIGHE - OPZIONI",
};

/// All tables or none: a unit whose production rows moved only in part would load some of another revision's.
template <class Step>
bool ForAllTables(CDBCmdBase& archive, Step step)
{
    Transaction transaction(archive);
    // The first failed step ends the run before the commit is reached.
    return transaction.IsActive() && std::ranges::all_of(kUnitTables, step) && transaction.Commit();
}

} // namespace

bool CopiaDatiEsecutivo(CDBCmdBase& archive, int newUnitId, int oldUnitId)
{
    return ForAllTables(archive, [&](const char* table) {
        QString data;
        // Columns are read from the database, so new ones are copied too. The primary key is left
        // out because the copies need their own.
        for (const ColumnInfo& column : archive.Columns(table))
            if (!column.primaryKey && !EqualsNoCase(column.name, "IDOFFERRIGHE"))
                data += ", " + QuoteName(column.name);
        // Rows are matched to sections and panels by their order.
        const QString sql = "INSERT INTO %1 (IDOFFERRIGHE%2) SELECT ?%2 FROM %1 WHERE IDOFFERRIGHE = ? ORDER BY ID";
        return archive.ExecuteSQL(sql.arg(QuoteName(table), data), {newUnitId, oldUnitId});
    });
}

bool AggiornaIdEsecutivo(CDBCmdBase& archive, int newUnitId, int oldUnitId)
{
    return ForAllTables(archive, [&](const char* table) {
        return archive.Update(table, {{"IDOFFERRIGHE", newUnitId}}, "IDOFFERRIGHE = ?", {oldUnitId});
    });
}

} // namespace casing
