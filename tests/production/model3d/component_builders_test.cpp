// The component builders on a module of their own: which module's assembly each one fills, how the part is named
// and set, what a filter without a frame loses, and what the user is told when a part cannot be made or placed.

#include "core/paths.h"
#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_part.h"
#include "production/model3d/solid_exporter.h"
#include "support/files.h"
#include "support/model_export.h"
#include "support/sample_test.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

class ComponentBuilders : public SampleTest {
protected:
    ComponentBuilders()
    {
        UseSampleTemplates(exporter, output.path());
        MyModule record;
        record.L = 2000, record.H = 1500, record.P = 1200;
        record.info.modulo = "modulo";
        exporter.modules = {record, record};
        for (const int number : {1, 2})
            WriteSolidAssembly({"modulo", {}}, exporter.ModuleAssemblyFile("modulo", number));
    }

    /// The part files that the module of that number (from 1) holds, in order, as its file says.
    QStringList Held(int number)
    {
        exporter.WriteModuleAssemblies();
        QStringList files;
        if (const auto assembly = ReadSolidAssembly(exporter.ModuleAssemblyFile("modulo", number)))
            for (const SolidOccurrence& occurrence : assembly->occurrences)
                files << QFileInfo(occurrence.file).completeBaseName();
        return files;
    }

    std::optional<SolidPart> Part(const QString& stem) const
    {
        return ReadSolidPart(output.filePath(stem + kSolidPartExtension));
    }

    static C3DComponent Sized(std::map<QString, double> values, const QString& model = {})
    {
        C3DComponent component;
        component.values = std::move(values);
        component.model = model;
        return component;
    }

    QTemporaryDir output;
    C3DSolidExporter exporter;
};

// The damper's to the separator's builders are given the module's number, the others its index: called straight,
// both kinds fill the second module with what they are given, and the adapters fill the module of their index.
TEST_F(ComponentBuilders, EachBuilderFillsTheModuleItIsGiven)
{
    MyModule& record = exporter.modules[1];
    const CModuleInfo& info = record.info;
    const C3DComponent coil = Sized({{"BASE", 800}, {"ALT", 600}, {"SPESSORE", 200}});
    const C3DComponent baffle = Sized({{"LEN", 900}, {"ALT", 1200}, {"SETTO", 200}}, "Sil");
    const C3DComponent pack = Sized({{"BASE", 1000}, {"ALT", 900}, {"SPESSORE", 100}}, "UmPacco");
    const C3DComponent fan = Sized({{"LHORZ", 700}, {"LARGHEZZATOT", 700}, {"LALTO", 800}}, "ZF400");
    const C3DComponent plates = Sized({{"LENREC", 900}, {"LATOREC", 700}});
    const C3DComponent wheel = Sized({{"TELAIO", 1100}, {"DIAMETRO", 1000}, {"SPESSORE", 250}});
    struct Case {
        const char* file;
        std::function<int()> build;
    };
    const Case cases[] = {
        {"SERRANDA_600X400X150",
         [&] {
             return exporter.BuildDamper(2, record, info, Sized({{"LSERR", 600}, {"HSERR", 400}, {"CASSA", 150}}), 4,
                                         100, 100);
         }},
        {"BATTERIA_800X600X200-0-0", [&] { return exporter.BuildCoil(2, record, info, coil); }},
        {"BATTERIAEL_800X600X200-0-0", [&] { return exporter.BuildElectricHeater(2, record, info, coil); }},
        {"Sil_900X1200X200", [&] { return exporter.BuildSilencer(2, record, info, baffle); }},
        {"UmPacco_1000X900X100", [&] { return exporter.BuildHumidifier(2, record, info, pack); }},
        {"VENT_ZF400", [&] { return exporter.BuildFan(1, record, info, fan); }},
        {"ROTATIVO_1100X1000X250", [&] { return exporter.BuildRotaryRecuperator(1, record, info, wheel); }},
        {"PIASTRE_900X700", [&] { return exporter.BuildPlateRecuperator(1, record, info, plates); }},
    };
    QStringList expected;
    for (const Case& each : cases) {
        EXPECT_EQ(each.build(), 0) << each.file;
        expected << each.file;
    }
    EXPECT_EQ(Held(2), expected);
    EXPECT_TRUE(Held(1).isEmpty());

    EXPECT_EQ(exporter.BuildCoilAt(0, coil), 0);
    EXPECT_EQ(exporter.BuildFanAt(0, fan), 0);
    EXPECT_EQ(Held(1), (QStringList{"BATTERIA_800X600X200-0-0", "VENT_ZF400"}));
}

