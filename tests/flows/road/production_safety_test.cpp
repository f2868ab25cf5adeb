// A program killed while it saves the production office's changes or writes the unit's drawing, bills and 3-D model
// leaves the archive whole (the old changes or the new) and each file whole or absent. The writing program is this
// test program again, started with the variables below.

#include "core/database.h"
#include "core/installation/installation.h"
#include "core/paths.h"
#include "formats/cad/dxf_file.h"
#include "formats/sheets/xlsx_reader.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/production_drawing.h"
#include "production/exports/bill_export.h"
#include "production/model3d/solid_exporter.h"
#include "production/panel/production_changes.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <random>

namespace {

// Read by the writing program.
constexpr char kHomeVariable[] = "ZELNOR_PRODUCTION_HOME";     ///< the installation of the test that started it
constexpr char kOfferVariable[] = "ZELNOR_PRODUCTION_OFFER";   ///< the offer whose unit it works on
constexpr char kJobVariable[] = "ZELNOR_PRODUCTION_JOB";       ///< "save" or "export"
constexpr char kFolderVariable[] = "ZELNOR_PRODUCTION_FOLDER"; ///< where an export writes

/// A writer that is never killed gives up after this long, so that a fault cannot hang the test.
constexpr int kLongestWriteMs = 60'000;
constexpr int kSaveRounds = 6;
constexpr int kExportRounds = 3; ///< each waits for a whole export first, some seconds

/// The rows of the production changes that the archive holds for the unit, table by table.
std::vector<int> StoredRows(int unitId)
{
    std::vector<int> counts;
    for (const char* table : {"OFFERTE_ESECUTIVO", "[OFFERTE RIGHE - MODULI ESECUTIVO]", "[OFFERTE_ESECUTIVO - ZEL]"})
        counts.push_back(
            CDBOfferte()
                .QueryRow(QString("SELECT COUNT(*) AS N FROM %1 WHERE IDOFFERRIGHE = ?").arg(table), {unitId})
                .Int("N"));
    return counts;
}

/// Waits for the writer's first line, which it prints once it has written once.
bool WroteOnce(QProcess& writer)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kLongestWriteMs) {
        // The test framework's own lines come first.
        while (writer.canReadLine() || writer.waitForReadyRead(1000))
            if (writer.readLine().startsWith("WROTE"))
                return true;
        if (writer.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

class ProductionSafety : public SampleTest {
protected:
    ProductionSafety() { messages.Allow({}); }

    /// Starts a writer of the job on the reference unit, once it has written once.
    std::unique_ptr<QProcess> StartWriter(const char* job, const QString& folder = {})
    {
        auto writer = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kHomeVariable, qEnvironmentVariable("ZELNOR_HOME"));
        environment.insert(kOfferVariable, QString::number(unit.offerId));
        environment.insert(kJobVariable, job);
        environment.insert(kFolderVariable, folder);
        writer->setProcessEnvironment(environment);
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProductionWriter.*"});
        EXPECT_TRUE(writer->waitForStarted());
        EXPECT_TRUE(WroteOnce(*writer));
        return writer;
    }

    /// Kills it at a moment of its work (SIGKILL: nothing of it runs after), and opens the installation as the
    /// program's next start does.
    void KillAndRestart(QProcess& writer, int longestMs)
    {
        QThread::msleep(10 + m_random() % longestMs);
        writer.kill();
        writer.waitForFinished();
        CloseInstallation();
        ASSERT_TRUE(OpenConfiguration() && OpenDatabases());
        LoadSharedTables();
    }

    ReferenceUnit unit;

private:
    std::mt19937 m_random{37};
};

/// The writing program: saves the unit's production changes over and over, a profile moved each time, or writes its
/// drawing, bills and 3-D model into one folder over and over.
class ProductionWriter : public SampleTest {
protected:
    ProductionWriter()
    {
        messages.Allow({});
        if (qEnvironmentVariableIsEmpty(kHomeVariable))
            return;
        qputenv("ZELNOR_HOME", qgetenv(kHomeVariable));
        CloseInstallation();
        if (!OpenConfiguration() || !OpenDatabases())
            throw std::runtime_error("The archive of the starting test does not open");
        LoadSharedTables();
    }
};

void WroteOnceMore(int& done)
{
    if (done++ == 0)
        std::printf("WROTE\n"), std::fflush(stdout);
}

} // namespace

