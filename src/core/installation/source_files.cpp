#include "core/installation/source_files.h"

#include "core/paths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

std::optional<QString> ParseCell(const QString& cell)
{
    if (cell.isEmpty())
        return std::nullopt;
    if (cell == "\"\"")
        return QString("");
    if (!cell.contains('\\'))
        return cell;

    QStringList pieces = cell.split("\\\\");
    for (QString& piece : pieces)
        piece.replace("\\n", "\n").replace("\\t", "\t").replace("\\r", "\r");
    return pieces.join('\\');
}

QStringList SourcePaths(const QString& folder, const QString& pattern)
{
    QStringList paths;
    for (QDirIterator it(SuppliedDataFolder() + folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        paths << it.next();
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
        const QFileInfo file(path);
        if (!IsSettled(file))
            return false;
        hash.addData(QString("%1\t%2\t%3\n")
                         .arg(path.mid(root))
                         .arg(file.size())
                         .arg(file.lastModified().toMSecsSinceEpoch())
                         .toUtf8());
    }
    return true;
}

bool IsSettled(const QFileInfo& file)
{
    constexpr int kSettledSeconds = 2;
    return file.lastModified() < QDateTime::currentDateTime().addSecs(-kSettledSeconds);
}

TsvTable TsvTable::Parse(const QString& text)
{
    TsvTable table;
    int number = 0;
    for (const QString& line : text.split('\n')) {
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        if (table.header.isEmpty()) {
            table.header = line.trimmed().split('\t');
            continue;
        }
        Line& row = table.lines.emplace_back(Line{number});
        for (const QString& cell : line.split('\t'))
            row.cells.push_back(ParseCell(cell));
        while (!row.cells.back())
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
