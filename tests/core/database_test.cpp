/*
 * Checks the database layer from single statements up to the catalogue lookups built on it, and
 * the packed form of kept results. The database tests share the offers database and a scratch
 * table made by the fixture, while the catalogue tests change tables of the sample installation.
 * Failures show in two places, messages to the user and a list of data faults, and tests that
 * provoke one expect the message beforehand and take the faults afterwards. The KeptResults tests
 * need no database: they pack rows built by hand and unpack them.
 */
#include "core/cached.h"
#include "core/database.h"
#include "core/kept_results.h"
#include "core/paths.h"
#include "core/prices.h"
#include "core/section_type.h"
#include "core/units.h"
#include "core/user.h"
#include "support/files.h"
#include "support/sample_test.h"

#include <cmath>

using testing::ElementsAre;

namespace {

class DatabaseTest : public SampleTest {
protected:
    DatabaseTest()
    {
        // The space in the table name and the column called ORDER, an SQL keyword, make statements
        // fail if Insert() or Update() leaves names unquoted.
        Edit(db, "CREATE TABLE [MY ROWS] (ID INTEGER PRIMARY KEY, [ORDER] INTEGER, NOME VARCHAR(20), PESO DOUBLE, "
                 "PREZZO CURRENCY, DATA DATE, ATTIVO BOOLEAN)");
    }

    // Columns are numbered from 1, so Int(1) is the count.
    int Count() { return db.QueryRow("SELECT COUNT(*) FROM [MY ROWS]").Int(1); }

    // The initializer runs before the constructor body, which already uses db to create the table.
    CDBCmdBase& db = CDBOfferte();
};

using CatalogueTest = SampleTest;

} // namespace

TEST_F(DatabaseTest, ValuesComeBackAsTheyWereBound)
{
    // Quotes, a comment mark and a question mark would break or change the statement if the value
    // were written into the SQL instead of bound.
    const QString hostile = "l'aria\"; DROP TABLE x; -- ?";
    // An empty optional is bound as NULL, which is why reading the column below gives the default,
    // -7.
    const int id = db.Insert("MY ROWS", {{"ORDER", std::optional<int>()},
                                         {"NOME", hostile},
                                         {"PESO", 1234.5},
                                         {"PREZZO", Money::FromScaled(123456789012)},
                                         {"DATA", QDate(2024, 2, 29)},
                                         {"ATTIVO", true}});

    const Row row = db.QueryRow("SELECT * FROM [MY ROWS] WHERE ID = ?", {id});
    EXPECT_EQ(row.Int("order", -7), -7);
    EXPECT_EQ(row.Text("Nome"), hostile);
    EXPECT_EQ(row.Text("PESO"), "1234.5");
    // Money is scaled by 10000, so this amount is 12345678.9012 and must come back to the last
    // digit.
    EXPECT_EQ(row.Currency("PREZZO"), Money::FromScaled(123456789012));
    EXPECT_EQ(row.Date("DATA"), QDate(2024, 2, 29));
    EXPECT_EQ(row.Int("ATTIVO"), 1);

    ASSERT_TRUE(
        db.Update("MY ROWS", {{"NOME", QString()}, {"DATA", QDateTime({2024, 3, 1}, {8, 30})}}, "ID = ?", {id}));
    const Row changed = db.QueryRow("SELECT * FROM [MY ROWS]");
    // A null QString is stored as empty text, not as NULL. Callers who want NULL have to pass
    // something else, such as an empty optional.
    EXPECT_FALSE(changed.IsNull("NOME"));
    EXPECT_EQ(changed.DateTime("DATA"), QDateTime({2024, 3, 1}, {8, 30}));
}

TEST_F(DatabaseTest, NoRowNoTableAndFailureAreToldApart)
{
    const Rows none = db.OpenQuery("SELECT * FROM [MY ROWS]");
    EXPECT_TRUE(none.Ok());
    EXPECT_FALSE(none.First());
    // The optional query treats a missing table as an ordinary answer, told by the status with no
    // message. It still reports a missing column below, so it does not hide a faulty statement.
    EXPECT_EQ(db.OpenOptionalQuery("SELECT * FROM ABSENT").status, QueryStatus::NoSuchTable);
    EXPECT_TRUE(messages.All().empty());

    messages.Expect("no such table");
    EXPECT_EQ(db.OpenQuery("SELECT * FROM ABSENT").status, QueryStatus::NoSuchTable);
    messages.Expect("no such column");
    EXPECT_EQ(db.OpenOptionalQuery("SELECT ABSENT FROM [MY ROWS]").status, QueryStatus::Failed);
    EXPECT_EQ(db.QueryRow("SELECT 1 AS A").Int("B"), 0);
    // The three faults are the missing table, the missing column in the SQL, and column B asked of
    // a row that has just A. The last one gives 0 and leaves a fault without a message.
    EXPECT_EQ(TakeDataFaults().size(), 3);
}

