#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// A sheet whose flanges on one pair of edges are bent square is made as one section swept along those edges, with
// the flanges of the other pair fused onto it: each must keep the solid that the plate and its flanges make, on the
// side of the plate that each flange bends to, as must a sheet that still needs the union.

namespace {

constexpr double kLen = 1000, kAlt = 500, kThickness = 2; // mm
constexpr double kThirty = std::numbers::pi / 6;

SolidPart Sheet(std::map<QString, double> flanges)
{
    SolidPart sheet;
    sheet.generator = "sheet";
    sheet.parameters = std::move(flanges);
    sheet.parameters.insert({{"LEN", kLen}, {"ALT", kAlt}, {"SP", kThickness}});
    return sheet;
}

TEST(SheetSectionsTest, FlangesStandWhereTheyBendWithTheVolumeOfTheirUnion)
{
    constexpr double t = kThickness, plate = kLen * kAlt * t;
    // A square flange of distance D stands on the plate's last t mm: it adds t x (D - t) across its edge.
    const auto along = [](double length, double distance) { return length * t * (distance - t); };
    struct Case {
        const char* what;
        SolidPart sheet;
        double volume;     // mm3, by hand
        double zMin, zMax; // mm
        double ySpan = kAlt;
    };
    const Case cases[] = {
        {"one flange up", Sheet({{"D_H1", 40}}), plate + along(kLen, 40), 0, 40},
        {"one up and one down", Sheet({{"D_H1", 40}, {"D_H3", 30}, {"S_H3", 1}}),
         plate + along(kLen, 40) + along(kLen, 30), t - 30, 40},
        {"both ends of its length down", Sheet({{"D_P2", 30}, {"D_P3", 25}, {"S_P2", 1}, {"S_P3", 1}}),
         plate + along(kAlt, 30) + along(kAlt, 25), t - 30, t},
        {"a bend of 90 degrees given", Sheet({{"D_P3", 30}, {"A_P3", 90}}), plate + along(kAlt, 30), 0, 30},
        // The four flanges meet at the corners, where each pair shares t x t x (D - t).
        {"a tray", Sheet({{"D_H1", 30}, {"D_H3", 30}, {"D_P2", 30}, {"D_P3", 30}}),
         plate + 2 * along(kLen, 30) + 2 * along(kAlt, 30) - 4 * t * t * (30 - t), 0, 30},
        // Not square: the union of the plate and its flange, which leans over the plate.
        {"a flange bent by 45 degrees", Sheet({{"D_H1", 40}, {"A_H1", 45}}), 0, 0, (40 + t) / std::sqrt(2.0),
         kAlt + 40 / std::sqrt(2.0)},
        // Bent to the other side, by its direction and by its angle's sign alike: below the plate's lower face.
        {"a flange bent by 30 degrees to the other side", Sheet({{"D_H1", 40}, {"A_H1", -30}, {"S_H1", 1}}), 0,
         t - (40 * std::sin(kThirty) + t * std::cos(kThirty)), t, kAlt + 40 * std::cos(kThirty)},
        {"a flange bent by a negative angle alone", Sheet({{"D_H1", 40}, {"A_H1", -30}}), 0,
         t - (40 * std::sin(kThirty) + t * std::cos(kThirty)), t, kAlt + 40 * std::cos(kThirty)},
        // Thinner than the plate, it stays within it.
        {"a flange too short to stand", Sheet({{"D_H3", 1.5}}), plate, 0, t},
    };
    QTemporaryDir folder;
    for (const Case& each : cases) {
        QString error;
        const auto volume = SolidPartVolume(each.sheet, &error);
        ASSERT_TRUE(volume) << each.what << ": " << error.toStdString();
        if (each.volume > 0) {
            EXPECT_NEAR(*volume, each.volume, 1e-9 * each.volume) << each.what;
        }
        ASSERT_TRUE(WriteSolidPart(each.sheet, folder.filePath("sheet.part")));
        ASSERT_TRUE(
            WriteSolidAssembly({"sheet", {{"sheet:1", "sheet.part", {}, true}}}, folder.filePath("a.assembly")));
        ASSERT_TRUE(WriteStepAssembly(folder.filePath("a.assembly"), folder.filePath("a.step")).ok) << each.what;
        const auto root = ReadStepFile(folder.filePath("a.step"));
        ASSERT_TRUE(root && root->Child("sheet:1")) << each.what;
        const StepBounds& bounds = root->Child("sheet:1")->bounds;
        EXPECT_NEAR(bounds.min[2], each.zMin, 1e-3) << each.what;
        EXPECT_NEAR(bounds.max[2], each.zMax, 1e-3) << each.what;
        EXPECT_NEAR(bounds.max[0] - bounds.min[0], kLen, 1e-3) << each.what;
        EXPECT_NEAR(bounds.max[1] - bounds.min[1], each.ySpan, 1e-3) << each.what;
    }
}

} // namespace
