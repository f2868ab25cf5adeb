// The run-around coil's row of SEZIONE_BATTERIERECUPERO.

#include "core/database.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/section_storage.h"
#include "sections/coils/coil_lists.h"
#include "sections/coils/run_around_section.h"

namespace {

/// The columns of one of the two coils.
struct CoilColumns {
    // The two tables below fill these by position and all are plain strings, so a changed order
    // still compiles but sends values to the wrong columns.
    const char *flow, *temperature, *humidity, *width, *height, *rows, *circuits, *geometry, *pitch, *tube, *fin,
        *tubeId, *finId, *frame, *manifold;
};
// The air flow of the own coil is in PORT; the column PORTATA of the same row holds PORTATALIQVER.
constexpr CoilColumns kOwn{"PORT",       "Tgin",      "Umgin",     "BASE",        "ALT",
                           "Ranghi",     "NCMANDATA", "TipoBatt",  "PassoAlette", "TipoTubo",
                           "TipoAletta", "SELTUBO",   "SELALETTA", "TELAIO",      "DIMCOLLMAN"};
constexpr CoilColumns kPaired{"PORTATA1",    "TGIN1",      "UMGIN1",       "BASE1",        "ALTEZZA1",
                              "RANGHI1",     "NCRIPRESA",  "TIPOBATT1",    "PASSOALETTE1", "TIPOTUBO1",
                              "TIPOALETTA1", "SELTUBOREC", "SELALETTAREC", "telaioRec",    "DIMCOLLRIP"};

template <class Number>
Number PositiveOr(double value, Number fallback)
{
    // Zero and negative values give the fallback. The fallback also sets the type: 2.9 with the
    // fallback 1 gives 2, with 1.0 it stays 2.9.
    return value > 0 ? static_cast<Number>(value) : fallback;
}

// Appends one coil's columns to a row that already holds others, so it serves both coils in turn.
// Fractions are kept to two decimals: a flow of 1234.567 is stored as 1234.57.
void WriteCoil(const PairCoil& coil, const CoilColumns& to, SqlFields& row)
{
    row.insert(row.end(), {{to.flow, RoundDecimals(coil.flow, 2)},
                           {to.temperature, RoundDecimals(coil.temperature, 2)},
                           {to.humidity, RoundDecimals(coil.humidity, 2)},
                           {to.width, coil.width},
                           {to.height, coil.height},
                           {to.rows, coil.rows},
                           {to.circuits, coil.circuits},
                           {to.geometry, coil.geometry},
                           {to.pitch, RoundDecimals(coil.pitch, 2)},
                           {to.tube, coil.tube},
                           {to.fin, coil.fin},
                           {to.tubeId, coil.tubeId},
                           {to.finId, coil.finId},
                           {to.frame, coil.frame},
                           {to.manifold, coil.manifold}});
}

/// Replaces the pitches and the heavy fins that the built-in maker no longer builds.
void FollowDbmCatalogue(const PairCoil& coil, int finGeometry)
{
    using namespace coil_geometry;
    // Caps the pitch at 10 for P60 and 6 for P3012; a P60 coil stored with 12 is read as 10. Other
    // geometries keep theirs.
    if (coil.geometry == P60 || coil.geometry == P3012)
        coil.pitch = std::min(coil.pitch, coil.geometry == P60 ? 10.0 : 6.0);
    if (coil.pitch == 1.6)
        coil.pitch = 2;
    if (coil.pitch == 7 && coil.geometry == P60)
        coil.pitch = 8;
    const auto [material, microns] = CoilMaterial::FromId(coil.finId);
    // Fins of 200 microns or more become 110 of the same material: on P60 for materials above 1,
    // and on geometries other than P40 for material 2. Thinner fins keep their id.
    if (microns >= 200 && ((finGeometry == P60 && material > 1) || (finGeometry != P40 && material == 2)))
        coil.finId = CoilMaterial{material, 110}.Id();
}

/// What the row leaves empty stays as it is, or comes from the unit.
void ReadCoil(const Row& row, const CoilColumns& from, CBatteriaRecuperoSect& section, const PairCoil& coil)
{
    const COffer& offer = section.Offer();
    // The explicit double keeps the decimals of a stored flow whatever type GetPortata returns.
    coil.flow = PositiveOr<double>(row.Double(from.flow), offer.GetPortata(section.GetPosition()));
    coil.width = PositiveOr(row.Double(from.width), offer.GetBase1(section.GetPosition()));
    coil.height = PositiveOr(row.Double(from.height), offer.GetAlt1(section.GetPosition()));
    coil.temperature = row.Double(from.temperature, coil.temperature);
    coil.humidity = row.Double(from.humidity, coil.humidity);
    coil.rows = row.Int(from.rows, coil.rows);
    coil.circuits = row.Int(from.circuits);
    coil.geometry = row.Int(from.geometry, coil.geometry);
    coil.pitch = row.Double(from.pitch, coil.pitch);
    coil.tube = row.Int(from.tube, coil.tube);
    coil.fin = row.Int(from.fin, coil.fin);
    coil.finId = PositiveOr(row.Int(from.finId), -1);
    // A tube id counts only together with a fin id, so finId must be read first: a tube id of 5
    // beside a fin id of 0 leaves both at -1.
    coil.tubeId = coil.finId < 0 ? -1 : PositiveOr(row.Int(from.tubeId), -1);
    coil.frame = row.Int(from.frame, 1);
    coil.manifold = PositiveOr(row.Int(from.manifold), 0);
    // Runs last, as it corrects the pitch and fin just read. It relies on COSTRUTTORE being loaded
    // before any coil.
    if (section.COSTRUTTORE == coil_maker::Dbm)
        FollowDbmCatalogue(coil, section.TipoBatt);
}

/// For a row from before the paired coil was stored.
void AssumePairedCoil(CBatteriaRecuperoSect& section)
{
    const COffer& offer = section.Offer();
    const bool supply = section.TipoRecupero == pair_role::Supply;
    section.TipoCircuiti = 1;
    section.CIRCUITIDPMAX = CBatteriaRecuperoSect::kDefaultLiquidDrop;
    // Assigns the whole structure, so members not named return to their defaults, such as geometry
    // P60, pitch 2.5 and ids of -1. A supply section's other coil stands in room air, 20 and 50 %;
    // an exhaust section's in outdoor air, -5 and 80 %.
    section.paired = {.PORTATA1 = 1.0 * offer.GetPortata(section.GetPosition()),
                      .TGIN1 = supply ? 20.0 : -5.0,
                      .UMGIN1 = supply ? 50.0 : 80.0,
                      .BASE1 = offer.GetBase1(section.GetPosition()),
                      .ALTEZZA1 = offer.GetAlt1(section.GetPosition()),
                      .RANGHI1 = 12,
                      .telaioRec = 1};
}

void ReadAdvancedOptions(const Row& row, CBatteriaRecuperoSect& section)
{
    section.AUTOPASSOALETTA = row.Int("AUTOPASSOALETTA");
    // -1 stands for an overall size not given; Save writes it back unchanged.
    section.FUORITUTTOL = PositiveOr(row.Double("FUORITUTTOL"), -1.0);
    section.FUORITUTTOH = PositiveOr(row.Double("FUORITUTTOH"), -1.0);
    // The two custom flags have no column of their own and are worked out from the sizes stored.
    section.customOverallSize = section.FUORITUTTOH > 0;
    // Here 0 is a valid choice, so only negative values are brought to -1; PositiveOr would lose
    // the 0.
    section.COLLMATERIALE = std::max(row.Int("COLLMATERIALE", -1), -1);
    section.COLLDIMENSIONE = PositiveOr(row.Int("COLLDIMENSIONE"), 0);
    // Save puts the outlet size in RISERVA1 too, so the two names must change together.
    section.COLLDIMENSIONEOUT = PositiveOr(row.Int("RISERVA1"), 0);
    section.customManifoldSize = section.COLLDIMENSIONE > 0 || section.COLLDIMENSIONEOUT > 0;
    section.COLLDIREZIONE = PositiveOr(row.Int("COLLDIREZIONE"), 0);
    section.SELPOS = std::max(row.Int("SELPOS", -1), -1);
    section.COEFFFLUIDO = row.Double("COEFFFLUIDO", -1) >= 0 ? row.Double("COEFFFLUIDO") : -1;
}

} // namespace

