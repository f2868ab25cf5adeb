#include "core/database.h"

#include "core/cached.h"
#include "core/data_faults.h"
#include "core/kept_results.h"
#include "core/messages.h"
#include "core/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <unordered_map>

SqlValue::SqlValue(double number) : value(std::isfinite(number) ? number : 0.0) {}

// The driver would store a null QString as NULL.
SqlValue::SqlValue(const QString& text) : value(text.isNull() ? QString("") : text) {}

SqlValue::SqlValue(QDate date) : value(date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant()) {}

SqlValue::SqlValue(const QDateTime& time)
    : value(time.isValid() ? QVariant(time.toString("yyyy-MM-dd HH:mm:ss")) : QVariant())
{
}

namespace {

std::atomic<int> g_failedStatements = 0;

/// A statement and its values, by which a kept result is found. Two values are the same where they have the same type
/// and the same text, so that the number 1 and the text "1" stay apart.
struct KeptKey {
    QString sql;
    SqlValues values;
};

/// The same, as a query asks for it: looked up where the statement and its values stand, with no key made of them.
struct KeptKeyView {
    const QString& sql;
    const SqlValues& values;
};

/// Whether two values have the same type and text, without making the text of a number.
bool SameValue(const QVariant& one, const QVariant& other)
{
    if (one.typeId() != other.typeId())
        return false;
    switch (one.typeId()) {
    case QMetaType::UnknownType: return true;
    case QMetaType::LongLong: return one.toLongLong() == other.toLongLong();
    // The shortest text that reads back as the number: the same bits, the same text.
    case QMetaType::Double: return std::bit_cast<quint64>(one.toDouble()) == std::bit_cast<quint64>(other.toDouble());
    default: return one.toString() == other.toString();
    }
}

size_t HashOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: return 0;
    case QMetaType::LongLong: return qHash(value.toLongLong());
    case QMetaType::Double: return qHash(std::bit_cast<quint64>(value.toDouble()));
    default: return qHash(value.toString());
    }
}

struct KeptKeyHash {
    using is_transparent = void;
    size_t operator()(const KeptKeyView& key) const
    {
        size_t hash = qHash(key.sql);
        for (const SqlValue& value : key.values)
            hash = qHashMulti(hash, value.value.typeId(), HashOf(value.value));
        return hash;
    }
    size_t operator()(const KeptKey& key) const { return (*this)(KeptKeyView{key.sql, key.values}); }
};

struct KeptKeyEqual {
    using is_transparent = void;
    static bool Same(const KeptKeyView& one, const KeptKeyView& other)
    {
        return one.sql == other.sql && std::ranges::equal(one.values, other.values, [](const auto& a, const auto& b) {
                   return SameValue(a.value, b.value);
               });
    }
    bool operator()(const KeptKey& one, const KeptKey& other) const
    {
        return Same({one.sql, one.values}, {other.sql, other.values});
    }
    bool operator()(const KeptKeyView& one, const KeptKey& other) const { return Same(one, {other.sql, other.values}); }
    bool operator()(const KeptKey& one, const KeptKeyView& other) const { return Same({one.sql, one.values}, other); }
};

} // namespace

int FailedStatementCount()
{
    return g_failedStatements;
}

struct CDBCmdBase::Session {
    QSqlDatabase connection;
    QString path;
    QString lastError;
    int rowsAffected = 0;
    int openedVersion = 0;
    int transactionDepth = 0;
    bool showErrors = true;
    bool keepResults = false;
    int keptGeneration = 0;
    std::unordered_map<KeptKey, Rows, KeptKeyHash, KeptKeyEqual> kept;
    /// Where the results asked are kept for the next start, and the checksum of the pages they come from; empty once
    /// the database has been written.
    QString keptFile;
    QByteArray keptStamp;
    int recalledGeneration = 0;
    bool keptSinceRecalled = false;

    /// A statement that may write, which the results kept do not survive.
    std::optional<QSqlQuery> Run(const QString& sql, const SqlValues& values)
    {
        kept.clear();
        keptStamp.clear();
        return Execute(sql, values);
    }

