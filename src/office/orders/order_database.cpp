/*
 * Runs SQL with bound values over one PostgreSQL connection of Qt. The constructor opens the
 * connection and throws nothing of its own on failure: it leaves a text for LastError(), and
 * IsOpen() tells the outcome. Statements go through Query(), whose result the other statement
 * methods narrow to one value, a success flag or a key. Begin() and then Commit() or Rollback()
 * bracket the statements run in between on the same connection.
 */
#include "office/orders/order_database.h"

#include "core/config.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <atomic>

namespace {

/// Opens the named connection from "key=value" pairs; what the driver has no property for goes to its options.
void Configure(QSqlDatabase& database, const QString& connection)
{
    // Pairs are split at spaces, so a value cannot contain one. From "host=db port=5433
    // sslmode=require" the first two set properties and "sslmode=require" goes to the options.
    QStringList options;
    for (const QString& pair : connection.split(' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section('=', 0, 0).trimmed().toLower();
        const QString value = pair.section('=', 1).trimmed();
        if (key == "host")
            database.setHostName(value);
        else if (key == "port")
            database.setPort(value.toInt());
        else if (key == "dbname")
            database.setDatabaseName(value);
        else if (key == "user")
            database.setUserName(value);
        else if (key != "password") // never from a setting: a password file holds it
            options << pair;
    }
    database.setConnectOptions(options.join(';'));
}

} // namespace

struct OrderDatabase::Session {
    // Kept beside the handle because the destructor needs it after the handle is gone.
    QString name;
    QSqlDatabase database;
};

QString OrderDatabase::ConnectionSetting()
{
    const QString setting = GetConfigString("ORDERDATABASE").trimmed();
    return setting == u"-1" ? QString() : setting;
}

OrderDatabase::OrderDatabase(const QString& connection) : m_session(std::make_unique<Session>())
{
    static std::atomic<int> counter = 0;
    // Qt replaces a connection when a name is added again, so each object counts up to a name of
    // its own: orders-1, orders-2.
    m_session->name = QString("orders-%1").arg(++counter);
    if (connection.isEmpty()) {
        m_error = "no order system is set up";
        return;
    }
    m_session->database = QSqlDatabase::addDatabase("QPSQL", m_session->name);
    if (!m_session->database.isValid()) {
        m_error = "the PostgreSQL driver of Qt is not installed";
        return;
    }
    Configure(m_session->database, connection);
    if (!m_session->database.open())
        m_error = m_session->database.lastError().text();
}

OrderDatabase::~OrderDatabase()
{
    // Qt wants no handle left on a connection when it is removed. The name is therefore copied,
    // the session destroyed, and only then the connection removed; without a setting none was ever
    // added.
    const QString name = m_session->name;
    m_session.reset();
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
}

bool OrderDatabase::IsOpen() const
{
    return m_session->database.isOpen();
}

std::optional<std::vector<OrderDatabase::Row>> OrderDatabase::Query(const QString& sql, const Values& values)
{
    // m_error is left alone, so it still tells why the connection did not open.
    if (!IsOpen())
        return std::nullopt;
    QSqlQuery query(m_session->database);
    query.setForwardOnly(true);
    // A statement without values runs as it is: some, such as SET, cannot be prepared.
    bool done = false;
    if (values.empty()) {
        done = query.exec(sql);
    } else if (query.prepare(sql)) {
        // A text column takes an empty text, never NULL, for a text that is empty.
        for (const QVariant& value : values)
            query.addBindValue(value.typeId() == QMetaType::QString && value.toString().isNull() ? QString("") : value);
        done = query.exec();
    }
    if (!done) {
        m_error = query.lastError().text() + "\n" + sql;
        return std::nullopt;
    }
    std::vector<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < query.record().count(); ++column)
            row.push_back(query.value(column));
    }
    return rows;
}

std::optional<QVariant> OrderDatabase::Value(const QString& sql, const Values& values)
{
    const auto rows = Query(sql, values);
    if (!rows)
        return std::nullopt;
    // A NULL in the column and a missing row look the same to the caller: both are a null value.
    return rows->empty() || rows->front().empty() ? QVariant() : rows->front().front();
}

bool OrderDatabase::Execute(const QString& sql, const Values& values)
{
    return Query(sql, values).has_value();
}

int OrderDatabase::InsertReturning(const QString& sql, const Values& values)
{
    const auto key = Value(sql, values);
    // A failed statement, no returned row and a NULL key all give -1.
    return key && !key->isNull() ? key->toInt() : -1;
}

bool OrderDatabase::Begin()
{
    if (!IsOpen() || !m_session->database.transaction()) {
        m_error = m_session->database.lastError().text();
        return false;
    }
    // PostgreSQL accepts this only before the first query of a transaction, and it holds for that
    // transaction alone.
    return Execute("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
}

bool OrderDatabase::Commit()
{
    if (m_session->database.commit())
        return true;
    m_error = m_session->database.lastError().text();
    return false;
}

void OrderDatabase::Rollback()
{
    // m_error is not touched, so the text of the statement that failed can still be shown after
    // the rollback.
    m_session->database.rollback();
}
