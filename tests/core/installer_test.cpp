/*
 * Runs the installer and the start-up checks on a supplied data folder of a few short files, so
 * that a test can change one of them and see what the next start makes of it. The fixture fills
 * that folder and points ZELNOR_DATA at it; Start() then goes through a whole program start: it
 * closes what is open, installs, opens and checks. Tests call it again after Supply(), Edit() or
 * damage to a file, and Dump() shows what a table then holds. Questions that a start should ask
 * are announced through `messages` beforehand. Two tests drive ReadAhead by itself.
 */
#include "core/cipher.h"
#include "core/config.h"
#include "core/database.h"
#include "core/installation/check_record.h"
#include "core/installation/installation.h"
#include "core/installation/installer.h"
#include "core/installation/read_ahead.h"
#include "core/installation/sample_data.h"
#include "core/paths.h"
#include "support/files.h"
#include "support/sample_test.h"

#include <QDataStream>
#include <QDirIterator>
#include <QLockFile>
#include <QSettings>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <future>

namespace {

/// An empty installation, with a small data folder of its own.
class InstallerTest : public SampleTest {
protected:
    InstallerTest()
    {
        // Whatever is open is closed before its folder goes. The tests begin with nothing
        // installed, which the test of mistakes relies on when it looks for macchine.db.
        CloseInstallation();
        QDir(InstallationFolder()).removeRecursively();
        // Copied before ZELNOR_DATA is set: until then SuppliedDataFolder() names the real data,
        // afterwards m_data, and the file would be read from the very place it is to be written
        // to.
        Supply("schema/language/texts.sql", ReadFile(SuppliedDataFolder() + "schema/language/texts.sql"));
        Supply("brand/a.cfg", "RATE = 1.5\n[PRINTOFFER]\nFAN_3 = -1");
        Supply("brand/b.cfg", "MENUITEMTODELETE = 5\nMENUITEMTODELETE = 7");
        // The apostrophe and the semicolon in the SQL comment must neither open a string nor end a
        // statement. Files whose name begins with a_b fill the table A - B.
        Supply("schema/macchine/a.sql", "-- it's; a comment\nCREATE TABLE [A - B] (N INTEGER DEFAULT 9, T MEMO);");
        Supply("catalogue/a_b.tsv", "N\tT\n1\t007\n");
        Supply("schema/offerte/a.sql", "CREATE TABLE OFFERS (N INTEGER);");
        qputenv("ZELNOR_DATA", m_data.path().toUtf8());
    }
    ~InstallerTest() override { qunsetenv("ZELNOR_DATA"); }

    void Supply(const QString& name, const QByteArray& content) { WriteFile(m_data.filePath(name), content); }
    void Withdraw(const QString& folder) { QDir(m_data.filePath(folder)).removeRecursively(); }

