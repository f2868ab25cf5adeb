#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

// The profiles, omegas and door frames are made as one section extruded, and each solid once for all the parts of
// its geometry: the volumes must stay those of the boxes they stand for, and parts that share a solid must keep
// their own names, colours and masses.

namespace {

SolidPart Part(const QString& generator, std::map<QString, double> parameters)
{
    SolidPart part;
    part.generator = generator;
    part.parameters = std::move(parameters);
    return part;
}

TEST(SolidShapesTest, SectionsHaveTheVolumesOfTheirBoxes)
{
    struct Case {
        const char* what;
        SolidPart part;
        double volume; // mm3, by hand
    };
    const Case cases[] = {
        {"a tube of 2 mm walls", Part("profile", {{"LEN", 1000}, {"SIZE", 40}}), 1000.0 * (1600 - 36 * 36)},
        {"a tube of its own wall", Part("profile", {{"LEN", 500}, {"SIZE", 40}, {"SP", 3}}), 500.0 * (1600 - 34 * 34)},
        {"a bar, its walls meeting", Part("profile", {{"LEN", 100}, {"SIZE", 10}, {"SP", 5}}), 100.0 * 100},
        // Feet 2 x 25 x 1.5, webs 2 x 1.5 x 30 and a crown 50 x 1.5 that overlaps the webs by 2 x 1.5 x 1.5.
        {"an omega", Part("omega", {{"LEN", 800}, {"LARG", 100}, {"ALT", 30}}),
         800.0 * (2 * 25 * 1.5 + 2 * 1.5 * 30 + 50 * 1.5 - 2 * 1.5 * 1.5)},
        // Webs 2.5..5.5 and 4.5..7.5 overlap into one 5 x 20 block, the crown within it; the feet 2 x 2.5 x 3.
        {"an omega too narrow for its webs", Part("omega", {{"LEN", 100}, {"LARG", 10}, {"ALT", 20}, {"SP", 3}}),
         100.0 * (5 * 20 + 2 * 2.5 * 3)},
        // The panel and its 30 mm frame, 5 mm deep.
        {"a door", Part("door", {{"LEN", 1000}, {"ALT", 800}, {"SP", 40}}),
         1000.0 * 800 * 40 + (1000.0 * 800 - 940 * 740) * 5},
    };
    for (const Case& each : cases) {
        QString error;
        const auto volume = SolidPartVolume(each.part, &error);
        ASSERT_TRUE(volume) << each.what << ": " << error.toStdString();
        EXPECT_NEAR(*volume, each.volume, 1e-9 * each.volume) << each.what;
    }
    QString error;
    EXPECT_FALSE(SolidPartVolume(Part("profile", {{"LEN", 0}, {"SIZE", 40}}), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SolidShapesTest, EverythingThatShapesAPartTellsItsSolidApart)
{
    SolidPart tube = Part("profile", {{"LEN", 1000}, {"SIZE", 40}});
    const double plain = *SolidPartVolume(tube);
    SolidPart named = tube;
    named.code = "P40";
    named.mass = 3;
    named.colour = Qt::red;
    EXPECT_EQ(*SolidPartVolume(named), plain) << "what the assembly tells of a part does not shape it";

    SolidPart longer = tube;
    longer.parameters["LEN"] = 1500;
    EXPECT_NEAR(*SolidPartVolume(longer), 1.5 * plain, 1e-6 * plain);

    SolidPart panel = Part("panel", {{"LEN", 1000}, {"ALT", 800}, {"SP", 40}});
    const double whole = *SolidPartVolume(panel);
    panel.cuts.push_back({SolidCut::Shape::Rectangle, 100, 100, 200, 100, {}, 0});
    EXPECT_NEAR(*SolidPartVolume(panel), whole - 200 * 100 * 40, 1e-3);
    panel.cuts.back().depth = 10;
    EXPECT_NEAR(*SolidPartVolume(panel), whole - 200 * 100 * 10, 1e-3) << "a cut's depth shapes the part";

    SolidPart door = Part("door", {{"LEN", 1000}, {"ALT", 800}, {"SP", 40}});
    const double framed = *SolidPartVolume(door);
    door.suppressed << "telaio";
    EXPECT_NEAR(framed - *SolidPartVolume(door), (1000.0 * 800 - 940 * 740) * 5, 1e-3);
}

TEST(SolidShapesTest, PartsOfOneGeometryKeepTheirOwnNamesColoursAndMasses)
{
    QTemporaryDir folder;
    const auto path = [&folder](const QString& name) { return folder.filePath(name); };
    SolidPart left = Part("profile", {{"LEN", 1000}, {"SIZE", 40}});
    left.code = "LEFT";
    left.mass = 2;
    left.colour = QColor(200, 0, 0);
    SolidPart right = left;
    right.code = "RIGHT";
    right.mass = 5;
    right.colour = QColor(0, 0, 200);
    ASSERT_TRUE(WriteSolidPart(left, path("left.part")));
    ASSERT_TRUE(WriteSolidPart(right, path("right.part")));
    const SolidAssembly unit{"centrale1",
                             {{"left:1", "left.part", {0, 0, 0, {}}, true},
                              {"right:1", "right.part", {0, 100, 0, {}}, true},
                              {"left:2", "left.part", {0, 200, 0, {}}, true}}};
    ASSERT_TRUE(WriteSolidAssembly(unit, path("centrale1.assembly")));
    // Asked for once before, as an export weighs its parts, the solid is made then and shared by both files.
    ASSERT_TRUE(SolidPartVolume(left));

    const StepExportResult written = WriteStepAssembly(path("centrale1.assembly"), path("centrale1.step"));
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    const auto root = ReadStepFile(path("centrale1.step"));
    ASSERT_TRUE(root);
    ASSERT_EQ(root->Parts(), 3);
    const struct {
        const char* occurrence;
        const char* product;
        double mass, y;
        QColor colour;
    } expected[] = {
        {"left:1", "LEFT", 2, 0, left.colour},
        {"right:1", "RIGHT", 5, 1000, right.colour},
        {"left:2", "LEFT", 2, 2000, left.colour},
    };
    for (const auto& each : expected) {
        const StepNode* node = root->Child(each.occurrence);
        ASSERT_TRUE(node) << each.occurrence;
        EXPECT_EQ(node->product, each.product);
        EXPECT_NEAR(node->Mass(), each.mass, 1e-9 * each.mass) << each.occurrence;
        EXPECT_NEAR(node->volume, 1000.0 * (1600 - 36 * 36), 1e-3) << each.occurrence;
        EXPECT_NEAR(node->bounds.min[1], each.y, 1e-3) << each.occurrence;
        ASSERT_TRUE(node->colour) << each.occurrence;
        EXPECT_NEAR(node->colour->blueF(), each.colour.blueF(), 0.01) << each.occurrence;
    }
}

SolidPart Block(double x, double y, double z)
{
    return Part("panel", {{"LEN", x}, {"ALT", y}, {"SP", z}});
}

constexpr double kMeeting = 1; // mm3, as the placement asks

// Whether two placed parts share more than a volume decides where a tray, a rail or a bank of cells goes: parts that
// stand into each other, parts that only touch or stand in each other's hollows, a pack turned on its edge, all
// against volumes worked out by hand.
TEST(SharedVolumeTest, PartsShareWhatTheirSolidsHoldTogether)
{
    const SolidPart cube = Block(100, 100, 100), bit = Block(1, 1, 1), twoBits = Block(2, 1, 1),
                    bar = Block(1000, 30, 30);
    const SolidPart tube = Part("profile", {{"LEN", 1000}, {"SIZE", 40}}); // walls 2 mm, hollow 2..38
    // A square of 100 on its edge: x 0..141.4, y -70.7..70.7, z 0..100.
    const SolidPart pack = Part("diamond", {{"LATOREC", 100}, {"LENREC", 100}});
    const SolidPart tenCube = Block(10, 10, 10), rod = Block(100, 10, 10);
    const SolidPlacement turned = SolidPlacement{}.Rotate(std::numbers::pi / 2, SolidPlacement::Axis::Z);
    struct Case {
        const char* what;
        const SolidPart* a;
        SolidPlacement at; ///< cm
        const SolidPart* b;
        SolidPlacement bAt;
        bool more;
    };
    const Case cases[] = {
        {"cubes 10 mm into each other (100,000 mm3)", &cube, {}, &cube, {9, 0, 0, {}}, true},
        {"cubes face to face", &cube, {}, &cube, {10, 0, 0, {}}, false},
        {"a bit half into a cube (0.5 mm3)", &tenCube, {}, &bit, {0.95, 0, 0, {}}, false},
        {"two bits three quarters into a cube (1.5 mm3)", &tenCube, {}, &twoBits, {0.85, 0, 0, {}}, true},
        {"a bar in a tube's hollow", &tube, {}, &bar, {0, 0.5, 0.5, {}}, false},
        {"a bar through a tube's wall (60,000 mm3)", &tube, {}, &bar, {0, -1, 0.5, {}}, true},
        {"a cube in the middle of a pack on its edge (1,000 mm3)", &pack, {}, &tenCube, {6.57, -0.5, 4, {}}, true},
        {"a cube in the room beside a pack's corner", &pack, {}, &tenCube, {0, 5, 4, {}}, false},
        {"a rod turned a quarter round (1,000 mm3)", &rod, turned, &tenCube, {-1, 5, 0, {}}, true},
        {"a rod not turned", &rod, {}, &tenCube, {-1, 5, 0, {}}, false},
    };
    for (const Case& each : cases) {
        QString error;
        const auto more = SolidsShareMoreThan({each.a, each.at}, {each.b, each.bAt}, kMeeting, &error);
        ASSERT_TRUE(more) << each.what << ": " << error.toStdString();
        EXPECT_EQ(*more, each.more) << each.what;
        const auto turnedRound = SolidsShareMoreThan({each.b, each.bAt}, {each.a, each.at}, kMeeting);
        EXPECT_EQ(turnedRound, more) << each.what << ", asked the other way round";
    }

    QString error;
    const SolidPart none = Part("profile", {{"LEN", 0}, {"SIZE", 40}});
    EXPECT_FALSE(SolidsShareMoreThan({&cube, {}}, {&none, {}}, kMeeting, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
