/*
 * Exports units to STEP files and examines what was written. The export helper sets the folders,
 * runs the exporter and reads its file back, and the reference model wraps this around a priced
 * unit. Separate checks measure overlapping parts and locate a section's casing module.
 */
#include "support/model_export.h"

#include "core/paths.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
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
    // Options run before the export helper sets both folders, so folders chosen here are replaced.
    if (options)
        options(exporter);
    root = ExportAndReadBack(exporter, output.path(), unit.offer);
}

testing::AssertionResult PartsStandClear(const QString& stepFile, const std::function<bool(const StepOverlap&)>& counts)
{
    constexpr double kTouching = 1000; // mm3 that two parts may share where they meet
    constexpr double kShare = 0.001;   // of the smaller part, where that is more
    // Takes over above one litre: a smaller part of 5000000 mm3 may share 5000.
    const auto overlaps = SharedVolumes(stepFile, kTouching, kShare);
    if (!overlaps)
        return testing::AssertionFailure() << "the reader cannot read " << stepFile.toStdString();
    testing::AssertionResult result = testing::AssertionSuccess();
    for (const StepOverlap& pair : *overlaps)
        if (!counts || counts(pair)) {
            // The first counted pair turns success into failure; later pairs extend the same
            // message.
            if (result)
                result = testing::AssertionFailure();
            result << "\n  " << pair.first.toStdString() << " and " << pair.second.toStdString() << " share "
                   << pair.shared / 1000 << " cm3";
        }
    return result;
}

size_t ModuleHolding(const COffer& offer, const CBaseSect& section)
{
    const std::vector<infoPannelliSezione>& casing = offer.Casing().m_moduli;
    size_t index = 0;
    while (index < casing.size() && !casing[index].Holds(&section))
        ++index;
    // Equals the module count when nothing matched, so compare before indexing.
    return index;
}
