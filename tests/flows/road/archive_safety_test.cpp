// The offers archive stays whole when the program is killed while it writes, when two programs write at once, and when
// the disk refuses a write. The writing programs are this test program again, started with the variables below.

#include "core/database.h"
#include "core/paths.h"
#include "model/offer/transfer/transfer_export.h"
#include "model/offer/transfer/transfer_import.h"
#include "support/sample_test.h"
#include "support/started_program.h"
#include "support/test_unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopedValueRollback>
#include <QThread>

#include <random>
#include <thread>

using enum SectionType;

namespace {

// Read by the writing program.
constexpr char kHomeVariable[] = "ZELNOR_ARCHIVE_HOME";     ///< the installation of the test that started it
constexpr char kNameVariable[] = "ZELNOR_ARCHIVE_NAME";     ///< the customer of its offer
constexpr char kTimesVariable[] = "ZELNOR_ARCHIVE_TIMES";   ///< how many writes; 0 until it is killed
constexpr char kImportVariable[] = "ZELNOR_ARCHIVE_IMPORT"; ///< a transfer file to import, instead of saving

/// A writer that is never killed gives up after this long, so that a fault cannot hang the test.
constexpr int kLongestWriteMs = 60'000;

/// The customer's name says how many bag filters the unit had when it was saved: "name 1". (The count of all its
/// sections may grow by those that the program adds by itself.)
int BagFilters(const COffer& offer)
{
    return static_cast<int>(
        std::ranges::count_if(offer.Sections(), [](const CBaseSect* s) { return s->Is(BagFilter); }));
}

QString Customer(const QString& name, const COffer& offer)
{
    return name + ' ' + QString::number(BagFilters(offer));
}

int BagFiltersNamed(const QString& customer)
{
    return customer.section(' ', -1).toInt();
}

/// The number that a writer prints on its first line, once its offer exists.
int FirstNumber(QProcess& writer)
{
    for (QElapsedTimer timer; !timer.isValid() || timer.elapsed() < kLongestWriteMs;) {
        if (!timer.isValid())
            timer.start();
        if (writer.canReadLine() || writer.waitForReadyRead(1000)) {
            const QByteArray line = writer.readLine().trimmed();
            if (line.startsWith("OFFER "))
                return line.mid(6).toInt();
        }
        if (writer.state() == QProcess::NotRunning)
            break;
    }
    return kNotSaved;
}

/// Saves as the user would, taking the proposed offer number.
bool Saved(TestUnit& unit)
{
    const QScopedValueRollback noQuestions(unit.offer.session.unattended, true);
    return unit.document.SaveOffer(unit.offer.DefaultSaveTarget());
}

class ArchiveSafety : public SampleTest {
protected:
    ArchiveSafety() { messages.Allow({}); }

    QProcess* StartWriter(const QString& name, int times, const QString& importPath = {})
    {
        auto* writer = new QProcess;
        m_writers.emplace_back(writer);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kHomeVariable, qEnvironmentVariable("ZELNOR_HOME"));
        environment.insert(kNameVariable, name);
        environment.insert(kTimesVariable, QString::number(times));
        if (!importPath.isEmpty())
            environment.insert(kImportVariable, importPath);
        writer->setProcessEnvironment(environment);
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ArchiveWriter.*"});
        EXPECT_TRUE(writer->waitForStarted());
        return writer;
    }

    /// As at the program's next start.
    static void Restart() { ASSERT_TRUE(ReopenInstallation()); }

    static QString IntegrityCheck() { return CDBOfferte().QueryRow("PRAGMA integrity_check").Text("integrity_check"); }

    /// Every offer of the archive has one unit, with as many bag filters as its customer's name says.
    static void ExpectEveryOfferWhole()
    {
        for (const Row& stored : CDBOfferte().OpenQuery("SELECT IDOFFER, CLIENTE FROM OFFERTE ORDER BY IDOFFER")) {
            SCOPED_TRACE(stored.Text("CLIENTE").toStdString());
            CZELDoc document;
            ASSERT_TRUE(document.Editor().OpenOffer(stored.Int("IDOFFER")));
            EXPECT_EQ(document.Offer().units.size(), 1u);
            EXPECT_EQ(BagFilters(document.Offer()), BagFiltersNamed(stored.Text("CLIENTE")));
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_writers;
};

/// The writing program: saves one offer over and over, one section more or less each time, or imports a file.
class ArchiveWriter : public SampleTest {
protected:
    ArchiveWriter()
    {
        messages.Allow({});
        OpenStartingTestsInstallation(kHomeVariable);
    }
};

} // namespace

TEST_F(ArchiveWriter, WritesUntilDoneOrKilled)
{
    if (qEnvironmentVariableIsEmpty(kHomeVariable))
        GTEST_SKIP() << "run by the other tests of the archive";
    const QString name = qEnvironmentVariable(kNameVariable);
    const int times = qEnvironmentVariableIntValue(kTimesVariable);
    QElapsedTimer timer;
    timer.start();

    if (const QString file = qEnvironmentVariable(kImportVariable); !file.isEmpty()) {
        for (int done = 0; (times == 0 || done < times) && timer.elapsed() < kLongestWriteMs; ++done) {
            ASSERT_TRUE(ImportOfferta(CDBOfferte(), file, {}));
            if (done == 0)
                std::printf("OFFER 0\n"), std::fflush(stdout);
        }
        return;
    }

    TestUnit unit(5, 0, {CellFilter, Fan});
    for (int done = 0; (times == 0 || done < times) && timer.elapsed() < kLongestWriteMs; ++done) {
        if (done > 0 && unit.offer.GetSectionCount() > 2)
            unit.editor.DeleteSection(1);
        else if (done > 0)
            unit.editor.OnAddSection(BagFilter, {.index = 1});
        unit.offer.header.Cliente = Customer(name, unit.offer);
        unit.Save();
        ASSERT_FALSE(HasFailure());
        if (done == 0)
            std::printf("OFFER %d\n", unit.offer.header.IDOffer), std::fflush(stdout);
    }
}

TEST_F(ArchiveSafety, AProgramKilledWhileSavingOrImportingLeavesTheOldOfferOrTheNew)
{
    // The file to import: an offer of three sections.
    TestUnit unit(5, 0, {CellFilter, BagFilter, Fan});
    unit.offer.header.Cliente = Customer("imported", unit.offer);
    unit.Save();
    const QString file = OutputPath(Folder::Export, "three.txp");
    ASSERT_EQ(ExportOffer(CDBOfferte(), {unit.offer.header.IDOffer}, file), ExportOutcome::Done);

    std::mt19937 random(18);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QProcess* writer = round % 2 ? StartWriter("killed", 0, file) : StartWriter("killed", 0);
        ASSERT_NE(FirstNumber(*writer), kNotSaved);
        QThread::msleep(10 + random() % 300);
        writer->kill(); // SIGKILL: nothing of the program runs after it
        writer->waitForFinished();

        Restart();
        EXPECT_EQ(IntegrityCheck(), "ok");
        ExpectEveryOfferWhole();
    }
}

