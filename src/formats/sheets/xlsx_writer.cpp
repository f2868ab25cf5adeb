// WriteXlsx, answered by the spreadsheet writer's module, loaded at the first call.

#include "formats/sheets/xlsx_writer.h"

#include "core/program_module.h"
#include "formats/sheets/writer/xlsx_writer_entry.h"

namespace {

// Exactly one of `workbook` and `spent` is set, the other null; both overloads share this one
// entry that way.
bool Write(const Workbook* workbook, Workbook* spent, const QString& path, QString* error)
{
    // Made once, even with concurrent first calls, and never deleted, so no destructor runs at
    // exit.
    static auto* const writer = new ProgramModule("zelnor_sheet_writer");
    const auto entry = writer->Find<WriteXlsxEntry>("zelnor_write_xlsx");
    if (!entry && error)
        *error = path + ": the spreadsheet writer cannot be loaded: " + writer->ErrorString();
    return entry && entry(workbook, spent, &path, error);
}

} // namespace

bool WriteXlsx(const Workbook& workbook, const QString& path, QString* error)
{
    return Write(&workbook, nullptr, path, error);
}

bool WriteXlsx(Workbook&& workbook, const QString& path, QString* error)
{
    // Nothing is moved here: the module gets the address of the caller's own workbook.
    return Write(nullptr, &workbook, path, error);
}
