#pragma once

#include "support/step_reader.h"

#include <optional>

class C3DSolidExporter;
class COffer;
class QString;

/// Points the exporter at the sample installation's 3-D templates and at the folder that it is to write into.
void UseSampleTemplates(C3DSolidExporter& exporter, const QString& outputFolder);

/// Writes the unit's 3-D model with the sample's templates into the folder and reads its STEP file back: nothing when
/// the export wrote none.
std::optional<StepNode> ExportAndReadBack(C3DSolidExporter& exporter, const QString& outputFolder, COffer& offer);
