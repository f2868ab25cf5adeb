#include "support/started_program.h"

#include "core/installation/installation.h"

#include <QtGlobal>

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
