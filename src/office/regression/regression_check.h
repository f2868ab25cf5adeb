#pragma once

#include "core/database.h"
#include "office/regression/test_request.h"

#include <QColor>

#include <map>

class CZELDoc;

namespace regression {

/// The cells of the valid test's list that differ in the compared test: key "R<row>C<column>" of the list's row
/// (from 1) and column (from 1), value the deviation of the valid figure from the compared one in whole per cent.
using MarkedCells = std::map<QString, int>;

/// Columns of the list of the valid test's units, from 1, as its query gives them.
namespace list_column {
inline constexpr int Price = 4;
inline constexpr int Weight = 5;
inline constexpr int Length = 6;
inline constexpr int Panels = 7;
inline constexpr int Sections = 8;
inline constexpr int OfferId = 9;
inline constexpr int UnitId = 10;
} // namespace list_column

/// The background of a cell of the valid test's list: by its mark, or by what it holds; invalid for none.
QColor ListCellColour(const MarkedCells& marks, int row, int column, const QVariant& value);
/// The background of a verdict in the list of previous tests.
QColor ResultColour(int result);

/// What the regression test dialog decides, without its window: it starts the run, compares the run's results with
/// the valid test, marks the differing cells and gives the verdict, promotes a test, adds the open offer to the test
/// offers and checks the catalogue's filter frames.
class RegressionCheck {
public:
    /// Opens the test database; Opened() tells whether it could.
    RegressionCheck();

    bool Opened() const { return m_tests.IsOpen(); }
    CDBCmdBase& Tests() { return m_tests; }

    /// The test customers of this company: IDCLPROG, DESC, PATHTESTMDB, PATHTESTRESULT.
    Rows Customers();
    /// DATA, RESULT, USERNAME, VERSIONE, IDTEST, newest first.
    Rows PreviousTests();
    /// The units of the valid test, in the columns of `list_column`.
    Rows ValidTestRows();

    int ValidTestId() const { return m_validTestId; }
    int CurrentTestId() const { return m_currentTestId; }
    const MarkedCells& Marks() const { return m_marks; }

    /// Runs the test and judges it. `shutDown` is the switch that powers the computer off after a verdict, whose
    /// question then is not asked. The verdict is the answer; empty in the modes that only print.
    QString RunTest(CZELDoc& document, TestRunRequest& request, bool shutDown);
    /// Compares a test with the valid test (`validField` when 0 or more) by every value; the verdict, or empty when
    /// the verdict stays as it was.
    QString CompareTest(int comparedTestId, int validField, bool saveResults);

    /// Adds the open offer, as it is stored, to the test offers. False after a message.
    bool AddOfferToTest(CZELDoc& document, const QString& testFolder);

    /// The report of the active filters whose frame is too small or too large for them; empty when all fit.
    static QString CheckFilterFrames();
    /// Writes the report where the program writes its files; the file's path, or empty.
    static QString WriteFilterFrameReport(const QString& report);

private:
    /// Marks the cells of the valid test's list for the units that differ; false when none differs.
    bool MarkDifferences(const Rows& differences);

    CDBCmdBase m_tests;
    int m_validTestId = -1;
    int m_currentTestId = -1;
    MarkedCells m_marks;
};

} // namespace regression