    /// As if every supplied file had last been written so many hours ago.
    void AgeSuppliedFiles(int hours)
    {
        for (QDirIterator it(m_data.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            Age(it.next(), hours);
    }

    static void Age(const QString& path, int hours)
    {
        QFile file(path);
        // A failed ASSERT_TRUE leaves only this function: the failure is reported, but the calling
        // test goes on.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime::currentDateTime().addSecs(-hours * 3600), QFile::FileModificationTime));
    }

    /// As the program starts: the supplied data's stamps and the databases' checksums read ahead on a thread of their
    /// own, unless `readAhead` is false.
    static bool Start(bool readAhead = true)
    {
        CloseInstallation();
        // Declared outside the `if` so that what is read ahead lasts until the checks in the
        // return statement; made inside it, it would be gone at the closing brace.
        std::optional<ReadAhead> ahead;
        if (readAhead) {
            ahead.emplace();
            StampSuppliedDataAhead();
        }
        const SourceStampScope stamps;
        EXPECT_EQ(InstallSampleData().join('\n'), "");
        // The steps run from left to right and stop at the first that fails, so a refused upgrade
        // or a damaged file comes back as false.
        return OpenConfiguration() && OpenDatabases() && CheckDatabases();
    }

    static QString Dump(CDBCmdBase& database, const QString& table)
    {
        QString text;
        // NULL is spelled out, so that it differs from an empty text: a row with N = 2 and an
        // empty T gives "2,;", one with N = 3 and no T gives "3,NULL;".
        for (const Row& row : database.OpenQuery("SELECT * FROM " + QuoteName(table))) {
            for (int column = 1; column <= row.ColumnCount(); ++column)
                text += row.Text(column, "NULL") + (column < row.ColumnCount() ? ',' : ';');
        }
        return text;
    }

private:
    QTemporaryDir m_data;
};

} // namespace

TEST_F(InstallerTest, JoinsTheFilesOfATableAndOfTheConfiguration)
{
    // The header is in lower case with its columns swapped, and the note and the blank line are
    // passed over. The first row has no N, which takes its default 9, and its T unescapes to a
    // backslash, an n, a tab and è. A pair of quotes is an empty text, while a field with nothing
    // in it is NULL.
    Supply("catalogue/more/a_b.coils.tsv", "# note\nt\tn\n\\\\n\\tè\n\n\"\"\t2\n\t3\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "1,007;9,\\n\tè;2,;3,NULL;");
    EXPECT_EQ(GetConfigValue("RATE"), 1.5);
    EXPECT_EQ(GetConfigList("MENUITEMTODELETE"), (QList{5, 7}));
    EXPECT_EQ(ReportFieldMap("Fan", 3), -1);
    EXPECT_EQ(ReportFieldMap("Fan", 4), std::nullopt);
    // The installed copy must not show the settings' names in plain text.
    EXPECT_FALSE(ReadFile(BrandConfigurationPath()).contains("RATE"));
}

TEST_F(InstallerTest, ASettingsListHoldsEachOfItsNumbersAsReadUntilItIsSetAsAList)
{
    Supply("brand/b.cfg", "MENUITEMTODELETE = 5\nMENUITEMTODELETE = x\nMENUITEMTODELETE = 7\nSETAHU_CTRLSTOHIDE = 3.7\n"
                          "WORD = x");
    ASSERT_TRUE(Start());
    SetConfigValue("RATE", 9);
    SetConfigList("LISTONLY", {2});
    // Each row gives the list and the single value expected under one name. The list keeps the
    // whole part of what can be read as a number, so 5, x, 7 gives {5, 7} and 3.7 gives {3}; the
    // single value is the last line's, 7. RATE shows the two kept apart: SetConfigValue made the
    // value 9, and the list still holds the 1 read from 1.5. Where there is no number the value is
    // -1.
    const struct {
        const char* name;
        QList<int> list;
        double value;
    } settings[] = {
        {"MENUITEMTODELETE", {5, 7}, 7},
        {"SETAHU_CTRLSTOHIDE", {3}, 3.7},
        {"WORD", {}, -1},
        {"RATE", {1}, 9},
        {"LISTONLY", {2}, -1},
        {"ABSENT", {}, -1},
    };
    for (const auto& [name, list, value] : settings) {
        EXPECT_EQ(GetConfigList(name), list) << name;
        EXPECT_EQ(GetConfigValue(name), value) << name;
    }
    EXPECT_EQ(GetConfigString("LISTONLY"), "");
    // Setting the list leaves the single value alone, the reverse of what SetConfigValue showed
    // above.
    SetConfigList("RATE", {});
    EXPECT_EQ(GetConfigList("RATE"), QList<int>());
    EXPECT_EQ(GetConfigValue("RATE"), 9);
    RemoveConfigValue("MENUITEMTODELETE");
    EXPECT_EQ(GetConfigList("MENUITEMTODELETE"), QList<int>());
}

TEST_F(InstallerTest, FindsTheSuppliedFilesInAnyLetterCaseWithHiddenOnesLeftOut)
{
    Supply("catalogue/more/A_B.CASE.TSV", "N\n5\n");
    // Were either hidden file read, its row would be reported as a mistake, and Start() expects
    // none.
    Supply("catalogue/.old/a_b.tsv", "N\nnot a number\n");
    Supply("catalogue/.a_b.tsv", "N\nnot a number\n");
    Supply("kept/a_b.tsv", "N\n6\n");
    ASSERT_TRUE(QDir().mkpath(SuppliedDataFolder() + "catalogue/linked"));
    // The folder kept lies outside the catalogue, so its row 6 can arrive only through the link.
    ASSERT_TRUE(QFile::link(SuppliedDataFolder() + "kept/a_b.tsv", SuppliedDataFolder() + "catalogue/linked/a_b.tsv"));
    ASSERT_TRUE(Start());
    // Rows come in the order of the files: the catalogue's own first, then linked, then more.
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "1,007;6,NULL;5,NULL;");
}

TEST_F(InstallerTest, AnInstalledProgramTakesItsConfigurationEnciphered)
{
    Withdraw("brand");
    Supply("zelnortolvena.cfg", Encipher("[SETTINGS]\nRATE = 2.5\n"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(GetConfigValue("RATE"), 2.5);
    // The supplied file is installed byte for byte, already enciphered.
    EXPECT_EQ(ReadFile(BrandConfigurationPath()), ReadFile(SuppliedDataFolder() + "zelnortolvena.cfg"));
}

TEST_F(InstallerTest, ListsEveryMistakeWithItsPlace)
{
    Supply("brand/c.cfg", "rate = 2\nnonsense");
    Supply("texts/a.tsv", "id\tit\ten\n1\tuno\tone\n2\tdue\n");
    Supply("texts/b.tsv", "id\tit\ten\n1\tun\ta\n");
    Supply("catalogue/a_b.more.tsv", "N\n1,5\n");
    Supply("catalogue/stray.tsv", "N\n1\n");

    // Called directly, since Start() expects an empty list. One pass collects the mistakes of
    // settings, texts and catalogue together. Setting names match in any letter case, so `rate`
    // repeats RATE, and the catalogue takes no decimal comma: 1,5 is refused.
    EXPECT_THAT(
        InstallSampleData(),
        testing::UnorderedElementsAre("setting RATE is defined more than once: data/brand/a.cfg:1, data/brand/c.cfg:1",
                                      "data/brand/c.cfg:2: expected NAME = value",
                                      "text 1 is defined more than once: data/texts/a.tsv:2, data/texts/b.tsv:2",
                                      "data/texts/a.tsv:3: a text needs a number and one wording in each language",
                                      "data/catalogue/a_b.more.tsv:2: N is not a number: 1,5",
                                      "data/catalogue/stray.tsv:1: no table goes by this file's name"));
    // With any of these mistakes no catalogue is written at all.
    EXPECT_FALSE(QFile::exists(InstallationFolder() + "database/macchine.db"));
}

TEST_F(InstallerTest, AnUpdateRefreshesTheCatalogueUntilSomebodyEditsIt)
{
    ASSERT_TRUE(Start());
    Supply("catalogue/a_b.tsv", "N\n2\n");
    Supply("brand/a.cfg", "RATE = 2");
    ASSERT_TRUE(Start());
    // The new rows replace the old ones instead of joining them, and a column that the file no
    // longer has becomes NULL.
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "2,NULL;");
    EXPECT_EQ(GetConfigValue("RATE"), 2);

    Edit(CDBMacchine(), "UPDATE [A - B] SET T = 'ours'");
    Supply("catalogue/a_b.tsv", "N\n3\n");
    ASSERT_TRUE(Start());
    // The edited table is kept whole: the supplied 3 is ignored, and the start still succeeds.
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "2,ours;");
}

TEST_F(InstallerTest, AFileWrittenLongAgoIsReadAgainOnceItIsWrittenAnew)
{
    AgeSuppliedFiles(2);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Start());
    // With the length unchanged, the time of writing is what tells the new file from the old one,
    // hence two hours above and one below.
    Supply("catalogue/a_b.tsv", "N\tT\n4\t008\n"); // as long as before
    AgeSuppliedFiles(1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "4,008;");
}

// Nearly every start has nothing to install, and does not wait for a program that is installing.
TEST_F(InstallerTest, OnlyAStartWithSomethingToInstallWaitsForAnotherThatInstalls)
{
    AgeSuppliedFiles(2);
    ASSERT_TRUE(Start());
    QLockFile installing(InstallationFolder() + "installing.lock");
    ASSERT_TRUE(installing.lock());
    const auto install = [] { return std::async(std::launch::async, [] { return InstallSampleData().join('\n'); }); };

    std::future<QString> idle = install();
    // The result is kept and the lock released before anything is checked. A future from
    // std::async waits for its thread when destroyed, so a failure with the lock still held could
    // hang the test.
    const bool waited = idle.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    installing.unlock();
    EXPECT_FALSE(waited);
    EXPECT_EQ(idle.get(), "");

    Supply("catalogue/a_b.tsv", "N\tT\n5\t009\n");
    AgeSuppliedFiles(1);
    ASSERT_TRUE(installing.lock());
    std::future<QString> due = install();
    // Still waiting after 300 ms means that this install is held up by the lock; it may finish
    // only after the unlock below.
    EXPECT_EQ(due.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    installing.unlock();
    EXPECT_EQ(due.get(), "");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "5,009;");
}

TEST_F(InstallerTest, TheArchiveOnlyGainsStructureAndOnlyWhenTheUserAgrees)
{
    ASSERT_TRUE(Start());
    Edit(CDBOfferte(), "INSERT INTO OFFERS VALUES (42)");
    const QString archive = CDBOfferte().Path();
    const QByteArray before = ReadFile(archive);
    Supply("schema/offerte/a.sql", "CREATE TABLE OFFERS (N INTEGER, NOTE MEMO DEFAULT 'none');"
                                   "CREATE TABLE TERMS (N INTEGER); CREATE INDEX BY_NOTE ON OFFERS (NOTE);");
    Supply("offers/offers.tsv", "N\n1\n");
    Supply("offers/terms.tsv", "N\n30\n");
    Supply("offers/examples/terms.tsv", "N\n60\n");

    messages.Expect("Upgrade it now?", Answer::No);
    messages.Expect("It must be upgraded.");
    EXPECT_FALSE(Start());
    // Refusing leaves the archive unchanged to the byte.
    EXPECT_TRUE(ReadFile(archive) == before);

    messages.Expect("Upgrade it now?", Answer::Yes);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(QFile::exists(archive + ".before-upgrade-1"));
    // No question is announced here: once upgraded, the archive is not asked about again.
    ASSERT_TRUE(Start());
    // The user's row stays and gets the new column's default. The supplied offer 1 is left out,
    // because OFFERS was there already, while TERMS is new and takes its 30. The 60 under examples
    // does not arrive.
    EXPECT_EQ(Dump(CDBOfferte(), "OFFERS"), "42,none;");
    EXPECT_EQ(Dump(CDBOfferte(), "TERMS"), "30;");
}

TEST_F(InstallerTest, AnArchiveFoundUpToDateIsComparedAgainWhenItsStructureChanges)
{
    ASSERT_TRUE(Start());
    const QString archive = CDBOfferte().Path();
    const QByteArray older = ReadFile(archive);
    Supply("schema/offerte/a.sql", "CREATE TABLE OFFERS (N INTEGER, NOTE MEMO);");
    messages.Expect("Upgrade it now?", Answer::Yes);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Start());

