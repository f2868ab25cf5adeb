// The water coil's row of SEZIONE_BATTERIE.

#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/section_storage.h"
#include "sections/coils/coil_section.h"

namespace {

struct WholeColumn {
    const char* name;
    int CoilData::*member;
};

struct RealColumn {
    const char* name;
    double CoilData::*member;
    int decimals = 2;
};

#define COLUMN(member) #member, &CoilData::member

// The columns that are read as they were written.
constexpr WholeColumn kWholeColumns[] = {
    {COLUMN(Ranghi)},        {COLUMN(TipoLiq)},         {COLUMN(TipoUmgin)},
    {COLUMN(TipoPortLiq)},   {COLUMN(TipoBatt)},        {COLUMN(TipoTubo)},
    {COLUMN(TipoAletta)},    {COLUMN(TipoPotenza)},     {COLUMN(TipoGlic)},
    {COLUMN(TipoCircuiti)},  {COLUMN(NBatt)},           {COLUMN(Separatore)},
    {COLUMN(TERMOSTATO)},    {COLUMN(PREDISP)},         {COLUMN(TELAIO)},
    {COLUMN(AUTOCOIL)},      {COLUMN(TIPOSELEZIONE)},   {COLUMN(COSTRUTTORE)},
    {COLUMN(MODOCALCOLO)},   {COLUMN(SELPOS)},          {COLUMN(BASE)},
    {COLUMN(ALT)},           {COLUMN(AUTOPASSOALETTA)}, {COLUMN(COLLMATERIALE)},
    {COLUMN(COLLDIREZIONE)}, {COLUMN(COLLDIMENSIONE)},
};
constexpr RealColumn kRealColumns[] = {
    {COLUMN(DpAir)},          {COLUMN(DpLiq)},          {COLUMN(PortataLiq)},
    {COLUMN(PercGlicole)},    {COLUMN(Tgin)},           {COLUMN(Umgin)},
    {COLUMN(Potenza)},        {COLUMN(Tlin)},           {COLUMN(Tlout)},
    {COLUMN(Tgout)},          {COLUMN(Umgout)},         {COLUMN(Velliq)},
    {COLUMN(Velgas)},         {COLUMN(PassoAlette)},    {COLUMN(CIRCUITIDPMAX)},
    {COLUMN(RappST)},         {COLUMN(safety)},         {COLUMN(PORT)},
    {COLUMN(Condensa)},       {COLUMN(Superficie), 3},  {COLUMN(PORTATALIQKG), 3},
    {COLUMN(FUORITUTTOL), 6}, {COLUMN(FUORITUTTOH), 6},
};
constexpr WholeColumn kWholeVerificationColumns[] = {
    {COLUMN(TIPOPOTENZAVER)},
    {COLUMN(STAMPAVERIFICA)},
    {COLUMN(TRATINVERNO)},
    {COLUMN(VERIFICA)},
};
constexpr RealColumn kRealVerificationColumns[] = {
    {COLUMN(PORTATALIQVER)}, {COLUMN(POTENZAVER)}, {COLUMN(TGINVER)},
    {COLUMN(TGOUTVER)},      {COLUMN(TLINVER)},    {COLUMN(TLOUTVER)},
    {COLUMN(UMGINVER)},      {COLUMN(UMGOUTVER)},  {COLUMN(TEMPUSCITAFREDDAVER)},
};

#undef COLUMN

/// dm³/h; a smaller stored flow means that the verification was given an outlet temperature.
constexpr double kLeastVerificationFlow = 100;

void Read(const Row& row, std::span<const WholeColumn> wholes, std::span<const RealColumn> reals, CoilData& coil)
{
    for (const WholeColumn& column : wholes)
        coil.*column.member = row.Int(column.name);
    for (const RealColumn& column : reals)
        coil.*column.member = row.Double(column.name);
}

void Write(const CoilData& coil, std::span<const WholeColumn> wholes, std::span<const RealColumn> reals, SqlFields& row)
{
    for (const WholeColumn& column : wholes)
        row.push_back({column.name, coil.*column.member});
    for (const RealColumn& column : reals)
        row.push_back({column.name, RoundDecimals(coil.*column.member, column.decimals)});
}

/// For a row that does not hold the request: what its coil achieved.
double AchievedTarget(const CoilData& coil)
{
    switch (coil.TipoPotenza) {
    case coil_target::Kcal: return coil.Potenza;
    case coil_target::Kilowatt: return RoundDecimals(coil.Potenza / kKcalPerKw, 2);
    case coil_target::OutletTemperature: return coil.Tgout;
    case coil_target::Rows: return coil.Ranghi;
    default: return coil.target;
    }
}

void ReadVerification(const Row& row, CoilData& coil)
{
    Read(row, kWholeVerificationColumns, kRealVerificationColumns, coil);
    coil.STAMPAVERIFICA = coil.STAMPAVERIFICA != 0;
    coil.RESAMAX = std::max(row.Int("RESAMAX"), 0);
    if (coil.PORTATALIQVER < kLeastVerificationFlow)
        coil.liquidInputKind = 0;
}

/// Gives a meaning to the empty and the out-of-range cells of older rows.
void SettleConstruction(const Row& row, CoilData& coil)
{
    if (row.Int("BATTNUOVE") < 1 && coil.TipoTubo > 1)
        coil.TipoTubo += 2; // the tube list has since gained two entries
    if (coil.COSTRUTTORE == 0)
        coil.COSTRUTTORE = coil_maker::Dbm;
    if (coil.COSTRUTTORE == coil_maker::RoenEst && !IsOneOf(coil.TipoGlic, 1, 3))
        coil.TipoGlic = GetConfigInt("BATTERIA_TIPOGLICOLE_DEF");
    if (row.Int("MODOCALCOLO", -1) < 0)
        coil.MODOCALCOLO = GetConfigInt(coil.COSTRUTTORE == coil_maker::Faco ? "MODALITAFACO" : "MODALITADBM");
    if (GetConfigInt("FUORITUTTOBATTERIA") == 1)
        coil.DIMFT = row.Int("DIMFT") == 1;

    for (int* value : {&coil.TERMOSTATO, &coil.AUTOCOIL, &coil.COLLDIMENSIONE, &coil.COLLDIREZIONE})
        *value = std::max(*value, 0);
    for (double* size : {&coil.FUORITUTTOL, &coil.FUORITUTTOH})
        *size = *size > 0 ? *size : -1;
    coil.customOverallSize = coil.FUORITUTTOH > 0;
    coil.customManifoldSize = coil.COLLDIMENSIONE > 0;
    coil.DIMCOLL = std::max(row.Int("DIMCOLL"), 1);
    coil.COLLMATERIALE = std::max(row.Int("COLLMATERIALE", -1), -1);
    coil.SELPOS = std::max(row.Int("SELPOS", -1), -1);
}

} // namespace

