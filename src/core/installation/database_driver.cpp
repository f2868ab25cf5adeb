#include "core/installation/database_driver.h"

#include "core/installation/read_ahead.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QSqlDatabase>

namespace {

constexpr const char* kDriverKey = "driver";

/// Qt loads the SQLite driver, a plug-in, with the first database, and SQLite's thousands of references to its own
/// symbols were each looked for in every library of the program first: a sixtieth of a start. Loaded beforehand with
/// its libraries looking among themselves first, it is the one that Qt then finds. The address sanitizer refuses
/// that hint, and its build leaves the driver to Qt.
void LoadDriver()
{
#ifndef __SANITIZE_ADDRESS__
    static QLibrary driver;
    if (!driver.isLoaded()) {
        for (const QString& folder : QCoreApplication::libraryPaths()) {
            if (const QString path = folder + "/sqldrivers/libqsqlite.so"; QFileInfo::exists(path)) {
                driver.setFileName(path);
                driver.setLoadHints(QLibrary::DeepBindHint);
                driver.load();
                break;
            }
        }
    }
#endif
    // The drivers' list reads what each plug-in of the folder says it is, which the first database would read.
    QSqlDatabase::drivers();
}

} // namespace

void LoadDatabaseDriverAhead()
{
    if (ReadAhead* ahead = ReadAhead::Current()) {
        ahead->Add(kDriverKey, [] {
            LoadDriver();
            return ReadAhead::Result();
        });
    } else {
        LoadDriver();
    }
}

void LoadDatabaseDriver()
{
    if (ReadAhead* ahead = ReadAhead::Current(); !ahead || !ahead->Take(kDriverKey))
        LoadDriver();
}
