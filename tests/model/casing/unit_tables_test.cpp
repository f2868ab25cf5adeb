/*
 * Checks that a unit's casing rows can be copied to another unit or handed over to a new key, in
 * twelve tables at once. The fixture gives each table one row for each of two units, and DataOf()
 * reads a unit's rows back without ids, so that the data of different units can be compared
 * directly.
 */
#include "model/casing/unit_tables.h"

#include "core/database.h"
#include "support/sample_test.h"

#include <QRegularExpression>

using testing::Each;

namespace {

constexpr int kOldUnit = 7;
constexpr int kNewUnit = 9;
constexpr int kOtherUnit = 8;

class UnitTables : public SampleTest {
protected:
    UnitTables()
    {
        // Tables are found by name in the database, so a new one that matches joins the test by
        // itself and then breaks the count of 12.
        for (const QString& table : archive.Tables())
            if (table.contains(QRegularExpression("ESECUTIVO|pannelli|OPZIONI")) && !table.startsWith("BASAMENTO"))
                tables << table;
        for (const QString& table : tables) {
            for (const int unit : {kOldUnit, kOtherUnit}) {
                SqlFields fields;
                // Each column gets a number by its position, such as 102 for the third, so values
                // swapped between columns would show. Both units get the same numbers.
                for (const ColumnInfo& column : archive.Columns(table))
                    if (!column.primaryKey)
                        fields.push_back({column.name, IsUnitKey(column.name) ? unit : int(fields.size()) + 100});
                archive.Insert(table, fields);
            }
        }
    }

    static bool IsUnitKey(const QString& column) { return column.toUpper() == "IDOFFERRIGHE"; }

    /// The values of the unit's rows, without the two ids; one list a table.
    QList<QVariantList> DataOf(int unit)
    {
        QList<QVariantList> data;
        for (const QString& table : tables) {
            QVariantList& values = data.emplace_back();
            const Rows rows =
                archive.OpenQuery("SELECT * FROM " + QuoteName(table) + " WHERE IDOFFERRIGHE = ?", {unit});
            // Skips the first column, which must be the row's own id, since a copied row gets
            // another one.
            for (const Row& row : rows)
                for (const QString& column : rows.columns.mid(1))
                    if (!IsUnitKey(column))
                        values << row.Value(column);
        }
        return data;
    }

    CDBCmdBase& archive = CDBOfferte();
    QStringList tables;
};

} // namespace

TEST_F(UnitTables, ACopyLeavesTheOldRowsAndANewKeyTakesThem)
{
    // Guards the comparisons below, which would all hold for an empty list of tables.
    ASSERT_EQ(tables.size(), 12);
    const auto data = DataOf(kOldUnit);
    ASSERT_TRUE(casing::CopiaDatiEsecutivo(archive, kNewUnit, kOldUnit));
    EXPECT_EQ(DataOf(kNewUnit), data);
    EXPECT_EQ(DataOf(kOldUnit), data);

    ASSERT_TRUE(casing::AggiornaIdEsecutivo(archive, kNewUnit + 1, kOldUnit));
    EXPECT_EQ(DataOf(kNewUnit + 1), data);
    EXPECT_THAT(DataOf(kOldUnit), Each(QVariantList()));
    // The other unit was filled with the same numbers, so its untouched rows still equal data.
    EXPECT_EQ(DataOf(kOtherUnit), data);
}

TEST_F(UnitTables, AFailedStatementIsReportedAndUndoesTheEarlierOnes)
{
    // The copy runs into the INSERT trigger and the change of key into the UPDATE one. ABORT
    // undoes only the failing statement, so the operation itself must roll back the tables it
    // handled earlier.
    for (const char* event : {"INSERT", "UPDATE"})
        Edit(archive, QString("CREATE TRIGGER fail_%1 BEFORE %1 ON [FILTRI ESECUTIVO] "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                          .arg(event));
    const auto data = DataOf(kOldUnit);
    for (const auto operation : {casing::CopiaDatiEsecutivo, casing::AggiornaIdEsecutivo}) {
        messages.Expect("disk full");
        EXPECT_FALSE(operation(archive, kNewUnit, kOldUnit));
        EXPECT_THAT(DataOf(kNewUnit), Each(QVariantList()));
        EXPECT_EQ(DataOf(kOldUnit), data);
    }
    TakeDataFaults();
}