TEST_F(DatabaseTest, InsertGivesItsOwnKeyAndNotTheLargest)
{
    db.Insert("MY ROWS", {{"ID", 900}});
    // Key 900 is already there, so an answer taken from the largest key would be 900 instead of 5.
    EXPECT_EQ(db.InsertAndGetId("INSERT INTO [MY ROWS] (ID) VALUES (?)", {5}), 5);
    // This statement succeeds but inserts nothing. SQLite would still hold 5 as the last inserted
    // key, so the answer must be -1 and not that stale key.
    EXPECT_EQ(db.InsertAndGetId("INSERT INTO [MY ROWS] (NOME) SELECT 'x' WHERE 0"), -1);

    messages.Expect("UNIQUE");
    EXPECT_EQ(db.Insert("MY ROWS", {{"ID", 5}}), -1);
    TakeDataFaults();
}

TEST_F(DatabaseTest, TransactionsNest)
{
    // The first round drops the outer transaction and must leave no row, even though the inner one
    // was committed. The second round commits it and must leave one. The rounds can share a table
    // because the first leaves it empty.
    for (const bool commitOuter : {false, true}) {
        {
            Transaction outer(db);
            {
                Transaction kept(db);
                db.Insert("MY ROWS", {});
                ASSERT_TRUE(kept.Commit());
            }
            {
                // Leaving the block without Commit() undoes this insert alone, so the count inside
                // the outer transaction is 1.
                const Transaction abandoned(db);
                db.Insert("MY ROWS", {});
            }
            EXPECT_EQ(Count(), 1);
            // The short circuit means that Commit() is not called in the first round, where the
            // destructor then rolls back.
            ASSERT_TRUE(!commitOuter || outer.Commit());
        }
        EXPECT_EQ(Count(), commitOuter ? 1 : 0);
    }
}

TEST_F(DatabaseTest, OnlyADatabaseOpens)
{
    const QString text = InstallationFolder() + "not_a_database.db";
    // The line is 14 bytes long, so 400 of them make 5600 bytes, well beyond the 100 bytes of an
    // SQLite header. The file is refused for its content, not for being too short.
    WriteFile(text, QByteArray("IDTESTO\tTESTO\n").repeated(400));
    CDBCmdBase other;
    EXPECT_FALSE(other.Open(text));
    EXPECT_THAT(other.LastError().toStdString(), testing::HasSubstr("not a database"));
    EXPECT_FALSE(other.Open(InstallationFolder() + "missing.db"));
    // The same object opens a good file after two refusals, so a failed Open() must not leave it
    // unusable.
    ASSERT_TRUE(other.Open(db.Path()));
    EXPECT_EQ(other.QueryRow("SELECT COUNT(*) FROM [MY ROWS]").Int(1), 0);
}

TEST_F(DatabaseTest, TheStructureReadAheadFollowsOtherWritersAndLeavesFailuresToTheStatements)
{
    CDBCmdBase reader;
    ASSERT_TRUE(reader.Open(db.Path()));
    // The structure is read before LATER exists. The query below must still find the table that
    // the other connection adds, so what was read ahead may not be taken as final.
    reader.ReadStructure();
    Edit(db, "CREATE TABLE LATER (ID INTEGER PRIMARY KEY)");
    db.Insert("LATER", {{"ID", 4}});
    EXPECT_EQ(reader.QueryRow("SELECT ID FROM LATER").Int("ID"), 4);

    // Pages that are no longer a database: the read ahead says nothing, the next statement says what it said before.
    const QString path = InstallationFolder() + "overwritten.db";
    CDBCmdBase overwritten;
    ASSERT_TRUE(overwritten.Open(path, CDBCmdBase::OpenMode::Create));
    Edit(overwritten, "CREATE TABLE T (ID INTEGER)");
    overwritten.Close();
    ASSERT_TRUE(overwritten.Open(path));
    // The file is overwritten while the connection is open, so Open() has already succeeded and
    // the damage first meets ReadStructure().
    WriteFile(path, QByteArray("IDTESTO\tTESTO\n").repeated(400));
    overwritten.ReadStructure();
    EXPECT_TRUE(messages.All().empty());
    EXPECT_TRUE(TakeDataFaults().empty());
    EXPECT_TRUE(overwritten.LastError().isEmpty());

    messages.Expect("not a database");
    EXPECT_FALSE(overwritten.QueryRow("SELECT * FROM T"));
    EXPECT_EQ(TakeDataFaults().size(), 1);
}

