// The machinings of a module's profiles, drilled into its numbered frame and omega parts.

#include "core/paths.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_test.h"

#include <QTemporaryDir>

#include <numbers>
#include <utility>

namespace {

class ProfileMachinings : public SampleTest {
protected:
    ProfileMachinings()
    {
        UseSampleTemplates(exporter, output.path());
        MyModule record;
        // Profile 3: a frame hole of 5 mm radius, an omega hole (kind 3), and one for profile 4.
        record.lavProfili = {{.idProfilo = 3, .tipoLavorazione = 1, .y = 20, .x = 300, .lunghezza = 5},
                             {.idProfilo = 3, .tipoLavorazione = 3, .y = 20, .x = 500, .lunghezza = 4},
                             {.idProfilo = 4, .tipoLavorazione = 1, .y = 20, .x = 700, .lunghezza = 6}};
        exporter.modules = {record};
    }

    static double Volume(const QString& file)
    {
        const auto part = ReadSolidPart(file);
        return part ? SolidPartVolume(*part).value_or(0) : 0;
    }

    QTemporaryDir output;
    C3DSolidExporter exporter;
};

// A numbered frame part gets its own number's frame holes, a numbered omega part its omega holes; a shared part
// (no number) none. Each hole takes its disc out of the wall it goes through.
TEST_F(ProfileMachinings, ANumberedPartGetsTheHolesOfItsNumberAndFamily)
{
    const QString subfolder = "modulo40-25";
    const QString drilled = exporter.PrepareProfilePart("P140-2500L", 1000, 1, subfolder, 3);
    const QString plain = exporter.PrepareProfilePart("P140-2500L", 1000, 1, subfolder, 5);
    const QString shared = exporter.PrepareProfilePart("P140-2500L", 1000, 1, subfolder, -1);
    const auto part = ReadSolidPart(drilled);
    ASSERT_TRUE(part);
    ASSERT_EQ(part->cuts.size(), 1u);
    EXPECT_EQ(part->cuts[0].x, 300);
    EXPECT_EQ(part->cuts[0].y, 20);
    EXPECT_EQ(part->cuts[0].a, 10);
    EXPECT_TRUE(ReadSolidPart(shared)->cuts.empty());
    const double wall = part->Parameter("SP", 2); // the library profile's wall, mm
    EXPECT_NEAR(Volume(plain) - Volume(drilled), std::numbers::pi * 5 * 5 * wall, 1.0);

    ASSERT_EQ(exporter.PrepareOmegaPart("P240-2500", 800, subfolder, 3, 1), 0);
    const auto omega = ReadSolidPart(exporter.OmegaFileName("P240-2500", 800, 3));
    ASSERT_TRUE(omega);
    ASSERT_EQ(omega->cuts.size(), 1u);
    EXPECT_EQ(omega->cuts[0].x, 500);
    EXPECT_EQ(omega->cuts[0].a, 8);
}

// The omegas of a number are one file by their length, whichever module they are in: each module that has other holes
// for it makes it again with its own, one with the same holes leaves it as the last one made it.
TEST_F(ProfileMachinings, AnOmegaOfAnotherModuleHasItsOwnModulesHoles)
{
    MyModule other;
    other.lavProfili = {{.idProfilo = 3, .tipoLavorazione = 3, .y = 20, .x = 600, .lunghezza = 4}};
    exporter.modules = {exporter.modules[0], exporter.modules[0], other};
    const QString file = exporter.OmegaFileName("P240-2500", 800, 3);
    const auto holeAt = [&] {
        const auto omega = ReadSolidPart(file);
        return omega && omega->cuts.size() == 1 ? omega->cuts[0].x : -1;
    };
    for (const auto& [module, x] : {std::pair{1, 500.0}, {2, 500.0}, {3, 600.0}, {2, 500.0}, {2, 500.0}}) {
        ASSERT_EQ(exporter.PrepareOmegaPart("P240-2500", 800, "modulo40-25", 3, module), 0) << module;
        EXPECT_EQ(holeAt(), x) << module;
    }
}

} // namespace