    std::optional<QSqlQuery> Execute(const QString& sql, const SqlValues& values)
    {
        rowsAffected = 0;
        if (!connection.isOpen()) {
            lastError = "The database is not open";
            return std::nullopt;
        }

        QSqlQuery query(connection);
        query.setForwardOnly(true);
        if (query.prepare(sql)) {
            for (const SqlValue& value : values)
                query.addBindValue(value.value);
            if (query.exec()) {
                rowsAffected = query.numRowsAffected();
                return query;
            }
        }
        KeepError(query.lastError());
        return std::nullopt;
    }

    Rows Fetch(const QString& sql, const SqlValues& values)
    {
        std::optional<QSqlQuery> query = Execute(sql, values);
        if (!query)
            return {.status = lastError.contains("no such table") ? QueryStatus::NoSuchTable : QueryStatus::Failed};

        const QSqlRecord record = query->record();
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        const auto columns = std::make_shared<const ColumnNames>(names);

        Rows result{.columns = columns->names};
        while (query->next()) {
            QVariantList cells(record.count());
            for (int i = 0; i < record.count(); ++i) {
                if (!query->isNull(i))
                    cells[i] = query->value(i);
            }
            result.rows.emplace_back(columns, std::move(cells));
        }
        // Half a result must not pass for a whole one.
        if (query->lastError().isValid()) {
            KeepError(query->lastError());
            return {.status = QueryStatus::Failed};
        }
        return result;
    }

    /// Fetch, through the results kept where the database keeps them.
    Rows FetchOrRecall(const QString& sql, const SqlValues& values)
    {
        if (!keepResults || !QStringView(sql).trimmed().startsWith(u"SELECT", Qt::CaseInsensitive))
            return Fetch(sql, values);
        // A bound in the thousands keeps the memory small where a loop asks for ever new values.
        constexpr size_t kMostKept = 5000;
        if (keptGeneration != CacheGeneration() || kept.size() >= kMostKept) {
            kept.clear();
            keptGeneration = CacheGeneration();
        }
        if (const auto found = kept.find(KeptKeyView{sql, values}); found != kept.end())
            return found->second;
        Rows rows = Fetch(sql, values);
        if (rows.Ok()) {
            kept.emplace(KeptKey{sql, values}, rows);
            keptSinceRecalled = true;
        }
        return rows;
    }

    void KeepError(const QSqlError& error)
    {
        lastError = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    }

    void Complain(const QString& sql) const
    {
        ++g_failedStatements;
        if (showErrors)
            ShowDbErrors(lastError, sql);
    }
};

CDBCmdBase::CDBCmdBase() : m_session(std::make_unique<Session>()) {}

CDBCmdBase::~CDBCmdBase()
{
    Close();
}

bool CDBCmdBase::Open(const QString& path, OpenMode mode)
{
    static std::atomic<int> connections = 0;

    Close();
    if (mode == OpenMode::Existing && !QFileInfo(path).isFile()) {
        m_session->lastError = "File not found";
        return false;
    }

    QSqlDatabase& connection = m_session->connection;
    connection = QSqlDatabase::addDatabase("QSQLITE", "zelnor" + QString::number(++connections));
    connection.setDatabaseName(path);
    if (!connection.open())
        m_session->KeepError(connection.lastError());

    // Opening reads nothing; only a first query shows whether the file is a database. This one reads its header alone:
    // the structure is read by the first statement that needs it, and many a start never asks some databases. The
    // version it reads is the one that the start's check of the database asks for.
    const Rows version =
        connection.isOpen() ? m_session->Fetch("PRAGMA user_version", {}) : Rows{.status = QueryStatus::Failed};
    if (!version.Ok()) {
        Close();
        return false;
    }
    m_session->openedVersion = version.First().Int(1);
    m_session->path = path;
    return true;
}