// A part's name tells its sizes to the mm and its parameters are set to a tenth: 599.64 and 600.4 mm share the part
// made first, which a later change of the template does not touch.
TEST_F(ComponentBuilders, SizesNameThePartToTheMillimetreAndSetItToATenth)
{
    MyModule& record = exporter.modules[0];
    ASSERT_EQ(exporter.BuildSilencer(1, record, record.info,
                                     Sized({{"LEN", 599.64}, {"ALT", 1200}, {"SETTO", 200.04}}, "Sil")),
              0);
    const auto made = Part("Sil_600X1200X200");
    ASSERT_TRUE(made);
    EXPECT_DOUBLE_EQ(made->Parameter("LEN"), 599.6);
    EXPECT_DOUBLE_EQ(made->Parameter("SETTO"), 200.0);

    const QTemporaryDir library;
    WriteFile(library.filePath("SILENZIATORI/Sil.part"), "generator box\nparameter LEN 1\n");
    exporter.libraryFolder = library.path();
    ASSERT_EQ(
        exporter.BuildSilencer(1, record, record.info, Sized({{"LEN", 600.4}, {"ALT", 1200}, {"SETTO", 200}}, "Sil")),
        0);
    EXPECT_EQ(Held(1), (QStringList{"Sil_600X1200X200", "Sil_600X1200X200"}));
    EXPECT_DOUBLE_EQ(Part("Sil_600X1200X200")->Parameter("LEN"), 599.6);
}

// A filter without frame sizes (TELX -1) loses its frame, also when its part was there before; a pleated one keeps
// it and takes no frame sizes. A framed one sets them and is named by its frame's depth.
TEST_F(ComponentBuilders, AFilterWithoutAFrameLosesIt)
{
    MyModule& record = exporter.modules[0];
    C3DComponent filter = Sized({{"BASE", 592}, {"ALT", 592}, {"SPESSORE", 48}, {"TELX", -1}}, "TASCHE");
    WriteFile(output.filePath("TASCHE_592X592X48-0.part"),
              ReadFile(exporter.libraryFolder + "/FILTRI/TASCHE.part")); // made before, with its frame
    ASSERT_EQ(exporter.BuildFilter(1, record, record.info, filter), 0);
    EXPECT_TRUE(Part("TASCHE_592X592X48-0")->Suppressed("TELAIO"));

    filter.model = "PIEG";
    ASSERT_EQ(exporter.BuildFilter(1, record, record.info, filter), 0);
    const auto pleated = Part("PIEG_592X592X48-0");
    ASSERT_TRUE(pleated);
    EXPECT_FALSE(pleated->Suppressed("TELAIO"));
    EXPECT_EQ(pleated->Parameter("TELX"), 0);

    filter.model = "TASCHE";
    filter.values.insert_or_assign("TELX", 610);
    filter.values.insert_or_assign("TELY", 610);
    filter.values.insert_or_assign("TELZ", 20);
    ASSERT_EQ(exporter.BuildFilter(1, record, record.info, filter), 0);
    const auto framed = Part("TASCHE_592X592X48-20");
    ASSERT_TRUE(framed);
    EXPECT_FALSE(framed->Suppressed("TELAIO"));
    EXPECT_EQ(framed->Parameter("TELZ"), 20);
}

