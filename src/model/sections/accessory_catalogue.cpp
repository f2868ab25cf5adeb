/*
 * Joins the maker's accessories with this installation's rows and groups them by section type. The
 * local rows are indexed first, so that each catalogue row can pick up its counterpart as it is
 * read.
 */
#include "model/sections/accessory_catalogue.h"

#include "core/cached.h"
#include "core/database.h"

#include <map>

namespace {

using Catalogue = std::map<SectionType, std::vector<CatalogueAccessory>>;

Catalogue LoadCatalogue()
{
    std::map<int, Row> localByAccessory;
    std::map<int, Row> localByValue;
    for (const Row& row : CDBMacchine().OpenQuery(
             "SELECT V.*, A.visibile AS ACCVISIBILE, A.[SELECT] FROM ACCESSORI_PER_SEZIONE_LOC A "
             "JOIN ACCESSORI_LOC V ON V.IDAccessorio = A.IDAccessorio ORDER BY V.IDAccessorio, V.rowid")) {
        // try_emplace keeps the first row of each id, which the ordering makes the one with the
        // lowest rowid.
        localByAccessory.try_emplace(row.Int("IDAccessorio"), row);
        localByValue.try_emplace(row.Int("IDValAccessorio"), row);
    }

    Catalogue catalogue;
    for (const Row& row : CDBMacchine().OpenQuery(
             "SELECT V.*, A.IDSezione, A.[select] FROM ACCESSORI_PER_SEZIONE A "
             "JOIN ACCESSORI V ON V.IDAccessorio = A.IDAccessorio "
             "ORDER BY V.tipo, A.IDSezione, A.[ORDER], V.IDAccessorio, V.orderacc, V.IDValAccessorio")) {
        auto& accessories = catalogue[static_cast<SectionType>(row.Int("IDSezione"))];
        const int id = row.Int("IDAccessorio");
        // Only the last entry is compared, so the query must deliver an accessory's values next to
        // each other within a section.
        if (accessories.empty() || accessories.back().id != id)
            accessories.push_back({id, localByAccessory[id], {}});
        accessories.back().values.push_back({row, localByValue[row.Int("IDValAccessorio")]});
    }
    return catalogue;
}

} // namespace

const std::vector<CatalogueAccessory>& AccessoriesOf(SectionType type)
{
    static Cached<Catalogue> catalogue(LoadCatalogue);
    // A type without accessories gets an empty list here; map entries do not move, so references
    // to other lists survive the insertion.
    return catalogue.Get()[type];
}
