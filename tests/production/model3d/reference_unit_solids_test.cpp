// The reference unit's model as a workshop reads it: written with every option of the export dialog, read back through
// the modelling kernel's own reader, and held against the bills that the same unit prints.

#include "model/casing/casing_state.h"
#include "model/casing/structure_items.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "output/reports/bill_of_materials.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int kSizeField = 1000; // a silencer's baffles, length x height x thickness

class ReferenceUnitSolids : public SampleTest {
protected:
    /// The parts of the model at every depth whose occurrence names begin so.
    std::vector<const StepNode*> Parts(const QString& prefix) const
    {
        std::vector<const StepNode*> found;
        for (const StepNode& module : root->children)
            for (const StepNode& part : module.children)
                if (part.name.startsWith(prefix))
                    found.push_back(&part);
        return found;
    }

    /// The part's sizes as it lies, smallest first, to the whole mm.
    static std::array<long, 3> Sizes(const StepNode& part)
    {
        std::array<long, 3> sizes{};
        for (int axis = 0; axis < 3; ++axis)
            sizes[axis] = std::lround(part.bounds.max[axis] - part.bounds.min[axis]);
        std::ranges::sort(sizes);
        return sizes;
    }

    ReferenceModel model{[](C3DSolidExporter& exporter) { exporter.assemblaBasamento = true; }};
    ReferenceUnit& unit = model.unit;
    C3DSolidExporter& exporter = model.exporter;
    std::optional<StepNode>& root = model.root;
};

// The three-way box spans both decks in two modules. The bill of materials lists its three dampers, two of 510 x 1,200
// and the recirculation damper of 410 x 1,400 between the decks; the model has each of them once, in the box's modules.
TEST_F(ReferenceUnitSolids, TheMixingBoxHasTheDampersOfItsBill)
{
    ASSERT_TRUE(root);
    static const QRegularExpression size("(\\d+)x(\\d+)");
    std::map<std::array<long, 2>, int> billed; // height x width
    for (const BillRow& row : MakeBillOfMaterials(unit.offer))
        if (row.group.contains("miscela") && row.description.join(' ').startsWith("Serranda")) {
            const QRegularExpressionMatch match = size.match(row.description.join(' '));
            ASSERT_TRUE(match.hasMatch());
            billed[{match.captured(1).toLong(), match.captured(2).toLong()}] += std::lround(row.quantity);
        }
    ASSERT_EQ(billed, (std::map<std::array<long, 2>, int>{{{410, 1400}, 1}, {{510, 1200}, 2}}));

    const double boxStart = unit.offer.Casing().m_moduli.at(3).posX, boxEnd = boxStart + 760;
    std::map<std::array<long, 2>, int> modelled;
    for (const StepNode* damper : Parts("SERRANDA"))
        if (damper->bounds.min[0] > boxStart - 1 && damper->bounds.max[0] < boxEnd + 1) {
            const std::array<long, 3> sides = Sizes(*damper);
            EXPECT_EQ(sides[0], unit.offer.build.CASSASERRANDA) << "its box";
            ++modelled[{sides[1], sides[2]}];
        }
    EXPECT_EQ(modelled, billed);
}

// The workshop cuts each frame profile and each omega as long as the profile bill says: the model's profiles between
// their corner pieces, and its omegas between their end pieces, are as long, as many of each length.
TEST_F(ReferenceUnitSolids, EachProfileIsAsLongAsTheBillCutsIt)
{
    ASSERT_TRUE(root);
    const CModuleInfo& info = exporter.modules.front().info;
    for (const auto& [kind, part] :
         {std::pair{summary_kind::FrameProfile, info.profilo}, {summary_kind::Omega, info.omega}}) {
        SCOPED_TRACE(part.toStdString());
        std::map<long, int> billed;
        for (const ProfiliDim& profile : unit.offer.Casing().m_profili)
            if (profile.tipo % 10 == kind)
                billed[std::lround(profile.lunghezza)] += profile.quantita;
        ASSERT_FALSE(billed.empty());

        std::map<long, int> modelled;
        for (const StepNode* profile : Parts(part))
            ++modelled[Sizes(*profile)[2]];
        EXPECT_EQ(modelled, billed);
    }
}

