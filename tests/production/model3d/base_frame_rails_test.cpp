#include "core/paths.h"
#include "model/offer/offer.h"
#include "production/casing/casing_state.h"
#include "production/casing/module.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <algorithm>
#include <map>

// The base frame in the 3-D model: every lower module stands on its lengthwise rails, however many pieces the casing
// cut each of them in.

namespace {

class BaseFrameRails : public SampleTest {
protected:
    BaseFrameRails()
    {
        EXPECT_GT(unit.offer.GetPrice(), Money());
        UseSampleTemplates(exporter, output.path());
        exporter.assemblaBasamento = true;
    }

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
};

TEST_F(BaseFrameRails, RunAlongBothSidesOfEveryModuleThatStandsOnTheBase)
{
    exporter.ExportUnit(unit.offer);
    const std::optional<StepNode> root = ReadStepFile(exporter.StepFile());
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
