#include "core/paths.h"
#include "formats/solids/solid_assembly.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper.h"
#include "production/model3d/section_parts.h"
#include "production/model3d/solid_exporter.h"
#include "support/files.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QDir>
#include <QTemporaryDir>

// What the sections hand the component builders: catalogue texts that name the parts, and damper records.

namespace {

class ComponentRecords : public SampleTest {
protected:
    ComponentRecords()
    {
        EXPECT_GT(unit.offer.GetPrice(), Money());
        UseSampleTemplates(exporter, output.path());
        exporter.ExportUnit(unit.offer);
    }

    /// The occurrences in the module's assembly file, with what the exporter holds written.
    int Occurrences(int module)
    {
        exporter.WriteModuleAssemblies();
        const auto assembly =
            ReadSolidAssembly(exporter.ModuleAssemblyFile(exporter.modules[module].info.modulo, module + 1));
        return assembly ? static_cast<int>(assembly->occurrences.size()) : -1;
    }

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
};

// A catalogue's model text may hold a "/": it names the template and the part file once cleaned, and the part stays
// in the output folder.
TEST_F(ComponentRecords, AModelWithASlashNamesAFileInTheOutputFolder)
{
    const QTemporaryDir library;
    WriteFile(library.filePath("FILTRI/F7_F9.part"), ReadFile(exporter.libraryFolder + "/FILTRI/TASCHE.part"));
    exporter.libraryFolder = library.path();
    C3DComponent filter;
    filter.model = "F7/F9";
    filter.values = {{"BASE", 600}, {"ALT", 500}, {"SPESSORE", 300}, {"TELX", -1}};
    const int before = Occurrences(0);
    ASSERT_EQ(exporter.BuildFilterAt(0, filter), 0);
    EXPECT_TRUE(QFileInfo::exists(output.filePath("F7_F9_600X500X300-0.part")));
    EXPECT_FALSE(QFileInfo::exists(output.filePath("F7")));
    EXPECT_EQ(Occurrences(0), before + 1);
}

// A damper record without its positions on the face places nothing, rather than reading past its lists.
TEST_F(ComponentRecords, ADamperWithoutPositionsPlacesNothing)
{
    CBaseSect& section = *unit.offer.Casing().m_moduli.at(0).sezioni.at(0);
    infoSerranda damper;
    damper.SetSize(500, 400);
    damper.count = 1;
    const int before = Occurrences(0);
    for (const bool emptyAcross : {true, false}) {
        damper.posX.assign(emptyAcross ? 0 : 1, 0.0);
        damper.posY.assign(emptyAcross ? 1 : 0, 0.0);
        ExportSectionDampers(exporter, 0, section, section, damper, damper_face::Start, 0);
    }
    EXPECT_EQ(Occurrences(0), before);
    // With its positions it is placed.
    damper.posY.assign(1, 0.0);
    ExportSectionDampers(exporter, 0, section, section, damper, damper_face::Start, 0);
    EXPECT_EQ(Occurrences(0), before + 1);
}

} // namespace
