// The columns that the coil tables share, and the water coil's row of SEZIONE_BATTERIE.

#include "sections/coils/coil_storage.h"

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
    {COLUMN(Ranghi)},          {COLUMN(TipoLiq)},       {COLUMN(TipoUmgin)},
    {COLUMN(TipoPortLiq)},     {COLUMN(TipoBatt)},      {COLUMN(TipoTubo)},
    {COLUMN(TipoAletta)},      {COLUMN(TipoPotenza)},   {COLUMN(NBatt)},
    {COLUMN(TERMOSTATO)},      {COLUMN(PREDISP)},       {COLUMN(TELAIO)},
    {COLUMN(TIPOSELEZIONE)},   {COLUMN(COSTRUTTORE)},   {COLUMN(MODOCALCOLO)},
    {COLUMN(SELPOS)},          {COLUMN(BASE)},          {COLUMN(ALT)},
    {COLUMN(AUTOPASSOALETTA)}, {COLUMN(COLLMATERIALE)}, {COLUMN(COLLDIREZIONE)},
    {COLUMN(COLLDIMENSIONE)},
};
constexpr RealColumn kRealColumns[] = {
    {COLUMN(DpAir)},         {COLUMN(DpLiq)},          {COLUMN(PortataLiq)},     {COLUMN(Tgin)},   {COLUMN(Umgin)},
    {COLUMN(Potenza)},       {COLUMN(Tlin)},           {COLUMN(Tlout)},          {COLUMN(Tgout)},  {COLUMN(Umgout)},
    {COLUMN(Velliq)},        {COLUMN(Velgas)},         {COLUMN(PassoAlette)},    {COLUMN(safety)}, {COLUMN(PORT)},
    {COLUMN(Superficie), 3}, {COLUMN(FUORITUTTOL), 6}, {COLUMN(FUORITUTTOH), 6},
};
constexpr WholeColumn kWholeWaterColumns[] = {
    {COLUMN(TipoGlic)},
    {COLUMN(TipoCircuiti)},
    {COLUMN(Separatore)},
    {COLUMN(AUTOCOIL)},
};
constexpr RealColumn kRealWaterColumns[] = {
    {COLUMN(PercGlicole)}, {COLUMN(CIRCUITIDPMAX)}, {COLUMN(RappST)}, {COLUMN(Condensa)}, {COLUMN(PORTATALIQKG), 3},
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
double AchievedTarget(const CBatteriaSect& coil)
{
    switch (coil.TargetKind()) {
    case coil_target::Kcal: return coil.Potenza;
    case coil_target::Kilowatt: return RoundDecimals(coil.Potenza / kKcalPerKw, 2);
    case coil_target::OutletTemperature: return coil.Tgout;
    case coil_target::Rows: return coil.Ranghi;
    default: return coil.target;
    }
}

/// Gives a meaning to the empty and the out-of-range cells of older rows.
void SettleConstruction(const Row& row, CBatteriaSect& coil)
{
    if (row.Int("MODOCALCOLO", -1) < 0)
        coil.MODOCALCOLO = GetConfigInt(coil.COSTRUTTORE == coil_maker::Faco ? "MODALITAFACO" : "MODALITADBM");
    if (coil.MayFixOverallSize())
        coil.DIMFT = row.Int("DIMFT") == 1;

    coil.TERMOSTATO = coil.TERMOSTATO > 0 ? 1 : 0; // a tick: the length formulas add 100 mm for each
    for (int* value : {&coil.COLLDIMENSIONE, &coil.COLLDIREZIONE})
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

void ReadCoilColumns(const Row& row, CBatteriaSect& coil)
{
    Read(row, kWholeColumns, kRealColumns, coil);
    SettleConstruction(row, coil);
    coil.coilCode = row.Text("CODICE");
    coil.NCircuiti = row.Int("NCircuiti");
    coil.m_noEurovent = row.Bool("NOEUROVENT");
    coil.target = row.Double("RICHIESTA", AchievedTarget(coil));
    if (coil.PORT == 0)
        coil.PORT = coil.Offer().GetPortata(coil.GetPosition());
}

SqlFields CoilColumns(const CBatteriaSect& coil, const SaveContext& context)
{
    SqlFields row{{"IDOffer", context.unitId},
                  {"IDSezOfferta", context.sectionId},
                  {"RICHIESTA", coil.target},
                  {"NOEUROVENT", coil.m_noEurovent},
                  {"DIMFT", coil.DIMFT != 0}};
    Write(coil, kWholeColumns, kRealColumns, row);
    return row;
}

bool HasCoilRow(const CBatteriaSect& coil)
{
    return coil.Offer().session.m_bTemplateEditing || (coil.m_initialised && coil.Ranghi != 0);
}

void ReadVerification(const Row& row, CoilData& coil)
{
    Read(row, kWholeVerificationColumns, kRealVerificationColumns, coil);
    coil.STAMPAVERIFICA = coil.STAMPAVERIFICA != 0;
    coil.RESAMAX = std::max(row.Int("RESAMAX"), 0);
    if (coil.PORTATALIQVER < kLeastVerificationFlow)
        coil.liquidInputKind = 0;
}

void WriteVerification(const CoilData& coil, SqlFields& row)
{
    row.push_back({"RESAMAX", coil.RESAMAX != 0});
    Write(coil, kWholeVerificationColumns, kRealVerificationColumns, row);
}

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
    ReadCoilColumns(row, *this);
    Read(row, kWholeWaterColumns, kRealWaterColumns, *this);
    if (row.Int("BATTNUOVE") < 1 && TipoTubo > 1)
        TipoTubo += 2; // the tube list has since gained two entries
    if (COSTRUTTORE == 0)
        COSTRUTTORE = coil_maker::Dbm;
    if (COSTRUTTORE == coil_maker::RoenEst && !IsOneOf(TipoGlic, 1, 3))
        TipoGlic = GetConfigInt("BATTERIA_TIPOGLICOLE_DEF");
    AUTOCOIL = std::max(AUTOCOIL, 0);
    Collin = row.Text("Collin");
    TLOUT1 = row.Double("TLOUT1");
    MATBAC = row.Int("MATBAC");
    SetSeparator(Separatore);

    UMGIN1 = row.Double("UMGIN1");
    if ((UMGIN1 <= 0 || UMGIN1 > 100) && TipoUmgin == kRelativeHumidity)
        UMGIN1 = Umgin;

    // A template's coil takes the size and the conditions of the unit that is made from it.
    if (Offer().session.m_bTemplateEditing)
        std::tie(BASE, ALT) = passage;
    else if (!row.IsNull("STAMPAVERIFICA"))
        ReadVerification(row, *this);
    // Only a cooling coil is verified in winter air, and a unit that works out its treatments has that air already.
    if (VERIFICA && IsCooling() && !Offer().unit.CALCOLATRATTAMENTI)
        Offer().air.winterInlet = {TGINVER, UMGINVER};
    return true;
}

bool CBatteriaSect::Save(const SaveContext& context)
{
    if (!HasCoilRow(*this))
        return true;

    IDSezOfferta = context.sectionId;
    SqlFields row = CoilColumns(*this, context);
    row.insert(row.end(), {{"Spessore", Spessore}, {"BATTNUOVE", 1}, {"Collin", ""}});
    // What is written empty here comes back with the calculation that follows the load.
    for (const char* column : {"NCircuiti", "UMGIN1", "TLOUT1", "MATBAC", "DIMCOLL"})
        row.push_back({column, 0});
    Write(*this, kWholeWaterColumns, kRealWaterColumns, row);
    WriteVerification(*this, row);
    return context.db.Insert("SEZIONE_BATTERIE", row) != -1;
}