TEST_F(ProductionWriter, WritesUntilKilled)
{
    if (qEnvironmentVariableIsEmpty(kHomeVariable))
        GTEST_SKIP() << "run by the production safety tests";
    CZELDoc document;
    ASSERT_TRUE(document.Editor().OpenOffer(qEnvironmentVariableIntValue(kOfferVariable)));
    COffer& offer = document.Offer();
    const QString folder = qEnvironmentVariable(kFolderVariable);
    QElapsedTimer timer;
    timer.start();
    int done = 0;
    if (qEnvironmentVariable(kJobVariable) == "save") {
        panel::PanelModel model;
        model.FillSections(offer);
        model.FillOmegas(offer);
        ASSERT_FALSE(model.omegas.empty());
        while (timer.elapsed() < kLongestWriteMs) {
            model.omegas.front().omega.posx += done % 2 ? -1 : 1;
            model.omegasChanged = model.unsaved = true;
            ASSERT_TRUE(panel::SaveProductionChanges(offer, model));
            WroteOnceMore(done);
        }
        return;
    }
    ASSERT_TRUE(QDir().mkpath(folder + "/bills"));
    SetFolderPath(Folder::Spreadsheets, folder + "/bills/");
    ProductionDrawing drawing;
    ASSERT_TRUE(drawing.OnStartCadEngine());
    while (timer.elapsed() < kLongestWriteMs) {
        drawing.Redraw(offer);
        ASSERT_TRUE(drawing::SaveDrawingAs(drawing, folder + "/unit.dxf"));
        for (const bills::BillKind kind : {bills::BillKind::Panels, bills::BillKind::Profiles})
            bills::ExportDistintaExcel(offer, kind);
        C3DSolidExporter exporter;
        exporter.libraryFolder = SuppliedDataFolder() + "model3d";
        exporter.outputFolder = folder + "/model";
        exporter.Connect();
        exporter.ExportUnit(offer);
        WroteOnceMore(done);
    }
}

TEST_F(ProductionSafety, AProgramKilledWhileSavingProductionChangesLeavesTheOldOrTheNew)
{
    // What one whole save stores.
    panel::PanelModel model;
    model.FillSections(unit.offer);
    model.FillOmegas(unit.offer);
    ASSERT_TRUE(panel::SaveProductionChanges(unit.offer, model));
    const int unitId = unit.offer.unit.IDOfferRighe;
    const std::vector<int> whole = StoredRows(unitId);
    ASSERT_GT(whole[1], 0);

    for (int round = 0; round < kSaveRounds; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<QProcess> writer = StartWriter("save");
        KillAndRestart(*writer, 500);
        EXPECT_EQ(CDBOfferte().QueryRow("PRAGMA integrity_check").Text("integrity_check"), "ok");
        EXPECT_EQ(StoredRows(unitId), whole);
    }
}

TEST_F(ProductionSafety, AProgramKilledWhileExportingLeavesEachFileWholeOrAbsent)
{
    const QString folder = FolderPath(Folder::Work) + "production-out";
    for (int round = 0; round < kExportRounds; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<QProcess> writer = StartWriter("export", folder);
        KillAndRestart(*writer, 6000);
        int files = 0;
        for (QDirIterator each(folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
            const QString path = each.next();
            SCOPED_TRACE(path.toStdString());
            bool whole = true;
            if (path.endsWith(".dxf"))
                whole = cad::ReadDxf(path) != nullptr;
            else if (path.endsWith(".xlsx"))
                whole = ReadXlsx(path).has_value();
            else if (path.endsWith(".step"))
                whole = ReadStepFile(path).has_value();
            else
                continue; // a part or assembly file, or one being written
            EXPECT_TRUE(whole);
            ++files;
        }
        EXPECT_GE(files, 3) << "the first round wrote each kind";
    }
}