    // An older copy put back in its place.
    CloseInstallation();
    // The copy lacks the NOTE column. That an archive in this place was found up to date before
    // must not hide it, so the question comes again.
    WriteFile(archive, older);
    messages.Expect("Upgrade it now?", Answer::No);
    messages.Expect("It must be upgraded.");
    EXPECT_FALSE(Start());
}

TEST_F(InstallerTest, WhatAStartAskedOfTheCatalogueAnswersTheNextStartWhileItsPagesStayTheSame)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "1,007;");
    KeepStartResults();
    const QString kept = InstallationFolder() + "macchine.db.rows";
    ASSERT_TRUE(QFile::exists(kept));

    // The kept answer is the one taken while the pages are the same: doctored here, so that it shows.
    const auto asKept = [](const QString& text) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << text;
        return bytes.sliced(sizeof(quint32)); // the characters, after their length
    };
    // The replacement is as long as the original, so the length stored before it still holds. Only
    // the kept answer now says 008; the database says 007.
    WriteFile(kept, ReadFile(kept).replace(asKept("007"), asKept("008")));
    ASSERT_TRUE(Start());
    // This is the statement that Dump() asked above, so the kept answer can serve it.
    const Row row = CDBMacchine().QueryRow("SELECT * FROM " + QuoteName("A - B"));
    EXPECT_EQ(row.Value("T"), QVariant(QString("008"))) << "a text stays a text";
    EXPECT_EQ(row.Value("N"), QVariant(qlonglong(1)));

    // Pages that changed are asked again.
    Edit(CDBMacchine(), "UPDATE [A - B] SET T = 'ours'");
    ASSERT_TRUE(Start());
    // Neither the doctored 008 nor the old 007 may come back here.
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "1,ours;");
}

