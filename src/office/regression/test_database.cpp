/*
 * Opens the databases that the regression tests work on, creating each on first use, and reads
 * test results. OpenTestDatabase and OpenTestOffers look for the file and otherwise go through
 * CreateDatabase, which builds tables and rows and, for the offers, runs ImportSampleOffers before
 * the file gets its final name. The query functions need a database that is already open.
 * Differences pairs the units of two tests, and DifferingUnits turns the resulting rows into plain
 * structs.
 */
#include "office/regression/test_database.h"

#include "core/config.h"
#include "core/installation/sample_data.h"
#include "core/log.h"
#include "core/paths.h"
#include "model/offer/transfer/transfer_import.h"

#include <QDir>
#include <QFile>

namespace regression {

namespace {

constexpr char kTestDatabase[] = "testDB.db";
constexpr char kTestOffers[] = "offertetest.db";

/// Version of the test offers' structure, which a run compares with the setting OFFERTETEST.
constexpr char kVersionTable[] = "VERSIONE";

CDBCmdBase& Unused()
{
    // DatabaseInfo is given a function that yields a database, but the files here are opened into
    // the caller's object, so nothing here opens this one.
    static CDBCmdBase unused;
    return unused;
}

DatabaseInfo TestDatabaseInfo()
{
    return {kTestDatabase, Unused, Folder::Offers, DatabaseInfo::Owner::User, {"testdb"}, "regression", {}};
}

DatabaseInfo TestOffersInfo(const QString& folder)
{
    DatabaseInfo info{kTestOffers, Unused, Folder::Offers, DatabaseInfo::Owner::User, {"offerte", "offertetest"},
                      {},          {}};
    info.fileName = folder + kTestOffers;
    return info;
}

/// Makes the database beside its final place and puts it there whole, so that a run that is stopped leaves none.
bool CreateDatabase(const DatabaseInfo& info, const QString& path, const std::function<bool(CDBCmdBase&)>& fill)
{
    const QString making = path + ".new";
    // A stopped run may have left a half-made file under this name.
    QFile::remove(making);
    QStringList errors;
    {
        // The block ends this object's life before the file is removed or renamed below.
        CDBCmdBase database;
        if (!database.Open(making, CDBCmdBase::OpenMode::Create))
            return false;
        const DatabaseSource source(info);
        source.CreateTables(database, errors);
        source.LoadRows(database, errors);
        // OpenTestDatabase passes an empty function, which skips this step. After an earlier error
        // filling is pointless, as the file is dropped anyway.
        if (errors.isEmpty() && fill && !fill(database))
            errors << "not filled";
    }
    if (!errors.isEmpty()) {
        WriteLog("regression: " + errors.join("; "));
        QFile::remove(making);
        return false;
    }
    // QFile::rename does not overwrite, so this fails if a file has appeared at the path
    // meanwhile.
    return QFile::rename(making, path);
}

/// The supplied offers, in the order of their names, so that each gets the same keys in every installation.
bool ImportSampleOffers(CDBCmdBase& offers)
{
    const QDir folder(SuppliedDataFolder() + "offers/");
    for (const QString& file : folder.entryList({"*.txp"}, QDir::Files, QDir::Name)) {
        // One failed import gives up the whole database, so no test offers with only some of the
        // samples are kept.
        if (!ImportOfferta(offers, folder.filePath(file), {}))
            return false;
    }
    return offers.ExecuteSQL(QString("INSERT INTO %1 (VERSIONE) VALUES (?)").arg(kVersionTable),
                             {GetConfigString("OFFERTETEST")});
}

} // namespace

bool OpenTestDatabase(CDBCmdBase& database)
{
    const DatabaseInfo info = TestDatabaseInfo();
    const QString path = info.Path();
    if (!QFileInfo::exists(path) && !CreateDatabase(info, path, {}))
        return false;
    return database.Open(path);
}

bool OpenTestOffers(CDBCmdBase& database, const QString& folder)
{
    const QString path = folder + kTestOffers;
    // The folder has to exist before the file can be made in it, hence the order of the two calls.
    if (!QFileInfo::exists(path) &&
        (!CreateFolderIfMissing(folder) || !CreateDatabase(TestOffersInfo(folder), path, ImportSampleOffers)))
        return false;
    return database.Open(path);
}

QString CustomerFolder(const QString& stored)
{
    QString folder = ResolvePath(stored.trimmed().isEmpty() ? QString(".") : stored.trimmed());
    // OpenTestOffers appends the file name directly; without the slash, "tests" would give
    // "testsoffertetest.db".
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

int CompanyCode()
{
    return GetConfigInt("COMPANY");
}

int ValidTestId(CDBCmdBase& database, int company)
{
    const Row row = database.QueryRow("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = ? ORDER BY IDTEST",
                                      {QString::number(company)});
    return row ? row.Int("IDTEST") : -1;
}

int TestRowCount(CDBCmdBase& database, int testId)
{
    return database.QueryRow("SELECT count(IDTEST) AS N FROM [TEST ROWS] WHERE IDTEST = ?", {testId}).Int("N");
}

Rows Differences(CDBCmdBase& database, int valid, int compared, Comparison comparison)
{
    // TOTORE, COSTOORE and MQPANNELLI are compared but not selected, so they can make a unit
    // differ without their values being in the result.
    QStringList columns{"PREZZO", "PESO", "LUNGHEZZA", "NPANNELLI", "NSEZIONI", "TOTORE", "COSTOORE", "MQPANNELLI"};
    QString selected = "R.IDTEST, R.IDOFFER, R.IDRIGAOFFER, R1.IDTEST AS IDTEST1, R1.PREZZO, R1.PESO, R1.LUNGHEZZA, "
                       "R1.NPANNELLI, R1.NSEZIONI";
    if (comparison == Comparison::Full) {
        columns << "CLASSEE"
                << "ALTEZZA"
                << "BASE";
        selected += ", R1.CLASSEE, R1.ALTEZZA, R1.BASE";
    }
    QStringList differs;
    for (const QString& column : columns)
        differs << QString("R.%1 IS NOT R1.%1").arg(column);
    // R is the valid test and R1 the compared one, so the bound ids must keep this order for the
    // selected figures to be those of the compared test.
    return database.OpenQuery(
        QString("SELECT %1 FROM [TEST ROWS] R INNER JOIN [TEST ROWS] R1 ON R.IDOFFER = R1.IDOFFER AND "
                "R.IDRIGAOFFER = R1.IDRIGAOFFER WHERE R.IDTEST = ? AND R1.IDTEST = ? AND (%2) ORDER BY R.IDTESTROW")
            .arg(selected, differs.join(" OR ")),
        {valid, compared});
}

std::vector<DifferingUnit> DifferingUnits(const Rows& differences)
{
    std::vector<DifferingUnit> units;
    for (const Row& row : differences)
        units.push_back({row.Int("IDOFFER"), row.Int("IDRIGAOFFER"), row.Double("PREZZO"), row.Double("PESO"),
                         row.Int("LUNGHEZZA"), row.Int("NPANNELLI"), row.Int("NSEZIONI")});
    return units;
}

} // namespace regression
