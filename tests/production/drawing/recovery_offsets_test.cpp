#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "production/drawing/structure_geometry.h"
#include "section_dxf.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

/// A plate exchanger between a unit's two lines, which stand side by side.
class RecoveryOffsetsTest : public SectionDxfTest {
protected:
    RecoveryOffsetsTest()
    {
        unit.offer.unit.FIANCO = true;
        unit.Add(EmptySection, true);
        unit.Add(CellFilter);
        plate = &dynamic_cast<CRecuperatoreSect&>(unit.Add(PlateExchanger));
        unit.Add(Fan);
        plate->Selection().OnCalcola();
    }

    TestUnit unit{5, 4400};
    CRecuperatoreSect* plate = nullptr;
};

// Each line's part of the exchanger carries its end damper; in the plan the further line stands beside the first,
// as far across as the structure drawing sets its frame.
TEST_F(RecoveryOffsetsTest, TheDampersOfTheFurtherLineStandInItsFrameInThePlan)
{
    COffer& offer = unit.offer;
    const QJsonArray entities = DrawAndRead(offer, "side_by_side_plate");
    const double drop = drawing::PlanViewDrop(offer), P = offer.GetDimProfilo();
    const double frame = offer.GetBaseOmega(kWholeUnit) + 2 * P;
    const double beside = frame; // where the further line's frame starts across the plan
    int first = 0, further = 0;
    for (const QJsonObject& polyline : OfSection(entities, "LWPOLYLINE", plate->GetPosition())) {
        const auto box = Bounds(polyline);
        if (polyline["layer"].toString() != "SERRANDE" || box[1] > -drop + 2 * (beside + frame))
            continue; // not in the plan
        const double from = box[1] + drop, to = box[3] + drop;
        if (box[0] > 0.01)
            continue; // the end dampers stand at the start of the section
        first += from >= 0 && to <= frame ? 1 : 0;
        further += from >= beside && to <= beside + frame ? 1 : 0;
    }
    EXPECT_GE(first, 1);
    EXPECT_EQ(further, first) << "as many in the further line's frame";
}

} // namespace
