/*
 * Checks the solid exporter from its handling of single part files up to the finished STEP model.
 * The first tests run copying, library reading and panel naming against small files and fixed
 * names, without a unit. The later ones price a sample unit, export it into a temporary folder and
 * compare the exporter's module records with what is read back from the STEP file or from single
 * part files. ExportUnit has to come first there, because it fills the module records that the
 * builders and the comparisons index.
 */
#include "core/paths.h"
#include "formats/solids/solid_model.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "production/model3d/placements.h"
#include "production/model3d/solid_exporter.h"
#include "sections/coils/coil_section.h"
#include "support/files.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

// GoogleTest builds the fixture anew for each test, so each starts with an empty folder and an
// exporter with its default options.
class CopyPartFileTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
    C3DSolidExporter exporter;
};

TEST_F(CopyPartFileTest, AnswersWhatWasCopied)
{
    WriteFile(Path("source.part"), "new");
    WriteFile(Path("existing.part"), "old");
    WriteFile(Path("file"), "a file, not a folder");
    struct Case {
        const char* destination;
        bool overwrite;
        int code;
        QByteArray after;
    };
    // The rows share one folder and run in order. The second needs existing.part with its old
    // content, which the third overwrites, so the two can't change places. An empty last column is
    // what ReadFile gives for a path where no file could be made.
    const Case cases[] = {
        {"fresh.part", false, copy_code::Copied, "new"},
        {"existing.part", false, copy_code::Existing, "old"},
        {"existing.part", true, copy_code::Copied, "new"},
        // Cannot be opened, and not for its absence: nothing was copied, so it is no fresh copy.
        {"file/inside.part", false, copy_code::Failed, ""},
        {"file/inside.part", true, copy_code::Failed, ""},
        {"missing/inside.part", false, copy_code::Failed, ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(exporter.CopyPartFile(Path("source.part"), Path(each.destination), each.overwrite), each.code)
            << each.destination << " " << each.overwrite;
        EXPECT_EQ(ReadFile(Path(each.destination)), each.after) << each.destination;
    }
    // A missing name on either side has a code of its own, even with overwriting allowed and the
    // other path usable.
    EXPECT_EQ(exporter.CopyPartFile("", Path("fresh.part"), true), copy_code::NoName);
    EXPECT_EQ(exporter.CopyPartFile(Path("source.part"), "", true), copy_code::NoName);
}

// A library part that the caller fills in and writes itself is read from the library, not copied first: the same
// answers as a copy, the library's part where a copy would have been made, and no file but a kept one.
TEST_F(CopyPartFileTest, ReadsALibraryPartWhereItWouldCopyIt)
{
    SolidPart library;
    library.generator = "panel";
    library.parameters = {{"LEN", 1000}, {"ALT", 800}, {"SP", 50}};
    ASSERT_TRUE(WriteSolidPart(library, Path("source.part")));
    WriteFile(Path("existing.part"), "old");
    WriteFile(Path("file"), "a file, not a folder");
    // This file can be opened but does not parse as a part, which tells a failed reading from an
    // absent source.
    WriteFile(Path("text.part"), "not a part");
    struct Case {
        const char* source;
        const char* destination;
        bool overwrite;
        int code;
        bool read;
        QByteArray after;
    };
    // Order matters here too: existing.part must still hold its old content in the second row,
    // since the third leaves nothing of it. The first row leaves no fresh.part behind, unlike a
    // copy. In the last row the code is Copied although no part comes back.
    const Case cases[] = {
        {"source.part", "fresh.part", false, copy_code::Copied, true, ""},
        {"source.part", "existing.part", false, copy_code::Existing, false, "old"},
        {"source.part", "existing.part", true, copy_code::Copied, true, ""},
        {"source.part", "file/inside.part", true, copy_code::Failed, false, ""},
        {"source.part", "missing/inside.part", true, copy_code::Failed, false, ""},
        {"gone.part", "fresh.part", false, copy_code::Failed, false, ""},
        {"text.part", "fresh.part", false, copy_code::Copied, false, ""},
    };
    for (const Case& each : cases) {
        // The code alone does not promise a part, so a caller must test the optional as well
        // before using it.
        const auto [code, part] = exporter.ReadLibraryPart(Path(each.source), Path(each.destination), each.overwrite);
        const std::string what = std::string(each.source) + " to " + each.destination;
        EXPECT_EQ(code, each.code) << what;
        ASSERT_EQ(part.has_value(), each.read) << what;
        if (part) {
            EXPECT_EQ(part->generator, library.generator) << what;
            EXPECT_EQ(part->parameters, library.parameters) << what;
        }
        EXPECT_EQ(ReadFile(Path(each.destination)), each.after) << what;
    }
    EXPECT_EQ(exporter.ReadLibraryPart("", Path("fresh.part"), true).code, copy_code::NoName);
}

TEST(Model3dOptions, NewExportHasEveryOptionButTheBase)
{
    const C3DSolidExporter exporter;
    // The options are listed by hand, so a new one is covered only once it is added here.
    for (const bool option :
         {exporter.assemblaLamiere, exporter.assemblaComponenti, exporter.assemblaPannelli, exporter.assemblaOmega,
          exporter.lavorazioniLamiere, exporter.lavorazioniPannelli, exporter.lavorazioniProfili})
        EXPECT_TRUE(option);
    EXPECT_FALSE(exporter.assemblaBasamento);
    EXPECT_EQ(exporter.moduleIndex, -1);
}

TEST(PanelFileNames, TellEveryCutThatMakesThePanelAnother)
{
    C3DSolidExporter exporter;
    // The folder serves only as the start of the expected names.
    exporter.outputFolder = "/out";
    MyModule::Panel panel;
    panel.x = 1000;
    panel.y = 800;
    panel.spessoreExport = 50;
    // The name is built from the prefix, the thickness 50 and the size 1000X800. It ends in F
    // while panel machinings are made and in S while they are not, so the two variants never share
    // a file.
    EXPECT_EQ(exporter.PanelFileName("PANN50", panel), "/out/PANN50_50-1000X800-F.part");
    exporter.lavorazioniPannelli = false;
    EXPECT_EQ(exporter.PanelFileName("PANN50", panel), "/out/PANN50_50-1000X800-S.part");

    panel.lavorazioni.push_back({.tipo = machining::CutOut, .x = 100, .y = 200, .sx = 300, .sy = 400});
    const QString oneCut = exporter.PanelFileName("PANN50", panel);
    // The cut-out adds its size and then its place to the name: 300X400 from sx and sy, 100X200
    // from x and y.
    EXPECT_EQ(oneCut, "/out/PANN50_50-1000X800-300X400X100X200-1-S.part");
    // A second cut-out gets a name of its own, as does a panel machining once machinings are made.
    panel.lavorazioni.push_back({.tipo = machining::RoundHole, .x = 600, .y = 200, .sx = 150});
    const QString twoCuts = exporter.PanelFileName("PANN50", panel);
    EXPECT_NE(twoCuts, oneCut);
    // Only the start and the end are compared; what the second cut adds after the M is left open.
    EXPECT_TRUE(twoCuts.startsWith("/out/PANN50_50-1000X800-300X400X100X200-1-M")) << twoCuts.toStdString();
    EXPECT_TRUE(twoCuts.endsWith("-S.part"));
    // Back to the single cut-out, so that any change in the name can come only from the hole in
    // lavorazioni2. With panel machinings off the hole must not count, and the name equals oneCut.
    // With them on it must, or the drilled panel would share a file with the undrilled one.
    panel.lavorazioni.pop_back();
    panel.lavorazioni2.push_back({.tipo = machining::RoundHole, .x = 50, .y = 50, .sx = 8});
    EXPECT_EQ(exporter.PanelFileName("PANN50", panel), oneCut) << "panel machinings are not made";
    exporter.lavorazioniPannelli = true;
    EXPECT_NE(exporter.PanelFileName("PANN50", panel), "/out/PANN50_50-1000X800-300X400X100X200-1-F.part");
}

// Holds a priced unit, an exporter set to the sample templates and a folder of its own for the
// output. The price is checked with EXPECT because GoogleTest's fatal assertions cannot be used in
// a constructor.
class ReferenceModel : public SampleTest {
protected:
    ReferenceModel()
    {
        EXPECT_GT(unit.offer.GetPrice(), Money());
        UseSampleTemplates(exporter, output.path());
    }

    // Gives an empty optional when the file cannot be read, so callers assert the result before
    // they look into it.
    std::optional<StepNode> Export()
    {
        exporter.ExportUnit(unit.offer);
        return ReadStepFile(exporter.StepFile());
    }

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
};

// The space of a module in the unit's coordinates: L runs along x, P along y and H along z.
StepBounds BoxOf(const MyModule& module)
{
    return {{module.x, module.y, module.z}, {module.x + module.L, module.y + module.P, module.z + module.H}};
}

TEST_F(ReferenceModel, EachModuleHoldsItsFramePanelsAndWeight)
{
    const auto root = Export();
    ASSERT_TRUE(root);
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    // The casing's modules, the exporter's records and the file's assemblies are matched by index
    // below, so equal sizes are asserted before the loop.
    ASSERT_EQ(root->children.size(), casing.size());
    ASSERT_EQ(exporter.modules.size(), casing.size());
    double priced = 0, modelled = 0;
    int coils = 0, coilSections = 0, baffles = 0;
    for (size_t m = 0; m < casing.size(); ++m) {
        // Coils are counted per section here and per part below, and compared only as totals over
        // the whole unit.
        for (CBaseSect* section : casing[m].sezioni)
            coilSections += dynamic_cast<CBatteriaSect*>(section) != nullptr;
        const MyModule& record = exporter.modules[m];
        const StepNode& module = root->children[m];
        SCOPED_TRACE(module.name.toStdString());
        EXPECT_TRUE(module.assembly);
        int profiles = 0, corners = 0, panels = 0, omegas = 0;
        double casingMass = 0; // of the frame, the omegas and the panels
        QStringList codes;
        for (const MyModule::Panel& panel : record.pannelli)
            codes << panel.codice;
        for (const StepNode& part : module.children) {
            const bool casingPart = !part.name.startsWith("PIASTRE"); // a plate pack reaches into the row above
            EXPECT_TRUE(!casingPart || part.bounds.Inside(BoxOf(record), 1.0))
                << part.name.toStdString() << " " << part.bounds.min[0] << " " << part.bounds.min[1] << " "
                << part.bounds.min[2] << " / " << part.bounds.max[0] << " " << part.bounds.max[1] << " "
                << part.bounds.max[2] << " in " << record.x << " " << record.y << " " << record.z << " / "
                << record.x + record.L << " " << record.y + record.P << " " << record.z + record.H;
            // Of the frame, the omegas and the panels: the components weigh what their templates say.
            const bool casingMassPart =
                std::ranges::any_of(QStringList{record.info.profilo, record.info.angolo, record.info.omega,
                                                record.info.pannello, record.info.porta1, record.info.porta2},
                                    [&](const QString& prefix) { return part.name.startsWith(prefix); });
            casingMass += casingMassPart ? part.Mass() : 0;
            // The first prefix that fits decides, so a part is counted once. A prefix that began
            // with an earlier one would be counted under the earlier one.
            if (part.name.startsWith(record.info.profilo))
                ++profiles;
            else if (part.name.startsWith(record.info.angolo))
                ++corners;
            else if (part.name.startsWith(record.info.pannello) || part.name.startsWith(record.info.porta1) ||
                     part.name.startsWith(record.info.porta2)) {
                ++panels;
                // This asks only that the code belongs to some panel of the module; the number of
                // panels is compared separately after the loop.
                EXPECT_TRUE(codes.contains(part.product)) << "the part code " << part.product.toStdString();
            } else if (part.name.startsWith(record.info.omega))
                ++omegas;
            else if (part.name.startsWith("BATTERIA"))
                ++coils;
            else if (part.name.startsWith("Sil_"))
                ++baffles;
        }
        // A box has twelve edges and eight corners: one profile for each edge and one corner piece
        // for each corner.
        EXPECT_EQ(profiles, 12);
        EXPECT_EQ(corners, 8);
        EXPECT_EQ(panels, static_cast<int>(record.pannelli.size()));
        EXPECT_GT(panels, 0);
        EXPECT_EQ(omegas, static_cast<int>(record.omega.size()));
        priced += casing[m].pesoPannelli + casing[m].pesoStruttura;
        modelled += casingMass;
    }
    // The two per cent apply to the sum over the modules, so small differences between them may
    // cancel out. At 500 kg priced, the model may weigh 490 to 510 kg.
    EXPECT_NEAR(modelled, priced, 0.02 * priced);
    EXPECT_EQ(coils, coilSections);
    EXPECT_GT(coils, 0);
    EXPECT_GT(baffles, 0);
    std::printf("casing priced %.1f kg, modelled %.1f kg\n", priced, modelled);
}

} // namespace

