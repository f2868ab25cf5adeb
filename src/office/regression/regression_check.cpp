/*
 * Runs a regression test and turns stored results into a verdict, marked cells and colours.
 * RunTest hands the request to RegressionRun and then compares the new test with the valid one,
 * while CompareTest compares tests that are already stored. Both go through MarkDifferences, which
 * fills m_marks, and ListCellColour later looks marks up under the same cell keys. A test id of -1
 * stands for no test, and the verdicts branch on it. Adding an offer and checking filter frames
 * work apart from this state.
 */
#include "office/regression/regression_check.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/offer_copies.h"
#include "model/offer/transfer/transfer_export.h"
#include "model/offer/transfer/transfer_import.h"
#include "office/regression/test_database.h"
#include "office/regression/test_run.h"

#include <QElapsedTimer>
#include <QFile>

#include <cmath>

namespace regression {

namespace {

constexpr TextId kPositive{938011};
constexpr TextId kNegative{938012};
constexpr TextId kMoreUnits{938013};
constexpr TextId kValidTestCaption{938014};
constexpr TextId kPositiveWithNewUnits{938015};
constexpr TextId kNoVerdict{938016};
constexpr TextId kSaveFirst{938018};
constexpr TextId kConfirmAdd{938019};
constexpr TextId kImportFailed{938020};
// The text must take six integers and then a string, in the order CheckFilterFrames passes them.
// Nothing is put between two entries, so a line break has to come from the text itself.
constexpr TextId kFilterLine{938021};

constexpr char kFilterFrameReport[] = "testTelaiFiltri.txt";
/// A frame fits its filter when it is 15 to 50 mm wider and higher.
constexpr int kFrameMinAllowance = 15;
constexpr int kFrameMaxAllowance = 50;

/// The mark of a cell whose compared value is 0: it takes the colour of the largest shortfall.
constexpr int kAgainstZero = -1000;

QString CellKey(int row, int column)
{
    return Format("R%dC%d", row, column);
}

/// The background of a marked cell, by its deviation in per cent: that of the first band whose least deviation it
/// reaches, and red below them all.
QColor MarkColour(int d)
{
    struct Band {
        int least;
        QColor colour;
    };
    // The first band reached wins, so the limits must stay in falling order. A deviation of 3
    // passes over 11 and 4 and stops at 2, 0 stops at -1, and -25 reaches none.
    static const Band kBands[] = {
        {11, {255, 128, 255}}, {4, {255, 192, 128}},  {2, {255, 192, 192}}, {1, {0, 128, 64}},
        {-1, {192, 255, 192}}, {-3, {255, 128, 128}}, {-10, {255, 128, 0}},
    };
    for (const Band& band : kBands)
        if (d >= band.least)
            return band.colour;
    return {255, 0, 0};
}

void Promote(CDBCmdBase& tests, int validTestId, int testId)
{
    // ValidTestId takes the lowest id with STATUS 1, so the old test must lose that status. If
    // tests 12 and 15 both had it, 12 would still be found.
    tests.ExecuteSQL("UPDATE [TEST MAIN] SET STATUS = 0 WHERE IDTEST = ?", {validTestId});
    tests.ExecuteSQL("UPDATE [TEST MAIN] SET STATUS = 1, RESULT = 1 WHERE IDTEST = ?", {testId});
}

void MarkPositive(CDBCmdBase& tests, int testId)
{
    tests.ExecuteSQL("UPDATE [TEST MAIN] SET RESULT = 1 WHERE IDTEST = ?", {testId});
}

Answer AskAboutMoreUnits(MessageButtons buttons)
{
    return CurrentMessages().Show({.text = UiText(kMoreUnits),
                                   .caption = UiText(kValidTestCaption),
                                   .icon = MessageIcon::Question,
                                   .buttons = buttons});
}

} // namespace

QColor ListCellColour(const MarkedCells& marks, int row, int column, const QVariant& value)
{
    // A mark takes precedence over the colours that depend on the value.
    if (const auto mark = marks.find(CellKey(row, column)); mark != marks.end())
        return MarkColour(mark->second);
    if (column == list_column::Price && value.toDouble() == -1)
        return {255, 0, 0};
    // An unset value also converts to 0, so the isValid check keeps an empty cell from turning
    // yellow.
    if (column == list_column::Weight && value.isValid() && value.toDouble() == 0)
        return {255, 255, 0};
    return {};
}

QColor ResultColour(int result)
{
    return result != 0 ? QColor(0, 255, 0) : QColor(255, 0, 0);
}

RegressionCheck::RegressionCheck()
{
    // The qualified name is needed because inside the class ValidTestId means the member function.
    // If the database does not open, the id stays -1.
    if (OpenTestDatabase(m_tests))
        m_validTestId = regression::ValidTestId(m_tests, CompanyCode());
}

Rows RegressionCheck::Customers()
{
    return m_tests.OpenQuery("SELECT IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT FROM [ELENCO CLIENTI PER TEST] "
                             "WHERE IDCLPROG = ? ORDER BY [DESC]",
                             {CompanyCode()});
}

Rows RegressionCheck::PreviousTests()
{
    // CLIENTE is matched against the company code as text, whereas IDCLPROG in Customers gets a
    // number.
    return m_tests.OpenQuery("SELECT DATA, RESULT, USERNAME, VERSIONE, IDTEST FROM [TEST MAIN] WHERE CLIENTE = ? "
                             "ORDER BY DATA DESC, IDTEST DESC",
                             {QString::number(CompanyCode())});
}

Rows RegressionCheck::ValidTestRows()
{
    // list_column counts the positions of this SELECT: PREZZO is the fourth column, IDRIGAOFFER
    // the tenth. MarkDifferences reads by these positions, so moving a column here means changing
    // the constants too.
    return m_tests.OpenQuery("SELECT DATA, VERSIONE, SIGLA, PREZZO, PESO, LUNGHEZZA, NPANNELLI, NSEZIONI, IDOFFER, "
                             "IDRIGAOFFER FROM [INFO ULTIMO TEST VALIDO] WHERE IDCLIENTE = ? "
                             "ORDER BY IDOFFER, IDRIGAOFFER",
                             {QString::number(CompanyCode())});
}

// The result depends on the differing rows, not on the marks: a unit that differs only in its
// hours gives true and marks nothing.
bool RegressionCheck::MarkDifferences(const Rows& differences)
{
    if (differences.empty())
        return false;
    const Rows list = ValidTestRows();
    for (const DifferingUnit& unit : DifferingUnits(differences)) {
        int row = 0;
        for (; row < list.size(); ++row)
            if (list[row].Int(list_column::UnitId) == unit.unitId)
                break;
        if (row == list.size())
            continue;
        const std::pair<int, double> compared[] = {{list_column::Price, unit.price},
                                                   {list_column::Weight, unit.weight},
                                                   {list_column::Length, unit.length},
                                                   {list_column::Panels, unit.panelCount},
                                                   {list_column::Sections, unit.sectionCount}};
        for (const auto& [column, value] : compared) {
            // Both figures lose their decimals before they are compared, so 12.9 against 12.1
            // leaves the cell unmarked.
            const auto cell = static_cast<long long>(list[row].Double(column));
            const auto current = static_cast<long long>(value);
            if (cell == current)
                continue;
            // The compared test is the divisor: a valid 1250 against 1000 gives 25, a valid 900
            // against 1200 gives -25. Small deviations truncate to 0 but are still marked. The
            // formula cannot go below -100, so the mark for a divisor of 0 stays distinct.
            const int d = current == 0
                              ? kAgainstZero
                              : static_cast<int>(std::trunc((std::abs(static_cast<double>(cell) / current) - 1) * 100));
            m_marks[CellKey(row + 1, column)] = d;
        }
    }
    return true;
}

QString RegressionCheck::RunTest(CZELDoc& document, TestRunRequest& request, bool shutDown)
{
    // Ids of an earlier run must not enter this verdict. The valid id comes back only if the
    // request used a valid test.
    m_currentTestId = m_validTestId = -1;
    m_marks.clear();
    RegressionRun(document, request).Run();
    m_currentTestId = request.newTestId;
    if (request.useValidTest)
        m_validTestId = request.validTestId;
    if (request.mode != TestRunRequest::Mode::FullTest)
        return {};
    // A run that stored nothing, or ended early, has nothing to be judged by.
    if (!request.completed || m_currentTestId < 0)
        return UiText(kNoVerdict);
    // Without a valid test there is nothing to compare with, so a completed run passes.
    if (m_validTestId < 0) {
        MarkPositive(m_tests, m_currentTestId);
        return UiText(kPositive);
    }
    if (MarkDifferences(Differences(m_tests, m_validTestId, m_currentTestId, Comparison::AfterRun)))
        return UiText(kNegative);

    // Differences sees only units that both tests hold, so added units show up in the row count
    // alone, as with 42 rows against 40. The question stands last so that it appears only when the
    // other conditions hold; any answer but Yes leads on to the plain positive result.
    if (TestRowCount(m_tests, m_currentTestId) > TestRowCount(m_tests, m_validTestId) && request.saveResults &&
        AskAboutMoreUnits(MessageButtons::YesNo) == Answer::Yes) {
        Promote(m_tests, m_validTestId, m_currentTestId);
        return UiText(kPositiveWithNewUnits);
    }
    MarkPositive(m_tests, m_currentTestId);
    // The switch empties only this plain positive verdict; the others are returned as text either
    // way.
    return shutDown ? QString() : UiText(kPositive);
}

QString RegressionCheck::CompareTest(int comparedTestId, int validField, bool saveResults)
{
    // An id of 0 counts as given; only a negative one falls back to the current valid test.
    const int valid = validField >= 0 ? validField : m_validTestId;
    if (valid < 0)
        return {};
    m_marks.clear();
    if (MarkDifferences(Differences(m_tests, valid, comparedTestId, Comparison::Full)))
        return UiText(kNegative);
    // The box offers only OK and its answer is not used, since a comparison promotes nothing.
    if (TestRowCount(m_tests, comparedTestId) > TestRowCount(m_tests, valid) && saveResults)
        AskAboutMoreUnits(MessageButtons::Ok);
    return {};
}

bool RegressionCheck::AddOfferToTest(CZELDoc& document, const QString& testFolder)
{
    COffer& offer = document.Offer();
    // The export reads the offer from the archive by its id, so the offer and its open unit must
    // have been stored.
    if (!offer.IsSaved() || offer.unit.IDOfferRighe == kNotSaved) {
        ShowWarning(UiText(kSaveFirst));
        return false;
    }
    if (!AskYesNo(UiText(kConfirmAdd)))
        return false;
    const QString path = ExportFilePath(offer);
    if (ExportOffer(offer.Archive(), {.offerId = offer.header.IDOffer}, path) != ExportOutcome::Done ||
        !QFile::exists(path)) {
        ShowError(UiText(kImportFailed));
        return false;
    }
    CDBCmdBase offers;
    if (!OpenTestOffers(offers, CustomerFolder(testFolder))) {
        ShowError(UiText(kImportFailed));
        return false;
    }
    const int year = offer.header.ANNO;
    // Numbers run on within the year: after a highest PROGR of 7 the new offer gets 8. The floor
    // of 0 makes the number at least 1 in a year without offers.
    const int last = offers.QueryRow("SELECT MAX(PROGR) AS LAST FROM OFFERTE WHERE ANNO = ?", {year}).Int("LAST");
    return ImportOfferta(offers, path, {.year = year, .number = std::max(last, 0) + 1}).has_value();
}

QString RegressionCheck::CheckFilterFrames()
{
    // The parameters follow the placeholders: minimum and maximum for DIMB, then maximum and
    // minimum for DIMA. A 600 frame for a 590 filter leaves 10 and is reported, while differences
    // of exactly 15 or 50 pass. The inner join leaves out filters whose frame has no row.
    const Rows misfits = CDBMacchine().OpenQuery(
        "SELECT F.IDFILTRO, F.TIPO, F.EFFICIENZA, F.DIMA, F.DIMB, F.DIMC, F.CODICEPREZZO "
        "FROM INFOFILTRI F INNER JOIN [TELAI PER FILTRI] T ON F.IDDIMTELAIO = T.IDTELAIO "
        "WHERE F.ATTIVO = 1 AND (T.DIMBTEL - F.DIMB < ? OR T.DIMBTEL - F.DIMB > ? OR T.DIMATEL - F.DIMA > ? OR "
        "T.DIMATEL - F.DIMA < ?) ORDER BY F.IDFILTRO",
        {kFrameMinAllowance, kFrameMaxAllowance, kFrameMaxAllowance, kFrameMinAllowance});
    QString report;
    for (const Row& filter : misfits)
        report += Format(UiText(kFilterLine), filter.Int("IDFILTRO"), filter.Int("TIPO"), filter.Int("EFFICIENZA"),
                         filter.Int("DIMA"), filter.Int("DIMB"), filter.Int("DIMC"), filter.Text("CODICEPREZZO"));
    return report;
}

QString RegressionCheck::WriteFilterFrameReport(const QString& report)
{
    const QString path = OutputPath(Folder::Work, kFilterFrameReport);
    return WriteFileAtomically(path, report.toUtf8()) ? path : QString();
}

} // namespace regression
