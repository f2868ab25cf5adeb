// SolidPartVolume, SolidPartMass and WriteStepAssembly, answered by the modelling kernel's module, loaded at the first
// call.

#include "core/program_module.h"
#include "formats/solids/solid_kernel_entry.h"
#include "formats/solids/solid_model.h"

#include <QCoreApplication>

namespace {

// Made at the first call and never deleted, so no destructor of it runs at the program's end,
// whatever order the other statics go in.
ProgramModule& Kernel()
{
    static auto* const kernel = new ProgramModule("zelnor_solid_kernel");
    return *kernel;
}

// The name is looked up as text, so the compiler cannot check it against Entry: each caller must
// pair the two as the module exports them.
template <typename Entry>
Entry Resolve(const char* name, QString* error)
{
    const auto entry = Kernel().Find<Entry>(name);
    if (!entry && error)
        *error = QCoreApplication::translate("solids", "The modelling kernel cannot be loaded: %1")
                     .arg(Kernel().ErrorString());
    return entry;
}

} // namespace

std::optional<double> SolidPartVolume(const SolidPart& part, QString* error)
{
    double volume = 0;
    const auto entry = Resolve<SolidPartVolumeEntry>("zelnor_solid_part_volume", error);
    // A null entry stops the chain with the loading error already set; otherwise the entry gets
    // the caller's `error`, null included, and the volume counts only when it returns true.
    return entry && entry(&part, &volume, error) ? std::optional<double>(volume) : std::nullopt;
}

std::optional<SolidBox> SolidPartBounds(const SolidPart& part, QString* error)
{
    SolidBox bounds;
    const auto entry = Resolve<SolidPartBoundsEntry>("zelnor_solid_part_bounds", error);
    return entry && entry(&part, &bounds, error) ? std::optional<SolidBox>(bounds) : std::nullopt;
}

std::optional<double> SolidPartMass(const SolidPart& part, QString* error)
{
    double mass = 0;
    const auto entry = Resolve<SolidPartMassEntry>("zelnor_solid_part_mass", error);
    return entry && entry(&part, &mass, error) ? std::optional<double>(mass) : std::nullopt;
}

std::optional<bool> SolidsShareMoreThan(const PlacedSolidPart& a, const PlacedSolidPart& b, double volume,
                                        QString* error)
{
    // The answer "no" is an optional that holds false, and a failure is an empty one: callers must
    // tell them apart before reading the value.
    bool more = false;
    const auto entry = Resolve<SolidsShareMoreThanEntry>("zelnor_solids_share_more_than", error);
    return entry && entry(&a, &b, volume, &more, error) ? std::optional<bool>(more) : std::nullopt;
}

StepExportResult WriteStepAssembly(const QString& assemblyFile, const QString& stepFile)
{
    StepExportResult result;
    QString error;
    // This entry returns nothing and reports through the result, whose `ok` stays false when the
    // module cannot be loaded.
    if (const auto entry = Resolve<WriteStepAssemblyEntry>("zelnor_write_step_assembly", &error))
        entry(&assemblyFile, &stepFile, &result);
    else
        result.error = error;
    return result;
}