// Reads the section in an order that matters: the maker and role first, then the coils that depend
// on them, then the options. False means that the query or the base section failed; a missing row
// is accepted and leaves the fields as they were.
bool CBatteriaRecuperoSect::Load(CDBCmdBase& db, int sectionId)
{
    const Rows rows = db.OpenQuery("SELECT * FROM SEZIONE_BATTERIERECUPERO WHERE IDSEZOFFERTA = ?", {sectionId});
    if (!rows.Ok() || !CBaseSect::Load(db, sectionId))
        return false;
    const Row row = rows.First();
    if (!row)
        return true; // saved before the unit had a size

    // A value out of range gives the fallback rather than the nearest limit: a TOLLERANZA of 5
    // becomes 0, not 2, and an EFFMIN of 120 becomes 50. The limits themselves are allowed, so an
    // EFFMIN of 0 keeps its meaning.
    const auto within = [&row](const char* column, double least, double most, double fallback) {
        const double value = row.Double(column, fallback);
        return value >= least && value <= most ? value : fallback;
    };
    // Needed before ReadCoil, which corrects the coils of the built-in maker only.
    COSTRUTTORE = row.Int("marca", coil_maker::Dbm);
    SetRole(row.Int("TipoRecupero", TipoRecupero));
    ReadCoil(row, kOwn, *this, Own());
    // A positive DPMAX marks a row that holds the paired coil; without one, its circuit type and
    // columns are not read and usual values are assumed.
    if (row.Double("DPMAX") > 0) {
        TipoCircuiti = row.Int("TipoCircuiti");
        CIRCUITIDPMAX = row.Double("DPMAX");
        ReadCoil(row, kPaired, *this, Paired());
    } else {
        AssumePairedCoil(*this);
    }
    NBatt = PositiveOr(row.Int("NBatt"), 1);
    TIPOSELEZIONE = PositiveOr(row.Int("TIPOSELEZIONE"), 0);
    PREDISP = row.Int("PREDISP");
    TipoLiq = row.Int("TipoLiq", 1);
    TipoGlic = PositiveOr(row.Int("TipoGlic"), 0);
    PercGlicole = within("PercGlicole", 0, 100, PercGlicole);
    PORTATALIQVER = row.Double("PORTATA");
    TOLLERANZA = WholePart(within("TOLLERANZA", 0, 2, 0));
    SetSeparator(row.Int("Separatore"));
    CONVASCA = row.Int("CONVASCA", 1) != 0;
    TERMOSTATO = row.Int("TERMOSTATO") > 0 ? 1 : 0; // a tick: the length formulas add 100 mm for each
    APPSPEC = row.Text("APPSPEC");
    // Must follow AssumePairedCoil, which replaces `paired` as a whole and would wipe this text.
    paired.APPSPEC1 = row.Text("APPSPEC1");
    SELAHU = PositiveOr(row.Int("SELAHU"), -1);
    // The column FUORITUTTO holds this section's DIMFT; a row without it takes the unit's setting.
    DIMFT = WholePart(within("FUORITUTTO", 0, 1, Offer().unit.FUORITUTTO));
    EFFMIN = within("EFFMIN", 0, 100, 50);
    ReadAdvancedOptions(row, *this);
    return true;
}

