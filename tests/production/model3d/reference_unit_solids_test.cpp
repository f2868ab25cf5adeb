// The reference unit's model as a workshop reads it: written with every option of the export dialog but the simplified
// models, read back through the modelling kernel's own reader, and held against the bills that the same unit prints.

#include "model/casing/casing_state.h"
#include "model/casing/structure_items.h"
#include "model/offer/offer.h"
#include "output/reports/bill_of_materials.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

class ReferenceUnitSolids : public SampleTest {
protected:
    ReferenceUnitSolids()
    {
        EXPECT_GT(unit.offer.GetPrice(), Money());
        exporter.modelliSemplificati = false;
        exporter.assemblaBasamento = true;
        root = ExportAndReadBack(exporter, output.path(), unit.offer);
    }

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

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
    std::optional<StepNode> root;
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

// The workshop cuts each frame profile as long as the profile bill says: the model's profiles between their corner
// pieces are as long, as many of each length.
TEST_F(ReferenceUnitSolids, EachFrameProfileIsAsLongAsTheBillCutsIt)
{
    ASSERT_TRUE(root);
    std::map<long, int> billed;
    for (const ProfiliDim& profile : unit.offer.Casing().m_profili)
        if (profile.tipo == summary_kind::FrameProfile)
            billed[std::lround(profile.lunghezza)] += profile.quantita;
    ASSERT_FALSE(billed.empty());

    std::map<long, int> modelled;
    for (const StepNode* profile : Parts(exporter.modules.front().info.profilo))
        ++modelled[Sizes(*profile)[2]];
    EXPECT_EQ(modelled, billed);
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

} // namespace