TEST_F(ArchiveSafety, TwoProgramsSavingAtOnceKeepTheirOwnRows)
{
    constexpr int kSaves = 10;
    QProcess* first = StartWriter("first", kSaves);
    QProcess* second = StartWriter("second", kSaves);
    const int firstOffer = FirstNumber(*first);
    const int secondOffer = FirstNumber(*second);
    for (QProcess* writer : {first, second}) {
        // One may have ended while the other was waited for, and a process already ended is not waited for again.
        if (writer->state() != QProcess::NotRunning) {
            ASSERT_TRUE(writer->waitForFinished(kLongestWriteMs + 5000)) << writer->errorString().toStdString();
        }
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0);
    }

    EXPECT_NE(firstOffer, secondOffer);
    EXPECT_EQ(IntegrityCheck(), "ok");
    ExpectEveryOfferWhole();
    const Rows numbers = CDBOfferte().OpenQuery("SELECT DISTINCT ANNO, PROGR FROM OFFERTE");
    EXPECT_EQ(numbers.rows.size(), 2u) << "two offers under one number";
}

TEST_F(ArchiveSafety, ABusyArchiveIsWaitedForThenReported)
{
    TestUnit unit(5, 0, {CellFilter, Fan});
    unit.offer.header.Cliente = Customer("busy", unit.offer);
    const QString path = CDBOfferte().Path();

    // Another program holds the archive for a while.
    const auto holdFor = [&](int ms) {
        return std::thread([path, ms] {
            CDBCmdBase other;
            ASSERT_TRUE(other.Open(path));
            ASSERT_TRUE(other.ExecuteSQL("BEGIN IMMEDIATE"));
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            EXPECT_TRUE(other.ExecuteSQL("COMMIT"));
        });
    };

    std::thread shortHold = holdFor(1000);
    QThread::msleep(200);
    EXPECT_TRUE(Saved(unit));
    shortHold.join();
    EXPECT_TRUE(unit.offer.IsSaved());

    unit.editor.OnAddSection(BagFilter, {.index = 1});
    const int sections = unit.offer.GetSectionCount();
    unit.offer.header.Cliente = Customer("busy", unit.offer);
    std::thread longHold = holdFor(8000);
    QThread::msleep(200);
    messages.Expect("non è stata salvata");
    EXPECT_FALSE(Saved(unit));
    longHold.join();
    EXPECT_EQ(unit.offer.GetSectionCount(), sections) << "the work stays in the window";
    EXPECT_TRUE(unit.document.IsModified());

    EXPECT_TRUE(Saved(unit));
    ExpectEveryOfferWhole();
}

TEST_F(ArchiveSafety, AFullDiskOrAReadOnlyArchiveGivesAMessageAndKeepsTheWork)
{
    struct Refusal {
        const char* what;
        QString refuse;
        QString allow;
    };
    // The archive can grow by no page: as good as a full disk.
    ASSERT_TRUE(CDBOfferte().ExecuteSQL("VACUUM"));
    const int pages = CDBOfferte().QueryRow("PRAGMA page_count").Int("page_count");
    const std::vector<Refusal> refusals{
        {"full disk", QString("PRAGMA max_page_count = %1").arg(pages), "PRAGMA max_page_count = 1073741823"},
        {"read-only", "PRAGMA query_only = 1", "PRAGMA query_only = 0"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        TestUnit unit(5, 0, {CellFilter, BagFilter, Fan});
        unit.At(0).NOTE = QString(20000, 'x'); // more than the free room in the archive's pages
        const int sections = unit.offer.GetSectionCount();
        unit.offer.header.Cliente = Customer(refusal.what, unit.offer);
        ASSERT_TRUE(CDBOfferte().ExecuteSQL(refusal.refuse));
        messages.Expect("non è stata salvata");
        EXPECT_FALSE(Saved(unit));
        EXPECT_FALSE(unit.offer.IsSaved());
        EXPECT_EQ(unit.offer.GetSectionCount(), sections);
        EXPECT_TRUE(unit.document.IsModified());

        ASSERT_TRUE(CDBOfferte().ExecuteSQL(refusal.allow));
        EXPECT_TRUE(Saved(unit));
    }
    EXPECT_EQ(IntegrityCheck(), "ok");
    ExpectEveryOfferWhole();
}
