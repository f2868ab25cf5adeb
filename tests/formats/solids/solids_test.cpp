/*
 * Checks part and assembly files, the volumes that the generators give, and the STEP export built
 * on both. Parts are mostly made in memory, written to a temporary folder and read back or
 * exported; the STEP file is then read with a separate test reader, so the tree, masses, colours
 * and bounds are judged by what the file holds. An assembly names its parts by file name, so those
 * files must be there by the time it is exported. Part sizes and STEP bounds are in mm, while
 * placements are in cm.
 */
#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "support/files.h"
#include "support/step_reader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Sizes are in mm. Code, mass, density and colour keep their defaults, so a test that looks at one
// of them sets it itself.
SolidPart Panel(double len, double alt, double sp)
{
    SolidPart part;
    part.generator = "panel";
    part.parameters = {{"LEN", len}, {"ALT", alt}, {"SP", sp}};
    return part;
}

// GoogleTest makes a new fixture object for each test, so every test starts with an empty folder
// and names such as a.part can be used again without clashing.
class SolidsTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    // ASSERT_TRUE returns only from the function it stands in, which must return void: a failed
    // write is recorded here and the test body carries on.
    void Write(const SolidPart& part, const QString& name) { ASSERT_TRUE(WriteSolidPart(part, Path(name))); }
    void Write(const SolidAssembly& assembly, const QString& name)
    {
        ASSERT_TRUE(WriteSolidAssembly(assembly, Path(name)));
    }
    // Removes the folder and what is in it when the fixture is destroyed, after the test body has
    // ended.
    QTemporaryDir folder;
};

