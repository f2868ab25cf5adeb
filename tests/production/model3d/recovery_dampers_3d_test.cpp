#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "production/model3d/section_parts.h"
#include "production/model3d/solid_exporter.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_test.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

/// Keeps the face and place that each damper is built at, and builds none.
class DamperRecorder : public C3DSolidExporter {
public:
    DamperRecorder() { modules.resize(1); }

    struct Built {
        int face;
        double x;
    };
    std::vector<Built> dampers;

    int BuildDamper(int, MyModule&, const CModuleInfo&, const C3DComponent&, int face, double x, double) override
    {
        dampers.push_back({face, x});
        return 0;
    }
};

using RecoveryDampers3D = SampleTest;

// A heat recovery's end damper stands on the far face where the recovery closes the unit, or closes the group of
// sections on top before the return or opens the group below it.
TEST_F(RecoveryDampers3D, AnEndDamperIsOnTheFarFaceWhereTheRecoveryClosesItsGroup)
{
    TestUnit unit(6, 5400);
    AddTwoDeckWheel(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    auto& wheel = unit.Find<CRecupRotativoSect>();
    CSerrandeSect& damper = wheel.FirstDamper();
    damper.SetValAccessorio(acc::RecoveryDamperKind, val::WithRecoveryDamper);
    ASSERT_EQ(damper.PositionValue(), val::RecoveryDamperOnEnd);
    ASSERT_GT(damper.Damper().count, 0);
    const int index = wheel.GetPosition() - 1;
    UnitLayout& layout = unit.offer.layout;
    ASSERT_NE(layout.topBefore.last, index) << "the return section stands after the group on top";
    const double far = wheel.GetLength() - unit.offer.build.CASSASERRANDA;

    const struct {
        const char* name;
        int topBeforeLast, lowerBeforeFirst;
        int face;
        double x;
    } cases[] = {
        {"as laid out", layout.topBefore.last, layout.lowerBefore.first, damper_face::Start, 0},
        {"closing the group on top", index, layout.lowerBefore.first, damper_face::End, far},
        {"opening the group below", layout.topBefore.last, index, damper_face::End, far},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        layout.topBefore.last = test.topBeforeLast;
        layout.lowerBefore.first = test.lowerBeforeFirst;
        DamperRecorder recorder;
        wheel.Export3DSerranda(0, 0, recorder, damper, false);
        ASSERT_EQ(recorder.dampers.size(), 1u);
        EXPECT_EQ(recorder.dampers[0].face, test.face);
        EXPECT_DOUBLE_EQ(recorder.dampers[0].x, test.x);
    }
}

} // namespace