TEST_F(DatabaseTest, AKeptResultGoesWithAWriteAndWithTheCaches)
{
    db.SetKeepResults(true);
    // The connection is shared beyond this test, so keeping must be switched off even when an
    // ASSERT leaves the function early.
    const auto stopKeeping = qScopeGuard([this] { db.SetKeepResults(false); });
    const auto named = [this](const SqlValue& name) {
        return db.QueryRow("SELECT COUNT(*) FROM [MY ROWS] WHERE NOME = ?", {name}).Int(1);
    };
    db.Insert("MY ROWS", {{"NOME", "1"}});
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(named("1"), 1);
    // The same SQL with "1" and then 1 must give "text" and "integer": the type of a bound value
    // is part of what identifies a kept result.
    EXPECT_EQ(db.QueryRow("SELECT typeof(?)", {"1"}).Text(1), "text");
    EXPECT_EQ(db.QueryRow("SELECT typeof(?)", {1}).Text(1), "integer");

    CDBCmdBase other;
    ASSERT_TRUE(other.Open(db.Path()));
    // Written through another connection, which db does not notice: the kept count stays 1
    // although there are two rows. ResetCaches() brings it to 2, and db's own insert then discards
    // the kept result by itself, giving 3.
    ASSERT_TRUE(other.ExecuteSQL("INSERT INTO [MY ROWS] (NOME) VALUES ('1')"));
    EXPECT_EQ(Count(), 1);
    ResetCaches();
    EXPECT_EQ(Count(), 2);
    db.Insert("MY ROWS", {{"NOME", "1"}});
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(named("1"), 3);
}

TEST_F(DatabaseTest, AKeptResultAnswersOnlyTheSameValues)
{
    db.SetKeepResults(true);
    const auto stopKeeping = qScopeGuard([this] { db.SetKeepResults(false); });
    // Values that differ in their type alone, or in the last bit of a number, each have an answer of their own.
    const std::vector<SqlValue> values = {1, "1", 1.0, 0.3, 0.1 + 0.2, 0.0, -0.0, nullptr, ""};
    const QString sql = "SELECT typeof(?) || ':' || quote(? = 0.3) || ':' || quote(1 / ?)";
    // The first round fills the kept results and the second is answered from them. Both are
    // compared with a query that bypasses them.
    for (int round = 0; round < 2; ++round)
        for (const SqlValue& value : values)
            EXPECT_EQ(db.QueryRow(sql, {value, value, value}).Text(1),
                      db.OpenQueryUnkept(sql, {value, value, value}).First().Text(1))
                << value.value.toString().toStdString() << " " << value.value.typeName();
}

TEST_F(CatalogueTest, PricesAreFoundInAnyCaseAndOnlyARequiredOneIsAFault)
{
    EXPECT_EQ(CPrezzi::Seek("TEST-1"), nullptr);
    EXPECT_EQ(CPrezzi::Find("TEST-2"), nullptr);
    // The list holds TEST-2 and not TEST-1, because Seek() allows a code to be absent while Find()
    // records it as a fault.
    EXPECT_THAT(TakeDataFaults(), ElementsAre("missing price code: TEST-2"));

    Edit(CDBPrezzi(), "INSERT INTO PREZZI (CODINTERNO, PREZZO) VALUES ('Test-1', 12.3456)");
    // TEST-1 was sought before its row existed, so the earlier miss must not be remembered after
    // the edit. The stored code is "Test-1", and 12.3456 scaled by 10000 is 123456.
    ASSERT_NE(CPrezzi::Find("TEST-1"), nullptr);
    EXPECT_EQ(CPrezzi::Find("test-1")->price, Money::FromScaled(123456));
}

