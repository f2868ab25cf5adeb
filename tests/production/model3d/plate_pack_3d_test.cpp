#include "core/config.h"
#include "core/paths.h"
#include "formats/solids/solid_part.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_selection.h"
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

struct CellHeights {
    double low = 1e9, high = -1e9; ///< of the cells
    double damper = 0;             ///< the middle of the outdoor-air damper
    int dampers = 0;               ///< on the upper row's start face
};

/// From the unit's floor, in the plate section's modules.
CellHeights MeasurePlateCells(const ReferenceModel& model)
{
    const double row = model.unit.offer.GetAltEsterna(kWholeUnit);
    const double floor = std::ranges::min(model.exporter.modules, {}, &MyModule::z).z;
    CellHeights found;
    for (size_t m = 0; m < model.root->children.size(); ++m) {
        if (std::ranges::none_of(model.unit.offer.Casing().m_moduli[m].sezioni,
                                 [](CBaseSect* s) { return dynamic_cast<CRecupStaticoSect*>(s); }))
            continue;
        for (const StepNode& part : model.root->children[m].children) {
            const double low = part.bounds.min[2] - floor, high = part.bounds.max[2] - floor;
            if (part.name.startsWith("PIEG_")) {
                found.low = std::min(found.low, low);
                found.high = std::max(found.high, high);
            } else if (part.name.startsWith("SERRANDA_") && low > row) {
                found.damper = (low + high) / 2;
                ++found.dampers;
            }
        }
    }
    return found;
}

// Upright built-in cells filter the outdoor air: they stand in the upper row, centred on the outdoor-air damper's
// opening, not in the exhaust row below it. Cells made to lean against the pack keep no such place.
TEST_F(PlatePack3D, UprightCellsStandInFrontOfTheOutdoorAirDamper)
{
    SetConfigValue("ESECFILTROREC", 0);
    ReferenceModel model;
    ASSERT_TRUE(model.root);
    const CellHeights upright = MeasurePlateCells(model);
    ASSERT_EQ(upright.dampers, 1);
    ASSERT_LT(upright.low, upright.high);
    EXPECT_GT(upright.low, model.unit.offer.GetAltEsterna(kWholeUnit)) << "above the exhaust row";
    EXPECT_NEAR((upright.low + upright.high) / 2, upright.damper, 2);

    SetConfigValue("ESECFILTROREC", 1);
    for (CBaseSect* section : model.unit.offer.Sections())
        if (dynamic_cast<CRecupStaticoSect*>(section))
            section->Selection().ChooseAccessory(acc::PlateFilter, val::WithPlateFilter);
    model.unit.editor.RecalcUnit();
    ASSERT_GT(model.unit.offer.GetPrice(), Money());
    model.root = ExportAndReadBack(model.exporter, model.output.path(), model.unit.offer);
    ASSERT_TRUE(model.root);
    ReferenceModel leaning;
    ASSERT_TRUE(leaning.root);
    EXPECT_DOUBLE_EQ(MeasurePlateCells(model).low, MeasurePlateCells(leaning).low);
}

} // namespace