// The upper deck's air runs backwards, from the far end towards the box: in the return module it meets the filter
// cells first, behind the door that the casing gives them, then the fan, whose joint faces the way out.
TEST_F(ReferenceUnitSolids, TheReturnModuleHoldsItsPartsInTheOrderThatTheAirMeetsThem)
{
    ASSERT_TRUE(root);
    ASSERT_TRUE(unit.offer.unit.Verticale);
    const StepNode& module = root->children.at(0);
    ASSERT_TRUE(exporter.modules.at(0).z > 0) << "the upper deck's";
    const auto span = [&](const QString& prefix) {
        StepBounds all{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
        for (const StepNode& part : module.children)
            if (part.name.startsWith(prefix))
                for (int axis = 0; axis < 3; ++axis) {
                    all.min[axis] = std::min(all.min[axis], part.bounds.min[axis]);
                    all.max[axis] = std::max(all.max[axis], part.bounds.max[axis]);
                }
        EXPECT_LT(all.min[0], all.max[0]) << prefix.toStdString();
        return all;
    };
    const StepBounds cells = span("PIEG_"), fan = span("VENT_"), joint = span("GIUNTOAV_"), door = span("DOOR150_");
    EXPECT_GT(cells.min[0], fan.max[0]);
    EXPECT_LT(joint.max[0], fan.min[0]);
    EXPECT_LT(door.min[0], cells.max[0]) << "the door faces the cells";
    EXPECT_GT(door.max[0], cells.min[0]);
}

// The silencer's baffles rest on the floor's joint under them, above the rails that carry them, and reach up to the
// roof's joint over them: as high as the room between the two, no higher. The data sheet gives them that height, and
// the accessories charged by it take it.
TEST_F(ReferenceUnitSolids, TheBafflesFillTheClearHeightBetweenTheJoints)
{
    ASSERT_TRUE(root);
    CBaseSect* silencer = unit.offer.FindSection(SectionType::Silencer);
    ASSERT_TRUE(silencer);
    static const QRegularExpression size("^(\\d+)x(\\d+)x(\\d+) mm$");
    const QRegularExpressionMatch sheet = size.match(silencer->GetReportField(kSizeField));
    ASSERT_TRUE(sheet.hasMatch()) << silencer->GetReportField(kSizeField).toStdString();
    const double height = sheet.captured(2).toDouble();
    EXPECT_EQ(silencer->GetVariable("HSETTO"), height);

    const QString omega = exporter.modules.front().info.omega;
    int baffles = 0;
    for (const StepNode& module : root->children)
        for (const StepNode& baffle : module.children) {
            if (!baffle.name.startsWith("Sil_"))
                continue;
            SCOPED_TRACE(baffle.name.toStdString());
            double floor = -HUGE_VAL, roof = HUGE_VAL;
            for (const StepNode& part : module.children) {
                const bool under =
                    part.bounds.min[0] < baffle.bounds.max[0] && part.bounds.max[0] > baffle.bounds.min[0];
                if (!under || !(part.name.startsWith(omega) || part.name.startsWith("GUIDA")))
                    continue;
                if (part.bounds.max[2] < baffle.bounds.min[2] + 1)
                    floor = std::max(floor, part.bounds.max[2]);
                else if (part.bounds.min[2] > baffle.bounds.max[2] - 1)
                    roof = std::min(roof, part.bounds.min[2]);
            }
            EXPECT_NEAR(baffle.bounds.min[2], floor, 0.5);
            EXPECT_NEAR(baffle.bounds.max[2], roof, 0.5);
            EXPECT_NEAR(baffle.bounds.max[2] - baffle.bounds.min[2], height, 0.5) << "as its data sheet says";
            ++baffles;
        }
    EXPECT_EQ(baffles, 5);
}

// A bank of cells is set in as the workshop would: the plate section's onto the rail under its first column, the
// return's off the door frame and the joint beside it, each as far as it must go and no further.
TEST_F(ReferenceUnitSolids, TheCellsStandOnTheRailAndOffTheFrameBesideThem)
{
    ASSERT_TRUE(root);
    const QString omega = exporter.modules.front().info.omega;
    const auto bank = [&](const StepNode& module) {
        StepBounds all{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
        for (const StepNode& part : module.children)
            if (part.name.startsWith("PIEG_"))
                for (int axis = 0; axis < 3; ++axis) {
                    all.min[axis] = std::min(all.min[axis], part.bounds.min[axis]);
                    all.max[axis] = std::max(all.max[axis], part.bounds.max[axis]);
                }
        return all;
    };
    // The parts of the module that reach into the bank's span along the unit, by their name's start.
    const auto beside = [&](const StepNode& module, const StepBounds& cells, const QString& prefix) {
        std::vector<const StepNode*> found;
        for (const StepNode& part : module.children)
            if (part.name.startsWith(prefix) && part.bounds.min[0] < cells.max[0] && part.bounds.max[0] > cells.min[0])
                found.push_back(&part);
        return found;
    };

    const StepNode& plate = root->children.at(1);
    const StepBounds onRail = bank(plate);
    const auto rails = beside(plate, onRail, "GUIDA");
    ASSERT_EQ(rails.size(), 1u);
    EXPECT_NEAR(onRail.min[2], rails.front()->bounds.max[2], 0.1);

    const StepNode& back = root->children.at(0);
    const StepBounds offFrame = bank(back);
    const auto joints = beside(back, offFrame, omega);
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_NEAR(offFrame.min[1], joints.front()->bounds.max[1], 0.1);
}

// A workshop reads a model whose parts stand in one another as wrong: every pair of parts stands clear.
TEST_F(ReferenceUnitSolids, NoTwoPartsStandInOneAnother)
{
    ASSERT_TRUE(root);
    EXPECT_TRUE(PartsStandClear(exporter.StepFile()));
}

} // namespace
