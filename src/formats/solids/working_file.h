#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

// The part and assembly files of a 3-D model are the export's working files, made again by every export and read
// back by it at once. Each is replaced whole, through a temporary file renamed over the old one, so that no reader
// meets half a file; unlike a saved document, it does not wait for the disk to hold it, which for the hundred files of
// a unit, each written twice or three times, took most of the time of an export.
inline bool ReplaceWorkingFile(const QString& path, const QByteArray& content)
{
    const QString partial = path + ".partial";
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    // rename() replaces the old file in one step, which QFile::rename does not.
    if (written && file.error() == QFileDevice::NoError &&
        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    QFile::remove(partial);
    return false;
}
