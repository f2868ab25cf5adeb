/*
 * Checks what happens when the supplied data changes: a new unit size, or a newer price list. Each
 * test works on its own copy of the data folder, edits the TSV files as text and installs from it
 * again. Reinstall() wipes the databases first, while the price-list test later installs over them
 * to see that a stored offer remains. The installer's errors tell which rows are lacking, and the
 * prices of sample units show that accepted data is used.
 */
#include "core/database.h"
#include "core/installation/installation.h"
#include "core/installation/installer.h"
#include "core/installation/size_rows.h"
#include "core/installation/source_files.h"
#include "core/paths.h"
#include "core/profile.h"
#include "model/offer/offer.h"
#include "support/files.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <filesystem>

namespace {

constexpr int kLargest = 16;
constexpr int kNewSize = 17;

/// A copy of the supplied data that the test may change, in use from construction to destruction.
class OwnDataTest : public SampleTest {
protected:
    OwnDataTest()
    {
        std::filesystem::copy(SuppliedDataFolder().toStdString(), m_data.path().toStdString(),
                              std::filesystem::copy_options::recursive);
        // The variable belongs to the whole process, so the destructor has to unset it for the
        // tests that follow.
        qputenv("ZELNOR_DATA", m_data.path().toUtf8());
    }
    // The body runs before m_data is destroyed, so the variable is gone before the folder is.
    ~OwnDataTest() override { qunsetenv("ZELNOR_DATA"); }

    QString Data(const QString& name) const { return m_data.filePath(name); }

    /// Installs afresh from the copy; what went wrong.
    static QStringList Reinstall()
    {
        // Open databases have to be closed before their files are removed.
        CloseInstallation();
        QDir(InstallationFolder() + "database").removeRecursively();
        QFile::remove(InstallationFolder() + "installed.ini");
        const QStringList errors = InstallSampleData();
        // After errors nothing is opened, so a test can use the databases again only after an
        // installation without errors.
        if (errors.isEmpty() && OpenConfiguration() && OpenDatabases())
            LoadSharedTables();
        return errors;
    }

    /// A size like `like`, 155 mm wider and ranked after the largest, with its unit row alone.
    void AddUnitRow(int like = kLargest)
    {
        const QString path = Data("catalogue/unit/macchine.tsv");
        QString text = ReadFile(path);
        const TsvTable table = TsvTable::Parse(text);
        for (const TsvTable::Line& line : table.lines) {
            if (line.cells[0] != QString::number(like))
                continue;
            QStringList cells;
            // Cells are matched by header name, so the order of the columns does not matter;
            // columns not named here keep the values of the copied size.
            for (int column = 0; column < table.header.size(); ++column) {
                const QString name = table.header[column];
                QString cell = line.cells[column].value_or("");
                if (name == "IDMacchina" || name == "NumeroMacchina")
                    cell = QString::number(kNewSize);
                else if (name == "Sigla")
                    cell = "700";
                else if (name == "BMacchina" || name == "B1")
                    cell = QString::number(cell.toInt() + 155);
                cells << cell;
            }
            text += cells.join('\t') + '\n';
        }
        WriteFile(path, text.toUtf8());
    }

