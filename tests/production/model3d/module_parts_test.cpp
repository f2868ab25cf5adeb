// Which library parts a module of the reference unit is built from: the library's series, else the built-in table.

#include "core/config.h"
#include "core/paths.h"
#include "model/casing/casing_state.h"
#include "model/casing/profiles_3d.h"
#include "model/offer/offer.h"
#include "production/model3d/model_records.h"
#include "production/model3d/module_info.h"
#include "support/files.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QTemporaryDir>

namespace {

class ModuleParts : public SampleTest {
protected:
    ModuleParts() { EXPECT_GT(unit.offer.GetPrice(), Money()); } // lays out the casing's modules

    ReferenceUnit unit;
};

// The library's series names the parts of the unit's profile and wall, its frame offset the wall's thickness; the
// corner reaches past the profile by half the casing's corner reduction, so that the profiles between corners are as
// long as the casing cuts them. A library without the series falls back on the built-in parts, of the
// module's own profile where it has one; a profile that neither knows leaves the parts as they were.
TEST_F(ModuleParts, TheLibrarysSeriesNamesThePartsElseTheBuiltInTable)
{
    const double size = unit.offer.GetProf();
    ASSERT_EQ(size, 50) << "the reference unit's profile";
    const int wall = unit.offer.build.wallThickness;
    infoProfili3D parts;
    GetProfili3D(unit.offer, parts, 0, SuppliedDataFolder() + "/model3d");
    EXPECT_EQ(parts.profilo1, "P150-2500");
    EXPECT_EQ(parts.valore1, wall);
    EXPECT_EQ(parts.dimA1, size);
    EXPECT_EQ(parts.dimB3, size);
    SetConfigValue("RIDUZIONEPROFILOANGOLO", 15); // each end; the casing cuts a profile 30 mm short
    GetProfili3D(unit.offer, parts, 0, SuppliedDataFolder() + "/model3d");
    EXPECT_EQ(parts.dimA1, size + 15);
    SetConfigValue("RIDUZIONEPROFILOANGOLO", 0);

    const QTemporaryDir library;
    infoProfili3D unknown;
    unknown.profilo1 = "as it was";
    GetProfili3D(unit.offer, unknown, 0, library.path());
    EXPECT_EQ(unknown.profilo1, "as it was");

    unit.offer.Casing().m_moduli.at(0).dimProfilo = 70;
    infoProfili3D builtIn;
    GetProfili3D(unit.offer, builtIn, 0, library.path());
    EXPECT_EQ(builtIn.profilo1, "P170-5000");
    EXPECT_EQ(builtIn.angolo, "ADP730-500");
    EXPECT_EQ(builtIn.dimA1, 90);
    EXPECT_EQ(builtIn.valore2, 53.8);

    // The module takes the series' names and sizes.
    WriteFile(library.filePath("series.tsv"),
              "size\twall\tprofile\tomega\tcorner\tpanel\tdoor1\tdoor2\tomega_offset\tframe_offset\tmodule\n"
              "70\t" +
                  QByteArray::number(wall) + "\tPX\tOX\tCX\tPANX\tD1X\tD2X\t30\t33\tmodx\n");
    CModuleInfo info;
    GetModuleInfo3D(unit.offer, info, 0, library.path());
    EXPECT_EQ(info.profilo, "PX");
    EXPECT_EQ(info.modulo, "modx");
    EXPECT_EQ(info.offsetOmega, 30);
    EXPECT_EQ(info.offsetTelaio, 33);
    EXPECT_EQ(info.dimAngolo[2], 70);
    EXPECT_EQ(info.dimProfilo[3], 70);
}

} // namespace
