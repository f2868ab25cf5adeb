// The steam humidifier's droplet separator in the 3-D model, where the production drawing draws it.

#include "model/casing/casing_state.h"
#include "model/casing/drawing_objects.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_selection.h"
#include "production/model3d/solid_exporter.h"
#include "sections/humidifiers/steam/steam_humidifier.h"
#include "support/model_export.h"
#include "support/sample_test.h"
#include "support/step_reader.h"
#include "support/test_unit.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

using HumidifierSeparator3D = SampleTest;

constexpr int kStainlessSeparator = 216;
constexpr double kSteam = 20; // kg/h

// The pack stands across the unit and up where the drawing's plan and side view draw it, as deep as they draw it.
TEST_F(HumidifierSeparator3D, ThePackStandsWhereThePlanAndTheSideViewDrawIt)
{
    // The steam rate is set before the first round of calculations. The separator is chosen only
    // after it, so the humidifier is calculated once more, and HasSeparator is asserted before
    // anything is exported.
    TestUnit unit{
        6, 5400, {SectionType::CellFilter, SectionType::HotWaterCoil, SectionType::SteamHumidifier, SectionType::Fan}};
    auto& humidifier = unit.Find<CUmidifVapore>();
    humidifier.portataVapore = kSteam;
    for (int index = 0; index < unit.offer.GetSectionCount(); ++index)
        unit.At(index).Selection().OnCalcola();
    humidifier.Selection().ChooseAccessory(acc::SteamSeparator, kStainlessSeparator);
    ASSERT_TRUE(humidifier.Selection().OnCalcola());
    ASSERT_TRUE(humidifier.HasSeparator());
    ASSERT_GT(unit.offer.GetPrice(), Money());
    QTemporaryDir output;
    C3DSolidExporter exporter;
    const auto root = ExportAndReadBack(exporter, output.path(), unit.offer);
    ASSERT_TRUE(root);
    // The drawing objects are made here for the search below. The pointers that drawn returns
    // point into the module's own list, so the drawing must not be made again while plan and side
    // are in use.
    casing::CreaOggettiCadModuli(unit.offer);
    const size_t index = ModuleHolding(unit.offer, humidifier);
    ASSERT_LT(index, root->children.size());
    const StepNode* separator = nullptr;
    for (const StepNode& part : root->children[index].children)
        if (part.name.startsWith("SepPVC"))
            separator = &part;
    ASSERT_TRUE(separator);
    const double depth = humidifier.GetSepDepth();
    // Finds the first rectangle of the humidifier in one view whose size fits within 0.5, or null.
    // The depth is compared with x2 itself, while y1 and y2 are two edges whose distance is the
    // size.
    const auto drawn = [&](int view, double size) -> const infoOggettiCad* {
        for (const infoOggettiCad& object : unit.offer.Casing().m_moduli[index].oggettiCad)
            if (object.posizione == humidifier.GetPosition() && object.vista == view &&
                object.tipo == cad_kind::Rectangle && std::abs(object.x2 - depth) < 0.5 &&
                std::abs(std::abs(object.y2 - object.y1) - size) < 0.5)
                return &object;
        return nullptr;
    };
    const infoOggettiCad* plan = drawn(cad_view::Plan, humidifier.GetSepWidth());
    const infoOggettiCad* side = drawn(cad_view::Side, humidifier.GetSepHeight());
    ASSERT_TRUE(plan && side);
    // One index serves the casing's module, the exporter's record and the file's assembly, so the
    // three lists must keep the same order.
    const MyModule& m = exporter.modules.at(index);
    const StepBounds& b = separator->bounds;
    // The drawing counts from the module's own corner, so the module's origin is taken off the
    // part's bounds. Either y may be the greater, hence min and max.
    EXPECT_NEAR(b.min[1] - m.y, std::min(plan->y1, plan->y2), 1) << "across the unit";
    EXPECT_NEAR(b.max[1] - m.y, std::max(plan->y1, plan->y2), 1) << "across the unit";
    EXPECT_NEAR(b.min[2] - m.z, std::min(side->y1, side->y2), 1) << "up";
    EXPECT_NEAR(b.max[2] - m.z, std::max(side->y1, side->y2), 1) << "up";
    // Along the unit only the depth is compared, not the place.
    EXPECT_NEAR(b.max[0] - b.min[0], depth, 1);
}

} // namespace
