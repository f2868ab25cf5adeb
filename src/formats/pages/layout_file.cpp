/*
 * Reads a layout line by line into a GridDocument and keeps the result for the next call with the
 * same path and style folder. LoadLayout first looks for a kept grid whose files are unchanged;
 * otherwise a LayoutReader goes through the layout and, by recursion, the files it uses, which all
 * add to one grid and one set of styles. Errors travel as LayoutError, gain file and line on the
 * way up, and end as the text in LoadedLayout.
 */
#include "formats/pages/layout_file.h"

#include "core/cached.h"
#include "core/installation/source_files.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <array>
#include <mutex>

namespace {

struct LayoutError {
    QString what;
};

double Number(const QString& text, double least, double most)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value >= least && value <= most))
        throw LayoutError{QString("\"%1\" is not a number from %2 to %3").arg(text).arg(least).arg(most)};
    return value;
}

QRgb Color(const QString& text)
{
    const QColor color = QColor::fromString(text);
    if (!color.isValid())
        throw LayoutError{QString("\"%1\" is not a colour").arg(text)};
    return color.rgb();
}

/// "0.5,#d0d5db" or "0"
CellBorder Border(const QString& text)
{
    // Splitting gives at least one part even for an empty text, so parts[0] exists and Number
    // rejects it. "0.5,#d0d5db" becomes a width of 0.5 with that colour, while "0" keeps the
    // default colour.
    const QStringList parts = text.split(',');
    return {Number(parts[0], 0, 20), parts.size() > 1 ? Color(parts[1]) : CellBorder{}.color};
}

using Attribute = void (*)(CellStyle&, const QString& value);

const QHash<QString, Attribute>& Attributes()
{
    using S = CellStyle&;
    using V = const QString&;
    static const QHash<QString, Attribute> attributes = {
        {"bold", [](S s, V) { s.bold = true; }},
        {"italic", [](S s, V) { s.italic = true; }},
        {"underline", [](S s, V) { s.underline = true; }},
        {"regular", [](S s, V) { s.bold = s.italic = s.underline = false; }},
        {"left", [](S s, V) { s.align = CellAlign::Left; }},
        {"center", [](S s, V) { s.align = CellAlign::Center; }},
        {"right", [](S s, V) { s.align = CellAlign::Right; }},
        {"top", [](S s, V) { s.valign = CellVAlign::Top; }},
        {"middle", [](S s, V) { s.valign = CellVAlign::Middle; }},
        {"bottom", [](S s, V) { s.valign = CellVAlign::Bottom; }},
        {"fit", [](S s, V) { s.keepProportions = true; }},
        {"size=", [](S s, V v) { s.size = Number(v, 3, 100); }},
        {"pad=", [](S s, V v) { s.padding = Number(v, 0, 200); }},
        {"color=", [](S s, V v) { s.color = Color(v); }},
        {"fill=", [](S s, V v) { s.fill = v == "none" ? std::nullopt : std::optional(Color(v)); }},
        {"above=", [](S s, V v) { s.top = Border(v); }},
        {"below=", [](S s, V v) { s.bottom = Border(v); }},
        {"before=", [](S s, V v) { s.left = Border(v); }},
        {"after=", [](S s, V v) { s.right = Border(v); }},
        {"box=", [](S s, V v) { s.top = s.bottom = s.left = s.right = Border(v); }},
    };
    return attributes;
}

QStringList Words(const QString& text)
{
    // An empty text gives an empty list rather than one empty word, which StartRow needs as it
    // looks at the first character of each word.
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError{path + ": " + file.errorString()};
    QStringDecoder decoder(QStringDecoder::Utf8);
    // A "\r" before the line end stays in the text here; ReadFile trims it off with the other
    // outer blanks.
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        throw LayoutError{path + ": not a UTF-8 text"};
    return text.split('\n');
}

// Reads one layout and is then used up, since Read moves the grid out. m_rowStyle and m_column
// belong to the row being filled, so StartRow has to come before AddCell.
class LayoutReader {
public:
    explicit LayoutReader(QString styleFolder) : m_styleFolder(std::move(styleFolder)) {}

    GridDocument Read(const QString& path)
    {
        ReadFile(path, 0);
        // A cell may span rows that are still to come, so its reach can be checked only at the
        // end: one three rows high in row 9 of 10 reaches row 11 and is refused.
        if (*std::ranges::max_element(m_coveredTo) > m_grid.RowCount())
            throw LayoutError{path + ": a cell reaches below the last row"};
        return std::move(m_grid);
    }

