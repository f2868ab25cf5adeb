#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The part and assembly files of a 3-D model are the export's working files, made again by every export and read
// back by it at once. Each is written whole under a temporary name and then takes the file's name, so that no reader
// meets half a file: the old file, none, or the new one. Unlike a saved document it does not wait for the disk to
// hold it, and the old file goes before the new one is renamed, since a file renamed over another is flushed to the
// disk first: for the hundreds of files of a unit, many written twice or more, those waits took most of an export.
/// False when the file cannot be written whole.
inline bool ReplaceWorkingFile(const QString& path, const QByteArray& content)
{
    const QString partial = path + ".partial";
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (written && file.error() == QFileDevice::NoError && (!QFile::exists(path) || QFile::remove(path)) &&
        QFile::rename(partial, path))
        return true;
    QFile::remove(partial);
    return false;
}