    /// Gives the new size the rows of the largest in every table that is kept by size.
    void CopyRowsOfLargest()
    {
        for (const SizeTable& table : SizeTables()) {
            // Turns a table's name into that of its file, such as SEZIONE BATTERIA into
            // sezione_batteria.
            const QString stem = QString(table.table).toLower().replace(QRegularExpression("[^a-z0-9]+"), "_");
            const QString folder = Data(QLatin1String(table.database) == "prezzi" ? "prices" : "catalogue");
            for (QDirIterator it(folder, {"*.tsv"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
                const QString path = it.next();
                // Compares up to the first dot, so a table spread over several files is found in
                // each, as PREZZI in prezzi.casing.tsv.
                if (QFileInfo(path).fileName().section('.', 0, 0) != stem)
                    continue;
                QString text = ReadFile(path);
                const TsvTable tsv = TsvTable::Parse(text);
                const qsizetype key =
                    tsv.header.indexOf(QRegularExpression(table.key, QRegularExpression::CaseInsensitiveOption));
                for (const TsvTable::Line& line : tsv.lines) {
                    // A file without the key column gives key -1, and none of its lines is copied.
                    if (key < 0 || key >= std::ssize(line.cells) || line.cells[key] != QString::number(kLargest))
                        continue;
                    QStringList cells;
                    for (const std::optional<QString>& cell : line.cells)
                        cells << cell.value_or("");
                    cells[key] = QString::number(kNewSize);
                    // A row's own key, where it has one, is given by the database.
                    if (key != 0 && tsv.header[0].startsWith("ID", Qt::CaseInsensitive))
                        cells[0].clear();
                    text += cells.join('\t') + '\n';
                }
                WriteFile(path, text.toUtf8());
            }
        }
    }

private:
    QTemporaryDir m_data;
};

TEST_F(OwnDataTest, ASizeWithoutTheRowsOfItsSeriesIsRefusedAndPricedOnceItHasThem)
{
    AddUnitRow();
    const QStringList errors = Reinstall();
    // Each of these tables must be named in exactly one message for size 17, however many rows it
    // lacks.
    for (const char* table : {"VENTILATORE", "SEZIONE BATTERIA", "PESI SEZIONE", "MOLTIPLICATORI"})
        EXPECT_TRUE(errors.filter("IDMacchina 17").filter(table).size() == 1) << table << '\n'
                                                                              << errors.join('\n').toStdString();
    EXPECT_TRUE(errors.filter("IDMacchina 16").isEmpty());

    CopyRowsOfLargest();
    ASSERT_EQ(Reinstall().join('\n'), "");
    TestUnit largest(kLargest, 0, {SectionType::TwoWayMixingBox});
    TestUnit added(kNewSize, 0, {SectionType::TwoWayMixingBox});
    ASSERT_GT(largest.offer.GetPrice(), Money());
    // Size 17 now has the rows of size 16 in the tables kept by size, so its added width is what
    // makes it dearer.
    EXPECT_GT(added.offer.GetPrice(), largest.offer.GetPrice()) << "155 mm wider";
    EXPECT_EQ(added.offer.GetBaseEsternaTot(), largest.offer.GetBaseEsternaTot() + 155);
}

TEST_F(OwnDataTest, ASizeRankedAfterLargerOnesIsRefused)
{
    constexpr int kMiddle = 8;
    // The new row has the widths of size 8 plus 155 but rank 17, so it follows units that are
    // larger.
    AddUnitRow(kMiddle);
    EXPECT_EQ(Reinstall().filter("is ranked 17 (NumeroMacchina) after size 600").size(), 1);
}

TEST_F(OwnDataTest, AnUpdatedPriceListReachesTheNextStartAndTheOffersStay)
{
    ASSERT_EQ(Reinstall().join('\n'), "");
    TestUnit unit(6, 0, {SectionType::TwoWayMixingBox});
    const Money before = unit.offer.GetPrice();
    ASSERT_GT(before, Money());
    unit.Save();
    const int offerId = unit.offer.header.IDOffer;

    // The manufacturer's update: the same price list with dearer labour, delivered as a new data folder.
    const QString path = Data("prices/prezzi.casing.tsv");
    QString prices = ReadFile(path);
    // Without this row the replacement below would change nothing. The leading line break ties MDP
    // to the first column.
    ASSERT_TRUE(prices.contains("\nMDP\t"));
    prices.replace(QRegularExpression("\nMDP\t([0-9.]+)"), "\nMDP\t45.5");
    WriteFile(path, prices.toUtf8());

    // Unlike Reinstall(), this leaves the database folder and installed.ini in place, so the
    // installer meets an existing installation.
    CloseInstallation();
    ASSERT_EQ(InstallSampleData().join('\n'), "");
    ASSERT_TRUE(OpenConfiguration() && OpenDatabases());
    LoadSharedTables();
    EXPECT_EQ(CDBPrezzi().QueryRow("SELECT PREZZO FROM PREZZI WHERE CODINTERNO = 'MDP'").Double("PREZZO"), 45.5);
    // A new document has to read the offer from the database, not from the unit still in memory.
    CZELDoc document;
    ASSERT_TRUE(document.Editor().OpenOffer(offerId)) << "the user's offer survives the update";
    EXPECT_GT(document.Offer().GetPrice(), before);
}

} // namespace
