#include "core/installation/leftover_writes.h"

#include "core/file_walk.h"
#include "core/log.h"
#include "core/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>

namespace {

/// Every working file of the 3-D export, parts included, is written under this suffix.
const QString kWorkingSuffix = QStringLiteral(".partial");
/// Drawings, spreadsheets and printed pages are written under this one, after their own extension.
const QString kDocumentSuffix = QStringLiteral(".part");
const char* const kDocumentExtensions[] = {"dxf", "xlsx", "pdf", "rtf"};

/// A write in progress touches its file at least this often.
constexpr std::chrono::minutes kLongestPause{1};

/// The folders to search, none inside another, each once.
QStringList WorkRoots()
{
    QStringList roots;
    for (const QString& folder : WorkFolderPaths()) {
        const QString path = QDir(folder).absolutePath() + '/';
        if (QFileInfo(path).isDir() && !roots.contains(path))
            roots << path;
    }
    std::ranges::sort(roots);
    QStringList outer;
    for (const QString& root : roots)
        if (outer.isEmpty() || !root.startsWith(outer.back()))
            outer << root;
    return outer;
}

} // namespace

bool IsLeftoverWrite(const QString& fileName)
{
    if (fileName.endsWith(kWorkingSuffix, Qt::CaseInsensitive))
        return true;
    if (!fileName.endsWith(kDocumentSuffix, Qt::CaseInsensitive))
        return false;
    const QString written = fileName.chopped(kDocumentSuffix.size());
    return std::ranges::any_of(kDocumentExtensions, [&](const char* extension) {
        return written.endsWith('.' + QString::fromLatin1(extension), Qt::CaseInsensitive);
    });
}

QStringList ClearLeftoverWrites()
{
    const qint64 settled = QDateTime::currentMSecsSinceEpoch() - std::chrono::milliseconds(kLongestPause).count();
    QStringList removed;
    for (const QString& root : WorkRoots()) {
        // Only the few files that a write leaves are asked for their time.
        VisitFiles(QFile::encodeName(root.chopped(1)), true, [&](const WalkedFile& file) {
            if (!IsLeftoverWrite(QFile::decodeName(file.name)) || file.Mark().modified >= settled)
                return;
            if (const QString path = QFile::decodeName(file.path); QFile::remove(path))
                removed << path;
        });
    }
    for (const QString& path : removed)
        WriteLog("Removed the temporary file of an unfinished write: " + path);
    return removed;
}
