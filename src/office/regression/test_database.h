#pragma once

#include "core/database.h"

// The regression tests' two databases: the test database, which keeps every run's results, and the test offers, a
// copy of the offers archive's tables holding the offers that each run recalculates.
namespace regression {

/// The test database, "testDB.db" beside the offers archive. Made from the supplied schema and rows the first time;
/// false, after which the caller says so in its own words, when it cannot be opened.
bool OpenTestDatabase(CDBCmdBase& database);

/// The test offers database, "offertetest.db" in the customer's test folder (relative: under the installation).
/// Made with the supplied sample offers when the folder has none.
bool OpenTestOffers(CDBCmdBase& database, const QString& folder);

/// A customer's folder, as [ELENCO CLIENTI PER TEST] names it, made absolute with a final '/'.
QString CustomerFolder(const QString& stored);

/// The company code of this installation: the tests of a customer are stored and listed under it.
int CompanyCode();

/// The customer's valid test, or -1.
int ValidTestId(CDBCmdBase& database, int company);

/// The units of a test, for the comparison of two tests.
int TestRowCount(CDBCmdBase& database, int testId);

/// The values that the comparison of two tests looks at.
enum class Comparison {
    AfterRun, ///< price, weight, length, panels, sections, hours, labour cost, panel area
    Full,     ///< the same, and energy class, height and width
};

/// A unit whose values differ between the valid test and another; only units that both hold.
struct DifferingUnit {
    int offerId = 0;
    int unitId = 0;
    double price = 0; ///< of the compared test
    double weight = 0;
    int length = 0;
    int panelCount = 0;
    int sectionCount = 0;
};

/// The units of `compared` that differ from those of `valid` in any of the values, without tolerance.
Rows Differences(CDBCmdBase& database, int valid, int compared, Comparison comparison);
std::vector<DifferingUnit> DifferingUnits(const Rows& differences);

} // namespace regression
