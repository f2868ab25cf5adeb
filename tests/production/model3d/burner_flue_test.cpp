// The gas burner's flue in the unit's 3-D model, read back from the STEP file: a pipe of the burner's flue diameter,
// at the burner's flue outlet, across from the burner to the face of the wall opposite the inspection side.

#include "core/paths.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_selection.h"
#include "production/model3d/solid_exporter.h"
#include "sections/other/gas_heater/gas_heater.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

namespace {

constexpr double kTolerance = 1.0; // mm

class BurnerFlue : public SampleTest {
protected:
    void SetUp() override
    {
        ImportSampleOffer(document, kWheelUnitsOffer);
        CBaseSect* section = document.Editor().OnAddSection(SectionType::GasHeater);
        ASSERT_TRUE(section);
        ASSERT_TRUE(section->Selection().OnCalcola());
        heater = dynamic_cast<CGasHeater*>(section);
        ASSERT_TRUE(heater);
    }

    /// The burner's block and its flue, with the box of their module.
    struct Placed {
        StepBounds block, flue, module;
    };

    std::optional<Placed> Export()
    {
        document.Editor().RecalcUnit();
        document.Offer().GetPrice();
        QTemporaryDir output;
        C3DSolidExporter exporter;
        const auto root = ExportAndReadBack(exporter, output.path(), document.Offer());
        if (!root)
            return std::nullopt;
        for (size_t m = 0; m < root->children.size(); ++m) {
            const StepNode *block = nullptr, *flue = nullptr;
            for (const StepNode& part : root->children[m].children) {
                block = part.name.startsWith("BRUCIATORE") ? &part : block;
                flue = part.name.startsWith("CAMINO") ? &part : flue;
            }
            if (block && flue) {
                const MyModule& r = exporter.modules.at(m);
                return Placed{block->bounds, flue->bounds, {{r.x, r.y, r.z}, {r.x + r.L, r.y + r.P, r.z + r.H}}};
            }
        }
        return std::nullopt;
    }

    CZELDoc document;
    CGasHeater* heater = nullptr;
};

TEST_F(BurnerFlue, RunsFromTheBurnersOutletToTheFarWall)
{
    const Burner& burner = heater->result.burner;
    ASSERT_GT(burner.SCARICOFUMI, 0);
    for (const int side : {1, 2}) {
        SCOPED_TRACE(side);
        document.Offer().unit.latoispezione = side;
        const auto placed = Export();
        ASSERT_TRUE(placed);
        const StepBounds& flue = placed->flue;
        const StepBounds& block = placed->block;
        EXPECT_TRUE(flue.Inside(placed->module, kTolerance));
        EXPECT_NEAR(flue.max[0] - flue.min[0], burner.SCARICOFUMI, kTolerance);
        EXPECT_NEAR(flue.max[2] - flue.min[2], burner.SCARICOFUMI, kTolerance);
        EXPECT_NEAR((flue.min[0] + flue.max[0]) / 2, block.min[0] + burner.XSCARICOFUMI, kTolerance);
        EXPECT_NEAR((flue.min[2] + flue.max[2]) / 2, block.min[2] + burner.YSCARICOFUMI, kTolerance);
        // It leaves the burner on the side away from the inspection side and reaches that side's outer face.
        if (side == 1) {
            EXPECT_GT(flue.min[1], block.min[1]);
            EXPECT_LT(flue.min[1], block.max[1]);
            EXPECT_NEAR(flue.max[1], placed->module.max[1], kTolerance);
        } else {
            EXPECT_LT(flue.max[1], block.max[1]);
            EXPECT_GT(flue.max[1], block.min[1]);
            EXPECT_NEAR(flue.min[1], placed->module.min[1], kTolerance);
        }
    }
}

} // namespace
