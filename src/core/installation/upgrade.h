#pragma once

#include "core/installation/sample_data.h"

/// Brings a database in use up to the supplied schema. It only ever adds tables, columns and indexes.
///
/// Comparing a database with the whole schema takes most of a start, so a database found up to date is remembered
/// with a fingerprint of the schema and of its own structure, and compared again only when one of them changes. The
/// fingerprints are read again only once the database's file or the schema's files have been written.
class StructureUpgrade {
public:
    /// Compares the open database with the schema, unless it was found up to date with the same schema before.
    explicit StructureUpgrade(const DatabaseInfo& info);

    bool IsNeeded() const { return !m_statements.isEmpty(); }

    /// Leaves a copy of the database beside it, then does all of the upgrade or none. Returns what went wrong.
    QStringList Apply() const;

private:
    void Compare();
    void AddMissingColumns(CDBCmdBase& wanted, const QString& table);
    QByteArray Fingerprint() const;

    const DatabaseInfo& m_info;
    CDBCmdBase& m_database;
    QStringList m_statements;
    QStringList m_newTables;
};
