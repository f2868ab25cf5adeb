#pragma once

class CDBCmdBase;

/// Every save gives a unit a new id, and its production data has to follow. Both operations treat all the tables or,
/// after a failed statement, none of them. The stored base frame stays behind: it is recomputed.
namespace casing {

/// For a new revision: the old unit keeps its rows.
bool CopiaDatiEsecutivo(CDBCmdBase& archive, int newUnitId, int oldUnitId);

/// For the same unit saved again: the rows move.
bool AggiornaIdEsecutivo(CDBCmdBase& archive, int newUnitId, int oldUnitId);

} // namespace casing
