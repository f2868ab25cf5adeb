/*
 * Stores what one calculated and priced unit comes to in the test database, as rows under a test
 * id. A caller first creates the test's main row, then writes its units, and at the end closes the
 * test, which counts the unit rows stored by then. For each unit the main unit row goes in first,
 * because the totals, sections and panels refer to the id that its insert returns. The figures are
 * read from the offer and its PriceRun, so the unit has to be priced before. The writing stops at
 * the first statement that fails.
 */
#include "office/regression/test_results.h"

#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/product.h"
#include "core/profile.h"
#include "core/user.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/pricing/price_run.h"
#include "model/sections/base_sect.h"
#include "office/regression/test_database.h"

namespace regression {

namespace {

// The arrays here use indexes 0 to 6; WriteTimes stores them in IDCC as 1 to 7.
constexpr int kCostCentres = 7;
/// What [TEST ROWS] keeps of a section that is not calculated.
constexpr double kNotCalculated = -1;

/// The columns of the library versions, from index 8 down to 0.
constexpr const char* kVersionColumns[] = {"VERDBM",      "VERRECUPERATORSTAT", "VERRECUPERATORROT",
                                           "VERHEATEX",   "VERKLINGENBURG",     "VERSIRE",
                                           "VERINTERSAM", "VERROENEST",         "VEREBM"};

double Rounded(double value, int decimals)
{
    return RoundDecimals(value, decimals);
}

/// The unit's designation: its series and reference, then the code of its supply line.
QString Designation(const COffer& offer)
{
    return Format("%s %s", offer.unit.NOMESERIEMAC, offer.unit.RIFERIMENTO) + offer.GetSigla(kWholeUnit);
}

/// Labour minutes of each cost centre: the sections' and the structure's.
std::array<double, kCostCentres> MinutesByCentre(const PriceRun& run)
{
    // The braces set every centre to zero. The unit's own minutes are then assigned and those of
    // each structure component added: 30 for the unit with components of 5 and 10 gives 45.
    std::array<double, kCostCentres> minutes{};
    for (int centre = 0; centre < kCostCentres; ++centre) {
        minutes[centre] = run.m_tempiUnita[centre];
        for (const PhaseTimes& component : run.m_tempiStruttura)
            minutes[centre] += component[centre];
    }
    return minutes;
}

// Returns the new row's id, which WriteUnitResults passes on to the other writers, or a negative
// number on failure. Some values are only filled in for now: NPANNELLI is 1 until WriteTotals
// replaces it with the counted panels. A unit without an energy class is stored with class 0.
int InsertUnitRow(CDBCmdBase& database, int testId, const TestedUnit& tested, COffer& offer)
{
    const PriceRun& run = offer.UnitState<PriceRun>();
    SqlFields fields{
        {"IDTEST", testId},
        {"IDOFFER", tested.offerId},
        {"IDRIGAOFFER", tested.unitId},
        {"SIGLA", Designation(offer)},
        {"PREZZO", Rounded(offer.totals.m_price.ToDouble(), 5)},
        {"NSEZIONI", static_cast<int>(offer.Casing().m_moduli.size())},
        {"ISVALIDSTATUS", offer.CheckSezioni() ? 1 : 0},
        {"PESO", Rounded(offer.totals.m_peso, 2)},
        {"IDMACCHINA", offer.unit.IDMacchina},
        {"TIPOPANNELLO", offer.unit.SpessorePannelli},
        {"LUNGHEZZA", offer.CalcolaLunghezzaMacchina()},
        {"IDTEMPLATE", tested.unitId},
        {"NPANNELLI", 1},
        {"PORTATA", offer.GetPortata(kWholeUnit)},
        {"CLASSEE", run.energyClass.value_or(0)},
        {"ALTEZZA", offer.CalcolaAltezzaMacchina()},
        {"BASE", offer.GetBaseEsternaTot()},
    };
    // Index and column run in opposite directions: index 8 goes to column 0, VERDBM, and index 0
    // to column 8, VEREBM. Another library needs a new entry in kVersionColumns and both eights
    // here raised together.
    for (int index = 8; index >= 0; --index)
        fields.push_back({kVersionColumns[8 - index], GetLibraryVersion(index)});
    return database.Insert("TEST ROWS", fields);
}

// Writes one row for each cost centre, also where its minutes are zero, so that a unit has the
// same set of rows in every test.
bool WriteTimes(CDBCmdBase& database, int testId, const TestedUnit& tested, const PriceRun& run)
{
    const std::array<double, kCostCentres> minutes = MinutesByCentre(run);
    for (int centre = 0; centre < kCostCentres; ++centre) {
        // Minutes become hours before the hourly cost applies: 45 minutes at 40 an hour cost 30.
        // The cost comes from the unrounded minutes, so it can differ slightly from one worked out
        // from the stored MINUTI.
        const double cost = minutes[centre] / 60 * run.m_costoOrario.ToDouble();
        if (database.Insert("TEST TEMPI", {{"IDTEST", testId},
                                           {"IDOFFER", tested.offerId},
                                           {"IDRIGAOFFER", tested.unitId},
                                           {"IDCC", centre + 1},
                                           {"MINUTI", Rounded(minutes[centre], 2)},
                                           {"COSTOLAV", Rounded(cost, 2)}}) < 0)
            return false;
    }
    return true;
}

// Completes the row that InsertUnitRow made, so it needs that row's id and has to run after it.
bool WriteTotals(CDBCmdBase& database, int rowId, const COffer& offer, const PriceRun& run)
{
    int panels = 0;
    double area = 0;
    for (const PannelliDim& row : offer.Casing().m_pannelli) {
        panels += row.quantita;
        // The division by 1e6 turns mm² into m², and each size counts as often as its quantity:
        // 1000 by 500 with quantity 4 adds 2 m². Rounding waits until the sum is complete, so that
        // small panels do not add up rounding errors.
        area += row.x * row.y / 1e6 * row.quantita;
    }
    // These hours are the price run's own total, not the sum of the minutes that WriteTimes stores
    // by cost centre.
    const double hours = run.productionHours;
    return database.Update("TEST ROWS",
                           {{"TOTORE", Rounded(hours, 2)},
                            {"COSTOORE", Rounded(hours * run.m_costoOrario.ToDouble(), 2)},
                            {"NPANNELLI", panels},
                            {"MQPANNELLI", Rounded(area, 2)}},
                           "IDTESTROW = ?", {rowId});
}

// Every section gets a row, calculated or not, so that the positions in PROGR stay those of the
// unit. A section that is not initialized has -1 in its figures, which tells it from a real result
// of 0.
bool WriteSections(CDBCmdBase& database, int testId, int rowId, COffer& offer)
{
    const std::vector<CBaseSect*> sections = offer.Sections();
    for (int index = 0; index < std::ssize(sections); ++index) {
        CBaseSect& section = *sections[index];
        const bool calculated = section.IsInitialized();
        // The lambda alone does not keep the getters from running, since its argument is worked
        // out before the call. That is why each call below tests calculated again and passes 0: a
        // section that is not initialized is never asked for its price, weight or time.
        const auto value = [&](double figure, int decimals) {
            return calculated ? Rounded(figure, decimals) : kNotCalculated;
        };
        if (database.Insert("TEST ROWS - SEZIONI",
                            {{"IDTEST", testId},
                             {"IDTESTROW", rowId},
                             {"IDSEZ", static_cast<int>(section.GetIdSezione())},
                             {"PREZZO", value(calculated ? section.GetPrice().ToDouble() : 0, 2)},
                             {"ORE", value(calculated ? section.ComputeProductionTime() : 0, 2)},
                             {"PESO", value(calculated ? section.GetWeight() : 0, 2)},
                             {"DPSEZ", value(calculated ? section.GetPressureDrop() : 0, 2)},
                             {"LEN", calculated ? section.GetLength() : static_cast<int>(kNotCalculated)},
                             {"MQ", value(calculated ? section.GetPanelArea() : 0, 2)},
                             {"PROGR", index}}) < 0)
            return false;
    }
    return true;
}

/// A section's own details: what it is, and the figures that the comparison of two runs looks at first.
bool WriteSectionDetails(CDBCmdBase& database, int testId, int rowId, int module, CBaseSect& section, int number)
{
    // Only price, weight and pressure drop depend on this flag. Name, length and height are read
    // from the section in either case.
    const bool calculated = section.IsInitialized();
    return database.Insert("TEST ROWS - SECTDETAILS",
                           {{"IDTEST", testId},
                            {"IDTESTROW", rowId},
                            {"IDMOD", module},
                            {"IDSEZ", static_cast<int>(section.GetIdSezione())},
                            {"IDNUM", number},
                            {"val1", section.GetSectionName()},
                            {"val26", calculated ? Rounded(section.GetPrice().ToDouble(), 2) : kNotCalculated},
                            {"val27", calculated ? Rounded(section.GetWeight(), 2) : kNotCalculated},
                            {"val28", calculated ? Rounded(section.GetPressureDrop(), 2) : kNotCalculated},
                            {"val29", section.GetLength()},
                            {"val30", section.GetHeight()}}) >= 0;
}

// Walks the modules and writes the panels of each module's faces before the details of its
// sections. A module without panels still gets its section details.
bool WritePanels(CDBCmdBase& database, int testId, int rowId, COffer& offer)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    for (int module = 0; module < std::ssize(modules); ++module) {
        // Both limits are needed: wall::Count keeps to the known faces, and the size of pareti
        // guards a module that holds fewer of them.
        for (int face = 0; face < wall::Count && face < std::ssize(modules[module].pareti); ++face) {
            for (const svilPann& panel : modules[module].pareti[face].pannelli) {
                if (database.Insert("TEST ROWS - PANNELLI", {{"IDTEST", testId},
                                                             {"IDTESTROW", rowId},
                                                             {"IDMOD", module},
                                                             {"IDFACE", face},
                                                             {"X", Rounded(panel.posx, 2)},
                                                             {"Y", Rounded(panel.posy, 2)},
                                                             {"DOOR", panel.bDoor},
                                                             {"EMPTY", panel.bEmpty ? 1 : 0},
                                                             {"MATINT", panel.matInterno},
                                                             {"MATEST", panel.matEsterno},
                                                             {"SPESSINT", Rounded(panel.spessoreLamInterno, 2)},
                                                             {"SPESSEST", Rounded(panel.spessoreLamEsterno, 2)},
                                                             {"SPESS", Rounded(panel.spessore, 2)}}) < 0)
                    return false;
            }
        }
        // The number starts again at 0 in each module, so a section is found by IDMOD and IDNUM
        // together. PROGR in WriteSections counts through the whole unit instead.
        int number = 0;
        for (CBaseSect* section : modules[module].sezioni) {
            if (!WriteSectionDetails(database, testId, rowId, module, *section, number++))
                return false;
        }
    }
    return true;
}

} // namespace

