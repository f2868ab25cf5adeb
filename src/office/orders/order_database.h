#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

/// The job-order database of the management system: a PostgreSQL server that the brand setting ORDERDATABASE names
/// in the words of libpq ("host=... port=... dbname=... user=..."; a password comes from the user's password file).
/// Values are always bound. Each failure is told in words, with the statement's error.
class OrderDatabase {
public:
    /// The setting, empty when no order system is set up.
    static QString ConnectionSetting();

    /// Opens the connection that the setting names; a second one of the same program gets a name of its own.
    explicit OrderDatabase(const QString& connection = ConnectionSetting());
    ~OrderDatabase();
    OrderDatabase(const OrderDatabase&) = delete;
    OrderDatabase& operator=(const OrderDatabase&) = delete;

    bool IsOpen() const;
    QString LastError() const { return m_error; }

    using Values = std::vector<QVariant>;
    using Row = std::vector<QVariant>;

    /// The rows of a query; nothing when it failed.
    std::optional<std::vector<Row>> Query(const QString& sql, const Values& values = {});
    /// The first value of the first row: nothing when the query failed, a null value when there is no row.
    std::optional<QVariant> Value(const QString& sql, const Values& values = {});
    bool Execute(const QString& sql, const Values& values = {});
    /// Runs an INSERT ... RETURNING key; -1 when it failed.
    int InsertReturning(const QString& sql, const Values& values = {});

    bool Begin();
    bool Commit();
    void Rollback();

private:
    struct Session;
    std::unique_ptr<Session> m_session;
    QString m_error;
};
