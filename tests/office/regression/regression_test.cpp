/*
 * Runs the regression check over the sample offers and tests what it stores, the verdict it gives
 * and how it shows deviations. Most fixture tests follow one path: change a price, an offer or a
 * stored test, run the check, then read the verdict, the marks or the test database through the
 * same RegressionCheck. Verdicts rest on a comparison with the stored valid test, number 1 in the
 * sample. The later tests cover velocity steps, cell colours, result folders and the detail view
 * of a single unit.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/paths.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "office/regression/regression_check.h"
#include "office/regression/test_database.h"
#include "office/regression/test_details.h"
#include "office/regression/test_run.h"
#include "support/sample_test.h"

#include <QDir>
#include <QFile>

using namespace regression;

namespace {

class RegressionTest : public SampleTest {
protected:
    /// The full test of every sample offer, storing its results and comparing them with the valid test.
    static TestRunRequest FullTest()
    {
        return {
            .mode = TestRunRequest::Mode::FullTest, .useValidTest = true, .saveResults = true, .testFolder = "TEST/"};
    }

    // The request is taken by value, so what RunTest writes into it stays in this copy; tests read
    // the outcome from completed and held. The document is local too: a test that needs the
    // calculated offer afterwards must call RunTest itself.
    QString Run(RegressionCheck& check, TestRunRequest request = FullTest())
    {
        CZELDoc document;
        const QString verdict = check.RunTest(document, request, false);
        completed = request.completed;
        held = request.heldMessages;
        return verdict;
    }

    bool completed = false;
    QStringList held;
};

// A run shows no message while it calculates: a coil of a test offer that refuses its water is told at the run's end,
// with its unit and section, and kept in the run's result.
TEST_F(RegressionTest, AnInputThatACoilRefusesIsShownAtTheRunsEndAndKeptInItsResult)
{
    RegressionCheck check;
    CDBCmdBase offers;
    ASSERT_TRUE(OpenTestOffers(offers, CustomerFolder("TEST/")));
    const Row heater = offers.QueryRow("SELECT S.IDOfferRighe, S.Posizione, R.RIFERIMENTO FROM SEZIONE_BATTERIE B "
                                       "JOIN OFFERTA_SEZIONI S ON S.IDSezOfferta = B.IDSezOfferta "
                                       "JOIN OFFERTE_RIGHE R ON R.IDOfferRighe = S.IDOfferRighe "
                                       "ORDER BY B.IDSezOfferta LIMIT 1");
    ASSERT_TRUE(heater);
    // A coil with no circuit for its water.
    Edit(offers,
         Format("UPDATE SEZIONE_BATTERIE SET CIRCUITIDPMAX = 0 WHERE IDOffer = %d", heater.Int("IDOfferRighe")));
    offers.Close();

    TestRunRequest request = FullTest();
    request.saveResults = false;
    request.unitId = heater.Int("IDOfferRighe");
    // Stops at the opening bracket, so the test fixes the unit and section but not the wording of
    // the coil's message.
    const QString unitAndSection =
        Format("Unità %s, sezione %d (", heater.Text("RIFERIMENTO"), heater.Int("Posizione"));
    messages.Expect("Messaggi che i calcoli hanno trattenuto durante la prova e che si vedono solo ora (1):\n\n" +
                    unitAndSection);
    Run(check, request);
    ASSERT_EQ(held.size(), 1);
    EXPECT_TRUE(held[0].startsWith(unitAndSection)) << held[0].toStdString();
}

TEST_F(RegressionTest, ARunStoresEveryUnitOfTheTestOffersWithItsFigures)
{
    RegressionCheck check;
    ASSERT_TRUE(check.Opened());
    Run(check);
    ASSERT_TRUE(completed);
    const int test = check.CurrentTestId();
    ASSERT_GT(test, 0);
    CDBCmdBase& tests = check.Tests();
    const Rows units = tests.OpenQuery("SELECT * FROM [TEST ROWS] WHERE IDTEST = ? ORDER BY IDTESTROW", {test});
    // The unit count in the test's heading must match the rows really stored under it.
    EXPECT_EQ(tests.QueryRow("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = ?", {test}).Int("NUNITA"), units.size());
    ASSERT_GE(units.size(), 4);
    for (const Row& unit : units) {
        // Wide lower limits, not exact amounts: they catch a figure stored as zero or left out,
        // and survive ordinary price changes.
        EXPECT_GT(unit.Double("PREZZO"), 1000) << unit.Text("SIGLA");
        EXPECT_GT(unit.Double("PESO"), 100);
        EXPECT_GT(unit.Int("NPANNELLI"), 4);
        EXPECT_GT(unit.Double("TOTORE"), 1);
        EXPECT_EQ(unit.Int("ISVALIDSTATUS"), 1);
        const int row = unit.Int("IDTESTROW");
        // The times are keyed by test, offer and unit, while the sections and panels below hang on
        // the stored row's own number. Seven time rows are expected for each unit.
        EXPECT_EQ(tests
                      .OpenQuery("SELECT * FROM [TEST TEMPI] WHERE IDTEST = ? AND IDOFFER = ? AND IDRIGAOFFER = ?",
                                 {test, unit.Int("IDOFFER"), unit.Int("IDRIGAOFFER")})
                      .size(),
                  7);
        EXPECT_FALSE(tests.OpenQuery("SELECT * FROM [TEST ROWS - SEZIONI] WHERE IDTESTROW = ?", {row}).empty());
        EXPECT_FALSE(tests.OpenQuery("SELECT * FROM [TEST ROWS - PANNELLI] WHERE IDTESTROW = ?", {row}).empty());
    }
}

} // namespace

namespace {

/// The list row of the reference unit, the last of the sample's valid test.
constexpr int kReferenceUnitRow = 4;

TEST_F(RegressionTest, TheSampleOffersAgreeWithTheirValidTestUntilAPriceChanges)
{
    RegressionCheck check;
    ASSERT_EQ(check.ValidTestId(), 1);
    // This run comes before the price change, so the difference found by the second run can be put
    // down to that change alone.
    EXPECT_EQ(Run(check), "Non sono state riscontrate differenze. Risultato test: POSITIVO");
    EXPECT_TRUE(check.Marks().empty());
    EXPECT_EQ(check.Tests()
                  .QueryRow("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?", {check.CurrentTestId()})
                  .Int("RESULT"),
              1);

    // Only the reference unit has a steam humidifier: its price, and no other figure, moves.
    Edit(CDBPrezzi(), "UPDATE PREZZI SET PREZZO = PREZZO + 400 WHERE CODINTERNO LIKE 'HUMIDIFIER%'");
    EXPECT_EQ(Run(check), "Sono state riscontrate differenze. Risultato test: NEGATIVO");
    // The same check object is used again, so this also shows that a run's marks describe that
    // run.
    ASSERT_EQ(check.Marks().size(), 1u);
    // Marks are keyed by list row and column, as in R4C followed by the number of the price
    // column.
    EXPECT_EQ(check.Marks().begin()->first, Format("R%dC%d", kReferenceUnitRow, list_column::Price));
    EXPECT_LT(check.Marks().begin()->second, 0); // dearer now than in the valid test
    // The verdict is stored as well as returned: RESULT was 1 after the first run and is 0 after
    // this one.
    EXPECT_EQ(check.Tests()
                  .QueryRow("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?", {check.CurrentTestId()})
                  .Int("RESULT"),
              0);
}

TEST_F(RegressionTest, ARunThatStoredNothingOrStoppedHasNoVerdict)
{
    RegressionCheck check;
    // The calculation may well succeed here; without stored results the run still gets no verdict.
    TestRunRequest unsaved = FullTest();
    unsaved.saveResults = false;
    EXPECT_EQ(Run(check, unsaved), "Nessun verdetto: il test non è stato salvato o non è arrivato alla fine.");

    // A unit whose offer is missing cannot be loaded, and ends the run.
    CDBCmdBase offers;
    ASSERT_TRUE(OpenTestOffers(offers, CustomerFolder("TEST/")));
    // Gives a real unit number whose offer, 999, does not exist, so the failure comes at loading
    // and not in the search for the unit.
    const int orphan = offers.InsertAndGetId("INSERT INTO OFFERTE_RIGHE (IDOffer) VALUES (999)");
    offers.Close();
    TestRunRequest broken = FullTest();
    broken.unitId = orphan;
    messages.Expect("Can't open selected offer");
    messages.Expect("Errore nel caricamento dell'offerta");
    EXPECT_EQ(Run(check, broken), "Nessun verdetto: il test non è stato salvato o non è arrivato alla fine.");
    EXPECT_FALSE(completed);
    // Undone: the interrupted test keeps no rows and no verdict.
    EXPECT_EQ(
        check.Tests().QueryRow("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?", {broken.newTestId}).Int("RESULT"), 0);
    EXPECT_EQ(TestRowCount(check.Tests(), broken.newTestId), 0);
}

TEST_F(RegressionTest, TheValidTestIsThatOfThisInstallationsCompany)
{
    SetConfigValue("COMPANY", 2);
    RegressionCheck other;
    // The sample has no valid test for company 2, and -1 says so.
    EXPECT_EQ(other.ValidTestId(), -1);
    SetConfigValue("COMPANY", 1);
    // A new check is built after the setting is put back, and it finds test 1 again.
    EXPECT_EQ(RegressionCheck().ValidTestId(), 1);
}

TEST_F(RegressionTest, MoreUnitsThanTheValidTestCanMakeTheRunTheValidTest)
{
    // The first unit alone becomes the valid test; a run over all of them then holds more.
    RegressionCheck check;
    CDBCmdBase& tests = check.Tests();
    // Leaves unit 1 alone in the valid test, so the other units of the run have nothing to be
    // compared with.
    Edit(tests, "DELETE FROM [TEST ROWS] WHERE IDTEST = 1 AND IDRIGAOFFER > 1");
    messages.Expect("più macchine del test valido", Answer::Yes);
    EXPECT_EQ(Run(check), "Risultato test: POSITIVO. Aggiunte nuove macchine");
    // Answering Yes moves the role of valid test to the new run, and the next check shows that
    // test 1 has lost it: a company must not end up with two.
    EXPECT_EQ(ValidTestId(tests, 1), check.CurrentTestId());
    EXPECT_EQ(tests.QueryRow("SELECT STATUS FROM [TEST MAIN] WHERE IDTEST = 1").Int("STATUS"), 0);
}

TEST_F(RegressionTest, AStepFromTheVelocityGivesTheReturnLineTheSupplyFlow)
{
    CDBCmdBase offers;
    ASSERT_TRUE(OpenTestOffers(offers, CustomerFolder("TEST/")));
    const Row stored =
        offers.QueryRow("SELECT IDOFFER, IDOFFERRIGHE, Portata, Portatarip FROM OFFERTE_RIGHE WHERE Portatarip > 0");
    ASSERT_TRUE(stored) << "a test unit with a return line";

    RegressionCheck check;
    // Equal first and last velocities make a single step, so the document still holds the figures
    // of 1.5 m/s when the run ends.
    TestRunRequest request{.mode = TestRunRequest::Mode::FullTest,
                           .airFlowFromVelocity = true,
                           .unitId = stored.Int("IDOFFERRIGHE"),
                           .firstOfferId = stored.Int("IDOFFER"),
                           .firstVelocity = 1.5,
                           .lastVelocity = 1.5,
                           .testFolder = "TEST/"};
    // RunTest is called directly because the offer is read after the run.
    CZELDoc document;
    check.RunTest(document, request, false);
    ASSERT_TRUE(request.completed);
    const COffer& offer = document.Offer();
    // 1.5 m/s through the air passage, in m³/h.
    const int flow = static_cast<int>(1.5 * 3600 * offer.GetAlt1(kWholeUnit) * offer.GetBase1(kWholeUnit) / 1e6);
    // If the stored flow were already this value, the checks below would pass even with the
    // velocity ignored.
    ASSERT_NE(flow, stored.Int("Portata"));
    EXPECT_EQ(offer.GetPortata(kWholeUnit), flow);
    EXPECT_EQ(offer.GetPortata(kReturnSide), flow) << "not the stored " << stored.Int("Portatarip");
}

TEST(RegressionSteps, VelocityStepsIncludeTheLast)
{
    // Steps of 0.25 with both ends included: 2.0 to 3.0 gives five values. Equal ends give one
    // value, and a last velocity below the first gives the first alone, so the list is not empty
    // in any of these cases.
    EXPECT_EQ(VelocitySteps(2.0, 3.0), (std::vector<double>{2.0, 2.25, 2.5, 2.75, 3.0}));
    EXPECT_EQ(VelocitySteps(2.5, 2.5), (std::vector<double>{2.5}));
    EXPECT_EQ(VelocitySteps(3.0, 2.0), (std::vector<double>{3.0}));
}

TEST(RegressionMarks, ColoursFollowTheDeviation)
{
    struct Case {
        int d;
        QColor colour;
    };
    // The mark's sign picks the family of colours and its size the shade. The pair -10 and -11
    // pins a limit: the first is still orange, the second red.
    const Case cases[] = {{1, {0, 128, 64}},    {3, {255, 192, 192}},  {5, {255, 192, 128}}, {11, {255, 128, 255}},
                          {0, {192, 255, 192}}, {-2, {255, 128, 128}}, {-10, {255, 128, 0}}, {-11, {255, 0, 0}}};
    for (const Case& each : cases)
        EXPECT_EQ(ListCellColour({{"R1C4", each.d}}, 1, 4, 1.0), each.colour) << each.d;
    // With no mark for the cell, the column and its value decide: a price of -1 is red, a weight
    // of 0 is yellow, and a length of 0 gets no colour.
    EXPECT_EQ(ListCellColour({}, 1, list_column::Price, -1.0), QColor(255, 0, 0));
    EXPECT_EQ(ListCellColour({}, 1, list_column::Weight, 0.0), QColor(255, 255, 0));
    EXPECT_FALSE(ListCellColour({}, 1, list_column::Length, 0.0).isValid());
}

TEST_F(RegressionTest, TheResultsOfATestAreInTheFolderNamedByItsNumber)
{
    const QString results = InstallationFolder() + "results/";
    // Names chosen to mislead a plain text search: 12 also occurs inside TEST112 and at the end of
    // "run 3-12".
    for (const char* folder : {"TEST112", "TEST12b", "run 3-12"})
        QDir().mkpath(results + folder);
    // The first whole number in the name is what fits these cases: 12 finds TEST12b, 3 finds "run
    // 3-12", and 1 finds nothing although several names contain that digit.
    EXPECT_EQ(ResultsFolderOfTest(results, 12), results + "TEST12b/");
    EXPECT_EQ(ResultsFolderOfTest(results, 112), results + "TEST112/");
    EXPECT_EQ(ResultsFolderOfTest(results, 3), results + "run 3-12/");
    EXPECT_EQ(ResultsFolderOfTest(results, 1), QString());
}

TEST_F(RegressionTest, TheDetailsShowTheDeviationsAndOpenTheValidTestsPdfs)
{
    RegressionCheck check;
    // Raised before the run, so that the unit differs from the valid test in price while its
    // weight stays the same.
    Edit(CDBPrezzi(), "UPDATE PREZZI SET PREZZO = PREZZO + 400 WHERE CODINTERNO LIKE 'HUMIDIFIER%'");
    TestRunRequest request = FullTest();
    request.offerPdfs = request.priceDetailPdfs = request.drawings = true;
    request.unitId = 4;
    request.firstOfferId = 3;
    Run(check, request);
    ASSERT_TRUE(completed);

    TestDetails details(check.Tests(), 3, 4, 1);
    EXPECT_EQ(details.ReferenceTestId(), 1);
    EXPECT_EQ(details.SelectedTestId(), check.CurrentTestId());
    const double reference = details.Reference().totals[TestDetails::Price];
    const double tested = details.InTest().totals[TestDetails::Price];
    EXPECT_GT(tested, reference);
    // The deviation is relative to the reference: 10000 in the valid test and 10400 now would read
    // "4.0 %". Equal figures read "OK".
    EXPECT_EQ(details.DeviationLabel(TestDetails::Price), Format("%.1f %%", (tested / reference - 1) * 100));
    EXPECT_EQ(details.DeviationLabel(TestDetails::Weight), "OK");
    const TestDetails::Grid& sections = details.GridOf(TestDetails::Sections);
    ASSERT_FALSE(sections.rows.empty());
    int differing = 0;
    for (const std::vector<bool>& row : sections.differs)
        differing += static_cast<int>(std::ranges::count(row, true));
    EXPECT_GE(differing, 1);

    // The reference chosen as the unit in test is equal to itself everywhere.
    details.Select(details.ReferenceTestId());
    EXPECT_EQ(details.DeviationLabel(TestDetails::Price), "OK");
    for (const TestDetails::GridId grid : {TestDetails::Sections, TestDetails::Times, TestDetails::PanelsGrid})
        for (const std::vector<bool>& row : details.GridOf(grid).differs)
            EXPECT_EQ(std::ranges::count(row, true), 0) << grid;
    details.Select(check.CurrentTestId());

    // The run's own PDFs are in the folder of its test; those of the valid test are looked for in its own.
    const QString results = CustomerFolder("TEST/CL1/");
    // Empty because no results folder for test 1 exists yet, even though the run has just written
    // its own PDFs.
    EXPECT_TRUE(details.PdfPath(results, true, "").isEmpty());
    const QString runFolder = ResultsFolderOfTest(results, check.CurrentTestId());
    ASSERT_FALSE(runFolder.isEmpty());
    // File names carry the offer and unit numbers, here 3 and 4, behind a prefix for the kind of
    // document.
    EXPECT_FALSE(QDir(runFolder + "OFFERID3/PDF/").entryList({"*OFFER3-4-*"}).isEmpty());
    EXPECT_FALSE(QDir(runFolder + "OFFERID3/PDF/").entryList({"*DettaglioPrezzi3-4-*"}).isEmpty());
    EXPECT_FALSE(QDir(runFolder + "OFFERID3/DWG/").entryList({"*CAD3-4-*.dxf"}).isEmpty()) << "its drawing";
    // Renaming the run's folder makes its PDFs pass for those of valid test 1, so the same lookup
    // now succeeds. The flag chooses between the price details (true) and the offer (false).
    QDir().rename(runFolder, results + "TEST1");
    EXPECT_TRUE(details.PdfPath(results, true, "").contains("DettaglioPrezzi3-4-"));
    EXPECT_TRUE(details.PdfPath(results, false, "").contains("OFFER3-4-"));
}

} // namespace
