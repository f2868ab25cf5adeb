// What the export takes from the casing's modules into its own records: sizes and origin, the omegas that are real
// pieces, and the panels of the walls that have them.

#include "core/paths.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

class ModuleRecords : public SampleTest {
protected:
    ModuleRecords()
    {
        EXPECT_GT(unit.offer.GetPrice(), Money()); // lays out the casing's modules
        UseSampleTemplates(exporter, output.path());
        // Only the first module's frame: the records are made for every module all the same.
        exporter.moduleIndex = 0;
        exporter.assemblaOmega = exporter.assemblaPannelli = exporter.assemblaComponenti = exporter.assemblaLamiere =
            false;
    }

    const std::vector<MyModule>& Export()
    {
        exporter.ExportUnit(unit.offer);
        return exporter.modules;
    }

    infoPannelliSezione& Module(int index) { return unit.offer.Casing().m_moduli.at(index); }

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
};

TEST_F(ModuleRecords, EveryModuleHasARecordWithItsOuterSizesAndOrigin)
{
    const double t = unit.offer.GetProf();
    Module(1).dimProfilo = -1; // the unit's profile
    const std::vector<MyModule>& records = Export();
    ASSERT_EQ(records.size(), unit.offer.Casing().m_moduli.size());
    for (size_t m = 0; m < records.size(); ++m) {
        const infoPannelliSezione& module = Module(static_cast<int>(m));
        EXPECT_EQ(records[m].L, module.lunghezza + 2 * t) << m;
        EXPECT_EQ(records[m].P, module.larghezza + 2 * t) << m;
        EXPECT_EQ(records[m].H, module.altezza) << m;
        // The upper line of this vertical unit is laid out as the drawing does.
        if (!module.superiore) {
            EXPECT_EQ(records[m].x, module.posX) << m;
        }
        EXPECT_EQ(records[m].y, module.offsetLato) << m;
        EXPECT_EQ(records[m].z, module.posY) << m;
    }
}

// A side-by-side unit stands its rows across: the height of a module becomes its place across, 0 for the row
// whose height is the unit's inside height.
TEST_F(ModuleRecords, ASideBySideUnitTurnsItsRowsAcross)
{
    unit.offer.unit.FIANCO = true;
    const double inside = unit.offer.GetAltInt(kWholeUnit);
    Module(0).posY = inside;
    Module(1).posY = 300;
    Module(1).offsetLato = 40;
    const std::vector<MyModule>& records = Export();
    EXPECT_EQ(records[0].y, 0);
    EXPECT_EQ(records[0].z, Module(0).offsetLato);
    EXPECT_EQ(records[1].y, 300);
    EXPECT_EQ(records[1].z, 40);
}

// A profile that only divides panels is no piece unless the profile bill cuts it for its kind, and one left out of the
// panel development none unless its kind is always one; empty panels and the panels of walls without panels stay
// out.
TEST_F(ModuleRecords, OnlyRealOmegasAndPanelsOfWallsWithPanelsAreTaken)
{
    infoPannelliSezione& module = Module(0);
    const auto wallWithOmegas = std::ranges::find_if(
        module.pareti, [](const infoPareteSezione& wall) { return !wall.empty() && !wall.front().soloDivisione; });
    ASSERT_NE(wallWithOmegas, module.pareti.end());
    const std::vector<MyModule>& before = Export();
    const size_t omegas = before[0].omega.size(), panels = before[0].pannelli.size();
    ASSERT_GT(omegas, 0u);

    // A profile of no length, which the casing fitted to nothing on its wall, is no piece either.
    const double length = wallWithOmegas->front().lunghezza;
    wallWithOmegas->front().lunghezza = 0;
    EXPECT_EQ(Export()[0].omega.size(), omegas - 1);
    wallWithOmegas->front().lunghezza = length;

    struct Case {
        bool divisionOnly, leftOut;
        int kind;
        bool taken;
    } cases[] = {{true, false, profile_kind::LastDivisionKind, false},
                 {true, false, 14, true},
                 {false, true, 14, false},
                 {false, true, 15, true},
                 {false, true, 19, true},
                 {false, true, profile_kind::Corner, true},
                 {true, true, 20, false}};
    infoOmega& profile = wallWithOmegas->front();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.divisionOnly << each.leftOut << ' ' << each.kind);
        profile.soloDivisione = each.divisionOnly;
        profile.escludi = each.leftOut;
        profile.tipoProfilo = each.kind;
        EXPECT_EQ(Export()[0].omega.size(), each.taken ? omegas : omegas - 1);
    }

    // A side wall has panels; without its flag they stay out, and an empty panel never goes.
    const int side = wall::SideB;
    const auto onWall = [&](const MyModule& record) {
        return std::ranges::count_if(record.pannelli, [&](const MyModule::Panel& p) { return p.parete == side; });
    };
    const long sidePanels = onWall(Export()[0]);
    ASSERT_GT(sidePanels, 1);
    module.pareti[side].pannelli.front().bEmpty = true;
    EXPECT_EQ(onWall(Export()[0]), sidePanels - 1);
    module.pareteAttiva[side] = false;
    EXPECT_EQ(onWall(Export()[0]), 0);
    EXPECT_EQ(Export()[0].pannelli.size(), panels - sidePanels);
}

} // namespace
