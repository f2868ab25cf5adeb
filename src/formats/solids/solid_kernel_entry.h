#pragma once

#include "formats/solids/solid_model.h"

// The calls of the modelling kernel's module, which the program loads at its first use.
extern "C" {
using SolidPartVolumeEntry = bool (*)(const SolidPart* part, double* volume, QString* error);
using SolidPartBoundsEntry = bool (*)(const SolidPart* part, SolidBox* bounds, QString* error);
using SolidsShareMoreThanEntry = bool (*)(const PlacedSolidPart* a, const PlacedSolidPart* b, double volume, bool* more,
                                          QString* error);
using SolidPartMassEntry = bool (*)(const SolidPart* part, double* mass, QString* error);
using WriteStepAssemblyEntry = void (*)(const QString* assemblyFile, const QString* stepFile, StepExportResult* result);
}
