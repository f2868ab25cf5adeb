#include "core/installation/installer.h"

#include <QCoreApplication>

#include <cstdio>

// Builds, in $ZELNOR_HOME, the sample installation that every test copies. A mistake in data/ fails the build.
int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList errors = InstallSampleData();
    for (const QString& error : errors)
        std::fprintf(stderr, "error: %s\n", qUtf8Printable(error));
    return errors.isEmpty() ? 0 : 1;
}
