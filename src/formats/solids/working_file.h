#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

// The part and assembly files of a 3-D model are the export's working files, made again by every export and read
// back by it at once. Each is written whole under a temporary name and then takes the file's name, so that no reader
// meets half a file: the old file, none, or the new one. Unlike a saved document it does not wait for the disk to
// hold it, and the old file goes before the new one is renamed, since a file renamed over another is flushed to the
// disk first: for the hundreds of files of a unit, many written twice or more, those waits took most of an export.
//
// A working file is small and whole in memory, written and read in one go by the system's own calls: a file device
// allocated a buffer for each of some three hundred files an export, and each allocation of that size had the heap
// gather all its small freed blocks first; and it asked the file's size and whether each file was there at every turn.

/// False when the file cannot be written whole.
inline bool ReplaceWorkingFile(const QString& path, const QByteArray& content)
{
    const QByteArray partial = QFile::encodeName(path + ".partial"), name = QFile::encodeName(path);
    const int file = ::open(partial.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    const char* next = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(file, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        next += written;
        left -= written;
    }
    const bool closed = ::close(file) == 0;
    if (left == 0 && closed && (::unlink(name.constData()) == 0 || errno == ENOENT) &&
        std::rename(partial.constData(), name.constData()) == 0)
        return true;
    ::unlink(partial.constData());
    return false;
}

/// The whole of a working file, to be parsed from memory; nothing when it cannot be read (the reason in `error`). It
/// is read through a buffer on the stack into memory of its own size, most often a few hundred bytes: a block of the
/// heap of a few kilobytes for each file would have the heap gather its small freed blocks first.
inline std::optional<QByteArray> ReadWorkingFile(const QString& path, QString* error)
{
    const auto fail = [&]() -> std::optional<QByteArray> {
        if (error)
            *error = QString("%1: %2").arg(path, qt_error_string(errno));
        return std::nullopt;
    };
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return fail();
    std::array<char, 8192> chunk;
    QByteArray content;
    for (;;) {
        const ssize_t got = ::read(file, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int why = errno;
            ::close(file);
            errno = why;
            return fail();
        }
        if (got == 0)
            break;
        content.append(chunk.data(), got);
    }
    ::close(file);
    return content;
}
