/*
 * Reads the section types into a vector where code n stands at index n - 1, so a lookup needs no
 * search. SectionTypeInfo() reads the same cached table that SectionTypeTable() hands out for
 * changing, so changes made there show in both.
 */
#include "core/section_type.h"

#include "core/cached.h"
#include "core/database.h"

namespace {

QHash<int, int> CountAccessories()
{
    QHash<int, int> counts;
    for (const Row& row : CDBMacchine().OpenOptionalQuery("SELECT IDSezione, COUNT(DISTINCT IDAccessorio) AS N "
                                                          "FROM ACCESSORI_PER_SEZIONE GROUP BY IDSezione"))
        counts.insert(row.Int("IDSezione"), row.Int("N"));
    return counts;
}

std::vector<infoCfgSezione> LoadSectionTypes()
{
    const QHash<int, int> accessories = CountAccessories();
    std::vector<infoCfgSezione> table;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [SEZIONI] WHERE IDSEZIONE > 0 ORDER BY IDSEZIONE")) {
        const int code = row.Int("IDSEZIONE");
        // Relies on the query's ascending order and codes above 0: back() is then the entry for
        // this code. Codes 1, 2 and 5 give five entries, with those for 3 and 4 default-made; a
        // lower code after a higher one would cut off entries already read.
        table.resize(code);
        // NUMACC falls back to the counted accessories only where it is NULL, and to 0 where none
        // were counted.
        table.back() = {.type = SectionType{code},
                        .NUMACC = row.Int("NUMACC", accessories.value(code)),
                        .IDPERDITE = row.Int("IDPERDITE", -1),
                        .LEN = row.Int("LEN"),
                        .IDDESCR = row.TextNumber("IDDESCR"),
                        .TMIN = row.Double("TMIN", -kNoTemperatureLimit),
                        .TMAX = row.Double("TMAX", kNoTemperatureLimit),
                        .POSPESO = row.Int("POSPESO", -1)};
    }
    return table;
}

} // namespace

std::vector<infoCfgSezione>& SectionTypeTable()
{
    static Cached<std::vector<infoCfgSezione>> table(LoadSectionTypes);
    return table.Get();
}

const infoCfgSezione& SectionTypeInfo(SectionType type)
{
    // Static because it is returned by reference; it answers for code 0, negative codes and those
    // past the table's end.
    static const infoCfgSezione kUnknown;
    const auto& table = SectionTypeTable();
    return Code(type) >= 1 && Code(type) <= std::ssize(table) ? table[Code(type) - 1] : kUnknown;
}
