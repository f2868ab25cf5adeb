// A library without one component's template: the export says so for each such part, and writes the rest.

#include "core/paths.h"
#include "production/model3d/solid_exporter.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Copies the files of a folder and its subfolders, keeping their relative paths:
// BATTERIA/BATTERIA.part under from lands at the same path under to. Each target's folder is made
// first, because QFile::copy makes none.
void CopyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

class MissingTemplate : public SampleTest {};

TEST_F(MissingTemplate, SaysSoAndExportsTheRest)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    // The template is taken out of a temporary copy, so the supplied library stays whole for other
    // tests.
    const QTemporaryDir library, output;
    CopyFolder(SuppliedDataFolder() + "/model3d", library.path());
    ASSERT_TRUE(QFile::remove(library.filePath("BATTERIA/BATTERIA.part")));
    C3DSolidExporter exporter;
    exporter.libraryFolder = library.path();
    exporter.outputFolder = output.path();
    messages.Allow("template missing");
    exporter.ExportUnit(unit.offer);

    const auto told = std::ranges::count_if(
        messages.All(), [](const auto& message) { return message.text.contains("BATTERIA/BATTERIA.part"); });
    EXPECT_GT(told, 0);
    ASSERT_TRUE(exporter.StepWritten());
    const auto root = ReadStepFile(exporter.StepFile());
    ASSERT_TRUE(root);
    QStringList families;
    // Keeps a part's name up to its first underscore, then up to a colon, so
    // BATTERIA_800X600X200-42-42:5 gives BATTERIA.
    for (const StepNode& module : root->children)
        for (const StepNode& part : module.children)
            families << part.name.section('_', 0, 0).section(':', 0, 0);
    EXPECT_FALSE(families.contains("BATTERIA"));
    for (const char* family : {"VENT", "SERRANDA", "PIASTRE", "Sil", "FTR", "SepPVC"})
        EXPECT_TRUE(families.contains(family)) << family;
    // Eight corner pieces for each module show that the frames are complete too. The prefix is
    // taken from the first module and has to hold for the others.
    EXPECT_EQ(families.count(exporter.modules[0].info.angolo), 8 * static_cast<int>(root->children.size()));
}

} // namespace
