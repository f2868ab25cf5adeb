#pragma once

#include "core/database.h"
#include "core/paths.h"

#include <span>

/// Raised when a database changes in a way that older programs cannot work with.
inline constexpr int kStructureVersion = 1;

/// One of the program's databases: where it is, and what the sample installation makes it from.
struct DatabaseInfo {
    enum class Owner { Manufacturer, User };

    QString fileName;
    CDBCmdBase& (*holder)();
    Folder folder;
    Owner owner;
    QStringList schemaFolders; ///< under data/schema/
    QString rowsFolder;        ///< under data/; empty = it starts without rows
    QString openFailure;

    QString Path() const { return ResolvePath(fileName, FolderPath(folder)); }
};

/// In the order in which they are opened.
std::span<const DatabaseInfo> Databases();