TEST_F(InstallerTest, WhatIsReadAheadIsWhatTheStepsReadThemselvesAndComesAfterTheInstall)
{
    AgeSuppliedFiles(1);
    ASSERT_TRUE(Start(false));
    const auto read = [] {
        QByteArrayList stamps;
        for (const DatabaseInfo& info : Databases())
            stamps << DatabaseSource::Stamp(info) + ' ' + CheckRecord(info).ContentStamp();
        return stamps;
    };
    const QByteArrayList inPlace = read();
    // Both halves must hold something, or the comparison below could pass on empty stamps.
    ASSERT_FALSE(inPlace[0].startsWith(' ') || inPlace[0].endsWith(' '));
    {
        // It has to exist before the work is queued. The block ends its life before the next
        // Start() makes another.
        const ReadAhead ahead;
        const SourceStampScope stamps;
        StampSuppliedDataAhead();
        for (const DatabaseInfo& info : Databases())
            CheckRecord(info).SumAhead();
        EXPECT_EQ(read(), inPlace);
    }

    // The catalogue replaced by an update is the one that the check sums.
    Supply("catalogue/a_b.tsv", "N\tT\n2\tnew\n");
    ASSERT_TRUE(Start(true));
    EXPECT_EQ(Dump(CDBMacchine(), "A - B"), "2,new;");
    const QSettings record(InstallationFolder() + "checked.ini", QSettings::IniFormat);
    // Summed after the start, so it is the updated file that counts. A sum taken ahead of the
    // install would belong to the replaced catalogue and differ from the record.
    const QByteArray content = ReadFile(CDBMacchine().Path());
    const XXH128_hash_t sum = XXH3_128bits(content.constData(), static_cast<size_t>(content.size()));
    EXPECT_EQ(record.value("macchine.db/pages").toString(),
              QString::number(sum.high64, 16) + '-' + QString::number(sum.low64, 16));
}