bool CBatteriaSect::Load(CDBCmdBase& db, int sectionId)
{
    const Rows rows = db.OpenQuery("SELECT * FROM SEZIONE_BATTERIE WHERE IDSEZOFFERTA = ?", {sectionId});
    if (!rows.Ok())
        return false;
    const Row row = rows.First();
    if (!row)
        return true; // saved before a coil was chosen

    IDSezOfferta = sectionId;
    const std::pair passage(BASE, ALT);
    Read(row, kWholeColumns, kRealColumns, *this);
    SettleConstruction(row, *this);
    coilCode = row.Text("CODICE");
    Collin = row.Text("Collin");
    NCircuiti = row.Int("NCircuiti");
    TLOUT1 = row.Double("TLOUT1");
    MATBAC = row.Int("MATBAC");
    m_noEurovent = row.Bool("NOEUROVENT");
    SetSeparator(Separatore);

    if (PORT == 0)
        PORT = Offer().GetPortata(GetPosition());
    UMGIN1 = row.Double("UMGIN1");
    if ((UMGIN1 <= 0 || UMGIN1 > 100) && TipoUmgin == kRelativeHumidity)
        UMGIN1 = Umgin;
    target = row.Double("RICHIESTA", AchievedTarget(*this));

    // A template's coil takes the size and the conditions of the unit that is made from it.
    if (Offer().session.m_bTemplateEditing)
        std::tie(BASE, ALT) = passage;
    else if (!row.IsNull("STAMPAVERIFICA"))
        ReadVerification(row, *this);
    if (VERIFICA && IsCooling() && !Offer().unit.CALCOLATRATTAMENTI)
        Offer().air.winterInlet = {TGINVER, UMGINVER};
    return true;
}

bool CBatteriaSect::Save(const SaveContext& context)
{
    if (!Offer().session.m_bTemplateEditing && (!m_initialised || Ranghi == 0))
        return true;

    IDSezOfferta = context.sectionId;
    // What is written empty here comes back with the calculation that follows the load.
    SqlFields row{{"IDOffer", context.unitId},
                  {"IDSezOfferta", context.sectionId},
                  {"RICHIESTA", target},
                  {"Spessore", Spessore},
                  {"NOEUROVENT", m_noEurovent},
                  {"DIMFT", DIMFT != 0},
                  {"RESAMAX", RESAMAX != 0},
                  {"BATTNUOVE", 1},
                  {"Collin", ""},
                  {"NCircuiti", 0},
                  {"UMGIN1", 0},
                  {"TLOUT1", 0},
                  {"MATBAC", 0},
                  {"DIMCOLL", 0}};
    Write(*this, kWholeColumns, kRealColumns, row);
    Write(*this, kWholeVerificationColumns, kRealVerificationColumns, row);
    return context.db.Insert("SEZIONE_BATTERIE", row) != -1;
}