bool CBatteriaRecuperoSect::Save(const SaveContext& context)
{
    // A section not yet initialised writes no row and still counts as saved; Load accepts the gap.
    // Template editing stores it even so.
    if (!Offer().session.m_bTemplateEditing && !m_initialised)
        return true;

    IDSezOfferta = context.sectionId;
    // Load reads these columns by name, and several differ from their fields: DPMAX is
    // CIRCUITIDPMAX, marca is COSTRUTTORE, PORTATA is PORTATALIQVER. A field added here needs its
    // reading there.
    SqlFields row{{"IDOffer", context.unitId},
                  {"IDSezOfferta", context.sectionId},
                  {"marca", COSTRUTTORE},
                  {"TipoRecupero", TipoRecupero},
                  {"NBatt", NBatt},
                  {"TipoLiq", TipoLiq},
                  {"TipoGlic", TipoGlic},
                  {"PercGlicole", RoundDecimals(PercGlicole, 2)},
                  {"TipoCircuiti", TipoCircuiti},
                  {"DPMAX", RoundDecimals(CIRCUITIDPMAX, 2)},
                  {"PREDISP", PREDISP},
                  {"TOLLERANZA", TOLLERANZA},
                  {"PORTATA", RoundDecimals(PORTATALIQVER, 0)},
                  {"Separatore", Separatore},
                  {"TIPOSELEZIONE", TIPOSELEZIONE},
                  {"CONVASCA", CONVASCA},
                  {"APPSPEC", APPSPEC},
                  {"APPSPEC1", paired.APPSPEC1},
                  {"SELAHU", SELAHU},
                  {"TERMOSTATO", TERMOSTATO},
                  {"FUORITUTTO", DIMFT != 0},
                  {"EFFMIN", RoundDecimals(EFFMIN, 2)},
                  {"AUTOPASSOALETTA", AUTOPASSOALETTA},
                  {"FUORITUTTOL", FUORITUTTOL},
                  {"FUORITUTTOH", FUORITUTTOH},
                  {"COLLMATERIALE", COLLMATERIALE},
                  {"COLLDIREZIONE", COLLDIREZIONE},
                  {"COLLDIMENSIONE", COLLDIMENSIONE},
                  {"RISERVA1", COLLDIMENSIONEOUT},
                  {"SELPOS", SELPOS},
                  {"COEFFFLUIDO", COEFFFLUIDO}};
    // Each coil goes with the same column table as in Load; exchanging the tables would swap the
    // two coils on the next load.
    WriteCoil(Own(), kOwn, row);
    WriteCoil(Paired(), kPaired, row);
    // Insert reports failure as -1, which becomes false for the caller.
    return context.db.Insert("SEZIONE_BATTERIERECUPERO", row) != -1;
}