void CDBCmdBase::Close()
{
    const QString name = m_session->connection.connectionName();
    m_session->connection = QSqlDatabase();
    m_session->path.clear();
    m_session->openedVersion = 0;
    m_session->transactionDepth = 0;
    m_session->kept.clear();
    m_session->keptFile.clear();
    m_session->keptStamp.clear();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

bool CDBCmdBase::IsOpen() const
{
    return m_session->connection.isOpen();
}

int CDBCmdBase::OpenedVersion() const
{
    return m_session->openedVersion;
}

QString CDBCmdBase::Path() const
{
    return m_session->path;
}

QString CDBCmdBase::LastError() const
{
    return m_session->lastError;
}

void CDBCmdBase::SetShowErrors(bool show)
{
    m_session->showErrors = show;
}

bool CDBCmdBase::ShowsErrors() const
{
    return m_session->showErrors;
}

void CDBCmdBase::SetKeepResults(bool keep)
{
    m_session->keepResults = keep;
    m_session->kept.clear();
}

void CDBCmdBase::RecallResults(const QString& file, const QByteArray& stamp)
{
    Session& session = *m_session;
    if (!session.keepResults || stamp.isEmpty())
        return;
    session.keptFile = file;
    session.keptStamp = stamp;
    session.recalledGeneration = CacheGeneration();
    session.keptSinceRecalled = false;
    // What was asked before, such as the checks' questions about the structure, is not the start's to keep.
    session.kept.clear();
    QFile kept(file);
    if (!kept.open(QIODevice::ReadOnly))
        return;
    if (std::optional<std::vector<KeptResult>> results = UnpackResults(kept.readAll(), stamp)) {
        for (KeptResult& result : *results)
            session.kept.emplace(KeptKey{result.sql, {result.values.cbegin(), result.values.cend()}},
                                 std::move(result.rows));
        session.keptGeneration = CacheGeneration();
    }
}

void CDBCmdBase::KeepResultsForNextStart()
{
    Session& session = *m_session;
    // Caches forgotten since may mean a database changed under another connection: what was asked since may not
    // come from the pages of the stamp.
    if (session.keptFile.isEmpty() || session.keptStamp.isEmpty() || !session.keptSinceRecalled ||
        session.recalledGeneration != CacheGeneration())
        return;
    // Reading the file back costs some fifty instructions a byte, and reading the structure of the largest database a
    // few million: a larger file would cost the next start more than it spares it.
    constexpr qsizetype kMostKeptBytes = 64 * 1024;
    std::vector<KeptResult> results;
    results.reserve(session.kept.size());
    for (const auto& [key, rows] : session.kept) {
        QVariantList values;
        for (const SqlValue& value : key.values)
            values << value.value;
        results.push_back({key.sql, values, rows});
    }
    const QByteArray content = PackResults(session.keptStamp, results);
    // Only a help to the next start, which asks the database again where the file is not there.
    if (content.size() <= kMostKeptBytes && WriteFileAtomically(session.keptFile, content))
        session.keptSinceRecalled = false;
}

Rows CDBCmdBase::OpenQuery(const QString& sql, const SqlValues& values)
{
    Rows rows = m_session->FetchOrRecall(sql, values);
    if (!rows.Ok())
        m_session->Complain(sql);
    return rows;
}

Rows CDBCmdBase::OpenQueryUnkept(const QString& sql, const SqlValues& values)
{
    Rows rows = m_session->Fetch(sql, values);
    if (!rows.Ok())
        m_session->Complain(sql);
    return rows;
}

Rows CDBCmdBase::OpenOptionalQuery(const QString& sql, const SqlValues& values)
{
    Rows rows = m_session->FetchOrRecall(sql, values);
    if (rows.status == QueryStatus::Failed)
        m_session->Complain(sql);
    return rows;
}

bool CDBCmdBase::ExecuteSQL(const QString& sql, const SqlValues& values)
{
    if (m_session->Run(sql, values))
        return true;
    m_session->Complain(sql);
    return false;
}

int CDBCmdBase::InsertAndGetId(const QString& sql, const SqlValues& values)
{
    const std::optional<QSqlQuery> query = m_session->Run(sql, values);
    if (!query)
        m_session->Complain(sql);
    return query && RowsAffected() > 0 ? query->lastInsertId().toInt() : -1;
}

int CDBCmdBase::Insert(const QString& table, const SqlFields& fields)
{
    QStringList columns;
    SqlValues values;
    for (const SqlField& field : fields) {
        columns << QuoteName(field.column);
        values.push_back(field.value);
    }
    const QString marks = QStringList(columns.size(), "?").join(", ");
    const QString content = fields.empty() ? "DEFAULT VALUES" : '(' + columns.join(", ") + ") VALUES (" + marks + ')';
    return InsertAndGetId("INSERT INTO " + QuoteName(table) + ' ' + content, values);
}

bool CDBCmdBase::Update(const QString& table, const SqlFields& fields, const QString& where,
                        const SqlValues& whereValues)
{
    QStringList assignments;
    SqlValues values;
    for (const SqlField& field : fields) {
        assignments << QuoteName(field.column) + " = ?";
        values.push_back(field.value);
    }
    values.insert(values.end(), whereValues.begin(), whereValues.end());
    return ExecuteSQL("UPDATE " + QuoteName(table) + " SET " + assignments.join(", ") + " WHERE " + where, values);
}

int CDBCmdBase::RowsAffected() const
{
    return m_session->rowsAffected;
}

QStringList CDBCmdBase::Tables()
{
    QStringList names;
    for (const Row& row :
         OpenQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY rowid"))
        names << row.Text("name");
    return names;
}

void CDBCmdBase::ReadStructure()
{
    if (!IsOpen())
        return;
    const QString error = m_session->lastError;
    m_session->Fetch("SELECT count(*) FROM sqlite_master", {});
    m_session->lastError = error;
}

bool CDBCmdBase::HasTable(const QString& table)
{
    return !Columns(table).empty();
}

std::vector<ColumnInfo> CDBCmdBase::Columns(const QString& table)
{
    std::vector<ColumnInfo> columns;
    for (const Row& row : OpenQuery("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", {table}))
        columns.push_back({row.Text("name"), row.Text("type").toUpper().replace("MEMO TEXT", "MEMO"), row.Bool("pk")});
    return columns;
}

// The outermost transaction takes the write lock at once, so that two users of a shared archive queue up rather than
// deadlock. Inner ones are savepoints.
Transaction::Transaction(CDBCmdBase& database) : m_database(database), m_depth(database.m_session->transactionDepth)
{
    m_active = database.ExecuteSQL(m_depth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    if (m_active)
        database.m_session->transactionDepth = m_depth + 1;
}

Transaction::~Transaction()
{
    Rollback();
}

bool Transaction::Commit()
{
    if (!m_active || !m_database.ExecuteSQL(m_depth == 0 ? "COMMIT" : "RELEASE nested")) {
        Rollback();
        return false;
    }
    m_active = false;
    m_database.m_session->transactionDepth = m_depth;
    return true;
}

void Transaction::Rollback()
{
    if (!std::exchange(m_active, false))
        return;

    // Silent: after some errors the database has already rolled back by itself.
    CDBCmdBase::Session& session = *m_database.m_session;
    const QString cause = session.lastError;
    session.Run(m_depth == 0 ? "ROLLBACK" : "ROLLBACK TO nested", {});
    if (m_depth > 0)
        session.Run("RELEASE nested", {});
    session.lastError = cause;
    session.transactionDepth = m_depth;
}

void ShowDbErrors(const QString& error, const QString& sql)
{
    constexpr int kShownLength = 300;
    ReportDataFault(DataFault::Query, error + " in " + sql);
    ShowError(error + "\n\n" + sql.left(kShownLength), "OLE DB Error Message");
}

QString QuoteName(const QString& name)
{
    // In double quotes, a misspelt column would be taken for a text.
    const bool bracketed = name.startsWith('[') && name.endsWith(']');
    return '`' + (bracketed ? name.mid(1, name.size() - 2) : QString(name)).replace('`', "``") + '`';
}
