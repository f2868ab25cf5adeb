#pragma once

#include <QFile>
#include <QString>

#include <filesystem>
#include <system_error>

/// Puts a finished file in the place of an older one in one step, as rename(2) does: whoever opens the target, or a
/// kill at any moment, meets the old file or the new one, never none. QFile::rename() refuses an existing target,
/// and removing it first would lose the last good file to a failure in between. The new file goes when it cannot
/// take the place. Header only, so that the 3-D kernel's plug-in, which links no library of ours, shares it.
inline bool ReplaceWithFile(const QString& finished, const QString& target, QString* error = nullptr)
{
    std::error_code failure;
    std::filesystem::rename(finished.toStdU16String(), target.toStdU16String(), failure);
    if (!failure)
        return true;
    QFile::remove(finished);
    if (error)
        *error = QString::fromLocal8Bit(failure.message());
    return false;
}
