/*
 * Reads and deletes offers stored in OFFERTE with their units in OFFERTE_RIGHE, and finds a number
 * for a new offer. Deletion looks up the archive's tables and columns at run time, so no list of
 * dependent tables is kept here. DeleteUnitRows opens no transaction of its own; DeleteStoredUnit
 * and DeleteStoredOffer wrap it in one and commit as their last step.
 */
#include "model/offer/offer_archive.h"

#include "core/config.h"
#include "core/database.h"
#include "core/messages.h"

#include <algorithm>

namespace {

constexpr TextId kOfferNumberPrompt{28010};
constexpr TextId kOfferNumberInvalid{902002};

bool DeleteHeader(CDBCmdBase& archive, int offerId)
{
    return archive.ExecuteSQL("DELETE FROM OFFERTE WHERE IDOFFER = ?", {offerId});
}

} // namespace

std::optional<std::vector<RigheOffertaS>> ReadUnitList(CDBCmdBase& archive, int offerId)
{
    const Rows rows = archive.OpenQuery("SELECT IDOFFERRIGHE, POSMACCHINA, RIFERIMENTO, sigla FROM OFFERTE_RIGHE "
                                        "WHERE IDOFFER = ? ORDER BY POSMACCHINA, IDOFFERRIGHE",
                                        {offerId});
    if (!rows.Ok())
        return {};
    std::vector<RigheOffertaS> units;
    for (const Row& row : rows)
        units.push_back({row.Int("IDOFFERRIGHE"), row.Int("POSMACCHINA"), row.Text("RIFERIMENTO"), row.Text("sigla")});
    return units;
}

int NextOfferNumber(CDBCmdBase& archive, int year)
{
    return archive.QueryRow("SELECT MAX(PROGR) AS LAST FROM OFFERTE WHERE ANNO = ?", {year}).Int("LAST") + 1;
}

std::optional<int> AskOfferNumber(CDBCmdBase& archive, int year)
{
    const QString proposal = QString::number(NextOfferNumber(archive, year));
    while (const std::optional<QString> reply = CurrentMessages().AskText(UiText(kOfferNumberPrompt), proposal)) {
        // toInt gives 0 for text that is not a number or does not fit an int, so the test below
        // turns those away together with zero and negative entries.
        const int number = reply->trimmed().toInt();
        if (number <= 0)
            ShowWarning(UiText(kOfferNumberInvalid));
        else if (IsOfferNumberRefused(archive, year, number))
            ShowWarning(UiText(kOfferNumberTaken));
        else
            return number;
    }
    return {};
}

bool IsOfferNumberRefused(CDBCmdBase& archive, int year, int number)
{
    // The setting is tested first; unless it is 1, no query runs and a duplicate number is
    // accepted.
    return GetConfigInt("CHECKNUMEROUNIVOCOEURO") == 1 &&
           archive.QueryRow("SELECT PROGR FROM OFFERTE WHERE ANNO = ? AND PROGR = ?", {year, number});
}

QString UnitKeyColumn(CDBCmdBase& archive, const QString& table)
{
    if (table.compare("OFFERTE", Qt::CaseInsensitive) == 0)
        return {};
    // Many tables call the unit's key IDOFFER; only OFFERTE_RIGHE, which has the first name too, means the offer.
    const std::vector<ColumnInfo> columns = archive.Columns(table);
    // The order of these names decides, not the order of the table's columns: matching IDOFFER
    // first in OFFERTE_RIGHE would compare an offer's key with a unit's.
    for (const char* name : {"IDOFFERRIGHE", "IDOFFERTERIGHE", "IDOFFERTA", "IDOFFER", "IDSEZOFFERTA"})
        for (const ColumnInfo& column : columns)
            if (column.name.compare(name, Qt::CaseInsensitive) == 0)
                return column.name;
    return {};
}

bool DeleteUnitRows(CDBCmdBase& archive, int unitId)
{
    const QStringList tables = archive.Tables();
    // An empty table list counts as a failure, since all_of over nothing would report success. A
    // failing DELETE stops the loop with earlier tables already emptied of the unit, hence the
    // caller's transaction.
    return !tables.isEmpty() && std::ranges::all_of(tables, [&](const QString& table) {
        const QString key = UnitKeyColumn(archive, table);
        return key.isEmpty() ||
               archive.ExecuteSQL("DELETE FROM " + QuoteName(table) + " WHERE " + QuoteName(key) + " = ?", {unitId});
    });
}

bool DeleteStoredUnit(CDBCmdBase& archive, int offerId, int unitId)
{
    Transaction transaction(archive);
    if (!transaction.IsActive() || !DeleteUnitRows(archive, unitId))
        return false;
    // Read after the deletion, so only the units that stay are listed. A failed read must not pass
    // for an empty list, which would delete the header.
    const auto remaining = ReadUnitList(archive, offerId);
    if (!remaining || (remaining->empty() && !DeleteHeader(archive, offerId)))
        return false;
    // Positions restart at 1: if the second of units 1, 2, 3 goes, the old 3 becomes 2.
    int position = 0;
    for (const RigheOffertaS& unit : *remaining)
        if (!archive.Update("OFFERTE_RIGHE", {{"POSMACCHINA", ++position}}, "IDOFFERRIGHE = ?", {unit.IDOFFERRIGHE}))
            return false;
    return transaction.Commit();
}

bool DeleteStoredOffer(CDBCmdBase& archive, int offerId)
{
    Transaction transaction(archive);
    const auto units = ReadUnitList(archive, offerId);
    const auto deleteUnit = [&](const RigheOffertaS& unit) { return DeleteUnitRows(archive, unit.IDOFFERRIGHE); };
    // An offer without units passes all_of and still loses its header; a failed read of the units
    // ends here.
    return transaction.IsActive() && units && std::ranges::all_of(*units, deleteUnit) &&
           DeleteHeader(archive, offerId) && transaction.Commit();
}
