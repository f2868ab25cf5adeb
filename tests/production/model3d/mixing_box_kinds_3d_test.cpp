// The dampers that a two-way and a three-way mixing box add to the 3-D model, and the three-way kind whose box
// carries its dampers otherwise.

#include "core/config.h"
#include "core/paths.h"
#include "model/offer/offer.h"
#include "model/sections/section_selection.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_test.h"
#include "support/step_reader.h"
#include "support/test_unit.h"

#include <QTemporaryDir>

namespace {

using enum SectionType;

class MixingBoxKinds3D : public SampleTest {
protected:
    /// The damper parts of the unit's model.
    int Dampers(TestUnit& unit)
    {
        for (int index = 0; index < unit.offer.GetSectionCount(); ++index)
            unit.At(index).Selection().OnCalcola();
        EXPECT_GT(unit.offer.GetPrice(), Money());
        const QTemporaryDir output;
        C3DSolidExporter exporter;
        const auto root = ExportAndReadBack(exporter, output.path(), unit.offer);
        if (!root) {
            ADD_FAILURE() << "no STEP file";
            return -1;
        }
        int dampers = 0;
        for (const StepNode& module : root->children)
            for (const StepNode& part : module.children)
                dampers += part.name.startsWith("SERRANDA");
        return dampers;
    }
};

TEST_F(MixingBoxKinds3D, ATwoWayBoxAddsBothItsDampers)
{
    TestUnit unit{6, 5400, {TwoWayMixingBox, CellFilter, Fan}};
    EXPECT_EQ(Dampers(unit), 2);
}

// The box's own damper and its supply side's; with the horizontal kind of three-way box a short box in a
// horizontal unit adds neither.
TEST_F(MixingBoxKinds3D, AThreeWayBoxAddsItsOwnAndItsSupplyDamperUnlessOfTheHorizontalKind)
{
    SetConfigValue("TIPO3SERRORIZ", 0);
    TestUnit unit{6, 5400, {ThreeWayMixingBox, CellFilter, Fan}};
    ASSERT_FALSE(unit.offer.unit.Verticale);
    EXPECT_EQ(Dampers(unit), 2);
    SetConfigValue("TIPO3SERRORIZ", 1);
    EXPECT_EQ(Dampers(unit), 0);
}

} // namespace
