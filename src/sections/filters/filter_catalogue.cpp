/*
 * Answers lookups of filter cells, holding frames and prescribed banks from tables of the machine
 * database that are kept in memory. Each table has a loader and a function-local cache, and the
 * searches run linearly over the cached records and return pointers into them, or null when
 * nothing matches. Loading the cells looks up their frames, so the frame loader must never depend
 * on the cells. Where several records match, the first in key order wins, which makes the ORDER BY
 * clauses part of the result.
 */
#include "sections/filters/filter_catalogue.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/format.h"

#include <algorithm>
#include <map>

namespace {

std::vector<FilterFrame> LoadFrames()
{
    std::vector<FilterFrame> frames;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [TELAI PER FILTRI] ORDER BY IDTELAIO")) {
        frames.push_back({row.Int("IDTELAIO"), row.Int("DIMATEL"), row.Int("DIMBTEL"), row.Int("DIMCTEL"),
                          row.Int("IDMATERIALE"), row.Text("CODICE"), row.Double("PESO")});
    }
    return frames;
}

std::vector<FilterCell> LoadCells()
{
    std::vector<FilterCell> cells;
    for (const Row& row : CDBMacchine().OpenQuery(
             "SELECT * FROM INFOFILTRI WHERE ATTIVO <> 0 AND DIMA > 0 AND DIMB > 0 ORDER BY IDFILTRO")) {
        // A cell whose frame id has no row gets a default FilterFrame with zero sizes. IDDIMTELAIO
        // keeps the original id, so special values such as kSelfHolding can still be told apart.
        const FilterFrame* frame = FindTelaio(row.Int("IDDIMTELAIO"));
        cells.push_back({
            .IDFILTRO = row.Int("IDFILTRO"),
            .TIPO = row.Int("TIPO"),
            .EFFICIENZA = row.Int("EFFICIENZA"),
            .DIMA = row.Int("DIMA"),
            .DIMB = row.Int("DIMB"),
            .DIMC = row.Int("DIMC"),
            .IDDIMTELAIO = row.Int("IDDIMTELAIO"),
            .LIMITE = row.Int("LIMITE"),
            .PESOFILTRO = row.Double("PESOFILTRO"),
            .CODICEPREZZO = row.Text("CODICEPREZZO").trimmed(),
            .NOMEBLOCCO = row.Text("NOMEBLOCCO"),
            .DPINIZIALE = row.Double("DPINIZIALE"),
            .PORTATANOM = row.Double("PORTATANOM"),
            .AREAFILTRAZIONE = row.Double("AREAFILTRAZIONE"),
            .frame = frame ? *frame : FilterFrame(),
        });
    }
    return cells;
}

std::map<int, Row> LoadPrescribedBanks()
{
    std::map<int, Row> banks;
    // With emplace, a later row for an IDMacchina already in the map is ignored.
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [SEZIONI_FILTRANTI]"))
        banks.emplace(row.Int("IDMacchina"), row);
    return banks;
}

const std::vector<FilterFrame>& Frames()
{
    static Cached<std::vector<FilterFrame>> frames(LoadFrames);
    return frames.Get();
}

const std::vector<FilterCell>& Cells()
{
    static Cached<std::vector<FilterCell>> cells(LoadCells);
    return cells.Get();
}

// The pointer leads into the given vector, so callers must pass the cached records and not a
// temporary copy.
template <class Record, class Test>
const Record* First(const std::vector<Record>& records, Test test)
{
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

std::vector<const FilterCell*> FindInfoFiltri(int kind, int efficiency)
{
    std::vector<const FilterCell*> found;
    for (const FilterCell& cell : Cells()) {
        if (cell.TIPO == kind && cell.EFFICIENZA == efficiency)
            found.push_back(&cell);
    }
    return found;
}

const FilterCell* FindFilterCell(int id)
{
    return First(Cells(), [id](const FilterCell& cell) { return cell.IDFILTRO == id; });
}

const FilterCell* FindFilterCell(int kind, int efficiency, int height, int width, std::optional<int> depth)
{
    // Without a depth, DIMC is compared with itself and so passes. Height and width are not
    // interchangeable: a search for 592 by 287 misses a cell stored as 287 by 592, and the caller
    // has to ask again with the sides swapped.
    return First(Cells(), [&](const FilterCell& cell) {
        return cell.TIPO == kind && cell.EFFICIENZA == efficiency && cell.DIMA == height && cell.DIMB == width &&
               cell.DIMC == depth.value_or(cell.DIMC);
    });
}

const FilterFrame* FindTelaio(int id)
{
    return First(Frames(), [id](const FilterFrame& frame) { return frame.IDTELAIO == id; });
}

const FilterFrame* FindTelaio(int height, int width, int depth, std::optional<int> material)
{
    return First(Frames(), [&](const FilterFrame& frame) {
        return frame.DIMATEL == height && frame.DIMBTEL == width && frame.DIMCTEL == depth &&
               frame.IDMATERIALE == material.value_or(frame.IDMATERIALE);
    });
}

std::optional<PrescribedBank> FindPrescribedBank(int machineId, SectionType type)
{
    static Cached<std::map<int, Row>> banks(LoadPrescribedBanks);
    const auto found = banks.Get().find(machineId);
    if (found == banks.Get().end())
        return std::nullopt;
    // The type's code is appended to the column name, so code 3 reads INTERAG3, MEZZAG3 and so on.
    const auto column = [&](const char* name) {
        return found->second.Int(qUtf8Printable(Format("%s%d", name, Code(type))));
    };
    // The order of the six ids must agree with the indexes that CFiltri::PrescribedCell and
    // IsSelectionAutomatic work out.
    return PrescribedBank{
        {column("INTERAG"), column("MEZZAG"), column("INTERAF"), column("MEZZAF"), column("EXTRAG"), column("EXTRAF")},
        column("NINTERE"),
        column("NMEZZE"),
        column("NEXTRA")};
}
