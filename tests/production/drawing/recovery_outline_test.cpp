#include "model/casing/drawing_objects.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "model/sections/damper_placement.h"
#include "section_dxf.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

/// Two decks around an upright wheel, low enough for its third damper to start the section.
class RecoveryOutlineTest : public SectionDxfTest {
protected:
    RecoveryOutlineTest() { AddTwoDeckWheel(unit); }

    CRecupRotativoSect& Wheel() { return unit.Find<CRecupRotativoSect>(); }

    TestUnit unit{6, 5400};
};

TEST_F(RecoveryOutlineTest, TheStartDamperOfTheStackedLayoutIsOutlinedWithTheRoomItsPartsTake)
{
    CRecupRotativoSect& wheel = Wheel();
    COffer& offer = unit.offer;
    ASSERT_TRUE(offer.layout.onTop);
    ASSERT_FALSE(wheel.IsRuotaOrizzontale());
    ASSERT_LE(wheel.GetHeight(), offer.build.ALTMONOBLOCCO) << "the third damper starts the section";
    CSerrandeSect& start = wheel.ThirdDamper();
    start.SetValAccessorio(acc::RecoveryDamperJoint, val::RecoveryDamperJoint);
    ASSERT_GT(offer.GetPrice(), Money());
    ASSERT_EQ(wheel.FirstDamper().PositionValue(), val::RecoveryDamperOnEnd);

    const QJsonArray entities = DrawAndRead(offer);
    const auto [module, x0] = ModuleOf(offer, wheel);
    ASSERT_TRUE(module);
    const infoSerranda& record = start.Damper();
    const double P = offer.GetProf();
    // The joint stands ahead of the damper, from the section's start; the damper at its height above the floor.
    const double reach = wheel.GetLenGiunto();
    ASSERT_GT(reach, 0);
    EXPECT_DOUBLE_EQ(GetIngombroSerranda(wheel, &start, true), reach);
    const double y1 = record.posY.front() + P, y2 = y1 + record.height;
    const double x1 = x0 - reach + GetDamperShift(&start);
    EXPECT_EQ(CountRectangles(OfSection(entities, "LWPOLYLINE", wheel.GetPosition()), x1, y1, x1 + reach, y2), 1);
    // Its height measured from the floor, though the section stands through both decks.
    ASSERT_GT(wheel.GetHeight(), offer.GetAltEsterna(kWholeUnit));
    const double line = x1 + 2; // the dimension line stands 2 mm right of its points
    EXPECT_EQ(CountDimensions(entities, line, 0, line, y1), 1);
}

} // namespace

namespace {

/// A vertical unit whose plate exchanger has both its dampers in the end face, one above the other: the second is
/// not outlined alone, the two are dimensioned together in front of the section.
TEST_F(SectionDxfTest, TheTwoEndDampersOfAVerticalUnitsRecoveryAreDimensionedTogether)
{
    TestUnit unit(6, 5400);
    COffer& offer = unit.offer;
    offer.unit.Verticale = true;
    unit.Add(CellFilter);
    unit.Add(Fan);
    auto& plates = dynamic_cast<CRecuperatoreSect&>(unit.Add(PlateExchanger));
    unit.Add(BagFilter);
    unit.Add(Fan);
    for (CSerrandeSect* damper : {&plates.FirstDamper(), &plates.ThirdDamper()})
        damper->Accessories().Choose(acc::RecoveryDamperPosition, val::RecoveryDamperOnEnd);
    unit.editor.RecalcUnit();
    ASSERT_EQ(offer.GetReturnSection(), &plates);
    ASSERT_EQ(plates.FirstDamper().PositionValue(), val::RecoveryDamperOnEnd);
    ASSERT_EQ(plates.ThirdDamper().PositionValue(), val::RecoveryDamperOnEnd);

    const QJsonArray entities = DrawAndRead(offer, "vertical_plate_end_dampers");
    const infoSerranda& first = plates.FirstDamper().Damper();
    const infoSerranda& third = plates.ThirdDamper().Damper();
    const infoSerranda& upper = first.placed[2] > third.placed[2] ? first : third;
    ASSERT_GT(upper.placed[3], upper.placed[2]);
    // The upper damper's height, and what is left above it up to the section's top, side by side in front of it.
    std::vector<std::pair<double, double>> spans;
    for (const QJsonObject& dimension : EntitiesOfType(entities, "DIMENSION")) {
        const QJsonArray a = dimension["p1"].toArray(), b = dimension["p2"].toArray();
        if (Near(a[0].toDouble(), b[0].toDouble()))
            spans.emplace_back(std::minmax(a[1].toDouble(), b[1].toDouble()));
    }
    const auto has = [&](double from, double to) {
        return std::ranges::any_of(spans, [&](const auto& s) { return Near(s.first, from) && Near(s.second, to); });
    };
    EXPECT_TRUE(has(upper.placed[2], upper.placed[3]));
    EXPECT_TRUE(has(upper.placed[3], plates.GetHeight()));
}

} // namespace
