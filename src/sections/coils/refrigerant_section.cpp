/*
 * Holds, stores and prints coils in which a fluid evaporates or condenses. The base class loads
 * and saves the columns common to both kinds and calls the hooks of the evaporator or the
 * condenser for the table name and the remaining columns. Constructors fill in configured
 * defaults, which loading then replaces where a row exists. Report fields are first mapped by
 * number, and those not handled here go on to the general coil.
 */
#include "sections/coils/refrigerant_section.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"
#include "sections/coils/coil_materials.h"
#include "sections/coils/coil_storage.h"

#include <QScopedValueRollback>

namespace {

constexpr TextId kCondenserOrSteamCoil{10210};
constexpr TextId kCondenser{10213};
constexpr TextId kSteamName{47290};
constexpr TextId kRows{98140};
constexpr TextId kCondensingTemperature{98190};
constexpr TextId kSteamTemperature{98200};
constexpr TextId kRow{102160};
constexpr TextId kEvaporatorWith{102180};
constexpr TextId kCondenserWith{102190};

// A mapping to this value prints a single blank and does not reach the general coil.
constexpr int kNotPrinted = -1;

QString Temperature(double value)
{
    return FormatNumber(value, GetDecimals(2, DecimalsOf::Temperature));
}

// What is loaded again may differ slightly from what was calculated: 4.567 comes back as 4.57.
void WriteRounded(SqlFields& row, std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [column, value] : values)
        row.push_back({column, RoundDecimals(value, 2)});
}

} // namespace

RefrigerantCoilSect::RefrigerantCoilSect(COffer& offer, SectionType type) : CBatteriaSect(offer, type)
{
    TipoPortLiq = 1;
    // Target kinds are stored as an offset from the first kind of the coil, so the plain constant
    // must not be stored alone.
    TipoPotenza = FirstTargetKind() + coil_target::OutletTemperature;
}

QString RefrigerantCoilSect::RowsLine(TextId kindOfCoil) const
{
    // The plural starts at two; a coil not yet selected, with 0 or -1 rows, gets the singular.
    return Format("%s %d %s", PrintText(kindOfCoil), Ranghi, PrintText(Ranghi > 1 ? kRows : kRow));
}

QString RefrigerantCoilSect::PrintedFluid() const
{
    // `fluidName` holds the text of the form's list, while steam has a translated name for print.
    return IsSteam() ? PrintText(kSteamName) : fluidName;
}

bool RefrigerantCoilSect::Load(CDBCmdBase& db, int sectionId)
{
    // A table name cannot be bound as a parameter, so it is formatted in; the id is bound.
    const Rows rows = db.OpenQuery(Format("SELECT * FROM %s WHERE IDSEZOFFERTA = ?", Table()), {sectionId});
    // Only a failed query is an error. A missing row counts as loaded and leaves the constructor's
    // defaults in place.
    if (!rows.Ok())
        return false;
    const Row row = rows.First();
    if (!row)
        return true; // saved before a coil was chosen

    IDSezOfferta = sectionId;
    // The common columns come first, because the hook called at the end corrects some of them,
    // such as the condenser's geometry.
    ReadCoilColumns(row, *this);
    if (COSTRUTTORE < 1)
        COSTRUTTORE = GetConfigInt("BATTERIADEF");
    UMGIN1 = Umgin;
    Surrisc = row.Double("Surrisc");
    Sottoraff = row.Double("Sottoraff");
    DPLIQC = row.Double("DPLIQC");
    // A negative count becomes 0, which leaves the circuits to the maker.
    NCGAS = std::max(row.Int("NCGAS"), 0);
    Collout = row.Text("CollOut");
    ReadOwnColumns(row);
    return true;
}