TEST_F(CatalogueTest, AShortDiscountTableIsReportedAndReadAsFarAsItGoes)
{
    Edit(CDBMacchine(), "DROP TABLE SCONTI");
    // The new table has two columns, so number 2 gives 0.2. Number 3 lies past the end and 0
    // before the start, and both give 0 rather than a failure.
    Edit(CDBMacchine(), "CREATE TABLE SCONTI AS SELECT 0.1 AS A, 0.2 AS B");
    messages.Expect("Error while reading table SCONTI");
    EXPECT_EQ(DiscountTable(2), 0.2);
    EXPECT_EQ(DiscountTable(3), 0);
    EXPECT_EQ(DiscountTable(0), 0);
}

TEST_F(CatalogueTest, EverySectionTypeHasItsRowAndName)
{
    // The loop relies on the codes running from 1 to Custom without a gap. A type added after
    // Custom would not be covered.
    for (int code = 1; code <= Code(SectionType::Custom); ++code) {
        EXPECT_EQ(Code(SectionTypeInfo(SectionType{code}).type), code);
        EXPECT_NE(UiText(SectionTypeInfo(SectionType{code}).IDDESCR), " ");
    }
    // An unknown code still gets a usable answer, one without a temperature limit.
    EXPECT_EQ(SectionTypeInfo(SectionType{999}).TMAX, kNoTemperatureLimit);
}

TEST_F(CatalogueTest, OptionsAreGrantedFromTheirLevelUpwards)
{
    EXPECT_FALSE(IsOptionEnabled(0, UserOption::Prices));
    EXPECT_TRUE(IsOptionEnabled(1, UserOption::Prices));
    // An option that is not known is refused even at level 99, so a high level does not grant
    // everything.
    EXPECT_FALSE(IsOptionEnabled(99, UserOption{77}));
    // Without a level the question is about the current user, who in the sample data must have
    // each option listed in the table.
    for (const Row& option : CDBMacchine().OpenQuery("SELECT IDOPZIONE FROM [OPZIONI PER LIVELLO UTENTE]"))
        EXPECT_TRUE(IsOptionEnabled(UserOption{option.Int(1)}));

    EXPECT_TRUE(IsInternalUser());
    SetConfigString("USOINTERNO", "ANOTHER_NAME");
    EXPECT_FALSE(IsInternalUser());
}

TEST_F(CatalogueTest, AirFlowUnitsConvert)
{
    std::map<QString, double> converted;
    // The source unit is m³/h: 10000 / 3600 is 2.7778 m³/s, expected as 2.778. The exact
    // comparison of doubles works because the converted values come back rounded.
    for (const UnitOfMeasure& unit : UnitsOfQuantity(kAirFlowQuantity))
        converted[unit.label] = ConvertUnit(10000, *FindUnitOfMeasure(-1), unit);
    EXPECT_EQ(converted, (std::map<QString, double>{{"m³/h", 10000}, {"m³/s", 2.778}, {"l/s", 2778}, {"cfm", 5886}}));
}

TEST_F(CatalogueTest, ColumnsAreFoundByNameInAnyCaseWhetherSpeltInTheCodeOrGivenAsText)
{
    const auto columns = std::make_shared<const ColumnNames>(QStringList{"Portata", "PORTATA", "Giri", "Perdità"});
    const Row row(columns, {1, 2, 3, 4});
    // A name found twice in any letter case is its first column, whichever case is asked for.
    EXPECT_EQ(row.Int("Portata"), 1);
    EXPECT_EQ(row.Int("PORTATA"), 1);
    EXPECT_EQ(row.Int("portata"), 1);
    EXPECT_EQ(row.Int(QString("PORTATA")), 1);
    EXPECT_EQ(row.Int("gIRI"), 3);
    // Upper and lower case must match for accented letters too, which a comparison of ASCII
    // letters alone would miss.
    EXPECT_EQ(row.Int("PERDITÀ"), 4);
    EXPECT_EQ(row.Int(QString("PERDITÀ")), 4);
    // A trailing space or a shortened name does not match. Has() merely asks, so neither leaves a
    // fault, unlike Int() on the missing column below.
    EXPECT_FALSE(row.Has("Giri "));
    EXPECT_FALSE(row.Has("Gir"));
    EXPECT_TRUE(TakeDataFaults().empty());
    EXPECT_EQ(row.Int("Pressione", -1), -1);
    EXPECT_THAT(TakeDataFaults(), ElementsAre("missing column: Pressione among Portata, PORTATA, Giri, Perdità"));
}

