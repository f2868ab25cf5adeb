#include "core/installation/source_files.h"

#include "core/paths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <chrono>
#include <filesystem>

#include <fnmatch.h>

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

/// The files under a folder of the supplied data whose names match the pattern in any letter case, hidden ones left
/// out, sorted. Every start lists these folders to stamp them, and QDirIterator took ten times as long for each file.
QStringList SourcePaths(const QString& folder, const QString& pattern)
{
    namespace fs = std::filesystem;
    const QByteArray glob = pattern.toUtf8();
    QStringList paths;
    std::error_code error;
    fs::recursive_directory_iterator entry(fs::path((SuppliedDataFolder() + folder).toStdU16String()), error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.')) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file(error) && fnmatch(glob.constData(), name.c_str(), FNM_CASEFOLD) == 0)
            paths << QString::fromStdU16String(entry->path().u16string());
    }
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
        hash.addData(QString("%1\t%2\t%3\n").arg(path.mid(root)).arg(file.size).arg(file.modified).toUtf8());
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
    namespace fs = std::filesystem;
    const fs::path file(path.toStdU16String());
    std::error_code error;
    const auto modified = fs::last_write_time(file, error);
    if (error)
        return {};
    const auto size = fs::file_size(file, error);
    if (error)
        return {};
    const auto time = std::chrono::file_clock::to_sys(modified).time_since_epoch();
    return {static_cast<qint64>(size), std::chrono::duration_cast<std::chrono::milliseconds>(time).count()};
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
