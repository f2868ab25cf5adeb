#include "support/started_program.h"

#include "core/installation/installation.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QtGlobal>

#include <cstdio>

#include <stdexcept>

bool OpenStartingTestsInstallation(const char* homeVariable)
{
    if (qEnvironmentVariableIsEmpty(homeVariable))
        return false;
    qputenv("ZELNOR_HOME", qgetenv(homeVariable));
    if (!ReopenInstallation())
        throw std::runtime_error("The installation of the starting test does not open");
    return true;
}

bool ReopenInstallation()
{
    CloseInstallation();
    if (!OpenConfiguration() || !OpenDatabases())
        return false;
    LoadSharedTables();
    return true;
}

bool KillWhileWriting(std::initializer_list<std::pair<const char*, QString>> variables, const char* filter,
                      std::mt19937& random, int mostMs, int longestMs)
{
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + filter});
    if (!writer.waitForStarted())
        return false;
    bool wrote = false;
    while (!wrote && (writer.canReadLine() || writer.waitForReadyRead(longestMs)))
        wrote = writer.readLine().startsWith("WROTE");
    if (wrote)
        QThread::msleep(10 + random() % mostMs);
    writer.kill();
    writer.waitForFinished();
    return wrote;
}

void TellWrote()
{
    std::printf("WROTE\n");
    std::fflush(stdout);
}