TEST(ReadAhead, HandsEachResultOverOnceInAnyOrderAndDropsWhatIsLeft)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::optional<ReadAhead> ahead(std::in_place);
    EXPECT_EQ(ReadAhead::Current(), &*ahead);
    // The first piece holds the thread, so that the others are either done by the one that takes them or left.
    ahead->Add("held", [released] {
        released.wait();
        return ReadAhead::Result("held");
    });
    for (int i = 0; i < 20; ++i)
        ahead->Add(QString::number(i), [i] { return ReadAhead::Result(QByteArray::number(i)); });
    ahead->Add("7", [] { return ReadAhead::Result("queued twice"); });
    ahead->Add("none", [] { return ReadAhead::Result(); });

    // The thread is still held by the first piece, so these can be answered only because Take()
    // does a piece itself when nobody has begun it. The piece queued first under 7 wins.
    for (const int i : {19, 3, 7})
        EXPECT_EQ(ahead->Take(QString::number(i)), ReadAhead::Result(QByteArray::number(i)));
    EXPECT_EQ(ahead->Take("7"), std::nullopt) << "handed over once";
    EXPECT_EQ(ahead->Take("unknown"), std::nullopt);
    EXPECT_EQ(ahead->Take("none"), std::optional<ReadAhead::Result>(std::in_place)) << "a piece with no result";
    // Has to come before the next Take(): the held piece waits for this, and taking it first would
    // never return.
    release.set_value();
    EXPECT_EQ(ahead->Take("held"), ReadAhead::Result("held"));
    ahead.reset(); // with work queued and not taken
    EXPECT_EQ(ReadAhead::Current(), nullptr);
}