namespace {

// A component at x along the module with fixed other places and sizes. The filter in the test
// below starts from it too, so its file name carries the same 800X600X200.
C3DComponent Coil(double x)
{
    C3DComponent coil;
    coil.X = x;
    coil.Y = 100;
    coil.Z = 50;
    coil.values = {{"BASE", 800}, {"ALT", 600}, {"SPESSORE", 200}, {"DIAMCOLLDX", 42}, {"DIAMCOLLSX", 42}};
    return coil;
}

TEST_F(ReferenceModel, ComponentsLandInTheirModuleAndAMissingTemplateStopsOnlyItself)
{
    // The export fills exporter.modules, without which module 0 could not take the components
    // added next.
    exporter.ExportUnit(unit.offer);
    ASSERT_EQ(exporter.BuildCoilAt(0, Coil(300)), 0);
    C3DComponent filter = Coil(900);
    filter.model = "TASCHE";
    filter.values["TELX"] = -1;
    ASSERT_EQ(exporter.BuildFilterAt(0, filter), 0);
    messages.Expect("template missing");
    // The answer is 1 and the output folder gets no file under the last piece of this name, x. The
    // valid filter built just before is not affected.
    filter.model = "GONE/../../x";
    EXPECT_EQ(exporter.BuildFilterAt(0, filter), 1);
    EXPECT_FALSE(QFileInfo::exists(exporter.outputFolder + "/x_800X600X200-0.part"));
    // The number of modules is one past the last index, and it throws instead of giving a code.
    EXPECT_THROW(exporter.BuildCoilAt(static_cast<int>(exporter.modules.size()), Coil(300)), std::out_of_range);

    // A template without a parameter that the builder sets makes no part, and leaves no copy to be reused.
    const QTemporaryDir library;
    // The template knows only LEN, so setting the filter's other sizes fails. That gives 2, apart
    // from the 1 of an absent template.
    WriteFile(library.filePath("FILTRI/TASCHE.part"), "generator box\nparameter LEN 1\n");
    C3DSolidExporter broken;
    broken.libraryFolder = library.path();
    broken.outputFolder = output.path();
    // The records are taken over from the first exporter, so this one can build into module 0
    // without an export of its own.
    broken.modules = exporter.modules;
    messages.Expect("Error while creating part");
    messages.Expect("Err 2");
    filter.model = "TASCHE";
    // Both exporters write to the same folder, where the 800 wide bag filter already has its file.
    // The width of 700 gives a new name, so that a file found below could only come from the
    // failed build.
    filter.values["BASE"] = 700;
    EXPECT_EQ(broken.BuildFilterAt(0, filter), 2);
    EXPECT_FALSE(QFileInfo::exists(output.filePath("TASCHE_700X600X200-0.part")));

    // The coil and the bag filter were added after the export, so the model has to be written
    // again before it is read back.
    exporter.PrepareSession(false, false);
    const auto root = ReadStepFile(exporter.StepFile());
    ASSERT_TRUE(root);
    const StepNode& first = root->children.front();
    // The number after the colon is the part's place in the module, counted from one. The coil was
    // added last but one and the bag filter last, so the refused template in between has used up
    // no number.
    const StepNode* coil = first.Child("BATTERIA_800X600X200-42-42:" + QString::number(first.children.size() - 1));
    ASSERT_TRUE(coil);
    EXPECT_TRUE(coil->bounds.Inside(BoxOf(exporter.modules[0]), 1.0));
    // The coil stands across the air from 300 mm along the module, 200 mm deep, its base across the module.
    const MyModule& module = exporter.modules[0];
    const double U = module.info.offsetTelaio;
    // X is counted from inside the frame: the coil's 300 lands at the module's start plus 300 plus
    // the frame offset U.
    EXPECT_NEAR(coil->bounds.min[0], module.x + 300 + U, 1);
    EXPECT_NEAR(coil->bounds.max[0] - coil->bounds.min[0], 200, 1);
    EXPECT_NEAR(coil->bounds.max[1] - coil->bounds.min[1], 800, 1);
    EXPECT_NEAR(coil->bounds.max[2] - coil->bounds.min[2], 600, 1);
    const StepNode* bag = first.Child("TASCHE_800X600X200-0:" + QString::number(first.children.size()));
    ASSERT_TRUE(bag);
    EXPECT_TRUE(bag->bounds.Inside(BoxOf(module), 1.0));
}

// The baffles of a kind-4 silencer lie across the width apart: two end strips, two lateral baffles and the others.
TEST_F(ReferenceModel, KindFourSilencerBafflesDoNotCoincide)
{
    // Set ahead of the export, although the fixture's constructor has priced the unit by then.
    SetConfigValue("TIPOSILENZIATORE", 4);
    const auto root = Export();
    ASSERT_TRUE(root);
    for (const StepNode& module : root->children) {
        std::vector<StepBounds> baffles;
        for (const StepNode& part : module.children)
            if (part.name.startsWith("Sil_"))
                baffles.push_back(part.bounds);
        // Each pair must lie apart across the width, whichever comes first, with up to 0.5 mm of
        // overlap allowed. A baffle from 0 to 100 passes beside one that begins at 99.6, but not
        // beside one that begins at 99.4.
        for (size_t i = 0; i < baffles.size(); ++i)
            for (size_t j = i + 1; j < baffles.size(); ++j)
                EXPECT_TRUE(baffles[i].max[1] <= baffles[j].min[1] + 0.5 ||
                            baffles[j].max[1] <= baffles[i].min[1] + 0.5)
                    << module.name.toStdString() << " " << i << " " << j;
        // Modules without baffles are passed over; where there are some, the two end strips and
        // two lateral baffles make at least four.
        if (!baffles.empty()) {
            EXPECT_GE(baffles.size(), 4u);
        }
    }
}

TEST_F(ReferenceModel, ACutOutTakesMaterialFromThePanel)
{
    exporter.ExportUnit(unit.offer);
    // A copy of the record, so the exporter's own panel keeps its size and cuts. Clearing the cuts
    // makes the first part whole, and the added cut-out is then the only difference between the
    // two.
    MyModule::Panel panel = exporter.modules[0].pannelli.front();
    panel.lavorazioni.clear();
    panel.x = 900;
    panel.y = 700;
    ASSERT_EQ(exporter.PreparePanelPart("PANN50", panel, exporter.modules[0].info.LibrarySubfolder()), 0);
    const auto plain = ReadSolidPart(exporter.PanelFileName("PANN50", panel));
    panel.lavorazioni.push_back({.tipo = machining::CutOut, .x = 100, .y = 100, .sx = 300, .sy = 200});
    ASSERT_EQ(exporter.PreparePanelPart("PANN50", panel, exporter.modules[0].info.LibrarySubfolder()), 0);
    // The cut-out is part of the file name, so the second part does not replace the plain one.
    const auto cut = ReadSolidPart(exporter.PanelFileName("PANN50", panel));
    ASSERT_TRUE(plain && cut);
    const double thickness = panel.spessoreExport;
    // Whatever both parts have in common drops out of the difference. What remains is the opening
    // through the full thickness: 300 by 200 by 50 would be 3,000,000 cubic millimetres.
    EXPECT_NEAR(*SolidPartVolume(*plain) - *SolidPartVolume(*cut), 300 * 200 * thickness, 1);
}

} // namespace
