/*
 * Makes a database's tables and rows from the supplied SQL and tab-separated files, and condenses
 * those files into SHA-1 values that show whether they changed. A source reads its files into
 * memory when constructed; CreateTables() must run before LoadRows(), which looks up the tables in
 * the database itself. Fingerprints hash the contents, stamps the names, sizes and times, and both
 * go through the folders in the same order. The brand settings are joined separately, but share
 * the check for names defined twice.
 */
#include "core/installation/sample_data.h"

#include "core/config_file.h"
#include "core/text_tools.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

/// Remembers where each name was defined, to list those defined more than once.
class Definitions {
public:
    // True for the first place of a name only. A later place is still noted, so that the report
    // can list them all.
    bool Add(const QString& name, const QString& place)
    {
        m_places[name] << place;
        return m_places[name].size() == 1;
    }

    void ReportDuplicates(const QString& kind, QStringList& errors) const
    {
        for (const auto& [name, places] : m_places.asKeyValueRange()) {
            if (places.size() > 1)
                errors << kind + ' ' + name + " is defined more than once: " + places.join(", ");
        }
    }

private:
    QMap<QString, QStringList> m_places;
};

/// "UNITA DI MISURA - DETAIL" is fed by "unita_di_misura_detail.tsv" and "unita_di_misura_detail.<subject>.tsv".
QString FileStem(const QString& name)
{
    // A run of signs becomes a single underscore, so the " - " in "UNITA DI MISURA - DETAIL" gives
    // one and not three.
    static const QRegularExpression kSigns("[^a-z0-9]+");
    return name.toLower().replace(kSigns, "_");
}

QString TableFedBy(const SourceFile& file, const QStringList& tables)
{
    // Only the base name up to its first dot counts: "catalogue/macchine.extra.tsv" gives
    // "macchine". Several files can thus feed one table.
    const QString stem = FileStem(file.name.section('/', -1).section('.', 0, 0));
    const auto found = std::ranges::find(tables, stem, FileStem);
    return found == tables.end() ? QString() : *found;
}

