#pragma once

#include "production/model3d/solid_exporter.h"
#include "support/sample_offers.h"
#include "support/step_reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

class CBaseSect;
class COffer;
class QString;

/// Points the exporter at the sample installation's 3-D templates and at the folder that it is to write into.
void UseSampleTemplates(C3DSolidExporter& exporter, const QString& outputFolder);

/// Writes the unit's 3-D model with the sample's templates into the folder and reads its STEP file back: nothing when
/// the export wrote none.
std::optional<StepNode> ExportAndReadBack(C3DSolidExporter& exporter, const QString& outputFolder, COffer& offer);

/// The index of the offer's casing module that holds the section, or the number of modules when none does.
size_t ModuleHolding(const COffer& offer, const CBaseSect& section);

/// Whether no two of the STEP file's parts stand in one another as a workshop reads them: none shares more than 1 cm3,
/// or 0.1 % of the smaller part where that is more. `counts`, when given, picks the pairs that matter. The failure
/// names each pair and what it shares.
testing::AssertionResult PartsStandClear(const QString& stepFile,
                                         const std::function<bool(const StepOverlap&)>& counts = {});

/// The reference unit, priced, and its 3-D model written with the sample's templates, and the export dialog's options
/// that `options` sets, into a folder of its own and read back (`root` is empty when no STEP file was written). A test
/// names its parts:
///
///     auto& [unit, output, exporter, root] = model;
struct ReferenceModel {
    explicit ReferenceModel(const std::function<void(C3DSolidExporter&)>& options = {});

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
    std::optional<StepNode> root;
};
