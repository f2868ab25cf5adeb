/*
 * Turns rows of four catalogue tables into typed records and answers lookups on them. Each table
 * object pairs a query with the reader that makes one record of a row, and the query runs at the
 * first lookup. References and pointers handed out lead into the table's own records, while the
 * functions that return a vector hand out copies.
 */
#include "model/catalogue/series.h"

#include "model/catalogue/table.h"

namespace catalogue {
namespace {

// EUROVENT is read twice: as a plain flag for the series itself, and through ReadEurovent(), which
// keeps a missing value apart from a stored no.
Series ReadSeries(const Row& row)
{
    return {.id = row.Int("IDSERIE"),
            .name = row.Text("NOME"),
            .descriptionText = row.TextNumber("IDDESCR"),
            .templateKind = row.Int("TEMPLATE"),
            .picture = row.Text("BMPSTAMPA"),
            .prefix = row.Text("PREFISSO"),
            .suffix = row.Text("SUFFISSO"),
            .guided = row.Int("GUIDATA") == 1,
            .eurovent = row.Bool("EUROVENT"),
            .euroventColumn = ReadEurovent(row),
            .fixedDimensions = row.Bool("DIMFISSE")};
}

Machine ReadMachine(const Row& row)
{
    // IDSERIE has kAny as its fallback, so a size stored without a series counts as common to the
    // whole catalogue.
    return {.IDMacchina = row.Int("IDMacchina"),
            .NumeroMacchina = row.Int("NumeroMacchina"),
            .Sigla = row.Text("Sigla"),
            .HMacchina = row.Int("HMacchina"),
            .BMacchina = row.Int("BMacchina"),
            .IDTelaio = row.Int("IDTelaio"),
            .IDVentilatore = row.Int("IDVentilatore"),
            .H1 = row.Int("H1"),
            .B1 = row.Int("B1"),
            .Profbase = row.Int("Profbase"),
            .moltmin1 = row.Double("moltmin1"),
            .percmin1 = row.Double("percmin1"),
            .moltmin2 = row.Double("moltmin2"),
            .percmin2 = row.Double("percmin2"),
            .NFILTRIMEZZI = row.Int("NFILTRIMEZZI"),
            .NFILTRIINTERI = row.Int("NFILTRIINTERI"),
            .TEMPOIMBALLO = row.Double("TEMPOIMBALLO"),
            .IDSERIE = row.Int("IDSERIE", kAny),
            .HPIANO = row.Int("HPIANO")};
}

ExcludedSection ReadExcludedSection(const Row& row)
{
    // Filled by position: the order must stay that of the struct's fields. Three plain integers
    // would compile in any order.
    return {row.Int("IDSEZIONE"), row.Int("IDSERIE"), row.Int("IDMENU")};
}

Application ReadApplication(const Row& row)
{
    return {row.Int("IDTIPO"), row.TextNumber("IDDESCR"), row.TextNumber("IDDESCRSTAMPA"), row.Bool("ECODESIGN")};
}

Table g_series("SELECT * FROM [SERIE MACCHINE] ORDER BY IDSERIE", ReadSeries);
// The sort order reaches the callers, because a filtered copy keeps it: MachinesOfSeries() gives
// its sizes smallest first by this clause alone.
Table g_machines("SELECT * FROM MACCHINE ORDER BY NumeroMacchina, B1, H1", ReadMachine);
Table g_excludedSections("SELECT * FROM [SEZIONI PER SERIE] ORDER BY IDSERIE, IDSEZIONE", ReadExcludedSection);
Table g_applications("SELECT * FROM [APPLICAZIONI UTA] ORDER BY IDTIPO", ReadApplication);

} // namespace

const std::vector<Series>& AllSeries()
{
    return g_series.All();
}

const Series* FindSeries(int id)
{
    return g_series.Find(id);
}

std::vector<Machine> MachinesOfSeries(int series)
{
    // A row with IDSERIE -1 is returned for series 8 and for series 1 alike; a row with IDSERIE 8
    // only for series 8.
    return g_machines.Where([=](const Machine& machine) { return Serves(machine.IDSERIE, series); });
}

const std::vector<Machine>& AllMachines()
{
    return g_machines.All();
}

const Machine* FindMachine(int id)
{
    // Table::Find() compares a member called `id`, which Machine does not have, so the key is
    // compared here.
    return g_machines.First([=](const Machine& machine) { return machine.IDMacchina == id; });
}

std::vector<ExcludedSection> ExcludedSections(int series)
{
    return g_excludedSections.Where([=](const ExcludedSection& section) { return section.series == series; });
}

const std::vector<Application>& Applications()
{
    return g_applications.All();
}

const Application* FindApplication(int id)
{
    return g_applications.Find(id);
}

} // namespace catalogue
