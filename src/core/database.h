#pragma once

#include "core/rows.h"

#include <concepts>
#include <optional>
#include <type_traits>

/// A value bound to a '?' of a statement. Yes/no is stored as 1/0 and dates as ISO text; `nullptr`, an empty optional
/// and an invalid date are NULL.
struct SqlValue {
    SqlValue(std::nullptr_t) {}
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> SqlValue(T number) : value(static_cast<qlonglong>(number)) {}
    SqlValue(double number);
    SqlValue(Money amount) : value(amount.ToDouble()) {}
    SqlValue(const QString& text);
    SqlValue(const char* text) : SqlValue(QString::fromUtf8(text)) {}
    SqlValue(QDate date);
    SqlValue(const QDateTime& time);
    SqlValue(const QVariant& stored) : value(stored) {}
    template <typename T>
    SqlValue(const std::optional<T>& maybe) : value(maybe ? SqlValue(*maybe).value : QVariant())
    {
    }

    QVariant value;
};
using SqlValues = std::vector<SqlValue>;

/// A column with its value, for Insert() and Update().
struct SqlField {
    QString column;
    SqlValue value;
};
using SqlFields = std::vector<SqlField>;

/// A column as its table declares it.
struct ColumnInfo {
    QString name;
    QString type; ///< "INTEGER", "VARCHAR(50)", ...
    bool primaryKey = false;
};

/// A session on one database, for the thread that opened it. A statement that fails shows the database's error to the
/// user and is a data fault.
class CDBCmdBase {
public:
    enum class OpenMode { Existing, Create };

    CDBCmdBase();
    ~CDBCmdBase();

    /// Silent when it fails: see LastError().
    bool Open(const QString& path, OpenMode mode = OpenMode::Existing);
    void Close();
    bool IsOpen() const;
    /// The version of the structure (`PRAGMA user_version`) that the file had as it was opened, which its opening
    /// reads to learn that the file is a database.
    int OpenedVersion() const;
    QString Path() const;
    QString LastError() const;
    /// With errors not shown, the caller tells the user in its own words, from LastError().
    void SetShowErrors(bool show);
    bool ShowsErrors() const;
    /// Keeps the result of each query for the next one with the same text and values, for a database that the
    /// program only reads, such as the catalogue, whose lookups sit in the loops of a selection. A statement that
    /// writes, closing, and ResetCaches() forget them.
    void SetKeepResults(bool keep);
    /// Where the database keeps results: takes those that an earlier start kept in the file while the stamp, a
    /// checksum of the database's pages, is the one they were kept with, in place of any kept so far.
    /// KeepResultsForNextStart() keeps there what has been asked since, where something new was; a statement that
    /// writes leaves nothing to keep.
    void RecallResults(const QString& file, const QByteArray& stamp);
    void KeepResultsForNextStart();

    Rows OpenQuery(const QString& sql, const SqlValues& values = {});
    /// For tables that an installation may lack: QueryStatus::NoSuchTable comes back without a message.
    Rows OpenOptionalQuery(const QString& sql, const SqlValues& values = {});
    /// For a result that the caller keeps in a form of its own, such as a whole table read once into a map: it is
    /// not kept here as well, even where the database keeps results.
    Rows OpenQueryUnkept(const QString& sql, const SqlValues& values = {});
    /// The first row; false when there is none or the query failed.
    Row QueryRow(const QString& sql, const SqlValues& values = {}) { return OpenQuery(sql, values).First(); }

    bool ExecuteSQL(const QString& sql, const SqlValues& values = {});
    /// The key of the row that this very statement made, or -1.
    int InsertAndGetId(const QString& sql, const SqlValues& values = {});
    /// Inserts one row and returns its key, or -1.
    int Insert(const QString& table, const SqlFields& fields);
    /// `Update("VALUTE", {{"CAMBIO", 1.1}}, "IDVALUTA = ?", {id})`
    bool Update(const QString& table, const SqlFields& fields, const QString& where, const SqlValues& whereValues = {});
    /// How many rows the last statement inserted, changed or deleted.
    int RowsAffected() const;

    QStringList Tables();
    /// Has SQLite read the database's structure now, where its first statement would read it: for a caller with time
    /// to spare before that statement. Silent, LastError() as it was: a structure that cannot be read is reported by
    /// the statements that need it. SQLite reads it again once another connection changes it.
    void ReadStructure();
    bool HasTable(const QString& table);
    /// In their declared order; empty when there is no such table.
    std::vector<ColumnInfo> Columns(const QString& table);

private:
    friend class Transaction;
    struct Session;
    std::unique_ptr<Session> m_session;
};

/// Undoes everything done on the database during its life, unless committed. Transactions nest: an inner one that is
/// undone leaves the outer one going, and an inner commit holds only if the outer one commits too.
class Transaction {
public:
    explicit Transaction(CDBCmdBase& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// False when the transaction could not be started, or is over.
    bool IsActive() const { return m_active; }
    [[nodiscard]] bool Commit();
    void Rollback();

private:
    CDBCmdBase& m_database;
    int m_depth;
    bool m_active = false;
};

/// While one lives, the database's failures are not shown: the caller tells the user in its own words.
class ErrorsUnshown {
public:
    explicit ErrorsUnshown(CDBCmdBase& database) : m_database(database), m_shown(database.ShowsErrors())
    {
        database.SetShowErrors(false);
    }
    ~ErrorsUnshown() { m_database.SetShowErrors(m_shown); }
    ErrorsUnshown(const ErrorsUnshown&) = delete;
    ErrorsUnshown& operator=(const ErrorsUnshown&) = delete;

private:
    CDBCmdBase& m_database;
    bool m_shown;
};

/// Tells the user of a failed statement, and reports it as a data fault.
void ShowDbErrors(const QString& error, const QString& sql);

/// A table or column name, quoted for use in a statement.
QString QuoteName(const QString& name);

// The program's databases, open from start to stop.
CDBCmdBase& CDBMacchine();   ///< the catalogue
CDBCmdBase& CDBCommonInfo(); ///< units of measure
CDBCmdBase& CDBPrezzi();     ///< prices
CDBCmdBase& CDBOfferte();    ///< the offers archive
CDBCmdBase& CDBTemplate();   ///< unit templates, in the tables of the offers archive
CDBCmdBase& CDBGlossario();  ///< the user's glossary
CDBCmdBase& CDBLanguage();   ///< supplied texts
CDBCmdBase& CDBLangExtra();  ///< the user's own wordings
