#include "core/paths.h"
#include "model/casing/module.h"
#include "model/casing/panel.h"
#include "model/offer/offer.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <numbers>
#include <tuple>

// The reference unit's panels and doors read back from its STEP file as a workshop checks them: each on its own wall
// of its module, as large as the casing cut it, none over another, and a cut-out taking its material away.

namespace {

constexpr double kTolerance = 1.0; // mm
constexpr double kDoorFrame = 5.0; // mm, the door template's frame on the inner face

// Along which axis of the unit each wall faces out, and whether it is the far side of the module.
struct WallFace {
    int axis; ///< 0 along the unit, 1 across, 2 up
    bool far;
};
constexpr WallFace kWallFaces[wall::Count] = {{0, false}, {1, false}, {0, true}, {1, true}, {2, true}, {2, false}};

StepBounds BoxOf(const MyModule& module)
{
    return {{module.x, module.y, module.z}, {module.x + module.L, module.y + module.P, module.z + module.H}};
}

// The area of the cut-outs that lies on the panel, mm2.
double CutArea(const MyModule::Panel& panel)
{
    double area = 0;
    for (const lavPann& cut : panel.lavorazioni) {
        if (cut.tipo == machining::RoundHole)
            area += std::numbers::pi * cut.sx * cut.sx / 4;
        else if (cut.tipo == machining::CutOut)
            area += std::max(0.0, std::min(cut.x + cut.sx, panel.x) - std::max(cut.x, 0.0)) *
                    std::max(0.0, std::min(cut.y + cut.sy, panel.y) - std::max(cut.y, 0.0));
    }
    return area;
}

bool Overlap(const StepBounds& a, const StepBounds& b)
{
    for (int i = 0; i < 3; ++i)
        if (std::min(a.max[i], b.max[i]) - std::max(a.min[i], b.min[i]) <= kTolerance)
            return false;
    return true;
}

using PanelWalls = SampleTest;

TEST_F(PanelWalls, EachPanelStandsOnItsWallAsCutAndACutOutTakesItsMaterial)
{
    ReferenceModel model;
    auto& [unit, output, exporter, root] = model;
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children.size(), exporter.modules.size());

    std::map<QString, QStringList> codes; // part file -> the codes of its panels
    for (const MyModule& record : exporter.modules)
        for (const MyModule::Panel& panel : record.pannelli) {
            const QString name = panel.bDoor == door_kind::Door        ? record.info.porta1
                                 : panel.bDoor == door_kind::Removable ? record.info.porta2
                                                                       : record.info.pannello;
            codes[QFileInfo(exporter.PanelFileName(name, panel)).completeBaseName()] << panel.codice;
        }
    int checked = 0, cutOut = 0, facing = 0;
    for (size_t m = 0; m < exporter.modules.size(); ++m) {
        const MyModule& record = exporter.modules[m];
        const StepNode& module = root->children[m];
        const StepBounds box = BoxOf(record);
        std::vector<std::pair<int, StepBounds>> placed; // wall, bounds
        // The side panels by their openings (along, its length, up, its height), on the near and the far side.
        using Opening = std::tuple<double, double, double, double>;
        std::map<Opening, std::pair<MyModule::Panel, StepBounds>> openings[2];
        for (const StepNode& part : module.children) {
            const bool door = part.name.startsWith(record.info.porta1) || part.name.startsWith(record.info.porta2);
            if (!door && !part.name.startsWith(record.info.pannello))
                continue;
            // The occurrence's number is the panel's place in the module's list.
            const auto index = static_cast<size_t>(part.name.section(':', -1).toInt() - 1);
            ASSERT_LT(index, record.pannelli.size()) << part.name.toStdString();
            const MyModule::Panel& panel = record.pannelli[index];
            SCOPED_TRACE(testing::Message()
                         << module.name.toStdString() << " " << part.name.toStdString() << " wall " << panel.parete);
            ASSERT_LT(panel.parete, wall::Count) << "the reference unit has no added walls";
            // Panels of one part file share the code of the first of them.
            EXPECT_TRUE(codes[part.name.section(':', 0, 0)].contains(part.product)) << "its part code";
            EXPECT_TRUE(part.bounds.Inside(box, kTolerance));

            // Its outer face on the wall's face, its thickness inwards, its length and height in the wall's plane.
            const WallFace face = kWallFaces[panel.parete];
            const int a = face.axis;
            const double outer = face.far ? part.bounds.max[a] : part.bounds.min[a];
            EXPECT_NEAR(outer, face.far ? box.max[a] : box.min[a], kTolerance);
            EXPECT_NEAR(part.bounds.max[a] - part.bounds.min[a], panel.spessoreExport + (door ? kDoorFrame : 0),
                        kTolerance);
            std::vector<double> sizes, cut{panel.x, panel.y};
            for (int i = 0; i < 3; ++i)
                if (i != a)
                    sizes.push_back(part.bounds.max[i] - part.bounds.min[i]);
            std::ranges::sort(sizes);
            std::ranges::sort(cut);
            // A cut-out along a whole edge leaves less of the panel than its outline.
            if (CutArea(panel) == 0) {
                EXPECT_NEAR(sizes[0], cut[0], kTolerance);
                EXPECT_NEAR(sizes[1], cut[1], kTolerance);
            }
            // A side's panel is smaller than its opening by a margin all round: the near side's stands in the middle
            // of its opening, the far side's, turned over, from the far corner of its own.
            if (!record.vano && !door && (panel.parete == wall::SideB || panel.parete == wall::SideD))
                openings[panel.parete == wall::SideB ? 0 : 1][{panel.posx, panel.lucex, panel.posy, panel.lucey}] = {
                    panel, part.bounds};
            for (const auto& [wall, other] : placed)
                EXPECT_FALSE(wall == panel.parete && Overlap(part.bounds, other)) << "over another panel";
            placed.emplace_back(panel.parete, part.bounds);

            // A panel's volume is its slab less what its cut-outs take.
            if (!door) {
                const double slab = panel.x * panel.y * panel.spessoreExport;
                EXPECT_NEAR(part.volume, slab - CutArea(panel) * panel.spessoreExport, 0.01 * slab);
                if (CutArea(panel) > 0) {
                    EXPECT_LT(part.volume, slab - 100 * panel.spessoreExport);
                    ++cutOut;
                }
            }
            ++checked;
        }
        EXPECT_EQ(placed.size(), record.pannelli.size()) << "every panel of the module is in its assembly";
        for (const auto& [opening, far] : openings[1]) {
            const auto near = openings[0].find(opening);
            if (near == openings[0].end())
                continue;
            const MyModule::Panel& panel = far.first;
            SCOPED_TRACE(testing::Message() << module.name.toStdString() << " opening at " << panel.posx);
            constexpr double kClose = 0.25; // mm
            EXPECT_NEAR(std::abs(far.second.min[0] - near->second.second.min[0]), (panel.lucex - panel.x) / 2, kClose);
            EXPECT_NEAR(std::abs(far.second.min[2] - near->second.second.min[2]), (panel.lucey - panel.y) / 2, kClose);
            ++facing;
        }
    }
    EXPECT_GT(checked, 50);
    EXPECT_GT(facing, 5) << "openings that both sides have";
    EXPECT_GE(cutOut, 3) << "the reference unit's panels with cut-outs";
}

} // namespace