TEST_F(SolidsTest, PartFileKeepsEverythingItSays)
{
    SolidPart part = Panel(1000, 800, 40);
    part.suppressed = {"TELAIO"};
    // The two cuts differ in every field: one has no flange named and a depth of 0, which cuts
    // right through, the other names FL2 and stops 5 mm deep. An empty flange must read back as
    // empty.
    part.cuts = {{SolidCut::Shape::Round, 300, 200, 150, 0, {}, 0},
                 {SolidCut::Shape::Rectangle, 50, 60, 70, 80, "FL2", 5}};
    // The space and the slash belong to the code, so a reader that took only the first word of the
    // value would fail here.
    part.code = "PN 40/1000";
    part.mass = 4.25;
    part.colour = QColor("#123456");
    Write(part, "a.part");
    const auto back = ReadSolidPart(Path("a.part"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->parameters, part.parameters);
    EXPECT_EQ(back->suppressed, part.suppressed);
    EXPECT_EQ(back->cuts, part.cuts);
    EXPECT_EQ(back->code, part.code);
    EXPECT_EQ(back->mass, part.mass);
    EXPECT_EQ(back->colour, part.colour);

    // The number that does not parse stands on the second line, and the reason must say so: lines
    // are counted from 1.
    WriteFile(Path("bad.part"), "generator panel\nparameter LEN many\n");
    QString error;
    EXPECT_FALSE(ReadSolidPart(Path("bad.part"), &error));
    EXPECT_TRUE(error.contains("line 2")) << error.toStdString();
    WriteFile(Path("unknown.part"), "generator teapot\n");
    EXPECT_FALSE(ReadSolidPart(Path("unknown.part"), &error));
    EXPECT_TRUE(error.contains("teapot"));
}

// Working files are written and read in one go: a new file takes the old one's place whole, a file with Windows line
// ends reads as its text says, and a file that cannot be read is named in the reason.
TEST_F(SolidsTest, AWorkingFileTakesTheOldOnesPlaceAndReadsWhole)
{
    Write(Panel(1000, 800, 40), "a.part");
    SolidPart longer = Panel(2000, 800, 40);
    // Each cut has its own x, from 10 to 409, so a piece of the file lost, repeated or out of
    // order shows when the lists are compared.
    for (int cut = 0; cut < 400; ++cut) // a file longer than one read
        longer.cuts.push_back({SolidCut::Shape::Round, 10.0 + cut, 20, 5, 0, {}, 0});
    Write(longer, "a.part");
    const auto back = ReadSolidPart(Path("a.part"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->parameters, longer.parameters);
    EXPECT_EQ(back->cuts, longer.cuts);
    // The part is the only file listed, so the replacement left no second file beside it under a
    // visible name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.part"});

    // The colour ends its line, so a carriage return left on the value would spoil it.
    WriteFile(Path("dos.part"), "generator panel\r\nparameter LEN 500\r\ncolour #102030\r\n");
    const auto dos = ReadSolidPart(Path("dos.part"));
    ASSERT_TRUE(dos);
    EXPECT_EQ(dos->Parameter("LEN"), 500);
    EXPECT_EQ(dos->colour, QColor("#102030"));

    QString error;
    EXPECT_FALSE(ReadSolidPart(Path("none.part"), &error));
    EXPECT_TRUE(error.startsWith(Path("none.part") + ": ")) << error.toStdString();
    EXPECT_FALSE(ReadSolidAssembly(Path("none.assembly"), &error));
    EXPECT_TRUE(error.startsWith(Path("none.assembly") + ": ")) << error.toStdString();
    // Writing does not make a missing folder: it fails and says so in its result.
    EXPECT_FALSE(WriteSolidPart(longer, Path("missing/a.part")));
}

// The export weighs the parts it wrote without reading their files again: the part it keeps must be the file's, to
// the rounding of every number and the capitals of every parameter's name.
TEST_F(SolidsTest, APartWrittenIsKeptAsItsFileReadsBack)
{
    // A third of 1000 and two thirds of a million have no finite decimal form, and the last size
    // has more digits than a double holds, so writing them as text puts the rounding to the test.
    SolidPart part = Panel(1000.0 / 3, 2.0 / 3 * 1e6, 40.123456789012345);
    part.parameters["sp2"] = 0.1 + 0.2;
    part.envelope = {"LEN", "ALT", "SP"};
    part.cuts = {{SolidCut::Shape::Rectangle, 1.0 / 7, 60, 70.00000000000001, 80, "FL2", 5.5}};
    part.mass = 4.123456789012345;
    // About 3.3e-14: a fixed count of decimals would turn it into 0, where significant digits keep
    // it.
    part.density = 1e-13 / 3;
    // The comparisons below are exact, without a tolerance, because the returned part stands in
    // for reading the file again.
    const auto kept = WriteSolidPartAsRead(part, Path("a.part"));
    const auto back = ReadSolidPart(Path("a.part"));
    ASSERT_TRUE(kept && back);
    EXPECT_NE(kept->parameters, part.parameters); // the file rounds them
    EXPECT_EQ(kept->generator, back->generator);
    EXPECT_EQ(kept->parameters, back->parameters);
    EXPECT_EQ(kept->envelope, back->envelope);
    EXPECT_EQ(kept->cuts, back->cuts);
    EXPECT_EQ(kept->mass, back->mass);
    EXPECT_EQ(kept->density, back->density);
    EXPECT_EQ(kept->colour, back->colour);

    // A failed write gives no part at all, so a caller cannot go on with one that has no file.
    EXPECT_FALSE(WriteSolidPartAsRead(part, Path("missing/a.part")));
}

TEST_F(SolidsTest, GeneratorsMakeSolidsOfTheirSizes)
{
    // Hand figures: a 1000 x 800 x 40 panel is 32 dm3; a 500 mm tube of side 40 with 2 mm walls is
    // 500 x (40^2 - 36^2) = 152000 mm3; a hole of 100 mm through it takes pi x 50^2 x 40.
    EXPECT_NEAR(*SolidPartVolume(Panel(1000, 800, 40)), 32e6, 1);
    SolidPart holed = Panel(1000, 800, 40);
    holed.cuts.push_back({SolidCut::Shape::Round, 500, 400, 100, 0, {}, 0});
    EXPECT_NEAR(*SolidPartVolume(holed), 32e6 - std::numbers::pi * 2500 * 40, 1);
    // The rectangle lies clear of the round hole, so the two volumes simply add up: 200 x 150 x 40
    // takes another 1,200,000 mm3.
    holed.cuts.push_back({SolidCut::Shape::Rectangle, 100, 100, 200, 150, {}, 0});
    EXPECT_NEAR(*SolidPartVolume(holed), 32e6 - std::numbers::pi * 2500 * 40 - 200 * 150 * 40, 1);

    SolidPart tube;
    tube.generator = "profile";
    // SP is left out, so the walls of 2 mm are the generator's own default.
    tube.parameters = {{"LEN", 500}, {"SIZE", 40}};
    EXPECT_NEAR(*SolidPartVolume(tube), 152000, 1);

    SolidPart door = Panel(1000, 800, 40);
    door.generator = "door";
    const double withFrame = *SolidPartVolume(door);
    // Without its frame the door is the bare panel. The frame is 30 mm wide on each side, so its
    // opening is 940 x 740, and 5 mm deep: (800,000 - 695,600) x 5 = 522,000 mm3.
    door.suppressed = {"TELAIO"};
    EXPECT_NEAR(withFrame - *SolidPartVolume(door), (1000 * 800 - 940 * 740) * 5.0, 1);

    // A sheet of 2 mm with a flange of 30 mm, outside, on its bottom edge: it stands on the plate's edge, so it adds
    // 28 mm of height over it. A hole through the flange takes 2 mm of depth.
    SolidPart sheet;
    sheet.generator = "sheet";
    sheet.parameters = {{"LEN", 600}, {"ALT", 400}, {"SP", 2}, {"D_H3", 30}};
    const double plain = *SolidPartVolume(sheet);
    EXPECT_NEAR(plain, 600 * 400 * 2 + 600 * 2 * 28, 1);
    // The cut names the flange by H3, while the parameter that sizes it is D_H3. Its diameter of
    // 10 mm takes only about 157 mm3, hence the finer tolerance.
    sheet.cuts.push_back({SolidCut::Shape::Round, 300, 15, 10, 0, "H3", 0});
    EXPECT_NEAR(plain - *SolidPartVolume(sheet), std::numbers::pi * 25 * 2, 0.1);
    sheet.suppressed = {"H3"};
    QString error;
    EXPECT_FALSE(SolidPartVolume(sheet, &error)) << "a cut on a suppressed flange has nothing to cut";
    EXPECT_TRUE(error.contains("H3"));

    // A size of zero and a size left out are both refused; for the missing one the reason must
    // name the parameter.
    SolidPart wrong = Panel(1000, 0, 40);
    EXPECT_FALSE(SolidPartVolume(wrong, &error));
    wrong.parameters.erase("ALT");
    EXPECT_FALSE(SolidPartVolume(wrong, &error));
    EXPECT_TRUE(error.contains("ALT"));
}

// Two part files and one module file, placed twice, make a tree of four parts. Names, masses,
// colours and bounds are checked in the second module, so a placement taken from the first would
// show.
TEST_F(SolidsTest, StepFileHoldsTheAssemblyTree)
{
    SolidPart panel = Panel(1000, 800, 40);
    panel.code = "PAN-1";
    panel.mass = 4.0;
    panel.colour = QColor(10, 120, 200);
    Write(panel, "panel.part");
    SolidPart tube;
    tube.generator = "profile";
    tube.parameters = {{"LEN", 1000}, {"SIZE", 40}};
    // No mass is given for the tube, so it must come from volume and density: 304,000 mm3 x 2.7 /
    // 1e6 = 0.8208. The panel states its mass, which is taken as it stands.
    tube.density = 2.7;
    Write(tube, "tube.part");

    // Translated by 10 cm along x, then a quarter turn about z: the panel's x runs along y, from y = 100 mm.
    SolidAssembly module{"modulo", {}};
    // The turn is about the module's origin and carries the shift with it: a panel point (x, y)
    // goes to (x + 100, y) and then to (-y, x + 100). Turned about its own corner instead, the
    // panel would span x -700..100 and y 0..1000.
    module.occurrences.push_back({"panel.part:1", "panel.part",
                                  SolidPlacement{10, 0, 0, {}}.Rotate(std::numbers::pi / 2, SolidPlacement::Axis::Z),
                                  true});
    module.occurrences.push_back({"tube.part:1", "tube.part", {0, 0, 50, {}}, true});
    Write(module, "modulo_01.assembly");
    SolidAssembly unit{"centrale1",
                       {{"modulo_01:1", "modulo_01.assembly", {100, 0, 0, {}}, true},
                        {"modulo_01:2", "modulo_01.assembly", {200, 0, 0, {}}, true}}};
    Write(unit, "centrale1.assembly");

    const StepExportResult written = WriteStepAssembly(Path("centrale1.assembly"), Path("centrale1.step"));
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    // Counts placed parts, not part files: two in each of two modules.
    EXPECT_EQ(written.parts, 4);

    const auto root = ReadStepFile(Path("centrale1.step"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->product, "centrale1");
    ASSERT_EQ(root->children.size(), 2u);
    const StepNode* second = root->Child("modulo_01:2");
    ASSERT_TRUE(second && second->assembly);
    // An assembly's product is the name it holds, not that of its file, modulo_01.
    EXPECT_EQ(second->product, "modulo");
    const StepNode* placed = second->Child("panel.part:1");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->product, "PAN-1") << "a part is named by its code";
    // The tube has no code, so its product is the file's name without the extension.
    EXPECT_EQ(second->Child("tube.part:1")->product, "tube");
    EXPECT_NEAR(placed->Mass(), 4.0, 1e-6);
    EXPECT_NEAR(second->Child("tube.part:1")->Mass(), 2.7 * 1000 * (1600 - 1296) / 1e6, 1e-6);
    ASSERT_TRUE(placed->colour);
    EXPECT_NEAR(placed->colour->redF(), 10 / 255.0, 0.01);
    // The module sits 2000 mm along x; inside it the panel spans x -800..0 (turned), y 100..1100, z 0..40.
    const StepBounds expected{{2000 - 800, 100, 0}, {2000, 1100, 40}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(placed->bounds.min[i], expected.min[i], 0.01) << i;
        EXPECT_NEAR(placed->bounds.max[i], expected.max[i], 0.01) << i;
    }
    EXPECT_EQ(root->Parts(), 4);
}

TEST_F(SolidsTest, ANewStepFileTakesThePlaceOfTheOldOneInOneStep)
{
    Write(Panel(1000, 800, 40), "panel.part");
    Write(SolidAssembly{"centrale1", {{"panel.part:1", "panel.part", {}, false}}}, "centrale1.assembly");
    ASSERT_TRUE(WriteStepAssembly(Path("centrale1.assembly"), Path("centrale1.step")).ok);
    // The watch starts after the first export, so it sees only the second. Renaming a new file
    // over the old one raises no IN_DELETE in the folder, while removing the old one first would.
    const FolderEvents deleted(folder.path(), IN_DELETE);
    ASSERT_TRUE(WriteStepAssembly(Path("centrale1.assembly"), Path("centrale1.step")).ok);
    EXPECT_TRUE(deleted.Names().isEmpty()) << "a kill in between would have lost the old model";
    EXPECT_TRUE(ReadStepFile(Path("centrale1.step")));
}

// The same model makes the same file: a second write, in the same program, differs only in its header's date.
TEST_F(SolidsTest, OneModelAlwaysWritesTheSameFile)
{
    SolidAssembly unit{"centrale1", {}};
    const QColor colours[] = {QColor(180, 188, 196), QColor(238, 243, 247), QColor(40, 90, 160), QColor(200, 30, 30)};
    // Many panels of different sizes share four colours, six panels to each, so an output order
    // that hung on memory addresses or hashing would have room to show.
    for (int index = 0; index < 24; ++index) {
        SolidPart panel = Panel(400 + 10 * index, 300 + 5 * index, 40);
        panel.code = QString("PAN-%1").arg(index);
        panel.colour = colours[index % 4];
        const QString name = QString("panel%1.part").arg(index);
        Write(panel, name);
        unit.occurrences.push_back({name + ":1", name, {0, 5.0 * index, 0, {}}, true});
    }
    Write(unit, "centrale1.assembly");
    // EXPECT_TRUE is needed here, since ASSERT_TRUE returns nothing and this lambda returns the
    // lines.
    const auto written = [&](const QString& step) {
        EXPECT_TRUE(WriteStepAssembly(Path("centrale1.assembly"), Path(step)).ok);
        QList<QByteArray> lines = ReadFile(Path(step)).split('\n');
        // The line goes whole, and with it the output file's own name, which differs between the
        // two writes too.
        lines.removeIf([](const QByteArray& line) { return line.startsWith("FILE_NAME("); });
        return lines;
    };
    const QList<QByteArray> first = written("first.step"), second = written("second.step");
    // Guards against two empty or cut-off files passing as equal; the sizes are compared next so
    // that the loop can index both lists.
    ASSERT_GT(first.size(), 100);
    ASSERT_EQ(first.size(), second.size());
    for (qsizetype line = 0; line < first.size(); ++line)
        ASSERT_EQ(first[line].toStdString(), second[line].toStdString()) << "line " << line + 1;
}

TEST_F(SolidsTest, NoStepFileWhenAPartCannotBeMade)
{
    // Any text will do for the old file: it only has to come through the failed export unchanged.
    WriteFile(Path("old.step"), "kept");
    // An assembly can be written while a part it names is missing; the export is where that fails,
    // with the file named in the reason.
    SolidAssembly unit{"centrale1", {{"gone:1", "gone.part", {}, false}}};
    Write(unit, "centrale1.assembly");
    const StepExportResult written = WriteStepAssembly(Path("centrale1.assembly"), Path("old.step"));
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.error.contains("gone.part")) << written.error.toStdString();
    EXPECT_EQ(ReadFile(Path("old.step")), "kept");

    // An assembly that holds itself has no end to its tree, so the export must refuse it rather
    // than follow it down.
    SolidAssembly loop{"loop", {{"loop:1", "loop.assembly", {}, false}}};
    Write(loop, "loop.assembly");
    EXPECT_FALSE(WriteStepAssembly(Path("loop.assembly"), Path("loop.step")).ok);
}

} // namespace