bool RefrigerantCoilSect::Save(const SaveContext& context)
{
    // Without a coil nothing is written and saving still succeeds; Load accepts the missing row in
    // turn.
    if (!HasCoilRow(*this))
        return true;

    IDSezOfferta = context.sectionId;
    // A pressure that followed from the temperature must do so again, or its rounding would move the temperature.
    const QScopedValueRollback asGiven(Tlout, pressureIsResult ? 0 : Tlout);
    // Must run while the guard above holds `Tlout` at 0 for a pressure that was derived. The guard
    // restores the pressure when the function returns, so the coil in memory is unchanged.
    SqlFields row = CoilColumns(*this, context);
    // `DIMCOLL` is written here for both kinds, though only the evaporator reads it back, in its
    // own hook.
    row.insert(row.end(), {{"NCircuiti", NCircuiti}, {"NCGAS", NCGAS}, {"CollOut", Collout}, {"DIMCOLL", DIMCOLL}});
    WriteRounded(row, {{"Surrisc", Surrisc}, {"Sottoraff", Sottoraff}, {"DPLIQC", DPLIQC}});
    WriteOwnColumns(row);
    return context.db.Insert(Table(), row) != -1;
}

CBatteriaEvapSect::CBatteriaEvapSect(COffer& offer) : RefrigerantCoilSect(offer, SectionType::DirectExpansionCoil)
{
    Report().technical = "BatteriaRaffreddamentoEspDiretta.ogl";
    // Here `Tlin` and `Tlout` are the evaporating and the condensing temperature; in the condenser
    // below, `Tlout` is a pressure.
    Tgin = GetConfigValue("TRATT_TEMPINVESTERNA_ED");
    Umgin = GetConfigValue("TRATT_UMINVESTERNA_ED");
    TipoLiq = GetConfigInt("STD_TIPOLIQ_ED");
    Tlin = GetConfigValue("STD_EXPTEMP_ED");
    Tlout = GetConfigValue("STD_CONDTEMP_ED");
    Surrisc = GetConfigValue("STD_SURRTEMP_ED");
    Sottoraff = GetConfigValue("STD_RAFFTEMP_ED");
    TipoBatt = GetConfigInt("DEF_GEOM_BATTED");
}

void CBatteriaEvapSect::ReadOwnColumns(const Row& row)
{
    PresCond = row.Double("PresCond");
    PresEvap = row.Double("PresEvap");
    Condensa = row.Double("Condensa");
    RappST = row.Double("RappST");
    DiametroDistr = row.Double("DiametroDistr");
    MATBAC = row.Int("MATBAC");
    DIMCOLL = std::max(row.Int("DIMCOLL"), 0);
    // A stored 0 or less keeps the default of 20 kPa, so such a row does not remove the limit.
    if (row.Double("DPMAX") > 0)
        DPMAX = row.Double("DPMAX");
    SetSeparator(row.Int("Separatore"));
    // A null here marks a row without verification data, and the coil then keeps the values it
    // has.
    if (!row.IsNull("STAMPAVERIFICA"))
        ReadVerification(row, *this);
    // Comes after the verification is read, so that a null kind ends as an outlet temperature
    // whatever was read.
    if (row.IsNull("TIPOPOTENZAVER"))
        TIPOPOTENZAVER = coil_target::OutletTemperature;
}

void CBatteriaEvapSect::WriteOwnColumns(SqlFields& row) const
{
    row.insert(row.end(), {{"Separatore", Separatore}, {"MATBAC", MATBAC}});
    WriteRounded(row, {{"PresCond", PresCond},
                       {"PresEvap", PresEvap},
                       {"Condensa", Condensa},
                       {"RappST", RappST},
                       {"DiametroDistr", DiametroDistr},
                       {"DPMAX", DPMAX}});
    WriteVerification(*this, row);
}

double CBatteriaEvapSect::DrawSymbol(const SymbolCell& cell)
{
    // The picture is chosen at each drawing, so it follows a separator that was added or removed
    // since the last one.
    Symbol().picture.Load(Separatore != 0 ? "battEvapSep.emf" : "battEvap.emf");
    return CBaseSect::DrawSymbol(cell);
}

QStringList CBatteriaEvapSect::GetDescriptionLines()
{
    QStringList lines{RowsLine(kEvaporatorWith)};
    if (Separatore != 0)
        lines << coil_text::SeparatorLine(*this);
    return lines;
}

