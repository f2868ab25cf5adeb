#include "support/model_export.h"

#include "core/paths.h"
#include "model/offer/offer.h"

#include <gtest/gtest.h>

void UseSampleTemplates(C3DSolidExporter& exporter, const QString& outputFolder)
{
    exporter.libraryFolder = SuppliedDataFolder() + "/model3d";
    exporter.outputFolder = outputFolder;
}

std::optional<StepNode> ExportAndReadBack(C3DSolidExporter& exporter, const QString& outputFolder, COffer& offer)
{
    UseSampleTemplates(exporter, outputFolder);
    exporter.ExportUnit(offer);
    return ReadStepFile(exporter.StepFile());
}

ReferenceModel::ReferenceModel(const std::function<void(C3DSolidExporter&)>& options)
{
    EXPECT_GT(unit.offer.GetPrice(), Money());
    if (options)
        options(exporter);
    root = ExportAndReadBack(exporter, output.path(), unit.offer);
}