TEST(ReadAhead, SettlingDoesAllThatIsQueued)
{
    ReadAhead ahead;
    std::atomic<int> done = 0;
    for (int i = 0; i < 50; ++i)
        ahead.Add(QString::number(i), [&done] {
            ++done;
            return ReadAhead::Result();
        });
    // `done` is declared after `ahead` and is destroyed before it, so no piece that refers to it
    // may be left when the test ends. Settle() returns once all 50 have run.
    ahead.Settle();
    EXPECT_EQ(done, 50);
}

TEST_F(InstallerTest, ThePagesChecksumIsTheSameInTheWidestVectorsAsInThoseOfEveryProcessor)
{
    // A start sums the pages in the widest vectors that the processor has, and finds the sums that earlier starts kept:
    // xxHash built here for any x86-64 must come to the same.
    ASSERT_TRUE(Start());
    const QString path = CDBMacchine().Path();
    const QByteArray content = ReadFile(path);
    const XXH128_hash_t sum = XXH3_128bits(content.constData(), static_cast<size_t>(content.size()));
    const QSettings record(InstallationFolder() + "checked.ini", QSettings::IniFormat);
    EXPECT_EQ(record.value(QFileInfo(path).fileName() + "/pages").toString(),
              QString::number(sum.high64, 16) + '-' + QString::number(sum.low64, 16));
}

TEST_F(InstallerTest, ADamagedPageIsFoundAtTheNextStartThoughTheFileKeepsItsSizeAndTime)
{
    // The catalogue is checked before the archive, and a damaged page in either stops the start, whether its pages are
    // summed ahead or by the check itself.
    for (const bool readAhead : {true, false})
        for (CDBCmdBase& (*damaged)() : {CDBMacchine, CDBOfferte}) {
            ASSERT_TRUE(Start(readAhead));
            const QString path = damaged().Path();
            CloseInstallation();
            Age(path, 2);
            // A start on the intact file, with its time two hours back, comes before the damage,
            // so this very file has already passed a check.
            ASSERT_TRUE(Start(readAhead));

            CloseInstallation();
            const QDateTime modified = QFileInfo(path).lastModified();
            const QByteArray whole = ReadFile(path);
            QByteArray content = whole;
            // The page size stands in two bytes, high byte first: 0x10 0x00 gives 4096. The casts
            // keep a byte of 0x80 or more from turning negative where char is signed.
            const int pageSize = (static_cast<uchar>(content[16]) << 8) | static_cast<uchar>(content[17]);
            // The first page, which holds the file's own header, stays whole, so the file still
            // looks like a database. Eight bytes replace eight, so the size stays too.
            for (qsizetype page = pageSize; page < content.size(); page += pageSize)
                content.replace(page, 8, QByteArray(8, '\xff')); // the header of every page but the first
            WriteFile(path, content);
            QFile file(path);
            // Writing gave the file a new time. With the old one back, only the content tells that
            // something changed.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFile::FileModificationTime));
            file.close();
            messages.Expect("The file is damaged.");
            EXPECT_FALSE(Start(readAhead)) << path.toStdString();
            CloseInstallation();
            // The whole file goes back so that the next round starts from an intact installation.
            WriteFile(path, whole);
        }
}
