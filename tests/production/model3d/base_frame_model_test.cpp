#include "core/paths.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <numbers>

// The base frame in the 3-D model: under its module, as high as the offer says, each part as the casing cut it for
// that module (the casing evaluates the parts module by module and keeps only the last module's figures), and every
// lower module on its lengthwise rails, however many pieces the casing cut each of them in.

namespace {

/// The reference unit's model with its base frame, written and read back once a test.
class BaseFrameModel : public SampleTest {
protected:
    ReferenceModel model{[](C3DSolidExporter& exporter) { exporter.assemblaBasamento = true; }};
    ReferenceUnit& unit = model.unit;
    QTemporaryDir& output = model.output;
    C3DSolidExporter& exporter = model.exporter;
    std::optional<StepNode>& root = model.root;
};

// The catalogue drills each lengthwise rail 150 mm in from both its ends (a hole of 50 mm): the reference unit's
// modules of 760, 1,760 and 2,530 mm, and the 3,340 mm one in two pieces of 1,670, each get their holes there and
// each hole goes through the sheet.
TEST_F(BaseFrameModel, EachRailIsDrilledFromItsOwnEnds)
{
    ASSERT_TRUE(root);
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    for (size_t m = 0; m < casing.size(); ++m)
        for (const infoBasamento& piece : casing[m].basamento)
            if (!piece.subase) {
                ASSERT_FALSE(exporter.modules[m].lamiere.empty());
                EXPECT_DOUBLE_EQ(exporter.modules[m].lamiere.front().quote[part_dim::Length], piece.btelaio) << m;
                break;
            }

    QStringList lengths;
    for (const QString& name : QDir(output.path()).entryList({"BAS-LONG*.part"})) {
        SCOPED_TRACE(name.toStdString());
        const auto rail = ReadSolidPart(output.filePath(name));
        ASSERT_TRUE(rail);
        const double length = rail->Parameter("LEN");
        lengths << QString::number(length);
        ASSERT_EQ(rail->cuts.size(), 2u);
        std::vector<double> at{rail->cuts[0].x, rail->cuts[1].x};
        std::ranges::sort(at);
        EXPECT_NEAR(at[0], 150, 0.01);
        EXPECT_NEAR(at[1], length - 150, 0.01);
        SolidPart whole = *rail;
        whole.cuts.clear();
        const double hole = std::numbers::pi * 25 * 25 * rail->Parameter("SP");
        EXPECT_NEAR(*SolidPartVolume(whole) - *SolidPartVolume(*rail), 2 * hole, 1);
    }
    lengths.sort();
    EXPECT_EQ(lengths, (QStringList{"1670", "1760", "2530", "760"}));
}

// The module stands on its base frame: the rails' top is the module's underside, the frame is as high as the offer
// says, and no part of it reaches into the module's frame, panels or components.
TEST_F(BaseFrameModel, TheModuleStandsOnItsRails)
{
    ASSERT_TRUE(root);
    const double height = unit.offer.GetAltezzaBasamento();
    ASSERT_GT(height, 0);
    int rails = 0;
    for (size_t m = 0; m < root->children.size(); ++m) {
        const MyModule& record = exporter.modules[m];
        const StepNode& module = root->children[m];
        for (const StepNode& part : module.children) {
            if (!part.name.startsWith("BAS-"))
                continue;
            SCOPED_TRACE(module.name.toStdString() + " " + part.name.toStdString());
            EXPECT_LE(part.bounds.max[2], record.z + 1);
            EXPECT_GE(part.bounds.min[2], record.z - height - 1);
            if (part.name.startsWith("BAS-LONG")) {
                EXPECT_NEAR(part.bounds.max[2], record.z, 1);
                ++rails;
            }
            for (const StepNode& other : module.children)
                if (!other.name.startsWith("BAS-")) {
                    EXPECT_LE(std::min(part.bounds.max[2], other.bounds.max[2]) -
                                  std::max(part.bounds.min[2], other.bounds.min[2]),
                              1)
                        << other.name.toStdString();
                }
        }
    }
    EXPECT_GE(rails, 10);
}

TEST_F(BaseFrameModel, ItsRailsRunAlongBothSidesOfEveryModuleThatStandsOnTheBase)
{
    ASSERT_TRUE(root);
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    ASSERT_EQ(root->children.size(), casing.size());
    int split = 0;
    for (size_t m = 0; m < casing.size(); ++m) {
        const StepNode& module = root->children[m];
        SCOPED_TRACE(module.name.toStdString());
        // The casing's lengthwise pieces, each as long as it cut them.
        int pieces = 0;
        double length = 0;
        for (const infoBasamento& piece : casing[m].basamento)
            if (!piece.subase) {
                ++pieces;
                length = piece.btelaio;
            }
        // The model's, by the side of the module on which they stand.
        std::map<long, std::vector<const StepNode*>> sides;
        for (const StepNode& part : module.children)
            if (part.name.startsWith("BAS-LONG"))
                sides[std::lround(part.bounds.min[1])].push_back(&part);
        if (pieces == 0) {
            EXPECT_TRUE(sides.empty());
            continue;
        }
        split += pieces > 2 ? 1 : 0;
        ASSERT_EQ(sides.size(), 2u) << "both sides";
        const MyModule& record = exporter.modules[m];
        for (auto& [side, rails] : sides) {
            ASSERT_EQ(static_cast<int>(rails.size()), pieces / 2) << "at y " << side;
            std::ranges::sort(rails, {}, [](const StepNode* rail) { return rail->bounds.min[0]; });
            // End to end, as long together as the casing's pieces, and within the module's length.
            double covered = 0;
            for (size_t i = 0; i < rails.size(); ++i) {
                const StepBounds& own = rails[i]->bounds;
                covered += own.max[0] - own.min[0];
                EXPECT_GE(own.min[0], record.x - 1.0);
                EXPECT_LE(own.max[0], record.x + record.L + 1.0);
                if (i > 0) {
                    EXPECT_NEAR(own.min[0], rails[i - 1]->bounds.max[0], 1.0) << "no gap and no overlap";
                }
            }
            EXPECT_NEAR(covered, pieces / 2 * length, 2 * pieces);
        }
    }
    EXPECT_GT(split, 0) << "the reference unit has a module longer than the longest sheet";
}

} // namespace
