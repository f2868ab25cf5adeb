/*
 * Sets a unit of the customer's valid test beside the same unit in a chosen test, as totals,
 * library versions and grids. The constructor loads the valid test first, because later values are
 * compared with the reference columns it fills, and then selects the newest test that holds the
 * unit. Select goes through Load, which queries the records and hands them to FillGrid.
 * DeviationLabel works on the loaded totals, and PdfPath searches the results folder of the
 * reference test.
 */
#include "office/regression/test_details.h"

#include "core/format.h"

#include <QDir>
#include <QRegularExpression>

namespace regression {

namespace {

constexpr char kNotAvailable[] = "N.A.";
/// The customer whose files are named after the user and the unit's air flow.
constexpr int kCustomerNamedByFlow = 72;
/// A weight counts as changed from a tenth of a per cent on.
constexpr double kWeightTolerance = 0.1;

// The position of a column is its index in Side::versions.
constexpr const char* kVersionColumns[TestDetails::kLibraries] = {
    "VERDBM",  "VERRECUPERATORSTAT", "VERRECUPERATORROT", "VERHEATEX", "VERKLINGENBURG",
    "VERSIRE", "VERINTERSAM",        "VERROENEST",        "VEREBM"};

// The order must match the enum Total, which indexes both this table and the totals.
constexpr const char* kTotalColumns[TestDetails::TotalCount] = {
    "PREZZO", "PESO", "LUNGHEZZA", "TOTORE", "COSTOORE", "NPANNELLI", "MQPANNELLI", "CLASSEE", "ALTEZZA", "BASE"};

// The number of titles also sets the number of query fields: one title for the id, then two for
// each further field. A new field needs its pair of titles here and its column at the same place
// in the query in Load.
const QStringList kGridTitles[TestDetails::GridCount] = {
    {"ID Sezione", "Prezzo V", "Prezzo ", "Ore V ", "Ore ", "Peso V ", "Peso ", "DP V ", "DP ", "Len V ", "Len",
     "Mq V ", "Mq", "IDPROG V ", "IDPROGR"},
    {"ID TEMPI", "IDCC V", "IDCC ", "MINUTI V ", "MINUTI ", "COSTOLAV V ", "COSTOLAV "},
    {"ID TEST PANNELLO",
     "MOD V",
     "MOD ",
     "FACE V ",
     "FACE ",
     "X V ",
     "X ",
     "Y V ",
     "Y ",
     "DOOR V ",
     "DOOR ",
     "EMPTY V ",
     "EMPTY ",
     "MATINT V ",
     "MATINT ",
     "MATEST V ",
     "MATEST ",
     "SPESSINT V ",
     "SPESSINT ",
     "SPESSEST V ",
     "SPESSEST ",
     "SPESS V ",
     "SPESS "},
};

/// A value as the grid shows it: a whole number where the database gives one.
QVariant Shown(const QVariant& value)
{
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    return value.isValid() ? QVariant(value.toDouble()) : QVariant(QString(kNotAvailable));
}

} // namespace

QString ResultsFolderOfTest(const QString& folder, int testId)
{
    static const QRegularExpression kDigits("\\d+");
    const QDir results(folder);
    for (const QString& name : results.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Whole runs of digits are compared as numbers: "run 120" matches 120 but not 12, and "run
        // 0012" matches 12. An id of -1 matches nothing, as a run of digits has no sign.
        for (const QRegularExpressionMatch& digits : kDigits.globalMatch(name)) {
            if (digits.captured().toLongLong() == testId)
                return results.filePath(name) + '/';
        }
    }
    return {};
}

// The database is kept by reference and queried again by Select, so it must outlive this object.
TestDetails::TestDetails(CDBCmdBase& tests, int offerId, int unitId, int company)
    : m_db(tests), m_offerId(offerId), m_unitId(unitId), m_company(company)
{
    const QString customer = QString::number(company);
    m_tests = m_db.OpenQuery("SELECT M.IDTEST, M.DATA FROM [TEST MAIN] M INNER JOIN [TEST ROWS] R ON "
                             "M.IDTEST = R.IDTEST WHERE R.IDOFFER = ? AND R.IDRIGAOFFER = ? AND M.CLIENTE = ? "
                             "ORDER BY M.DATA DESC, M.IDTEST DESC",
                             {offerId, unitId, customer});
    for (int grid = 0; grid < GridCount; ++grid) {
        m_grids[grid].titles = kGridTitles[grid];
        // The 15 titles of the sections grid give 8 fields, the id and seven pairs.
        m_grids[grid].fields = static_cast<int>(kGridTitles[grid].size() + 1) / 2;
    }

    const Row valid =
        m_db.QueryRow("SELECT IDTEST FROM [TEST MAIN] WHERE CLIENTE = ? AND STATUS = 1 ORDER BY IDTEST", {customer});
    m_referenceId = valid ? valid.Int("IDTEST") : -1;
    // The id equals m_referenceId, so Load fills the reference columns and versions, also when it
    // is -1 and there is no valid test.
    Select(m_referenceId);
    // What was loaded is the reference: it moves to the left.
    m_reference.totals = m_inTest.totals;
    m_inTest = {};
    m_inTest.versions.fill(kNotAvailable);

    // The tests are sorted newest first, so the first entry is the newest one with this unit.
    if (m_db.QueryRow("SELECT max(IDTEST) AS LAST FROM [TEST MAIN] WHERE CLIENTE = ?", {customer}) && !m_tests.empty())
        Select(m_tests[0].Int("IDTEST"));
}

void TestDetails::Select(int testId)
{
    m_selectedId = testId;
    Load(testId, testId == m_referenceId);
}

void TestDetails::Load(int testId, bool asReference)
{
    // Cleared first, so that a test without the unit shows zeros and not the figures of the test
    // loaded before.
    m_inTest.totals.fill(0);
    m_airFlow = 0;
    Side& loading = asReference ? m_reference : m_inTest;
    loading.versions.fill(kNotAvailable);

    const Row unit = m_db.QueryRow("SELECT * FROM [TEST ROWS] WHERE IDTEST = ? AND IDOFFER = ? AND IDRIGAOFFER = ?",
                                   {testId, m_offerId, m_unitId});
    // Sections and panels are looked up by this key; -1 stands for a test that does not hold the
    // unit.
    int rowId = -1;
    if (unit) {
        // Totals go to m_inTest even when the reference is loaded; the constructor relies on this
        // when it copies them across.
        for (int total = 0; total < TotalCount; ++total)
            m_inTest.totals[total] = unit.Double(kTotalColumns[total]);
        rowId = unit.Int("IDTESTROW");
        m_airFlow = unit.Int("PORTATA");
        for (int library = 0; library < kLibraries; ++library)
            if (!unit.IsNull(kVersionColumns[library]))
                loading.versions[library] = unit.Text(kVersionColumns[library]);
    }
    FillGrid(Sections,
             m_db.OpenQuery("SELECT IDSEZ, PREZZO, ORE, PESO, DPSEZ, LEN, MQ, PROGR FROM [TEST ROWS - SEZIONI] "
                            "WHERE IDTESTROW = ? ORDER BY PROGR",
                            {rowId}),
             asReference);
    FillGrid(Times,
             m_db.OpenQuery("SELECT IDTEMPITESTROW, IDCC, MINUTI, COSTOLAV FROM [TEST TEMPI] WHERE IDTEST = ? AND "
                            "IDOFFER = ? AND IDRIGAOFFER = ? ORDER BY IDCC",
                            {testId, m_offerId, m_unitId}),
             asReference);
    // Records of the two tests are paired by position, so this order decides which panels stand
    // side by side.
    FillGrid(PanelsGrid,
             m_db.OpenQuery("SELECT IDTESTPANNELLO, IDMOD, IDFACE, X, Y, DOOR, EMPTY, MATINT, MATEST, SPESSINT, "
                            "SPESSEST, SPESS FROM [TEST ROWS - PANNELLI] WHERE IDTEST = ? AND IDTESTROW = ? "
                            "ORDER BY IDMOD, IDFACE, X, Y, DOOR",
                            {testId, rowId}),
             asReference);
}

void TestDetails::FillGrid(GridId id, const Rows& records, bool asReference)
{
    Grid& grid = m_grids[id];
    const int columns = static_cast<int>(grid.titles.size()) + 1;
    // Panels get new rows at each reference load, or when there are none yet; the other grids only
    // when the reference finds them empty. Other loads write into the existing rows.
    const bool newRows = id == PanelsGrid ? asReference || grid.rows.empty() : asReference && grid.rows.empty();
    if (newRows) {
        grid.rows.assign(records.size(), QVariantList(columns));
        grid.differs.assign(records.size(), std::vector<bool>(columns, false));
    } else if (asReference) {
        // The reference is compared with nothing: the marks of the test shown before go.
        for (std::vector<bool>& row : grid.differs)
            row.assign(row.size(), false);
    }
    // The comparison is numeric, and an unset reference cell counts as 0. In a row beyond the
    // reference's, 12.5 is therefore marked and 0 is not.
    const auto write = [&](int row, int column, const QVariant& value) {
        grid.rows[row][column] = value;
        // The reference stands in the column after the tested value.
        if (!asReference && column + 1 < columns)
            grid.differs[row][column] = value.toDouble() != grid.rows[row][column + 1].toDouble();
        else if (!asReference)
            grid.differs[row][column] = false;
    };
    // Without records the existing rows stay and their value cells on the loaded side read "N.A.".
    // That text converts to 0, so a tested cell is marked where the reference is not 0.
    if (records.empty()) {
        for (int row = 0; row < std::ssize(grid.rows); ++row)
            for (int field = 1; field < grid.fields; ++field)
                write(row, asReference ? 2 * field + 1 : 2 * field, QString(kNotAvailable));
        return;
    }
    for (int record = 0; record < records.size(); ++record) {
        // Records of the unit in test beyond the reference's get rows of their own.
        if (record >= std::ssize(grid.rows)) {
            grid.rows.emplace_back(columns);
            grid.differs.emplace_back(columns, false);
        }
        for (int field = 0; field < grid.fields; ++field) {
            // Record columns count from 1, fields from 0. Field 1 goes to column 2 for the unit in
            // test and to column 3 for the reference.
            const QVariant value = Shown(records[record].Value(field + 1));
            // Both sides share the id in column 1. The reference sets it, and a tested record
            // fills it only where it is blank.
            if (field == 0) {
                if (asReference || grid.rows[record][1].isNull())
                    grid.rows[record][1] = value;
            } else {
                write(record, asReference ? 2 * field + 1 : 2 * field, value);
            }
        }
    }
}

QString TestDetails::DeviationLabel(Total total) const
{
    const double r = m_reference.totals[total];
    const double t = m_inTest.totals[total];
    if (r == 0)
        return {};
    const double percent = (t / r - 1) * 100;
    // Weights of 1000 and 1000.5 differ by 0.05 per cent and read "OK". Other totals must be
    // equal: 10000 against 10001 is a change, though it rounds to "0.0 %".
    const bool changed = total == Weight ? std::abs(percent) >= kWeightTolerance : t != r;
    return changed ? Format("%.1f %%", percent) : QString("OK");
}

QString TestDetails::PdfPath(const QString& resultsFolder, bool priceDetail, const QString& userName) const
{
    QString prefix;
    if (m_company == kCustomerNamedByFlow)
        prefix = priceDetail ? Format("%sOFFER%d-%d-%.0f-INT", userName, m_offerId, m_unitId, double(m_airFlow))
                             : Format("%sOFFER%d-%d-%.0f", userName, m_offerId, m_unitId, double(m_airFlow));
    else
        prefix = priceDetail ? Format("DettaglioPrezzi%d-%d-", m_offerId, m_unitId)
                             : Format("OFFER%d-%d-", m_offerId, m_unitId);
    const QString folder = ResultsFolderOfTest(resultsFolder, m_referenceId);
    if (folder.isEmpty())
        return {};
    const QDir pdfs(folder + Format("OFFERID%d/PDF/", m_offerId));
    QString found;
    // Names come in ascending order and each match replaces the one before, so the last name is
    // returned.
    for (const QString& name : pdfs.entryList(QDir::Files, QDir::Name)) {
        if (name.toLower().indexOf(".pdf", 1) > 0 && name.contains(prefix))
            found = pdfs.filePath(name);
    }
    return found;
}

} // namespace regression