QString CBatteriaEvapSect::GetReportField(int field)
{
    // The cases are the numbers after the mapping, not the ones that stand in the report.
    switch (MapReportField("BATTERIAEVAP", field)) {
    case kNotPrinted: return " ";
    case 26: return Format("%.0f", LeadingNumber(Collout));
    case 27: return Temperature(Tlin);
    case 28: return Temperature(Tlout);
    case 29: return Temperature(Surrisc);
    case 30: return Temperature(Sottoraff);
    case 31: return FormatNumber(DPLIQC, 2);
    case 33: return fluidName;
    case 272: return Format("%.0f", DiametroDistr);
    case 331: return PrintedFluid();
    case 336: return Format("%.2f", PresCond);
    // Evaporating and condensing temperature in one field, in that order.
    case 2710: return FormatNumber(Tlin, 2) + '/' + FormatNumber(Tlout, 2);
    default: return CBatteriaSect::GetReportField(field);
    }
}

CBatteriaCondSect::CBatteriaCondSect(COffer& offer) : RefrigerantCoilSect(offer, SectionType::CondenserCoil)
{
    Report().technical = "BattRiscCondensaz.ogl";
    kind = CoilKind::Heating;
    SetSeparator(0);
    Tgin = GetConfigValue("TRATT_TEMPINVESTERNA_VAP");
    Umgin = GetConfigValue("TRATT_UMINVESTERNA_VAP");
    // The fluid and the temperature set next belong together: the temperature is the configured
    // one for steam, and SetFluid replaces it when the coil changes to a refrigerant.
    TipoLiq = kSteam;
    Tlin = GetConfigValue("STD_IN_LIQTEMP_HEATING_VAP");
    TipoBatt = GetConfigInt("DEF_GEOM_BATTVAP");
    TipoTubo = 2;
}

void CBatteriaCondSect::ReadOwnColumns(const Row& row)
{
    // Only a row without a valid geometry takes the configured one.
    if (TipoBatt <= 0)
        TipoBatt = GetConfigInt("DEF_GEOM_BATTVAP");
    TempCond = row.Double("TempCond");
    NCimp = row.Int("NCimp");
    Collin = row.Text("CollIn");
    COLLDIMENSIONEOUT = std::max(row.Int("COLLDIMENSIONEOUT"), 0);
    // Save writes a derived pressure as 0, so one that comes back from the row was given, and the
    // flag starts as false.
    pressureIsResult = false;
}

void CBatteriaCondSect::WriteOwnColumns(SqlFields& row) const
{
    // Kept to five decimals, where the other values of these tables are rounded to two.
    row.insert(row.end(), {{"TempCond", RoundDecimals(TempCond, 5)},
                           {"NCimp", NCimp},
                           {"CollIn", Collin},
                           {"COLLDIMENSIONEOUT", COLLDIMENSIONEOUT}});
}

QStringList CBatteriaCondSect::GetDescriptionLines()
{
    return {RowsLine(kCondenserWith)};
}

QString CBatteriaCondSect::GetReportField(int field)
{
    switch (MapReportField("BATTERIACOND", field)) {
    case kNotPrinted: return " ";
    case 27: return Temperature(TempCond);
    case 29: return Temperature(Surrisc);
    case 30: return FormatNumber(Sottoraff, 2);
    case 32: return FormatNumber(DPLIQC, 2);
    case 33:
    // `Tlout` is the pressure here, so both fields print it with two decimals. For an evaporator,
    // field 33 is the fluid's name instead.
    case 336: return Format("%.2f", Tlout);
    case 40: return Format("%s - %s", Collin, Collout);
    case 331: return PrintedFluid();
    // The wording follows the fluid, as does the temperature's label in the next field.
    case 332: return PrintText(IsSteam() ? kCondenserOrSteamCoil : kCondenser);
    case 98190: return PrintText(IsSteam() ? kSteamTemperature : kCondensingTemperature);
    default: return CBatteriaSect::GetReportField(field);
    }
}
