#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

/// A file's size and time of change, read as the file system keeps them: QFileInfo gives the time in local time, and
/// each conversion reads the time zone's file again, which for the few hundred supplied files was a tenth of a start.
struct FileMark {
    qint64 size = -1;    ///< -1: there is no such file
    qint64 modified = 0; ///< milliseconds since 1970, UTC

    /// Whether the file was last written long enough ago that a further write would change its time, as the clock of
    /// a file system is coarse.
    bool IsSettled() const;
    bool operator==(const FileMark&) const = default;
};
FileMark MarkOf(const QString& path);

/// A file met on a walk: its path, its name as the system spells it (not decoded), and the open folder that holds it.
struct WalkedFile {
    const QByteArray& path;
    const char* name;
    int folder; ///< a descriptor, for a look at the file by its name alone

    /// Its size and time of change, as MarkOf() gives them, asked of its folder rather than by its whole path.
    FileMark Mark() const;
};

/// Calls `visit` with every file under a folder, at any depth, in the order the system lists them. A link counts as
/// the file it leads to; a link to a folder is not followed. A start walks the supplied data and the installation
/// this way: the system's own listing tells each entry's type, where QDirIterator or the standard library's iterator
/// asked the system about each entry again.
void VisitFiles(const QByteArray& folder, bool withHidden, const std::function<void(const WalkedFile&)>& visit);
