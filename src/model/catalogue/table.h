/*
 * Keeps the result of one catalogue query in memory as typed records and searches them in the
 * order of the query. First(), Find() and Where() go through All(), so whichever is called first
 * causes the read.
 */
#pragma once

#include "core/cached.h"
#include "core/database.h"
#include "model/catalogue/series.h"

#include <algorithm>
#include <vector>

namespace catalogue {

/// A table of the catalogue as typed records, read at its first use.
template <typename Record>
class Table {
public:
    // Only the pointer to the query is captured, so its text must live until the first read, as a
    // string literal does.
    Table(const char* query, Record (*read)(const Row&))
        : m_records([query, read] {
              std::vector<Record> records;
              for (const Row& row : CDBMacchine().OpenQuery(QString::fromUtf8(query)))
                  records.push_back(read(row));
              return records;
          })
    {
    }

    const std::vector<Record>& All() { return m_records.Get(); }

    template <typename Predicate>
    const Record* First(Predicate matches)
    {
        const auto found = std::ranges::find_if(All(), matches);
        return found == All().end() ? nullptr : &*found;
    }

    // Compiles only for records with an `id` member; other records can still use the class, as an
    // uncalled template member is not instantiated.
    const Record* Find(int id)
    {
        return First([id](const Record& record) { return record.id == id; });
    }

    template <typename Predicate>
    std::vector<Record> Where(Predicate matches)
    {
        std::vector<Record> found;
        std::ranges::copy_if(All(), std::back_inserter(found), matches);
        return found;
    }

private:
    Cached<std::vector<Record>> m_records;
};

// With null the answer is empty and ServesEurovent() accepts both kinds of unit; a stored false
// accepts only units that are not Eurovent.
inline EuroventColumn ReadEurovent(const Row& row)
{
    return row.IsNull("EUROVENT") ? EuroventColumn() : EuroventColumn(row.Bool("EUROVENT"));
}

} // namespace catalogue
