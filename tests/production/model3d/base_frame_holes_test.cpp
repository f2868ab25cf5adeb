#include "core/paths.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "model/offer/offer.h"
#include "production/casing/casing_state.h"
#include "production/casing/module.h"
#include "production/model3d/solid_exporter.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <numbers>

// The base frame's parts in the 3-D model are those of their own module: the casing evaluates them module by module
// and keeps only the last module's figures.

namespace {

class BaseFrameHoles : public SampleTest {
protected:
    BaseFrameHoles()
    {
        EXPECT_GT(unit.offer.GetPrice(), Money());
        exporter.libraryFolder = SuppliedDataFolder() + "/model3d";
        exporter.outputFolder = output.path();
        exporter.assemblaBasamento = true;
    }

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
};

// The catalogue drills each lengthwise rail 150 mm in from both its ends (a hole of 50 mm): the reference unit's
// modules of 760, 1,760 and 2,530 mm, and the 3,340 mm one in two pieces of 1,670, each get their holes there and
// each hole goes through the sheet.
TEST_F(BaseFrameHoles, EachRailIsDrilledFromItsOwnEnds)
{
    exporter.ExportUnit(unit.offer);
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    for (size_t m = 0; m < casing.size(); ++m)
        for (const infoBasamento& piece : casing[m].basamento)
            if (!piece.subase) {
                ASSERT_FALSE(exporter.modules[m].lamiere.empty());
                EXPECT_DOUBLE_EQ(exporter.modules[m].lamiere.front().quote[part_dim::Length], piece.btelaio) << m;
                break;
            }

    QStringList lengths;
    for (const QString& name : QDir(output.path()).entryList({"BAS-LONG*.part"})) {
        SCOPED_TRACE(name.toStdString());
        const auto rail = ReadSolidPart(output.filePath(name));
        ASSERT_TRUE(rail);
        const double length = rail->Parameter("LEN");
        lengths << QString::number(length);
        ASSERT_EQ(rail->cuts.size(), 2u);
        std::vector<double> at{rail->cuts[0].x, rail->cuts[1].x};
        std::ranges::sort(at);
        EXPECT_NEAR(at[0], 150, 0.01);
        EXPECT_NEAR(at[1], length - 150, 0.01);
        SolidPart whole = *rail;
        whole.cuts.clear();
        const double hole = std::numbers::pi * 25 * 25 * rail->Parameter("SP");
        EXPECT_NEAR(*SolidPartVolume(whole) - *SolidPartVolume(*rail), 2 * hole, 1);
    }
    lengths.sort();
    EXPECT_EQ(lengths, (QStringList{"1670", "1760", "2530", "760"}));
}

} // namespace