    /// Each file that the layout was read from or looked for, as it was before it was read.
    const std::vector<std::pair<QString, FileMark>>& Files() const { return m_files; }

private:
    void ReadFile(const QString& path, int depth)
    {
        // The mark is taken before reading: if the file is written meanwhile, the older mark is
        // kept and Unchanged notices the difference.
        m_files.emplace_back(path, MarkOf(path));
        const QStringList lines = ReadLines(path);
        for (qsizetype n = 0; n < lines.size(); ++n) {
            try {
                ReadLine(lines[n].trimmed(), path, depth);
            } catch (const LayoutError& error) {
                // An error in a used file passes through here once for each file on the way, so
                // the message reads from the layout inwards, as in "a:4: b:2: ...".
                throw LayoutError{QString("%1:%2: %3").arg(path, QString::number(n + 1), error.what)};
            }
        }
    }

    void ReadLine(const QString& line, const QString& path, int depth)
    {
        if (line.isEmpty() || line.startsWith('#'))
            return;
        // A bar after a backslash belongs to the text; AddCell later drops the backslash. "row 20
        // | 12: A" splits into "row 20 " and " 12: A", and a line that starts with a bar has no
        // command.
        static const QRegularExpression kUnescapedBar(R"((?<!\\)\|)");
        QStringList parts = line.split(kUnescapedBar);
        QStringList words = Words(parts.takeFirst());
        const QString command = words.isEmpty() ? QString() : words.takeFirst();

        // A line without a command continues the current row, so there must be one already. A
        // style is expanded when it is defined: giving a name a new meaning later leaves the
        // styles built from it as they were.
        if (command == "row")
            StartRow(words);
        else if (command == "style" && !words.isEmpty())
            m_styles[words.first()] = Expand(words.mid(1));
        else if (command == "use" && words.size() == 1)
            Use(words.first(), path, depth);
        else if (command == "break")
            m_grid.AppendPageBreak();
        else if (!command.isEmpty() || m_grid.IsEmpty())
            throw LayoutError{"a line starts with row, style, use or break"};

        for (const QString& cell : parts)
            AddCell(cell);
    }

    void Use(const QString& name, const QString& path, int depth)
    {
        constexpr int kMaxDepth = 4;
        // The layout itself has depth 0, so a file at depth 4 may not use another one. This also
        // ends the recursion when a file uses itself.
        if (depth >= kMaxDepth)
            throw LayoutError{"files use each other in a circle"};
        const QString fileName = QFileInfo(name).fileName();
        const QString beside = QFileInfo(path).dir().filePath(fileName);
        // Without a style folder the place beside the layout is taken even if nothing is there, so
        // that the error names that path.
        const bool isBeside = m_styleFolder.isEmpty() || QFile::exists(beside);
        if (!isBeside)
            m_files.emplace_back(beside, MarkOf(beside)); // one put there later takes the style folder's place
        ReadFile(isBeside ? beside : QDir(m_styleFolder).filePath(fileName), depth + 1);
    }

    /// Replaces style names by their attributes.
    QStringList Expand(const QStringList& words) const
    {
        QStringList attributes;
        for (const QString& word : words)
            attributes += m_styles.value(word, {word});
        return attributes;
    }

    static void Apply(CellStyle& style, const QString& attribute)
    {
        // For "size=9" valueAt is 5, the key is "size=" and the value "9". For "bold" indexOf
        // gives -1, so valueAt is 0 and the whole word is the key. An unknown key yields a null
        // function pointer.
        const qsizetype valueAt = attribute.indexOf('=') + 1;
        const Attribute apply = Attributes().value(valueAt > 0 ? attribute.left(valueAt) : attribute);
        if (!apply)
            throw LayoutError{QString("\"%1\" is no style or attribute").arg(attribute)};
        apply(style, attribute.mid(valueAt));
    }

    void StartRow(const QStringList& words)
    {
        constexpr double kTallestRow = 1000;
        GridRow& row = m_grid.Row(m_grid.AppendRow());
        // Style and column start afresh, so nothing carries over from the row above. Words apply
        // in order, and a later one overrides an earlier one.
        m_rowStyle = {};
        m_column = 1;
        for (const QString& word : Expand(words)) {
            if (word.front().isDigit())
                row.height = Number(word, 1, kTallestRow);
            else if (word == "keep")
                row.keepWithNext = true;
            else
                Apply(m_rowStyle, word);
        }
    }

