/*
 * Supplies the burner catalogue, read from the machine database and cached, and looks up the
 * module codes that go with a burner size and stage. The catalogue is shared by all callers, while
 * the modules are queried on each call.
 */
#include "sections/other/gas_heater/burner.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/numbers.h"

#include <algorithm>

namespace {

std::vector<Burner> LoadBurners()
{
    std::vector<Burner> burners;
    for (const Row& r : CDBMacchine().OpenQuery("SELECT * FROM [BRUCIATORI RIELLO] ORDER BY rowid")) {
        // The values are matched to the fields of Burner by position, so their order must follow
        // the declaration; the same holds for the drawing below.
        burners.push_back({r.Text("MODELLO"), r.Double("POTENZA"), r.Double("BASE"), r.Double("ALTEZZA"),
                           r.Double("LUNGHEZZA"), r.Double("SCARICOFUMI"), r.Double("XSCARICOFUMI"),
                           r.Double("YSCARICOFUMI"), r.Bool("MONOSTADIO"), r.Bool("BISTADIO"), r.Bool("MODULANTE"),
                           r.Int("TAGLIABRUCIATORE"), r.Int("PORTNOM"), r.Int("PDNOM"), r.Double("PESO")});
        Burner::Drawing& drawing = burners.back().drawing;
        drawing = {r.Double("BASX1"),        r.Double("BASX2"),       r.Double("LENCADBLOCK"), r.Double("BASECADBLOCK"),
                   r.Double("SPESSPIASTRA"), r.Double("POSXFUMICAD"), r.Double("POSYFUMICAD"), r.Double("DIAMFUMICAD")};
        // A burner without a block length of its own is drawn as long as it is high.
        if (drawing.LENCADBLOCK <= 0)
            drawing.LENCADBLOCK = burners.back().ALTEZZA;
    }
    return burners;
}

} // namespace

bool Burner::Offers(int stage) const
{
    // A stage other than these three is never offered.
    return (stage == Single && MONOSTADIO) || (stage == Two && BISTADIO) || (stage == Modulating && MODULANTE);
}

double Burner::PressureDrop(double airFlow) const
{
    // The nominal drop is scaled in proportion to the flow: 5000 against a nominal 4000 with a
    // drop of 80 gives 100. A negative result becomes 0.
    return RoundDecimals(std::max(0.0, SafeDivide(airFlow, PORTNOM) * PDNOM), 1);
}

const std::vector<Burner>& Burners()
{
    // Callers get a reference to the cached list, not a copy.
    static Cached<std::vector<Burner>> burners(LoadBurners);
    return burners.Get();
}

std::optional<BurnerModules> LoadBurnerModules(int size, int stage, bool withFlue)
{
    // The machine database comes first; the common one is asked only when the first has no match.
    for (CDBCmdBase* database : {&CDBMacchine(), &CDBCommonInfo()}) {
        const Row row = database
                            ->OpenOptionalQuery("SELECT * FROM [MODULI BRUCIATORI RIELLO] WHERE TAGLIAMIN <= ? AND "
                                                "TAGLIAMAX >= ? AND STADIO = ? ORDER BY rowid",
                                                {size, size, stage})
                            .First();
        if (!row)
            continue;
        BurnerModules modules{.m_descrModulo = row.Text("DESCRIZIONE"), .m_idTestoModulo = row.TextNumber("IDDESCR")};
        // Empty codes are added too, so each keeps its position: five entries, or seven with the
        // flue.
        for (const char* column : {"CODMODULO", "CODBRUCIATORE", "CODMODULOSPECIALE", "CODRAMPA", "CODQUADRO"})
            modules.m_codiciModuli << row.Text(column);
        if (withFlue)
            modules.m_codiciModuli << row.Text("CODCAMINO") << row.Text("CODTERMINALE");
        return modules;
    }
    return std::nullopt;
}
