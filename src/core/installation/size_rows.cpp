#include "core/installation/size_rows.h"

#include "core/database.h"
#include "core/installation/source_files.h"

#include <map>
#include <set>

namespace {

struct Size {
    int key = 0;
    int series = 0;
    QString name;
};

/// The sizes as the supplied files of MACCHINE give them, which the prices are checked against before the catalogue
/// is made or while it cannot be.
std::vector<Size> SuppliedSizes()
{
    std::vector<Size> sizes;
    for (const SourceFile& file : ReadSourceFiles("catalogue", "*.tsv")) {
        if (file.name.section('/', -1).section('.', 0, 0).compare("macchine", Qt::CaseInsensitive) != 0)
            continue;
        const TsvTable table = TsvTable::Parse(file.text);
        const auto column = [&](const char* name) { return table.header.indexOf(name, 0); };
        const qsizetype key = column("IDMacchina"), series = column("IDSERIE"), name = column("Sigla");
        if (key < 0 || series < 0)
            continue;
        for (const TsvTable::Line& line : table.lines) {
            const auto cell = [&](qsizetype index) {
                return index >= 0 && index < std::ssize(line.cells) ? line.cells[index].value_or("") : QString();
            };
            sizes.push_back({cell(key).toInt(), cell(series).toInt(), cell(name)});
        }
    }
    return sizes;
}

void CheckRanks(CDBCmdBase& catalogue, QStringList& errors)
{
    // The wizard walks a series' sizes by rank and stops a few sizes past the air flow, so a size ranked after
    // larger ones would never be offered.
    const Rows sizes = catalogue.OpenQuery("SELECT IDMacchina, IDSERIE, NumeroMacchina, Sigla, H1 * B1 AS AREA FROM "
                                           "MACCHINE ORDER BY IDSERIE, NumeroMacchina");
    for (int index = 1; index < sizes.size(); ++index) {
        const Row& before = sizes[index - 1];
        const Row& size = sizes[index];
        if (size.Int("IDSERIE") == before.Int("IDSERIE") && size.Double("AREA") < before.Double("AREA"))
            errors << QString("size %1 (IDMacchina %2) of series %3 is ranked %4 (NumeroMacchina) after size %5, whose "
                              "air passage H1 x B1 is larger: the sizes of a series are offered in the order of their "
                              "rank")
                          .arg(size.Text("Sigla"))
                          .arg(size.Int("IDMacchina"))
                          .arg(size.Int("IDSERIE"))
                          .arg(size.Int("NumeroMacchina"))
                          .arg(before.Text("Sigla"));
    }
}

} // namespace

const std::vector<SizeTable>& SizeTables()
{
    // Tables whose rows stand for every size (-1), or whose missing size has a rule of its own (a bank of filters
    // chosen automatically, a base frame of the fan's own, a multizone that a size too tall to ship does not offer),
    // are not here.
    static const std::vector<SizeTable> tables{
        {"macchine", "SEZIONE BATTERIA", "IDMACCHINA"},
        {"macchine", "VENTILATORE", "IDMacchina"},
        {"macchine", "RECUPERATORE_STATICO", "IDMacchina"},
        {"macchine", "RECUPERATORE_ROTATIVO", "IDMacchina"},
        {"macchine", "UMIDIFICATORE_STD", "IDMACCHINA"},
        {"macchine", "PESI SEZIONE", "IDMACCHINA"},
        {"macchine", "MACCHINE CATALOGO", "IDMacchina"},
        {"macchine", "SEZIONI CATALOGO", "IDMAcchinaCat"},
        {"macchine", "COEFFUNIT", "IDMACCHINA"},
        {"macchine", "COEFFICIENTIPRESSVAR", "IDMACCHINA"},
        {"macchine", "PERDITE STANDARD", "IDMACCHINA"},
        {"macchine", "RECUPERO STANDARD", "IDMacchina"},
        {"prezzi", "MOLTIPLICATORI", "IDMACCHINA"},
    };
    return tables;
}

void CheckSizeRows(CDBCmdBase& database, const QString& databaseName, QStringList& errors)
{
    if (databaseName == QLatin1String("macchine") && database.HasTable("MACCHINE"))
        CheckRanks(database, errors);
    const std::vector<Size> sizes = SuppliedSizes();
    for (const SizeTable& table : SizeTables()) {
        if (databaseName != QLatin1String(table.database) || !database.HasTable(table.table))
            continue;
        std::set<int> keyed;
        for (const Row& row : database.OpenQuery(
                 QString("SELECT DISTINCT %1 AS K FROM %2").arg(QuoteName(table.key), QuoteName(table.table))))
            keyed.insert(row.Int("K"));
        std::map<int, bool> seriesUses;
        for (const Size& size : sizes)
            seriesUses[size.series] = seriesUses[size.series] || keyed.contains(size.key);
        for (const Size& size : sizes) {
            if (seriesUses[size.series] && !keyed.contains(size.key))
                errors << QString("size %1 (IDMacchina %2) of series %3 has no row in table %4, which every other "
                                  "size of its series has: add its row to the files of that table")
                              .arg(size.name)
                              .arg(size.key)
                              .arg(size.series)
                              .arg(table.table);
        }
    }
}
