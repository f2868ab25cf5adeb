#pragma once

#include "core/installation/databases.h"
#include "core/installation/source_files.h"

/// The supplied text from which one database is made. Each step adds what it finds wrong to `errors`, with file and
/// line, and carries on, so that one run shows every mistake.
class DatabaseSource {
public:
    explicit DatabaseSource(const DatabaseInfo& info);
    /// The schema alone, which is all that comparing a database in use with it needs.
    static DatabaseSource SchemaOf(const DatabaseInfo& info);

    /// Changes whenever the database that the source would make changes. Reads the files, but decodes no text.
    static QByteArray Fingerprint(const DatabaseInfo& info);
    /// The same, of the schema alone.
    static QByteArray SchemaFingerprint(const DatabaseInfo& info);
    /// Changes whenever a file of the source is added, taken away, or written; empty while one has just been written.
    /// Reads no file.
    static QByteArray Stamp(const DatabaseInfo& info);
    /// The same, of the schema alone.
    static QByteArray SchemaStamp(const DatabaseInfo& info);
    /// Has the files of both stamps stamped on the read-ahead thread, where one runs.
    static void StampAhead(const DatabaseInfo& info);

    void CreateTables(CDBCmdBase& database, QStringList& errors) const;
    void LoadRows(CDBCmdBase& database, QStringList& errors) const;
    /// Fills tables just added to a database in use. Rows under a folder "examples" are left out: their keys would
    /// attach them to the user's own records.
    void LoadRowsOfNewTables(CDBCmdBase& database, const QStringList& tables, QStringList& errors) const;

private:
    DatabaseSource(const DatabaseInfo& info, bool withRows);

    bool m_holdsTexts;
    std::vector<SourceFile> m_schema;
    std::vector<SourceFile> m_rows;
};

/// The files of data/brand/ as one configuration, not yet enciphered.
QByteArray JoinBrandConfiguration(QStringList& errors);
