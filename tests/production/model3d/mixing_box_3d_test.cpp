#include "core/paths.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_selection.h"
#include "production/model3d/solid_exporter.h"
#include "sections/other/mixing/mixing_box.h"
#include "support/model_export.h"
#include "support/sample_test.h"
#include "support/step_reader.h"
#include "support/test_unit.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>

namespace {

using enum SectionType;

/// A one-way box that opens the unit, exported and read back.
class MixingBox3D : public SampleTest {
protected:
    MixingBox3D()
    {
        box = &unit.Find<CCamereMiscela>();
        for (int index = 0; index < unit.offer.GetSectionCount(); ++index)
            unit.At(index).Selection().OnCalcola();
    }

    /// Exports the unit afresh and reads back the parts of the box's module.
    std::vector<StepNode> Export()
    {
        C3DSolidExporter exporter;
        UseSampleTemplates(exporter, output.path());
        EXPECT_GT(unit.offer.GetPrice(), Money());
        exporter.ExportUnit(unit.offer);
        const auto root = ReadStepFile(exporter.StepFile());
        if (!root || root->children.empty()) {
            ADD_FAILURE() << "no STEP file";
            return {};
        }
        return root->children[0].children;
    }

    /// The parts of a family that stand at the unit's inlet: the fan's joint, further on, is not the box's.
    static std::vector<StepNode> Named(const std::vector<StepNode>& parts, const QString& family)
    {
        std::vector<StepNode> found;
        std::ranges::copy_if(parts, std::back_inserter(found), [&](const StepNode& part) {
            return part.name.startsWith(family) && part.bounds.min[0] < kAtInlet;
        });
        return found;
    }

    static constexpr double kAtInlet = 1; // mm

    TestUnit unit{6, 5400, {OneWayMixingBox, CellFilter, Fan}};
    CCamereMiscela* box = nullptr;
    QTemporaryDir output;
};

// The joint stands ahead of the box at the unit's inlet, over the damper's face.
TEST_F(MixingBox3D, AOneWayBoxAtTheInletHasItsJointAheadOfItsDamper)
{
    box->SetValAccessorio(acc::DamperJoint, val::DamperJoint);
    const std::vector<StepNode> parts = Export();
    const std::vector<StepNode> dampers = Named(parts, "SERRANDA"), joints = Named(parts, "GIUNTOAV");
    ASSERT_EQ(dampers.size(), 1u);
    ASSERT_EQ(joints.size(), 1u);
    const StepBounds& damper = dampers[0].bounds;
    const StepBounds& joint = joints[0].bounds;
    const infoSerranda& record = box->Damper();
    // Along the unit: as deep as a joint, ending at the casing's face, where the damper's box begins.
    EXPECT_NEAR(joint.max[0], damper.min[0], 0.5);
    EXPECT_NEAR(joint.max[0] - joint.min[0], box->GetLenGiunto(false), 0.5);
    // Across and up: the damper's size, at its place within the joint's frame of 20 mm.
    EXPECT_NEAR(joint.max[1] - joint.min[1], record.width, 0.5);
    EXPECT_NEAR(joint.max[2] - joint.min[2], record.height, 0.5);
    for (int axis : {1, 2})
        EXPECT_NEAR(joint.min[axis] - damper.min[axis], 20, 0.5) << axis;
}

TEST_F(MixingBox3D, TheDamperAndTheJointComeEachWithItsOwnAccessory)
{
    const struct {
        const char* name;
        int kind, joint;
        size_t dampers, joints;
    } cases[] = {
        {"damper and joint", val::WithDamper, val::DamperJoint, 1, 1},
        {"no joint", val::WithDamper, 56, 1, 0},
        {"an opening with its joint", val::NoDamper, val::DamperJoint, 0, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        box->SetValAccessorio(acc::DamperKind, test.kind);
        box->SetValAccessorio(acc::DamperJoint, test.joint);
        const std::vector<StepNode> parts = Export();
        EXPECT_EQ(Named(parts, "SERRANDA").size(), test.dampers);
        EXPECT_EQ(Named(parts, "GIUNTOAV").size(), test.joints);
    }
}

// A box's damper on the far end, the roof or the floor, placed by its face's rule from the module's sizes and the
// record's places: the far end's box ends in the module's far face, its places across counted from the far side as at
// the start; the roof's and the floor's stand from the module's start face along, from inside the side profile
// across, and under the roof's frame or on the floor's. Each stands in its opening, clear of every other part.
using MixingBoxFaces3D = SampleTest;

TEST_F(MixingBoxFaces3D, ADamperOnTheFarEndTheRoofOrTheFloorStandsInItsOpening)
{
    const struct {
        const char* name;
        std::initializer_list<SectionType> sections;
        int position;
    } cases[] = {
        {"far end", {CellFilter, Fan, OneWayMixingBox}, val::DamperOnEnd},
        {"roof", {OneWayMixingBox, CellFilter, Fan}, val::DamperOnTop},
        {"floor", {OneWayMixingBox, CellFilter, Fan}, val::DamperOnBottom},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TestUnit unit{6, 5400, test.sections};
        auto& box = unit.Find<CCamereMiscela>();
        box.SetValAccessorio(acc::DamperPosition, test.position);
        for (int index = 0; index < unit.offer.GetSectionCount(); ++index)
            unit.At(index).Selection().OnCalcola();
        ASSERT_GT(unit.offer.GetPrice(), Money());
        QTemporaryDir output;
        C3DSolidExporter exporter;
        const auto root = ExportAndReadBack(exporter, output.path(), unit.offer);
        ASSERT_TRUE(root);
        const size_t module = ModuleHolding(unit.offer, box);
        ASSERT_LT(module, root->children.size());
        std::vector<StepBounds> dampers;
        for (const StepNode& part : root->children.at(module).children)
            if (part.name.startsWith("SERRANDA"))
                dampers.push_back(part.bounds);
        ASSERT_EQ(dampers.size(), 1u);
        const StepBounds& b = dampers[0];
        const MyModule& m = exporter.modules.at(module);
        const infoSerranda& record = box.Damper();
        const double t = m.profili[0], U = m.info.offsetTelaio, D = unit.offer.build.CASSASERRANDA;
        const double W = record.width, H = record.height, A = record.posX.front(), B = record.posY.front();
        std::array<double, 3> low{}, high{};
        if (test.position == val::DamperOnEnd) {
            low = {m.L - D, m.P - t - A - W, t + B};
            high = {m.L, m.P - t - A, t + B + H};
        } else {
            const double up = test.position == val::DamperOnTop ? m.H - U - D : U;
            low = {t + B, t + A, up};
            high = {t + B + H, t + A + W, up + D};
        }
        const std::array<double, 3> origin{m.x, m.y, m.z};
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min[axis] - origin[axis], low[axis], 0.5) << axis;
            EXPECT_NEAR(b.max[axis] - origin[axis], high[axis], 0.5) << axis;
        }
        EXPECT_TRUE(PartsStandClear(exporter.StepFile()));
    }
}

} // namespace