// The row starts without its number of units, which CloseTestMain adds. CLIENTE holds the company
// code, the same code by which RunFullTest looks for the valid test. Without a VERSION setting the
// version reads "N.A.".
int InsertTestMain(CDBCmdBase& database)
{
    return database.Insert("TEST MAIN", {{"IDCLIENTE", 1},
                                         {"IDPROGRAMMA", 1},
                                         {"VERSIONE", GetProfileString("Settings", "VERSION", "N.A.")},
                                         {"CLIENTE", QString::number(CompanyCode())},
                                         {"USERNAME", UserName()}});
}

// Counts the rows in the database itself, so it must come after the last unit is written.
bool CloseTestMain(CDBCmdBase& database, int testId)
{
    return database.Update("TEST MAIN", {{"NUNITA", TestRowCount(database, testId)}}, "IDTEST = ?", {testId});
}

// The writers are joined by &&, so the first failure skips the rest. Rows written up to then are
// not removed here: the full test leaves its transaction uncommitted when this returns false.
bool WriteUnitResults(CDBCmdBase& database, int testId, const TestedUnit& tested, COffer& offer)
{
    const int rowId = InsertUnitRow(database, testId, tested, offer);
    if (rowId < 0)
        return false;
    const PriceRun& run = offer.UnitState<PriceRun>();
    return WriteTimes(database, testId, tested, run) && WriteTotals(database, rowId, offer, run) &&
           WriteSections(database, testId, rowId, offer) && WritePanels(database, testId, rowId, offer);
}

// The index is not looked at, so the nine version columns of a unit row all hold the same text.
QString GetLibraryVersion(int)
{
    // Every maker's library is answered by the program's own stand-in, so its version is the program's.
    return ProgramVersion();
}

} // namespace regression
