/*
 * Builds the wanted schema in an in-memory database, compares the open database with it and
 * gathers the SQL statements that close the gap. The constructor does this unless a record shows
 * that the files, or else the fingerprint, are unchanged. Apply then runs the gathered statements
 * on the same database, after making a copy and inside one transaction. New tables are also listed
 * by name, so that their rows can be loaded once the tables exist.
 */
#include "core/installation/upgrade.h"

#include "core/installation/check_record.h"

#include <QCryptographicHash>
#include <QFileInfo>

StructureUpgrade::StructureUpgrade(const DatabaseInfo& info) : m_info(info), m_database(info.holder())
{
    const CheckRecord record(info);
    // Nearly every start finds the database's file and the schema's files as the last one left them, and need not
    // read either for their fingerprint.
    const QByteArray file = record.FileStamp();
    const QByteArray schema = DatabaseSource::SchemaStamp(info);
    // Empty as soon as either part is, so that the joined stamp never stands for only one of the
    // two.
    const QByteArray files = file.isEmpty() || schema.isEmpty() ? QByteArray() : file + '\n' + schema;
    if (record.Holds("structure files", files))
        return;
    const QByteArray fingerprint = Fingerprint();
    if (!record.Holds("structure", fingerprint)) {
        Compare();
        // Leaves before anything is remembered, so the next start compares again for as long as
        // the upgrade has not been applied.
        if (IsNeeded())
            return;
        record.Remember("structure", fingerprint);
    }
    // Also reached when the files were written but the fingerprint still held: the new stamp
    // spares the next start the fingerprint.
    record.Remember("structure files", files);
}

void StructureUpgrade::Compare()
{
    CDBCmdBase wanted;
    wanted.SetShowErrors(false);
    wanted.Open(":memory:", CDBCmdBase::OpenMode::Create);
    QStringList alreadyReportedByInstaller;
    DatabaseSource::SchemaOf(m_info).CreateTables(wanted, alreadyReportedByInstaller);

    // In rowid order a table comes before its indexes, so the statements can run in the order
    // gathered. SQLite's own objects are left out, as it makes them itself.
    for (const Row& object : wanted.OpenQuery("SELECT type, name, sql FROM sqlite_master "
                                              "WHERE name NOT LIKE 'sqlite%' ORDER BY rowid")) {
        const QString name = object.Text("name");
        const bool isTable = object.Text("type") == "table";
        if (!m_database.QueryRow("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", {name})) {
            m_statements << object.Text("sql");
            if (isTable)
                m_newTables << name;
        } else if (isTable) {
            AddMissingColumns(wanted, name);
        }
    }
}

void StructureUpgrade::AddMissingColumns(CDBCmdBase& wanted, const QString& table)
{
    QStringList present;
    for (const ColumnInfo& column : m_database.Columns(table))
        present << column.name;

    for (const Row& column : wanted.OpenQuery("SELECT name, type, dflt_value FROM pragma_table_info(?)", {table})) {
        if (present.contains(column.Text("name"), Qt::CaseInsensitive))
            continue;
        // The default is already SQL text, so it goes in as it stands; a column without one gets
        // DEFAULT NULL.
        m_statements << "ALTER TABLE " + QuoteName(table) + " ADD COLUMN " + QuoteName(column.Text("name")) + ' ' +
                            column.Text("type") + " COLLATE NOCASE DEFAULT " + column.Text("dflt_value", "NULL");
    }
}

/// The supplied schema, the database's place and its own structure: all that the comparison depends on.
QByteArray StructureUpgrade::Fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData((DatabaseSource::SchemaFingerprint(m_info) + '\n' + m_database.Path().toUtf8() + '\n'));
    // Sorted, so that the order in which objects were created does not change the hash.
    for (const Row& object : m_database.OpenQuery("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))
        hash.addData((object.Text("type") + '\n' + object.Text("name") + '\n' + object.Text("sql") + '\n').toUtf8());
    return hash.result().toHex();
}

QStringList StructureUpgrade::Apply() const
{
    const QString stem = m_database.Path() + ".before-upgrade-";
    int copy = 1;
    // Takes the first free number: with copies 1 and 2 present, the new one is 3.
    while (QFileInfo::exists(stem + QString::number(copy)))
        ++copy;
    // Comes before the transaction, since SQLite refuses VACUUM inside one.
    if (!m_database.ExecuteSQL("VACUUM INTO ?", {stem + QString::number(copy)}))
        return {m_database.LastError()};

    Transaction transaction(m_database);
    if (!transaction.IsActive())
        return {m_database.LastError()};
    for (const QString& statement : m_statements) {
        if (!m_database.ExecuteSQL(statement))
            return {m_database.LastError()};
    }

    QStringList errors;
    // Within the same transaction, so an error in loading the rows also keeps the new structure
    // from being committed.
    DatabaseSource(m_info).LoadRowsOfNewTables(m_database, m_newTables, errors);
    if (errors.isEmpty() && !transaction.Commit())
        errors << m_database.LastError();
    return errors;
}