    /// "12x3 caption right: text"
    void AddCell(const QString& source)
    {
        // The first colon ends the attributes; later ones belong to the text. Without a colon,
        // left(-1) returns the whole source and the cell has no text.
        const qsizetype colon = source.indexOf(':');
        QStringList words = Words(source.left(colon));
        if (words.isEmpty() || m_grid.IsEmpty())
            throw LayoutError{"a cell starts with its width in columns, and stands in a row"};

        constexpr int kMostRows = 200;
        const QStringList span = words.takeFirst().split('x');
        GridCell cell{.style = m_rowStyle, .fromLayout = true};
        cell.columnSpan = static_cast<int>(Number(span[0], 1, GridDocument::kColumns));
        cell.rowSpan = span.size() > 1 ? static_cast<int>(Number(span[1], 1, kMostRows)) : 1;
        // Trimming comes before the replacement, so a line break written as "\n" at either end of
        // the text survives.
        if (colon >= 0)
            cell.text = source.mid(colon + 1).trimmed().replace("\\n", "\n").replace("\\|", "|");
        for (const QString& attribute : Expand(words))
            Apply(cell.style.Edit(), attribute);
        Place(std::move(cell));
    }

    /// Puts the cell after the one before it, stepping over cells that reach down from the rows above.
    void Place(GridCell cell)
    {
        const int row = m_grid.RowCount();
        // A cell of "12x3" in row 1 sets m_coveredTo to 3 for columns 1 to 12, so in rows 2 and 3
        // the first cell starts at column 13.
        while (m_column <= GridDocument::kColumns && m_coveredTo[m_column] >= row)
            ++m_column;
        const int first = m_column;
        for (; m_column < first + cell.columnSpan; ++m_column) {
            // Covered columns are stepped over only before a cell, not inside it. The column is
            // tested first, which keeps the index within the array.
            if (m_column > GridDocument::kColumns || m_coveredTo[m_column] >= row)
                throw LayoutError{QString("the cells do not fit in the row's %1 columns").arg(GridDocument::kColumns)};
            m_coveredTo[m_column] = row + cell.rowSpan - 1;
        }
        m_grid.Cell(row, first) = std::move(cell);
    }

    QString m_styleFolder;
    std::vector<std::pair<QString, FileMark>> m_files;
    QHash<QString, QStringList> m_styles;
    GridDocument m_grid;
    CellStyle m_rowStyle;
    int m_column = 1;
    std::array<int, GridDocument::kColumns + 1> m_coveredTo{}; ///< last row taken, by column
};

/// A layout read whole, with the files it came from as they were then.
struct ReadLayout {
    std::vector<std::pair<QString, FileMark>> files;
    GridDocument grid;
};
using ReadLayouts = std::map<std::pair<QString, QString>, ReadLayout>;

/// A file that was not there counts as settled: one that comes changes its mark.
bool Settled(const FileMark& file)
{
    return file.size < 0 || file.IsSettled();
}

bool Unchanged(const std::vector<std::pair<QString, FileMark>>& files)
{
    return std::ranges::all_of(files, [](const auto& file) {
        const FileMark now = MarkOf(file.first);
        return now.size == file.second.size && now.modified == file.second.modified;
    });
}

} // namespace

LoadedLayout LoadLayout(const QString& path, const QString& styleFolder)
{
    // A print reads the same few dozen layouts for every unit and every print. One is kept as long as none of its
    // files changes; one that was written too lately for its time to tell a further write is always read.
    static std::mutex guard;
    static Cached<ReadLayouts> layouts([] { return ReadLayouts(); });
    // The style folder is part of the key because the same path can take its style sheets from
    // another folder.
    const std::pair key(path, styleFolder);
    {
        // The grid is copied under the lock, as another thread may replace or erase the entry
        // afterwards. The lock is not held while files are read, so two threads may read the same
        // layout at once.
        const std::scoped_lock lock(guard);
        auto& kept = layouts.Get();
        if (const auto found = kept.find(key); found != kept.end() && Unchanged(found->second.files))
            return {.grid = found->second.grid};
    }
    try {
        LayoutReader reader(styleFolder);
        GridDocument grid = reader.Read(path);
        const std::scoped_lock lock(guard);
        auto& kept = layouts.Get();
        if (std::ranges::all_of(reader.Files(), [](const auto& file) { return Settled(file.second); }))
            kept[key] = {reader.Files(), grid};
        else
            kept.erase(key);
        return {.grid = std::move(grid)};
    } catch (const LayoutError& error) {
        return {.error = error.what};
    }
}
