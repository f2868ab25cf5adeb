/*
 * Walks a folder tree through the system's directory calls and reads files' size and time of
 * change into marks that can be compared. VisitFiles() hands each regular file to the callback
 * while its folder is still open, which WalkedFile::Mark() relies on.
 */
#include "core/file_walk.h"

#include <QDateTime>
#include <QFile>

#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace {

FileMark MarkOfStatus(const struct stat& status)
{
    // A folder or device gets the default mark, size -1, just like a missing file.
    if (!S_ISREG(status.st_mode))
        return {};
    constexpr qint64 kMSecsPerSec = 1000;
    constexpr qint64 kNSecsPerMSec = 1'000'000;
    // Whole milliseconds, the rest cut: 5 s and 1,999,999 ns give 5001.
    return {static_cast<qint64>(status.st_size),
            status.st_mtim.tv_sec * kMSecsPerSec + status.st_mtim.tv_nsec / kNSecsPerMSec};
}

/// What a directory entry is, where the directory does not say.
unsigned char TypeOf(const dirent& entry, const QByteArray& path)
{
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return entry.d_type;
    struct stat status {};
    const bool link = entry.d_type == DT_LNK;
    if ((link ? ::stat(path.constData(), &status) : ::lstat(path.constData(), &status)) != 0)
        return DT_UNKNOWN;
    if (S_ISREG(status.st_mode))
        return DT_REG;
    // A link to a folder comes back as unknown, which VisitFiles() passes over, so a link to a
    // parent folder cannot make the walk endless.
    return S_ISDIR(status.st_mode) && !link ? DT_DIR : DT_UNKNOWN;
}

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

} // namespace

bool FileMark::IsSettled() const
{
    constexpr qint64 kSettledMSecs = 2000;
    return size >= 0 && modified < QDateTime::currentMSecsSinceEpoch() - kSettledMSecs;
}

FileMark MarkOf(const QString& path)
{
    // One call gives both, where the standard library's two functions each ask the system.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? MarkOfStatus(status) : FileMark{};
}

FileMark WalkedFile::Mark() const
{
    struct stat status {};
    // Flags of 0 follow a link, as stat() does in MarkOf().
    return ::fstatat(folder, name, &status, 0) == 0 ? MarkOfStatus(status) : FileMark{};
}

void VisitFiles(const QByteArray& folder, bool withHidden, const std::function<void(const WalkedFile&)>& visit)
{
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        // Without hidden entries, a folder whose name starts with a dot is left out with all it
        // holds.
        if (IsDotOrDotDot(entry->d_name) || (!withHidden && entry->d_name[0] == '.'))
            continue;
        const qsizetype length = qstrlen(entry->d_name);
        // The two copies and the '/' fill every byte: "a/b" and "c" make 3 + 1 + 1.
        QByteArray path(folder.size() + 1 + length, Qt::Uninitialized);
        std::memcpy(path.data(), folder.constData(), folder.size());
        path[folder.size()] = '/';
        std::memcpy(path.data() + folder.size() + 1, entry->d_name, length);
        const unsigned char type = TypeOf(*entry, path);
        if (type == DT_DIR)
            VisitFiles(path, withHidden, visit);
        else if (type == DT_REG)
            visit({path, entry->d_name, ::dirfd(listing)});
    }
    ::closedir(listing);
}
