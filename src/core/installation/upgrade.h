#pragma once

#include "core/installation/sample_data.h"

/// Brings a database in use up to the supplied schema. It only ever adds tables, columns and indexes.
class StructureUpgrade {
public:
    /// Compares the open database with the schema.
    explicit StructureUpgrade(const DatabaseInfo& info);

    bool IsNeeded() const { return !m_statements.isEmpty(); }

    /// Leaves a copy of the database beside it, then does all of the upgrade or none. Returns what went wrong.
    QStringList Apply() const;

private:
    void AddMissingColumns(CDBCmdBase& wanted, const QString& table);

    CDBCmdBase& m_database;
    DatabaseSource m_source;
    QStringList m_statements;
    QStringList m_newTables;
};
