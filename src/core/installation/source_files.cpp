#include "core/installation/source_files.h"

#include "core/file_walk.h"
#include "core/installation/read_ahead.h"
#include "core/paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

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

/// Whether a file's name matches a pattern in any letter case. Nearly every pattern is a '*' and an ending, which is
/// compared as it stands.
bool Matches(const char* name, const QByteArray& pattern)
{
    const QByteArrayView ending = QByteArrayView(pattern).sliced(1);
    if (pattern.startsWith('*') && !ending.contains('*') && !ending.contains('?') && !ending.contains('[')) {
        const qsizetype length = qstrlen(name);
        return length >= ending.size() &&
               qstrnicmp(name + length - ending.size(), ending.data(), static_cast<size_t>(ending.size())) == 0;
    }
    return ::fnmatch(pattern.constData(), name, FNM_CASEFOLD) == 0;
}

/// A supplied file, as the system names it, with its mark where one was asked for.
struct NativeSource {
    QByteArray path;
    FileMark mark;
};

/// The files under a folder of the supplied data whose names match the pattern in any letter case, hidden ones left
/// out, sorted, as the system names them. Every start lists these folders to stamp them: each file's mark is asked of
/// its open folder as it is met, which spares the system going through the whole path again.
std::vector<NativeSource> NativeSources(const QString& data, const QString& folder, const QString& pattern,
                                        bool withMarks)
{
    std::vector<NativeSource> sources;
    QByteArray root = QFile::encodeName(data + folder);
    while (root.endsWith('/'))
        root.chop(1);
    const QByteArray wanted = pattern.toUtf8();
    VisitFiles(root, false, [&](const WalkedFile& file) {
        if (Matches(file.name, wanted))
            sources.push_back({file.path, withMarks ? file.Mark() : FileMark{}});
    });
    std::ranges::sort(sources, {}, &NativeSource::path);
    return sources;
}

QStringList SourcePaths(const QString& folder, const QString& pattern)
{
    QStringList paths;
    for (const NativeSource& source : NativeSources(SuppliedDataFolder(), folder, pattern, false))
        paths << QFile::decodeName(source.path);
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

namespace {

/// "name\tsize\tmodified\n" for each file, with the name from the data folder; nothing where one is not settled. Asks
/// nothing of the program's state, for the read-ahead thread.
std::optional<QByteArray> StampText(const QString& data, const QString& folder, const QString& pattern)
{
    const qsizetype root = QFile::encodeName(data).size();
    QByteArray text;
    for (const auto& [path, file] : NativeSources(data, folder, pattern, true)) {
        if (!file.IsSettled())
            return std::nullopt;
        std::array<char, 48> numbers{};
        char* end = numbers.data();
        *end++ = '\t';
        end = std::to_chars(end, numbers.data() + numbers.size(), file.size).ptr;
        *end++ = '\t';
        end = std::to_chars(end, numbers.data() + numbers.size(), file.modified).ptr;
        *end++ = '\n';
        text += QByteArrayView(path).sliced(root);
        text += QByteArrayView(numbers.data(), end - numbers.data());
    }
    return text;
}

thread_local SourceStampScope::Known* t_stamps = nullptr;

QString StampKey(const QString& data, const QString& folder, const QString& pattern)
{
    return "stamp\n" + data + '\n' + folder + '\n' + pattern;
}

/// As the read-ahead thread stamped the folder, where it did.
std::optional<QByteArray> StampTextNow(const QString& folder, const QString& pattern)
{
    const QString data = SuppliedDataFolder();
    if (ReadAhead* ahead = ReadAhead::Current()) {
        if (std::optional<ReadAhead::Result> stamped = ahead->Take(StampKey(data, folder, pattern)))
            return *stamped;
    }
    return StampText(data, folder, pattern);
}

} // namespace

struct SourceStampScope::Known {
    std::map<std::pair<QString, QString>, std::optional<QByteArray>> texts;
};

SourceStampScope::SourceStampScope()
{
    if (!t_stamps)
        t_stamps = m_known = new Known;
}

SourceStampScope::~SourceStampScope()
{
    if (m_known)
        t_stamps = nullptr;
    delete m_known;
}

bool StampSourceFiles(QCryptographicHash& hash, const QString& folder, const QString& pattern)
{
    std::optional<QByteArray> text;
    if (!t_stamps) {
        text = StampTextNow(folder, pattern);
    } else {
        auto [known, isNew] = t_stamps->texts.try_emplace({folder, pattern});
        if (isNew)
            known->second = StampTextNow(folder, pattern);
        text = known->second;
    }
    if (text)
        hash.addData(*text);
    return text.has_value();
}

void StampSourceFilesAhead(const QString& folder, const QString& pattern)
{
    if (ReadAhead* ahead = ReadAhead::Current()) {
        const QString data = SuppliedDataFolder();
        ahead->Add(StampKey(data, folder, pattern), [=] { return StampText(data, folder, pattern); });
    }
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
