#include "azurite_server.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

const QString kScripts = ZELNOR_SOURCE_DIR "/scripts/";

bool IsFree(int port)
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
}

/// Blob on the port, queue and table on the next two. Below the range from which the system gives connections their
/// own ports (32768 and up), where the many connections of the tests running at once would take them.
int FreePorts()
{
    constexpr int kFirst = 20000;
    constexpr int kChoices = (32768 - kFirst) / 3;
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int port = kFirst + 3 * QRandomGenerator::global()->bounded(kChoices);
        if (IsFree(port) && IsFree(port + 1) && IsFree(port + 2))
            return port;
    }
    return 0;
}

} // namespace

AzuriteServer::AzuriteServer()
{
    // Another test may take the ports between the look and the start: then others.
    constexpr int kStarts = 3;
    for (int start = 0; start < kStarts && !m_running; ++start) {
        m_port = FreePorts();
        m_running = m_port != 0 && Run({"start", m_folder.path() + "/server", QString::number(m_port)});
    }
    if (!m_running) {
        ADD_FAILURE() << "Azurite did not start";
        return;
    }
    const StorageAccount account = Account();
    QProcess seed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELNOR_CLOUD_KEY", kAzuriteKey);
    seed.setProcessEnvironment(environment);
    seed.start("/usr/bin/python3", {kScripts + "seed_cloud.py", "--table", account.tableEndpoint.toString(), "--blob",
                                    account.blobEndpoint.toString(), "--account", account.name});
    if (!seed.waitForFinished(60000) || seed.exitCode() != 0)
        ADD_FAILURE() << "The seeding failed: " << seed.readAllStandardError().toStdString();
}

AzuriteServer::~AzuriteServer()
{
    Stop();
}

StorageAccount AzuriteServer::Account() const
{
    const QString base = "http://127.0.0.1:%1/devstoreaccount1";
    return {"devstoreaccount1", QByteArray::fromBase64(kAzuriteKey), QUrl(base.arg(m_port + 2)),
            QUrl(base.arg(m_port))};
}

void AzuriteServer::Stop()
{
    if (m_running)
        Run({"stop", m_folder.path() + "/server"});
    m_running = false;
}

void AzuriteServer::Restart()
{
    m_running = Run({"resume", m_folder.path() + "/server", QString::number(m_port)});
}

bool AzuriteServer::Run(const QStringList& arguments, QString* output) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes takes its server with it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELNOR_AZURITE_OWNER", QString::number(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(environment);
    process.start("/bin/bash", QStringList{kScripts + "servers/azurite.sh"} + arguments);
    const bool done = process.waitForFinished(180000) && process.exitCode() == 0;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return done;
}
