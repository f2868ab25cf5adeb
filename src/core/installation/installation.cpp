#include "core/installation/installation.h"

#include "core/cached.h"
#include "core/config.h"
#include "core/installation/check_record.h"
#include "core/installation/database_driver.h"
#include "core/installation/installer.h"
#include "core/installation/leftover_writes.h"
#include "core/installation/source_files.h"
#include "core/installation/upgrade.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/prices.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "core/section_type.h"
#include "core/user.h"

#include <QDir>

// The language database may be the one at fault, so the messages here are literal.

namespace {

bool Stop(const QString& reason)
{
    ShowError(reason + "\nProgram stops now.");
    return false;
}

bool RefuseDatabase(const DatabaseInfo& info, const QString& reason)
{
    return Stop(info.openFailure + '\n' + info.Path() + '\n' + reason);
}

/// SQLite's quick check reads the whole file, a good part of a start for all of them. A file whose pages have the
/// checksum that it had when it last passed is whole; its size and time are no proof, since a damaged page keeps them.
/// The checksum is left in `pages`.
bool IsWhole(const DatabaseInfo& info, QByteArray& pages)
{
    const CheckRecord record(info);
    pages = record.ContentStamp();
    if (record.Holds("pages", pages))
        return true;
    if (info.holder().QueryRow("PRAGMA quick_check(1)").Text(1) != "ok")
        return false;
    record.Remember("pages", pages);
    return true;
}

QString KeptResultsFile(const DatabaseInfo& info)
{
    return InstallationFolder() + info.fileName + ".rows";
}

bool CheckDatabase(const DatabaseInfo& info)
{
    CDBCmdBase& database = info.holder();
    // An empty file passes for a database, but lacks the version that all of ours carry. Reading it as the database
    // was opened has also rolled back what a program killed in the middle of a write left, before the file is stamped.
    const int version = database.OpenedVersion();
    QByteArray pages;
    if (version < 1 || !IsWhole(info, pages))
        return RefuseDatabase(info, "The file is damaged.");
    if (version > kStructureVersion)
        return RefuseDatabase(info, "It was made by a newer version of the program.");

    const StructureUpgrade upgrade(info);
    if (!upgrade.IsNeeded()) {
        // What an earlier start asked of these very pages is answered as it was then.
        database.RecallResults(KeptResultsFile(info), pages);
        return true;
    }
    if (!AskYesNo("The archive " + database.Path() +
                  " was made by an older version of the program.\n"
                  "Upgrade it now? Its contents are kept, and a copy is left beside it."))
        return RefuseDatabase(info, "It must be upgraded.");
    const QStringList errors = upgrade.Apply();
    return errors.isEmpty() || RefuseDatabase(info, errors.join('\n'));
}

} // namespace

bool OpenConfiguration()
{
    switch (LoadBrandConfiguration(BrandConfigurationPath())) {
    case ConfigStatus::NotFound: return Stop("Configuration file not found or not valid.");
    case ConfigStatus::NotValid: return Stop("Configuration file not valid.");
    case ConfigStatus::Loaded: break;
    }
    // The work folders are worked out once, to make them and to clear what unfinished writes left in them.
    const FileLookupScope folders;
    if (const QString folder = CreateWorkFolders(); !folder.isEmpty())
        return Stop("Unable to create the folder " + folder);
    WriteProfileDefaults();
    OpenLog();
    ClearLeftoverWrites();
    return true;
}

bool OpenDatabases()
{
    LoadDatabaseDriver();
    ResetCaches();
    for (const DatabaseInfo& info : Databases()) {
        // Templates are kept when the setting is 1 (copied by the standard series) or 2 (edited with their bar).
        if (info.holder == CDBTemplate && GetConfigInt("TEMPLATE") != 1 && GetConfigInt("TEMPLATE") != 2)
            continue;
        if (!info.holder().Open(info.Path()))
            return RefuseDatabase(info, info.holder().LastError());
        info.holder().SetKeepResults(info.owner == DatabaseInfo::Owner::Manufacturer);
        // Its pages are summed while the others are opened, for the check to find the sum.
        CheckRecord(info).SumAhead();
    }
    return true;
}

bool CheckDatabases()
{
    const SourceStampScope stamps;
    const CheckRecord::Batch record;
    return std::ranges::all_of(Databases(), [](const DatabaseInfo& info) {
        if (!info.holder().IsOpen())
            return true;
        info.holder().SetShowErrors(false);
        const bool usable = CheckDatabase(info);
        info.holder().SetShowErrors(true);
        return usable;
    });
}

void KeepStartResults()
{
    for (const DatabaseInfo& info : Databases())
        info.holder().KeepResultsForNextStart();
}

void LoadSharedTables()
{
    LoadLanguages();
    SectionTypeTable();
    DeliverySurcharge();
}

void CloseInstallation()
{
    for (const DatabaseInfo& info : Databases())
        info.holder().Close();
    ResetCaches();
    QDir(FolderPath(Folder::Temporary)).removeRecursively();
    CloseLog();
    CloseProfile();
    g_bRecalcEnabled = g_bUnitLoaded = g_bInteractiveExport = true;
}
