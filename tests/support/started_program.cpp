/*
 * Lets a test start its own executable again with a filter and added environment variables, and
 * then wait for its end or kill it. The started program takes up the starting test's installation
 * through OpenStartingTestsInstallation() and calls TellWrote(), whose line on standard output
 * KillWhileWriting() waits for.
 */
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

namespace {

bool StartAgain(QProcess& program, AddedVariables variables, const char* filter)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    program.setProcessEnvironment(environment);
    // Errors go straight to this program's error stream; standard output stays piped, for its
    // lines are read here.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + filter});
    return program.waitForStarted();
}

} // namespace

int RunAgain(AddedVariables variables, const char* filter, int longestMs)
{
    QProcess program;
    if (!StartAgain(program, variables, filter) || !program.waitForFinished(longestMs))
        return -1;
    std::fputs(program.readAllStandardOutput().constData(), stdout);
    // After a crash the exit code means nothing, so the answer is -1.
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

bool KillWhileWriting(AddedVariables variables, const char* filter, std::mt19937& random, int mostMs, int longestMs)
{
    QProcess writer;
    if (!StartAgain(writer, variables, filter))
        return false;
    bool wrote = false;
    while (!wrote && (writer.canReadLine() || writer.waitForReadyRead(longestMs)))
        wrote = writer.readLine().startsWith("WROTE");
    // With `mostMs` at 40 the wait is 10 to 49 ms. It must not be 0, as it is the divisor.
    if (wrote)
        QThread::msleep(10 + random() % mostMs);
    writer.kill();
    writer.waitForFinished();
    return wrote;
}

void TellWrote()
{
    std::printf("WROTE\n");
    // Output into a pipe is buffered, so without the flush the line could stay here until the
    // program ends.
    std::fflush(stdout);
}
