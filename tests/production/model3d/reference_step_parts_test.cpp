#include "core/paths.h"
#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

// The reference unit's STEP file, read back by the modelling kernel's own reader, must hold every part file of the
// export as it stands, however the writer shares the solids of parts alike: each occurrence of the assemblies with its
// name, each part with its code (or its file's name), its own solid's volume, its mass and colour, where the
// assemblies place it.

namespace {

using Point = std::array<double, 3>;

constexpr double kMmPerCm = 10;
constexpr double kPlacementTolerance = 0.2; // mm
constexpr double kRelativeTolerance = 1e-6;
constexpr double kColourTolerance = 0.01; // the file's colours are fractions of 1, ours whole steps of 255

// Where a point of an occurrence lands in its assembly: translated, then turned about each axis in turn, a turn
// within a thousandth of a radian of a multiple of the quarter turn standing square, as the writer has it.
Point Placed(const SolidPlacement& at, Point point)
{
    point = {point[0] + at.x * kMmPerCm, point[1] + at.y * kMmPerCm, point[2] + at.z * kMmPerCm};
    for (const SolidPlacement::Rotation& turn : at.rotations) {
        const int axis = static_cast<int>(turn.axis), u = (axis + 1) % 3, v = (axis + 2) % 3;
        const double quarters = std::round(turn.angle / (M_PI / 2));
        const double angle = std::abs(turn.angle - quarters * M_PI / 2) < 1e-3 ? quarters * M_PI / 2 : turn.angle;
        const double c = std::cos(angle), s = std::sin(angle);
        const double pu = point[u], pv = point[v];
        point[u] = c * pu - s * pv;
        point[v] = s * pu + c * pv;
    }
    return point;
}

// The bounds of a box of the part's own frame once placed by the occurrences from the root down to it.
StepBounds PlacedBounds(const StepBounds& own, const std::vector<SolidPlacement>& chain)
{
    StepBounds bounds{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
    for (int corner = 0; corner < 8; ++corner) {
        Point point{corner & 1 ? own.max[0] : own.min[0], corner & 2 ? own.max[1] : own.min[1],
                    corner & 4 ? own.max[2] : own.min[2]};
        for (auto at = chain.rbegin(); at != chain.rend(); ++at)
            point = Placed(*at, point);
        for (int i = 0; i < 3; ++i) {
            bounds.min[i] = std::min(bounds.min[i], point[i]);
            bounds.max[i] = std::max(bounds.max[i], point[i]);
        }
    }
    return bounds;
}

class ReferenceStepParts : public SampleTest {
protected:
    ReferenceStepParts() { UseSampleTemplates(exporter, output.path()); }

    // Each part file under the assembly at the origin, as a STEP file of its own: the bounds of each in its own frame.
    std::map<QString, StepBounds> OwnBounds(const std::vector<QString>& partFiles)
    {
        SolidAssembly alone{"alone", {}};
        for (const QString& file : partFiles)
            alone.occurrences.push_back({QFileInfo(file).completeBaseName(), file, {}, false});
        const QString assemblyFile = output.filePath("alone.assembly"), stepFile = output.filePath("alone.step");
        EXPECT_TRUE(WriteSolidAssembly(alone, assemblyFile));
        const StepExportResult written = WriteStepAssembly(assemblyFile, stepFile);
        EXPECT_TRUE(written.ok) << written.error.toStdString();
        std::map<QString, StepBounds> bounds;
        if (const auto root = ReadStepFile(stepFile))
            for (const StepNode& part : root->children)
                bounds[part.name] = part.bounds;
        return bounds;
    }

    // The part files under the assembly file, at every depth, each with the placements from the root down to it.
    struct Occurrence {
        QString path; ///< of occurrence names, from the root
        QString file;
        std::vector<SolidPlacement> chain;
    };
    void Collect(const QString& assemblyFile, const QString& path, std::vector<SolidPlacement> chain,
                 std::vector<Occurrence>& found)
    {
        const auto assembly = ReadSolidAssembly(assemblyFile);
        ASSERT_TRUE(assembly) << assemblyFile.toStdString();
        const QDir folder = QFileInfo(assemblyFile).dir();
        for (const SolidOccurrence& each : assembly->occurrences) {
            chain.push_back(each.placement);
            const QString file = folder.filePath(each.file);
            if (IsSolidAssemblyFile(file))
                Collect(file, path + '/' + each.name, chain, found);
            else
                found.push_back({path + '/' + each.name, file, chain});
            chain.pop_back();
        }
    }

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
};

const StepNode* NodeAt(const StepNode& root, const QString& path)
{
    const StepNode* node = &root;
    for (const QString& name : path.split('/', Qt::SkipEmptyParts))
        if (!(node = node->Child(name)))
            return nullptr;
    return node;
}

TEST_F(ReferenceStepParts, EveryOccurrenceIsItsPartFilePlaced)
{
    exporter.ExportUnit(unit.offer);
    const auto root = ReadStepFile(exporter.StepFile());
    ASSERT_TRUE(root);
    std::vector<Occurrence> occurrences;
    Collect(exporter.UnitAssemblyFile(), {}, {}, occurrences);
    ASSERT_EQ(root->Parts(), static_cast<int>(occurrences.size()));

    std::vector<QString> partFiles;
    for (const Occurrence& each : occurrences)
        if (std::ranges::find(partFiles, each.file) == partFiles.end())
            partFiles.push_back(each.file);
    // Parts of one geometry in more than one file are what the writer shares its solids among.
    ASSERT_GT(occurrences.size(), partFiles.size());
    const std::map<QString, StepBounds> own = OwnBounds(partFiles);
    ASSERT_EQ(own.size(), partFiles.size());

    double mass = 0;
    for (const Occurrence& each : occurrences) {
        const std::string where = each.path.toStdString();
        const StepNode* node = NodeAt(*root, each.path);
        ASSERT_TRUE(node) << where;
        ASSERT_FALSE(node->assembly) << where;
        const auto part = ReadSolidPart(each.file);
        ASSERT_TRUE(part) << where;
        EXPECT_EQ(node->product, part->code.isEmpty() ? QFileInfo(each.file).completeBaseName() : part->code) << where;
        const auto volume = SolidPartVolume(*part);
        const auto partMass = SolidPartMass(*part);
        ASSERT_TRUE(volume && partMass) << where;
        EXPECT_NEAR(node->volume, *volume, kRelativeTolerance * *volume) << where;
        EXPECT_NEAR(node->Mass(), *partMass, kRelativeTolerance * *partMass) << where;
        mass += *partMass;
        ASSERT_TRUE(node->colour) << where;
        for (const auto channel : {&QColor::redF, &QColor::greenF, &QColor::blueF})
            EXPECT_NEAR(((*node->colour).*channel)(), (part->colour.*channel)(), kColourTolerance) << where;
        const StepBounds expected = PlacedBounds(own.at(QFileInfo(each.file).completeBaseName()), each.chain);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(node->bounds.min[i], expected.min[i], kPlacementTolerance) << where << " axis " << i;
            EXPECT_NEAR(node->bounds.max[i], expected.max[i], kPlacementTolerance) << where << " axis " << i;
        }
    }
    EXPECT_NEAR(root->Mass(), mass, kRelativeTolerance * mass);
}

} // namespace
