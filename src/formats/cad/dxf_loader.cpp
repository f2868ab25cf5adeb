// ReadDxf and WriteDxf, answered by the DXF module, loaded at the first call: a start draws nothing, and dxflib need
// not be loaded and linked for it.

#include "core/program_module.h"
#include "formats/cad/dxf_file.h"
#include "formats/cad/dxf_module_entry.h"

#include <QDir>

namespace cad {

namespace {

template <typename Entry>
Entry DxfEntry(const char* name, const QString& path, QString* error)
{
    static auto* const module = new ProgramModule("zelnor_dxf");
    const auto entry = module->Find<Entry>(name);
    if (!entry && error)
        *error = QDir::toNativeSeparators(path) + ": the DXF module cannot be loaded: " + module->ErrorString();
    return entry;
}

} // namespace

std::unique_ptr<Drawing> ReadDxf(const QString& path, QString* error)
{
    const auto entry = DxfEntry<ReadDxfEntry>("zelnor_read_dxf", path, error);
    return std::unique_ptr<Drawing>(entry ? entry(&path, error) : nullptr);
}

bool WriteDxf(const Drawing& drawing, const QString& path, QString* error)
{
    const auto entry = DxfEntry<WriteDxfEntry>("zelnor_write_dxf", path, error);
    return entry && entry(&drawing, &path, error);
}

} // namespace cad
