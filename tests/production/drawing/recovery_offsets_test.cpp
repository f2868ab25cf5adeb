#include "model/casing/drawing_objects.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "production/drawing/structure_geometry.h"
#include "section_dxf.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

#include <array>

namespace {

using enum SectionType;

/// A plate exchanger between a unit's two lines, which stand side by side: its dampers are drawn in the plain layout.
class SideBySidePlateTest : public SectionDxfTest {
protected:
    SideBySidePlateTest() { plate = &AddSideBySidePlate(unit); }

    TestUnit unit{5, 4400};
    CRecuperatoreSect* plate = nullptr;
};

// Each line's part of the exchanger carries its end damper; in the plan the further line stands beside the first,
// as far across as the structure drawing sets its frame.
TEST_F(SideBySidePlateTest, TheDampersOfTheFurtherLineStandInItsFrameInThePlan)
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

// A damper that was never given a place on its face ends the dampers of the part, as in the stacked layout, and the
// rest of the section is still drawn.
TEST_F(SideBySidePlateTest, ADamperWithoutAPlaceEndsTheDampersOfThePart)
{
    plate->RecirculationDamper().SetValAccessorio(acc::Recirculation, val::WithRecirculation);
    plate->ThirdDamper().SetValAccessorio(acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    // A plate exchanger under a line on top, not both of its dampers in the end faces: the plain layout.
    ASSERT_TRUE(unit.offer.layout.onTop && !unit.offer.unit.Verticale);
    ASSERT_EQ(plate->FirstDamper().PositionValue(), val::RecoveryDamperOnEnd);
    ASSERT_TRUE(plate->RecirculationDamper().Exists());
    constexpr std::array<double, 4> kNotPlaced{-1, -1, -1, -1};
    for (CSerrandeSect* damper : {&plate->RecirculationDamper(), &plate->FirstDamper()}) {
        SCOPED_TRACE(damper == &plate->FirstDamper() ? "first damper" : "recirculation damper");
        damper->Damper().posY.clear();
        plate->ThirdDamper().Damper().placed = kNotPlaced;
        infoPannelliSezione module;
        plate->DisegnaSerrande(module);
        EXPECT_EQ(plate->ThirdDamper().Damper().placed, kNotPlaced) << "nothing after it";
        EXPECT_TRUE(damper->Damper().posY.empty());
        casing::CreaOggettiCadModuli(unit.offer);
        damper->Damper().posY = {0.0};
    }
}

// In the elevation the further line's frame stands above the first, as far as the plan sets it beside: the end
// damper of the exchanger's part there stands in that frame, as high in it as the first line's damper in its own.
TEST_F(SideBySidePlateTest, TheFurtherLinesEndDamperStandsInItsFrameInTheElevation)
{
    COffer& offer = unit.offer;
    ASSERT_TRUE(offer.layout.onTop);
    ASSERT_EQ(plate->FirstDamper().PositionValue(), val::RecoveryDamperOnEnd);
    const QJsonArray entities = DrawAndRead(offer, "side_by_side_plate_elevation");
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const auto further = std::ranges::find_if(
        modules, [&](const infoPannelliSezione& module) { return module.superiore && module.Holds(plate); });
    ASSERT_NE(further, modules.end());
    const double frameBase = drawing::UpperFrameBase(offer, static_cast<int>(further - modules.begin()));
    const double height = offer.GetAltEsterna(kWholeUnit);
    const infoSerranda& damper = plate->FirstDamper().Damper();
    std::vector<double> bottoms; // of the damper's outline, across the end face in the elevation
    for (const QJsonObject& polyline : OfSection(entities, "LWPOLYLINE", plate->GetPosition())) {
        const auto box = Bounds(polyline);
        if (polyline["layer"].toString() == "SERRANDE" && Near(box[3] - box[1], damper.height) && box[1] >= 0)
            bottoms.push_back(box[1]);
    }
    // Each outline is drawn for both side walls, which the elevation shows on one another.
    std::ranges::sort(bottoms);
    bottoms.erase(std::unique(bottoms.begin(), bottoms.end()), bottoms.end());
    ASSERT_EQ(bottoms.size(), 2u) << "one for each line";
    EXPECT_LT(bottoms[0] + damper.height, height);
    EXPECT_DOUBLE_EQ(bottoms[1], frameBase + bottoms[0]);
}

} // namespace