/// SQLite takes a type that it does not know for a numeric one, and would store the memo "007" as 7.
QString WithMemosAsText(QString sql)
{
    // "[NOTE] MEMO," becomes "[NOTE] MEMO TEXT,", and the word TEXT gives the column text
    // affinity. A type already written "MEMO TEXT" is left alone, and the lookbehind wants a name
    // or a closing quote before the type.
    static const QRegularExpression kMemoType(R"((?<=[\w\]"`])\s+MEMO\b(?!\s+TEXT))");
    return sql.startsWith("CREATE TABLE") ? sql.replace(kMemoType, " MEMO TEXT") : sql;
}

bool IsNumeric(const ColumnInfo& column)
{
    // A part of the type's name is enough: INTEGER and SMALLINT match through INT. A column that
    // does not match takes its cells as text.
    static const QRegularExpression kNumeric("INT|BOOL|DOUBLE|REAL|FLOAT|CURRENCY|NUMERIC");
    return column.type.contains(kNumeric);
}

void LoadTable(CDBCmdBase& database, const QString& table, const SourceFile& file, QStringList& errors)
{
    const TsvTable tsv = TsvTable::Parse(file.text);
    const std::vector<ColumnInfo> columns = database.Columns(table);
    std::vector<bool> numeric;
    for (const QString& name : tsv.header) {
        const auto column =
            std::ranges::find_if(columns, [&](const ColumnInfo& each) { return EqualsNoCase(each.name, name); });
        // One unknown column rejects the whole file before any row is inserted. Otherwise
        // `numeric` ends up with one entry for each header column, in the same order.
        if (column == columns.end()) {
            errors << file.Place(1) + ": table " + table + " has no column \"" + name + '"';
            return;
        }
        numeric.push_back(IsNumeric(*column));
    }

    for (const TsvTable::Line& line : tsv.lines) {
        // A line may be shorter than the header, since the parser drops empty cells at its end. A
        // longer one would index past `numeric`.
        if (line.cells.size() > numeric.size()) {
            errors << file.Place(line.number) + ": more cells than columns";
            continue;
        }
        SqlFields fields;
        for (int i = 0; i < std::ssize(line.cells); ++i) {
            // An empty cell is left out of the insert altogether, whereas a cell written "" goes
            // in as empty text, or is reported where the column is numeric.
            if (!line.cells[i])
                continue;
            bool fits = true;
            fields.push_back({tsv.header[i], numeric[i] ? SqlValue(line.cells[i]->toDouble(&fits)) : *line.cells[i]});
            if (!fits)
                errors << file.Place(line.number) + ": " + tsv.header[i] + " is not a number: " + *line.cells[i];
        }
        // A key of -1 is also what a failed insert returns.
        if (database.Insert(table, fields) == -1 && database.RowsAffected() == 0)
            errors << file.Place(line.number) + ": " + database.LastError();
    }
}

/// The files of texts have a column for each language, named by its code in LINGUAGGI.
void LoadTexts(CDBCmdBase& database, const std::vector<SourceFile>& files, QStringList& errors)
{
    // The order by ID fixes the order of the columns: with the codes IT and EN, the header must be
    // exactly id, IT, EN. Language i then has its wording in cell i + 1.
    const Rows languages = database.OpenQuery("SELECT ID, CODICE FROM LINGUAGGI ORDER BY ID");
    QStringList header{"id"};
    for (const Row& language : languages)
        header << language.Text("CODICE");

    // Kept across all the files, so a number used in two of them is found too. Only its first
    // wording is inserted.
    Definitions numbers;
    for (const SourceFile& file : files) {
        const TsvTable tsv = TsvTable::Parse(file.text);
        if (tsv.header != header) {
            errors << file.Place(1) + ": the columns must be " + header.join(", ");
            continue;
        }
        for (const TsvTable::Line& line : tsv.lines) {
            // The parser skips blank lines, so a line has at least one cell. A missing or
            // unreadable number becomes 0 and is refused below.
            const int id = line.cells[0].value_or("").toInt();
            // A wording missing at the end makes the line too short, while one missing in the
            // middle is a cell without a value; each needs its own test. A wording written ""
            // passes.
            if (id <= 0 || std::ssize(line.cells) != header.size() ||
                std::ranges::count(line.cells, std::optional<QString>()) > 0) {
                errors << file.Place(line.number) + ": a text needs a number and one wording in each language";
            } else if (numbers.Add(QString::number(id), file.Place(line.number))) {
                for (int i = 0; i < languages.size(); ++i)
                    database.ExecuteSQL("INSERT INTO TESTI (IDTESTO, IDLINGUA, TESTO) VALUES (?, ?, ?)",
                                        {id, languages[i].Int("ID"), line.cells[i + 1]});
            }
        }
    }
    numbers.ReportDuplicates("text", errors);
}

/// The files in the order in which a source reads them.
QByteArray FingerprintOf(const DatabaseInfo& info, bool withRows)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& folder : info.schemaFolders)
        HashSourceFiles(hash, "schema/" + folder, "*.sql");
    if (withRows && !info.rowsFolder.isEmpty())
        HashSourceFiles(hash, info.rowsFolder, "*.tsv");
    return hash.result().toHex();
}

/// The files' names, sizes and times, in the same order; empty while one has just been written.
QByteArray StampOf(const DatabaseInfo& info, bool withRows)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& folder : info.schemaFolders) {
        // An empty stamp cannot be mistaken for a finished one, which has 40 hexadecimal digits.
        if (!StampSourceFiles(hash, "schema/" + folder, "*.sql"))
            return {};
    }
    if (withRows && !info.rowsFolder.isEmpty() && !StampSourceFiles(hash, info.rowsFolder, "*.tsv"))
        return {};
    return hash.result().toHex();
}

} // namespace

DatabaseSource::DatabaseSource(const DatabaseInfo& info) : DatabaseSource(info, true) {}

DatabaseSource::DatabaseSource(const DatabaseInfo& info, bool withRows) : m_holdsTexts(info.rowsFolder == "texts")
{
    for (const QString& folder : info.schemaFolders)
        std::ranges::move(ReadSourceFiles("schema/" + folder, "*.sql"), std::back_inserter(m_schema));
    if (withRows && !info.rowsFolder.isEmpty())
        m_rows = ReadSourceFiles(info.rowsFolder, "*.tsv");
}

DatabaseSource DatabaseSource::SchemaOf(const DatabaseInfo& info)
{
    return {info, false};
}

QByteArray DatabaseSource::Fingerprint(const DatabaseInfo& info)
{
    return FingerprintOf(info, true);
}

QByteArray DatabaseSource::SchemaFingerprint(const DatabaseInfo& info)
{
    return FingerprintOf(info, false);
}

QByteArray DatabaseSource::Stamp(const DatabaseInfo& info)
{
    return StampOf(info, true);
}

QByteArray DatabaseSource::SchemaStamp(const DatabaseInfo& info)
{
    return StampOf(info, false);
}

void DatabaseSource::StampAhead(const DatabaseInfo& info)
{
    // The folders and patterns must be those that StampOf() asks for, because the finished work is
    // found by them. A pair that differs would be stamped again on the calling thread.
    for (const QString& folder : info.schemaFolders)
        StampSourceFilesAhead("schema/" + folder, "*.sql");
    if (!info.rowsFolder.isEmpty())
        StampSourceFilesAhead(info.rowsFolder, "*.tsv");
}

void DatabaseSource::CreateTables(CDBCmdBase& database, QStringList& errors) const
{
    for (const SourceFile& file : m_schema) {
        for (const SqlStatement& statement : SplitSqlScript(file.text)) {
            // A failed statement does not stop those after it, and is reported at the line where
            // it begins.
            if (!database.ExecuteSQL(WithMemosAsText(statement.sql)))
                errors << file.Place(statement.line) + ": " + database.LastError();
        }
    }
}

void DatabaseSource::LoadRows(CDBCmdBase& database, QStringList& errors) const
{
    // Files of texts are not matched to a table by name. LINGUAGGI must already hold its languages
    // by now, as the expected header is built from them.
    if (m_holdsTexts) {
        LoadTexts(database, m_rows, errors);
        return;
    }
    const QStringList tables = database.Tables();
    for (const SourceFile& file : m_rows) {
        if (const QString table = TableFedBy(file, tables); table.isEmpty())
            errors << file.Place(1) + ": no table goes by this file's name";
        else
            LoadTable(database, table, file, errors);
    }
}

void DatabaseSource::LoadRowsOfNewTables(CDBCmdBase& database, const QStringList& tables, QStringList& errors) const
{
    for (const SourceFile& file : m_rows) {
        // `tables` names the new tables alone, so a file that feeds none of them is passed over
        // without an error, unlike in LoadRows().
        if (const QString table = TableFedBy(file, tables); !table.isEmpty() && !file.name.contains("/examples/"))
            LoadTable(database, table, file, errors);
    }
}

QByteArray JoinBrandConfiguration(QStringList& errors)
{
    // These settings may stand on several lines, so repeating them is not reported.
    static const QStringList kRepeatable{"MENUITEMTODELETE", "SETAHU_CTRLSTOHIDE"};

    QString joined;
    Definitions names;
    for (const SourceFile& file : ReadSourceFiles("brand", "*.cfg")) {
        const ConfigFile config = ConfigFile::Parse(file.text);
        for (const int line : config.badLines)
            errors << file.Place(line) + ": expected NAME = value";
        for (const ConfigEntry& entry : config.entries) {
            if (!kRepeatable.contains(entry.key))
                names.Add(entry.key, file.Place(entry.line));
        }
        // Each file gets its own section line, so its settings do not fall under a section opened
        // by the file before. The line break at the end keeps the next section line off the last
        // setting of a file that ends without one.
        joined += "[SETTINGS]\n" + file.text + '\n';
    }
    names.ReportDuplicates("setting", errors);
    return joined.toUtf8();
}
