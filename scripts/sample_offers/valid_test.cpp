/*
 * Runs the full regression test and turns the rows that it leaves in the test database into the
 * tab-separated files that feed that database. The order matters: the old files go first, the test
 * runs, its rows are marked, and only then is each table of kTables written out. A test that does
 * not run throws a SampleError, and by then the old files are gone.
 */
#include "valid_test.h"

#include "sample_unit.h"

#include "core/database.h"
#include "core/format.h"
#include "model/offer/document.h"
#include "office/regression/test_database.h"
#include "office/regression/test_run.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

/// The tables of a test, each with the rows of the test and the file that feeds it.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"TEST MAIN", "test_main.tsv"},
    {"TEST ROWS", "test_rows.tsv"},
    {"TEST TEMPI", "test_tempi.tsv"},
    {"TEST ROWS - SEZIONI", "test_rows_sezioni.tsv"},
    {"TEST ROWS - PANNELLI", "test_rows_pannelli.tsv"},
    {"TEST ROWS - SECTDETAILS", "test_rows_sectdetails.tsv"},
};

// Keeps null and empty text apart: null gives an empty cell, empty text a pair of quotes. A double
// gets five decimals and loses the trailing zeros: 12.5 passes through 12.50000 to 12.5, and 3
// through 3.00000 to 3.
QString Cell(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', 5).remove(QRegularExpression("\\.?0+$"));
    const QString text = value.toString();
    // Backslashes are doubled first: after the tabs, the step would double the one in each new \t
    // as well.
    return text.isEmpty() ? QString("\"\"") : QString(text).replace('\\', "\\\\").replace('\t', "\\t");
}

void WriteTable(CDBCmdBase& tests, const QString& table, const QString& path)
{
    const Rows rows = tests.OpenQuery(QString("SELECT * FROM [%1] ORDER BY 1").arg(table));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw SampleError("cannot write " + path);
    QTextStream out(&file);
    out << "# Written by scripts/sample_offers: the sample's valid regression test, of data/offers.\n";
    out << rows.columns.join('\t') << '\n';
    for (const Row& row : rows) {
        QStringList cells;
        for (int column = 1; column <= row.ColumnCount(); ++column)
            cells << Cell(row.Value(column));
        out << cells.join('\t') << '\n';
    }
}

} // namespace

void MakeValidTest(const QString& folder)
{
    regression::TestRunRequest request{
        .mode = regression::TestRunRequest::Mode::FullTest, .saveResults = true, .testFolder = "TEST/"};
    // The test database starts from the supplied rows, which hold the valid test being made again.
    for (const auto& [table, file] : kTables)
        QFile::remove(folder + file);
    CZELDoc document;
    regression::RegressionRun(document, request).Run();
    CDBCmdBase tests;
    // The run hands its outcome back in `request`, so it is read only now.
    if (!request.completed || request.newTestId < 0 || !regression::OpenTestDatabase(tests))
        throw SampleError("the regression test of the sample offers does not run");
    // Comes before the export, which reads these rows; date() cuts the time of day off DATA.
    tests.ExecuteSQL("UPDATE [TEST MAIN] SET STATUS = 1, RESULT = 1, DATA = date(DATA), USERNAME = 'Tolvena'");
    for (const auto& [table, file] : kTables)
        WriteTable(tests, table, folder + file);
}