// A template that lacks a parameter makes no part: the library routine says so and its builder gives the code, the
// damper's and the pack's routines leave that to the builder. A missing template says so, and a fan's length part
// names its file and template. Nothing is placed and no file is left.
TEST_F(ComponentBuilders, APartThatCannotBeMadeIsToldAndLeavesNothing)
{
    const QTemporaryDir library;
    for (const char* templ : {"SILENZIATORI/Sil", "SERRANDA/SERRANDA", "UMIDIFICATORI/UmPacco"})
        WriteFile(library.filePath(QString(templ) + ".part"), "generator box\nparameter LEN 1\n");
    exporter.libraryFolder = library.path();
    MyModule& record = exporter.modules[0];
    const CModuleInfo& info = record.info;

    messages.Expect("Error while creating part " + output.filePath("Sil_900X1200X200.part"));
    messages.Expect("Err 2");
    EXPECT_EQ(exporter.BuildSilencer(1, record, info, Sized({{"LEN", 900}, {"ALT", 1200}, {"SETTO", 200}}, "Sil")), 2);
    EXPECT_TRUE(messages.Complaints().isEmpty());
    messages.Expect("Err 2");
    EXPECT_EQ(exporter.BuildDamper(1, record, info, Sized({{"LSERR", 600}, {"HSERR", 400}}), 0, 0, 0), 2);
    messages.Expect("Err 2");
    EXPECT_EQ(exporter.BuildHumidifier(1, record, info, Sized({{"BASE", 1000}}, "UmPacco")), 2);

    messages.Expect("template missing " + library.filePath("MOTORI/MOTORE.part"));
    EXPECT_EQ(exporter.BuildMotor(0, record, info, Sized({{"LEN", 400}}, "M90")), 1);
    const QString templ = library.filePath("VENTILATORI/BAS40.part");
    messages.Expect(QString("Err 1: %1-%2: template missing").arg(output.filePath("BAS40_1200X0.part"), templ));
    EXPECT_EQ(exporter.BuildFanLengthPart(0, record, info, Sized({{"LEN", 1200}}, "BAS40")), 1);

    EXPECT_TRUE(Held(1).isEmpty());
    EXPECT_EQ(QDir(output.path()).entryList({"*.part"}), QStringList());
}

// A part whose module's assembly cannot take it counts as placed for a coil, an electric heater and a damper; for
// the others it is a failure that the user is told.
TEST_F(ComponentBuilders, APartThatCannotBePlacedFailsButForCoilsAndDampers)
{
    QFile::remove(exporter.ModuleAssemblyFile("modulo", 1));
    MyModule& record = exporter.modules[0];
    const C3DComponent coil = Sized({{"BASE", 800}, {"ALT", 600}, {"SPESSORE", 200}});
    EXPECT_EQ(exporter.BuildCoil(1, record, record.info, coil), 0);
    EXPECT_EQ(exporter.BuildElectricHeater(1, record, record.info, coil), 0);
    EXPECT_EQ(
        exporter.BuildDamper(1, record, record.info, Sized({{"LSERR", 600}, {"HSERR", 400}, {"CASSA", 150}}), 5, 0, 0),
        0);
    messages.Expect("modulo_01.assembly cannot be written");
    EXPECT_EQ(exporter.BuildFan(0, record, record.info,
                                Sized({{"LHORZ", 700}, {"LARGHEZZATOT", 700}, {"LALTO", 800}}, "ZF400")),
              2);
}

// The module's assembly is written when the session ends: a file that cannot be written then is told.
TEST_F(ComponentBuilders, AModuleAssemblyThatCannotBeWrittenAtTheSessionsEndIsTold)
{
    MyModule& record = exporter.modules[0];
    ASSERT_EQ(
        exporter.BuildSilencer(1, record, record.info, Sized({{"LEN", 600}, {"ALT", 1200}, {"SETTO", 200}}, "Sil")), 0);
    const QString file = exporter.ModuleAssemblyFile("modulo", 1);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file)); // a folder in the file's place
    messages.Expect("modulo_01.assembly cannot be written");
    exporter.PrepareSession(false, false);
}

} // namespace
