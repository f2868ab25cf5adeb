/*
 * Surrounds each test with an installation of its own. The constructor copies the sample from the
 * build folder, points ZELNOR_HOME at the copy, opens it and starts to listen for messages and
 * data faults. The destructor closes it, stops listening and reports the faults and complaints
 * that are left.
 */
#include "support/sample_test.h"

#include "core/cached.h"
#include "core/data_faults.h"
#include "core/installation/databases.h"
#include "core/installation/installation.h"
#include "core/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <filesystem>
#include <stdexcept>

namespace {

QString BuildFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..") + '/';
}

} // namespace

SampleTest::SampleTest()
{
    std::filesystem::copy((BuildFolder() + "sample").toStdString(), m_home.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    qputenv("ZELNOR_HOME", m_home.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    CloseInstallation();
    if (!OpenConfiguration() || !OpenDatabases())
        throw std::runtime_error("The sample installation does not open");
    for (const DatabaseInfo& info : Databases()) {
        // SQLite then does not wait for the disk when it writes, which saves time on a copy that
        // the test alone uses.
        if (info.holder().IsOpen())
            info.holder().ExecuteSQL("PRAGMA synchronous = OFF");
    }

    SetMessages(&messages);
    SetDataFaultObserver([this](const QString& fault) { m_faults << fault; });
    WriteProfileString("Options", "UserName", "Rossi");
    // Comes after the observer is set, so that a fault met while the shared tables load counts
    // against the test.
    LoadSharedTables();
}

SampleTest::~SampleTest()
{
    CloseInstallation();
    SetDataFaultObserver({});
    SetMessages(nullptr);

    // A fault that came many times is reported once.
    m_faults.removeDuplicates();
    for (const QString& complaint : m_faults + messages.Complaints())
        ADD_FAILURE() << complaint;
}

QStringList SampleTest::TakeDataFaults()
{
    return std::exchange(m_faults, {});
}

void SampleTest::Edit(CDBCmdBase& database, const QString& sql)
{
    EXPECT_TRUE(database.ExecuteSQL(sql)) << sql;
    ResetCaches();
}

QString ArtifactPath(const QString& fileName)
{
    const QString path = BuildFolder() + "artifacts/" + fileName;
    QDir().mkpath(QFileInfo(path).path());
    return path;
}
