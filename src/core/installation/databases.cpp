/*
 * Gives each database one connection object for the whole process, and ties it in one table to its
 * file, folder, owner and sources. Installing, opening, checking and closing all walk that table,
 * so an entry added there takes part in each.
 */
#include "core/installation/databases.h"

namespace {

/// Never destroyed: closing a connection after Qt has shut down would crash.
template <int Which>
CDBCmdBase& Holder()
{
    // Each value of Which has its own static: two accessors given the same number would share one
    // connection.
    static auto* holder = new CDBCmdBase;
    return *holder;
}

} // namespace

// clang-format off
CDBCmdBase& CDBMacchine() { return Holder<0>(); }
CDBCmdBase& CDBCommonInfo() { return Holder<1>(); }
CDBCmdBase& CDBOfferte() { return Holder<2>(); }
CDBCmdBase& CDBTemplate() { return Holder<3>(); }
CDBCmdBase& CDBPrezzi() { return Holder<4>(); }
CDBCmdBase& CDBLanguage() { return Holder<5>(); }
CDBCmdBase& CDBLangExtra() { return Holder<6>(); }
CDBCmdBase& CDBGlossario() { return Holder<7>(); }

std::span<const DatabaseInfo> Databases()
{
    using enum DatabaseInfo::Owner;
    // Holders are kept as functions, so building the table creates no connection; OpenDatabases()
    // also compares them, to skip CDBTemplate unless its setting is 1 or 2. A User file is not
    // made again when the supplied data changes: langExtra.db shares the schema folder of
    // language.db, but not its replacement.
    static const DatabaseInfo kDatabases[] = {
        {"macchine.db",   CDBMacchine,   Folder::Catalogue, Manufacturer, {"macchine"},            "catalogue", "Unable to open database MACCHINE "},
        {"commoninfo.db", CDBCommonInfo, Folder::Catalogue, Manufacturer, {"commoninfo"},          "common",    "Unable to open database COMMONINFO "},
        {"offerte.db",    CDBOfferte,    Folder::Offers,    User,         {"offerte"},             "offers",    "Unable to open database OFFERTE "},
        {"template.db",   CDBTemplate,   Folder::Templates, User,         {"offerte", "template"}, "templates", "Unable to open database TEMPLATE "},
        {"prezzi.db",     CDBPrezzi,     Folder::Catalogue, Manufacturer, {"prezzi"},              "prices",    "Unable to open PREZZI.MDB"},
        {"language.db",   CDBLanguage,   Folder::Catalogue, Manufacturer, {"language"},            "texts",     "Unable to open database LANGUAGE "},
        {"langExtra.db",  CDBLangExtra,  Folder::Catalogue, User,         {"language"},            "",          "Unable to open database LANGEXTRA "},
        {"glossario.db",  CDBGlossario,  Folder::Offers,    User,         {"glossario"},           "glossary",  "Unable to open database GLOSSARIO "},
    };
    return kDatabases;
}
// clang-format on
