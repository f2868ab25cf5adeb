// One module's assembly from its series' library parts: what stops it, which profile parts it shares with other
// modules, and a profile override in place of the series' own.

#include "core/paths.h"
#include "formats/solids/solid_assembly.h"
#include "production/model3d/solid_exporter.h"
#include "support/files.h"
#include "support/model_export.h"
#include "support/sample_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr double kL = 1200, kH = 1000, kP = 900;

class ModuleBuild : public SampleTest {
protected:
    ModuleBuild()
    {
        UseSampleTemplates(exporter, output.path());
        info.offsetTelaio = 40; // the series of 40 mm profiles and walls
        info.dimProfilo = {40, 40, 40, 40};
        exporter.modules.resize(2);
    }

    int Build(int module, const CModuleInfo& parts)
    {
        return exporter.BuildModule(0, 0, 0, kL, kH, kP, module, 1, parts);
    }
    int Build(int module) { return Build(module, info); }

    std::optional<SolidAssembly> Assembly(int module) const
    {
        return ReadSolidAssembly(exporter.ModuleAssemblyFile(info.modulo, module));
    }

    QTemporaryDir output;
    C3DSolidExporter exporter;
    CModuleInfo info;
};

TEST_F(ModuleBuild, WhatStopsAModuleIsToldByItsCode)
{
    // A library whose series has no frame part for the height.
    const QTemporaryDir partial;
    const QString series = "modulo40-40";
    ASSERT_TRUE(QDir().mkpath(partial.filePath(series)));
    for (const QString& file : QDir(exporter.libraryFolder + '/' + series).entryList(QDir::Files))
        if (!file.startsWith("P140-2500H"))
            QFile::copy(exporter.libraryFolder + '/' + series + '/' + file, partial.filePath(series + '/' + file));

    struct Case {
        const char* what;
        std::function<void(C3DSolidExporter&, CModuleInfo&)> change;
        double L;
        int code;
    };
    const Case cases[] = {
        {"no library folder", [](C3DSolidExporter& e, CModuleInfo&) { e.libraryFolder.clear(); }, kL, 1},
        {"no module assembly name", [](C3DSolidExporter&, CModuleInfo& i) { i.modulo.clear(); }, kL, 1},
        {"a series the library lacks", [](C3DSolidExporter&, CModuleInfo& i) { i.offsetTelaio = 33; }, kL,
         copy_code::Failed},
        {"no corner part", [](C3DSolidExporter&, CModuleInfo& i) { i.angolo = "AC-NONE"; }, kL, 20},
        {"shorter than two corners", [](C3DSolidExporter&, CModuleInfo&) {}, 100, 31},
        {"no height profile", [&](C3DSolidExporter& e, CModuleInfo&) { e.libraryFolder = partial.path(); }, kL, 6},
        {"no height profile, shared parts",
         [&](C3DSolidExporter& e, CModuleInfo&) {
             e.libraryFolder = partial.path();
             e.lavorazioniProfili = false;
         },
         kL, 6},
    };
    for (const Case& each : cases) {
        C3DSolidExporter exporter;
        exporter.libraryFolder = this->exporter.libraryFolder;
        exporter.modules.resize(1);
        const QTemporaryDir out;
        exporter.outputFolder = out.path();
        CModuleInfo parts = info;
        each.change(exporter, parts);
        EXPECT_EQ(exporter.BuildModule(0, 0, 0, each.L, kH, kP, 1, 1, parts), each.code) << each.what;
    }
    // Without a corner part nothing is measured against it.
    CModuleInfo noCorner = info;
    noCorner.angolo.clear();
    EXPECT_NE(Build(1, noCorner), 31);
}

// Shared parts are made once and reused by a later module of the same lengths; numbered parts are made anew for
// each module at every export.
TEST_F(ModuleBuild, SharedProfilePartsAreReusedAndNumberedOnesMadeAnew)
{
    exporter.lavorazioniProfili = false;
    ASSERT_EQ(Build(1), 0);
    const QString shared = output.filePath(QString("P140-2500L_%1.part").arg(kL - 2 * info.dimAngolo[0]));
    ASSERT_TRUE(QFileInfo::exists(shared));
    WriteFile(shared, ReadFile(shared) + "# kept\n");
    ASSERT_EQ(Build(2), 0);
    EXPECT_TRUE(ReadFile(shared).endsWith("# kept\n")) << "reused as it is";
    auto module2 = Assembly(2);
    ASSERT_TRUE(module2);
    ASSERT_EQ(module2->occurrences.size(), 20u);
    EXPECT_EQ(module2->Find("P140-2500L:3")->file, QFileInfo(shared).fileName());

    exporter.lavorazioniProfili = true;
    ASSERT_EQ(Build(2), 0);
    const QString numbered = output.filePath("P140-2500-2-12.part");
    ASSERT_TRUE(QFileInfo::exists(numbered));
    EXPECT_EQ(Assembly(2)->Find("P140-2500P:3")->file, "P140-2500-2-12.part");
    WriteFile(numbered, ReadFile(numbered) + "# edited\n");
    ASSERT_EQ(Build(2), 0);
    EXPECT_FALSE(ReadFile(numbered).endsWith("# edited\n")) << "made anew";
}

// An override takes the place of the series' part that its name names, in all four of its occurrences, at its own
// length; the other profiles stay the series' own.
TEST_F(ModuleBuild, AProfileOverrideReplacesThePartItNames)
{
    exporter.lavorazioniProfili = false;
    profili3DInfo override;
    override.nome = "P140-2500L";
    override.lunghezza = 777;
    info.profili = {override};
    exporter.modules[0].info = info;
    ASSERT_EQ(Build(1), 0);
    auto module = Assembly(1);
    ASSERT_TRUE(module);
    for (const char* occurrence : {"P140-2500L:1", "P140-2500L:2", "P140-2500L:3", "P140-2500L:4"})
        EXPECT_EQ(module->Find(occurrence)->file, "P140-2500L_777.part") << occurrence;
    EXPECT_EQ(module->Find("P140-2500H:1")->file, QString("P140-2500H_%1.part").arg(kH - 2 * info.dimAngolo[1]));
    EXPECT_EQ(exporter.modules[0].info.profili[0].nomeFile, output.filePath("P140-2500L_777.part"));

    info.profili[0].nome = "P140-NONE";
    EXPECT_EQ(Build(1), 5) << "an override whose part the library lacks";
}

} // namespace
