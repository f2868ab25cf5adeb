#include "core/installation/upgrade.h"

#include <QFileInfo>

StructureUpgrade::StructureUpgrade(const DatabaseInfo& info) : m_database(info.holder()), m_source(info)
{
    CDBCmdBase wanted;
    wanted.SetShowErrors(false);
    wanted.Open(":memory:", CDBCmdBase::OpenMode::Create);
    QStringList alreadyReportedByInstaller;
    m_source.CreateTables(wanted, alreadyReportedByInstaller);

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
        m_statements << "ALTER TABLE " + QuoteName(table) + " ADD COLUMN " + QuoteName(column.Text("name")) + ' ' +
                            column.Text("type") + " COLLATE NOCASE DEFAULT " + column.Text("dflt_value", "NULL");
    }
}

QStringList StructureUpgrade::Apply() const
{
    const QString stem = m_database.Path() + ".before-upgrade-";
    int copy = 1;
    while (QFileInfo::exists(stem + QString::number(copy)))
        ++copy;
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
    m_source.LoadRowsOfNewTables(m_database, m_newTables, errors);
    if (errors.isEmpty() && !transaction.Commit())
        errors << m_database.LastError();
    return errors;
}
