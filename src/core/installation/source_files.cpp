#include "core/installation/source_files.h"

#include "core/paths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace {

std::optional<QString> ParseCell(QStringView cell)
{
    if (cell.isEmpty())
        return std::nullopt;
    if (cell == u"\"\"")
        return QString("");
    if (!cell.contains(u'\\'))
        return cell.toString();

    QStringList pieces = cell.toString().split("\\\\");
    for (QString& piece : pieces)
        piece.replace("\\n", "\n").replace("\\t", "\t").replace("\\r", "\r");
    return pieces.join('\\');
}

/// What a directory entry is, where the directory does not say. A link counts as the file it leads to, and a link to
/// a folder as neither: it is not followed.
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
    return S_ISDIR(status.st_mode) && !link ? DT_DIR : DT_UNKNOWN;
}

void CollectSourcePaths(const QByteArray& folder, const char* glob, QStringList& paths)
{
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray path = folder + '/' + entry->d_name;
        const unsigned char type = TypeOf(*entry, path);
        if (type == DT_DIR)
            CollectSourcePaths(path, glob, paths);
        else if (type == DT_REG && ::fnmatch(glob, entry->d_name, FNM_CASEFOLD) == 0)
            paths << QFile::decodeName(path);
    }
    ::closedir(listing);
}

/// The files under a folder of the supplied data whose names match the pattern in any letter case, hidden ones left
/// out, sorted. Every start lists these folders to stamp them: the system's own listing, which tells each entry's
/// type, takes a fraction of what QDirIterator or the standard library's iterator took.
QStringList SourcePaths(const QString& folder, const QString& pattern)
{
    QStringList paths;
    QByteArray root = QFile::encodeName(SuppliedDataFolder() + folder);
    while (root.endsWith('/'))
        root.chop(1);
    CollectSourcePaths(root, pattern.toUtf8().constData(), paths);
    paths.sort();
    return paths;
}

} // namespace

std::vector<SourceFile> ReadSourceFiles(const QString& folder, const QString& pattern)
{
    const qsizetype root = SuppliedDataFolder().size();
    std::vector<SourceFile> files;
    for (const QString& path : SourcePaths(folder, pattern)) {
        if (QFile file(path); file.open(QIODevice::ReadOnly | QIODevice::Text))
            files.push_back({path.mid(root), QString::fromUtf8(file.readAll())});
    }
    return files;
}

void HashSourceFiles(QCryptographicHash& hash, const QString& folder, const QString& pattern)
{
    const qsizetype root = SuppliedDataFolder().size();
    for (const QString& path : SourcePaths(folder, pattern)) {
        if (QFile file(path); file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            hash.addData(path.mid(root).toUtf8());
            hash.addData("\n");
            hash.addData(file.readAll());
        }
    }
}

bool StampSourceFiles(QCryptographicHash& hash, const QString& folder, const QString& pattern)
{
    const qsizetype root = SuppliedDataFolder().size();
    for (const QString& path : SourcePaths(folder, pattern)) {
        const FileMark file = MarkOf(path);
        if (!file.IsSettled())
            return false;
        hash.addData(QStringView(path).mid(root).toUtf8() + '\t' + QByteArray::number(file.size) + '\t' +
                     QByteArray::number(file.modified) + '\n');
    }
    return true;
}

bool FileMark::IsSettled() const
{
    constexpr qint64 kSettledMSecs = 2000;
    return size >= 0 && modified < QDateTime::currentMSecsSinceEpoch() - kSettledMSecs;
}

FileMark MarkOf(const QString& path)
{
    // One call gives both, where the standard library's two functions each ask the system.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    constexpr qint64 kMSecsPerSec = 1000;
    constexpr qint64 kNSecsPerMSec = 1'000'000;
    return {static_cast<qint64>(status.st_size),
            status.st_mtim.tv_sec * kMSecsPerSec + status.st_mtim.tv_nsec / kNSecsPerMSec};
}

TsvTable TsvTable::Parse(const QString& text)
{
    // Cut as views of the text: a catalogue's tables are read at the start, and a copy of each line and cell was most
    // of reading them.
    TsvTable table;
    int number = 0;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (table.header.isEmpty()) {
            table.header = line.trimmed().toString().split('\t');
            continue;
        }
        Line& row = table.lines.emplace_back(Line{number});
        for (const QStringView cell : line.tokenize(u'\t'))
            row.cells.push_back(ParseCell(cell));
        while (!row.cells.empty() && !row.cells.back())
            row.cells.pop_back();
    }
    return table;
}

std::vector<SqlStatement> SplitSqlScript(const QString& script)
{
    static const QRegularExpression kToken(R"(--[^\n]*|'[^']*'|"[^"]*"|\[[^\]]*\]|\w+|\s+|.)");

    std::vector<SqlStatement> statements;
    bool inStatement = false;
    int line = 1;
    for (const QRegularExpressionMatch& match : kToken.globalMatch(script)) {
        const QStringView token = match.capturedView();
        if (token == u";") {
            inStatement = false;
        } else if (!token.startsWith(u"--") && (inStatement || !token.front().isSpace())) {
            if (!std::exchange(inStatement, true))
                statements.push_back({line});
            statements.back().sql += token;
        }
        line += static_cast<int>(token.count('\n'));
    }
    return statements;
}
