// The entry points by which the program reaches the modelling kernel once a 3-D model is asked for: the kernel's
// libraries take a tenth of a second to load, which a start of the program should not pay.

#include "formats/solids/kernel/part_shapes.h"
#include "formats/solids/solid_kernel_entry.h"

extern "C" {

Q_DECL_EXPORT bool zelnor_solid_part_volume(const SolidPart* part, double* volume, QString* error)
{
    const std::optional<double> result = KernelPartVolume(*part, error);
    if (result)
        *volume = *result;
    return result.has_value();
}

Q_DECL_EXPORT bool zelnor_solid_part_bounds(const SolidPart* part, SolidBox* bounds, QString* error)
{
    const std::optional<SolidBox> result = KernelPartBounds(*part, error);
    if (result)
        *bounds = *result;
    return result.has_value();
}

Q_DECL_EXPORT bool zelnor_solid_part_mass(const SolidPart* part, double* mass, QString* error)
{
    const std::optional<double> result = KernelPartMass(*part, error);
    if (result)
        *mass = *result;
    return result.has_value();
}

Q_DECL_EXPORT bool zelnor_solids_share_more_than(const PlacedSolidPart* a, const PlacedSolidPart* b, double volume,
                                                 bool* more, QString* error)
{
    const std::optional<bool> result = KernelSharesMoreThan(*a, *b, volume, error);
    if (result)
        *more = *result;
    return result.has_value();
}

Q_DECL_EXPORT void zelnor_write_step_assembly(const QString* assemblyFile, const QString* stepFile,
                                              StepExportResult* result)
{
    *result = KernelStepAssembly(*assemblyFile, *stepFile);
}
}
