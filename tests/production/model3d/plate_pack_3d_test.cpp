#include "core/config.h"
#include "core/paths.h"
#include "formats/solids/solid_part.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "production/model3d/solid_exporter.h"
#include "sections/recovery/plate/plate_section.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

// The plate exchanger's pack in the 3-D model stands on an edge, as the production drawing draws it: a square of its
// side turned by 45 degrees across the two rows of the reference unit, its diagonal along the unit and up.

namespace {

using PlatePack3D = SampleTest;

TEST_F(PlatePack3D, StandsOnAnEdgeAcrossBothRows)
{
    ReferenceModel model;
    auto& [unit, output, exporter, root] = model;
    ASSERT_TRUE(root);
    int packs = 0;
    for (size_t m = 0; m < root->children.size(); ++m)
        for (const StepNode& part : root->children[m].children) {
            if (!part.name.startsWith("PIASTRE_"))
                continue;
            const auto made = ReadSolidPart(output.filePath(part.name.section(':', 0, 0) + kSolidPartExtension));
            ASSERT_TRUE(made);
            const double side = made->Parameter("LATOREC"), depth = made->Parameter("LENREC");
            EXPECT_EQ(side, 1000);
            // Its diagonal along the unit and up, its depth across, and the volume of the square pack.
            const StepBounds& b = part.bounds;
            EXPECT_NEAR(b.max[0] - b.min[0], side * std::sqrt(2.0), 1);
            EXPECT_NEAR(b.max[2] - b.min[2], side * std::sqrt(2.0), 1);
            EXPECT_NEAR(b.max[1] - b.min[1], depth, 1);
            EXPECT_NEAR(part.volume, side * side * depth, 1e-4 * side * side * depth);
            // Within its module's length and across the two rows, the pack's side corners near the rows' joint.
            const MyModule& record = exporter.modules[m];
            EXPECT_GE(b.min[0], record.x - 1);
            EXPECT_LE(b.max[0], record.x + record.L + 1);
            EXPECT_GE(b.min[2], record.z - 1);
            EXPECT_LE(b.max[2], record.z + 2 * record.H + 1);
            EXPECT_NEAR((b.min[2] + b.max[2]) / 2, record.z + record.H, 100);
            ++packs;
        }
    EXPECT_EQ(packs, 1);
}

} // namespace

namespace {

// Upright built-in cells filter the outdoor air: they stand in the upper row, centred on the outdoor-air damper's
// opening, not in the exhaust row below it.
TEST_F(PlatePack3D, UprightCellsStandInFrontOfTheOutdoorAirDamper)
{
    SetConfigValue("ESECFILTROREC", 0);
    ReferenceModel model;
    auto& [unit, output, exporter, root] = model;
    ASSERT_TRUE(root);
    const double row = unit.offer.GetAltEsterna(kWholeUnit);
    double floor = 1e9;
    for (const MyModule& record : exporter.modules)
        floor = std::min(floor, record.z);
    // Heights from the unit's floor.
    std::vector<StepBounds> cells, dampers;
    for (size_t m = 0; m < root->children.size(); ++m) {
        if (std::ranges::none_of(unit.offer.Casing().m_moduli[m].sezioni,
                                 [](CBaseSect* s) { return dynamic_cast<CRecupStaticoSect*>(s); }))
            continue;
        for (const StepNode& part : root->children[m].children) {
            StepBounds b = part.bounds;
            b.min[2] -= floor;
            b.max[2] -= floor;
            if (part.name.startsWith("PIEG_"))
                cells.push_back(b);
            else if (part.name.startsWith("SERRANDA_") && b.min[2] > row)
                dampers.push_back(b);
        }
    }
    ASSERT_EQ(dampers.size(), 1u) << "the outdoor-air damper, on the upper row's start face";
    ASSERT_FALSE(cells.empty());
    double low = 1e9, high = -1e9;
    for (const StepBounds& b : cells) {
        low = std::min(low, b.min[2]);
        high = std::max(high, b.max[2]);
    }
    EXPECT_GT(low, row) << "above the exhaust row";
    EXPECT_NEAR((low + high) / 2, (dampers[0].min[2] + dampers[0].max[2]) / 2, 2);
}

} // namespace
