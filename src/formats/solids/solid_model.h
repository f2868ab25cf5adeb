#pragma once

#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_part.h"

#include <QString>

#include <array>
#include <optional>

// The solids that the part files describe and the STEP file that an assembly becomes. Only this folder knows the
// modelling kernel.

/// The part's solid volume in mm3; nothing when its generator cannot make it (the reason in `error`).
std::optional<double> SolidPartVolume(const SolidPart& part, QString* error = nullptr);

/// A box of the part's own frame, mm.
struct SolidBox {
    std::array<double, 3> min{}, max{};
};
/// The smallest box that holds the part's solid; nothing when its generator cannot make it (the reason in `error`).
std::optional<SolidBox> SolidPartBounds(const SolidPart& part, QString* error = nullptr);

/// The part's mass in kg: the one set on it, else its volume times its density.
std::optional<double> SolidPartMass(const SolidPart& part, QString* error = nullptr);

/// A part where an assembly places it.
struct PlacedSolidPart {
    const SolidPart* part = nullptr;
    SolidPlacement placement;
};
/// Whether the two placed parts' solids share more than the volume, mm3; nothing when either cannot be made.
std::optional<bool> SolidsShareMoreThan(const PlacedSolidPart& a, const PlacedSolidPart& b, double volume,
                                        QString* error = nullptr);

struct StepExportResult {
    bool ok = false;
    QString error; ///< what failed, with the file
    int parts = 0; ///< part occurrences written, at every depth
};

/// Writes the assembly file, with every assembly and part it names, as one STEP AP214 file with its structure: the
/// names of assemblies, occurrences and parts (a part is named by its code when it has one), placements, colours,
/// and each part's mass as its material's density. The STEP file is replaced only when all of it could be made.
StepExportResult WriteStepAssembly(const QString& assemblyFile, const QString& stepFile);