// A kept answer is read back as the database gave it: each cell with its value and its type, NULL as NULL.
TEST(KeptResults, EachCellComesBackAsTheDatabaseGaveIt)
{
    Rows rows;
    rows.columns = {"N", "X", "T", "B", "E"};
    const auto columns = std::make_shared<const ColumnNames>(rows.columns);
    // The cells are chosen to lose something in a careless format: "007" could become a number,
    // the bytes contain a zero, 1 << 40 does not fit in 32 bits, and empty text must stay apart
    // from NULL.
    const QVariantList cells[] = {
        {qlonglong(-7), 2.5, QString("007"), QByteArray("\0\1", 2), QVariant()},
        {QVariant(), -0.0, QString(""), QVariant(), qlonglong(1) << 40},
    };
    for (const QVariantList& row : cells)
        rows.rows.emplace_back(columns, row);
    const std::optional<std::vector<KeptResult>> kept =
        UnpackResults(PackResults("pages", {{"SELECT * FROM T WHERE ID = ?", {7}, rows}}), "pages");
    ASSERT_TRUE(kept && kept->size() == 1);
    const KeptResult& result = kept->front();
    EXPECT_EQ(result.sql, "SELECT * FROM T WHERE ID = ?");
    EXPECT_EQ(result.values, QVariantList{7});
    ASSERT_EQ(result.rows.rows.size(), std::size(cells));
    for (size_t r = 0; r < std::size(cells); ++r) {
        for (int column = 0; column < cells[r].size(); ++column) {
            // Value() counts columns from 1, hence the added 1.
            const QVariant value = result.rows.rows[r].Value(column + 1);
            EXPECT_EQ(value.typeId(), cells[r][column].typeId()) << r << ' ' << column;
            EXPECT_EQ(value, cells[r][column]) << r << ' ' << column;
        }
    }
    // The comparison above takes -0.0 and 0.0 as equal, so the sign is checked separately.
    EXPECT_TRUE(std::signbit(result.rows.rows[1].Double("X")));
}

// A file of kept results that was damaged after its stamp is refused, whatever counts it holds, and nothing is made of
// it: a start then asks the database as if there were no file.
TEST(KeptResults, ADamagedFileIsRefusedWhateverItsCountsSay)
{
    const QByteArray stamp = "pages";
    Rows rows;
    rows.columns = {"NOME"};
    const auto columns = std::make_shared<const ColumnNames>(rows.columns);
    rows.rows.emplace_back(columns, QVariantList{"uno"});
    const QByteArray whole = PackResults(stamp, {{"SELECT NOME FROM T WHERE ID = ?", {7}, rows}});
    ASSERT_TRUE(UnpackResults(whole, stamp).has_value());
    // The stamp ties the file to the state it was made from. Under another stamp even an undamaged
    // file is refused.
    EXPECT_FALSE(UnpackResults(whole, "other pages").has_value());

    // The number of results follows the stamp: its length, then "1-pages".
    const qsizetype countAt = 4 + QByteArray("1-").size() + stamp.size();
    const QByteArray huge("\x7f\xff\xff\xff", 4);
    QByteArray damaged = whole;
    // For the stamp "pages" the offset is 4 + 2 + 5 = 11, so bytes 11 to 14 now claim 2147483647
    // results. The count has to be checked against the data before room is made for it.
    damaged.replace(countAt, 4, huge);
    EXPECT_FALSE(UnpackResults(damaged, stamp).has_value());
    // Of a result that answered no row, the number of rows is the file's last count.
    Rows none;
    none.columns = {"NOME"};
    damaged = PackResults(stamp, {{"SELECT NOME FROM T WHERE ID = ?", {8}, none}});
    // The file is shown to be valid before its last four bytes are changed, so the refusal that
    // follows is due to the row count alone.
    ASSERT_TRUE(UnpackResults(damaged, stamp).has_value());
    damaged.replace(damaged.size() - 4, 4, huge);
    EXPECT_FALSE(UnpackResults(damaged, stamp).has_value());
    // Tries each shorter length, from no bytes at all to one byte missing, so a cut inside any
    // field must be noticed.
    for (qsizetype cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(UnpackResults(whole.left(cut), stamp).has_value()) << cut;
}
