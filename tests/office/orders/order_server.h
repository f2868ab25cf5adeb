#pragma once

#include "core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

/// A PostgreSQL server of the test's own, started by scripts/servers/postgres.sh in a fresh folder, with the sample
/// job-order database of data/orders loaded; stopped and removed with the object.
class OrderServer {
public:
    OrderServer() : m_folder(QDir::tempPath() + "/zelnor-pg-XXXXXX")
    {
        if (!m_folder.isValid())
            throw std::runtime_error("no folder for the server");
        Script("start");
        Psql({"-d", "postgres", "-c", "CREATE DATABASE commesse"});
        for (const char* file : {"schema.sql", "procedures.sql", "sample_rows.sql"})
            Psql({"-d", "commesse", "-f", SuppliedDataFolder() + "orders/" + file});
    }
    ~OrderServer()
    {
        try {
            Script("stop");
        } catch (const std::exception&) {
        }
    }
    OrderServer(const OrderServer&) = delete;
    OrderServer& operator=(const OrderServer&) = delete;

    /// The value of the setting ORDERDATABASE that reaches it.
    QString Connection() const { return QString("host=%1 dbname=commesse user=postgres").arg(m_folder.path()); }

    /// Runs SQL through psql and gives its output, unaligned, a line a row.
    QString Psql(const QStringList& arguments) const
    {
        return Run("psql", QStringList{"-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-h", m_folder.path(), "-U",
                                       "postgres"} +
                               arguments);
    }
    QString Sql(const QString& sql) const { return Psql({"-d", "commesse", "-c", sql}).trimmed(); }

private:
    void Script(const QString& command) const
    {
        // The supplied data is the source tree's data folder, beside the scripts.
        const QString data = QFileInfo(SuppliedDataFolder()).canonicalFilePath();
        Run(data + "/../scripts/servers/postgres.sh", {command, m_folder.path()});
    }

    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        constexpr int kTimeout = 120000;
        if (!process.waitForFinished(kTimeout) || process.exitCode() != 0)
            throw std::runtime_error((program + " " + arguments.join(' ') + ": ").toStdString() +
                                     process.readAllStandardError().toStdString());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir m_folder;
};
