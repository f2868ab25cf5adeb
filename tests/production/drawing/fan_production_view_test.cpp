/*
 * Checks the lowest point that a fan reports for the production drawing and the rectangle that its
 * damper is given. The first test draws the unit and compares the fan's answer with the entities
 * read back for its position; the answer is 0 until a drawing has been made, so the order matters
 * there. The second test draws nothing: it sets the fan's kind, outlet and direction by hand and
 * calls the adjustment directly.
 */
#include "production/drawing/structure_geometry.h"
#include "section_dxf.h"
#include "sections/fans/fan_unit.h"

namespace {

class FanProductionViewTest : public SectionDxfTest {};

TEST_F(FanProductionViewTest, TheBottomIsTheLowestOfWhatTheDrawingPlacedForTheFan)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    CVentMandata& fan = unit.Fan();
    EXPECT_EQ(fan.GetProductionBottom(), 0) << "nothing drawn yet";

    const QJsonArray entities = DrawAndRead(unit.offer);
    // 1e12 stands for nothing found. Without the assertion after the loop, a drawing with no
    // outline for the fan would pass the first comparison below whatever the bottom was.
    double lowest = 1e12;
    for (const char* type : {"LWPOLYLINE", "LINE"})
        for (const QJsonObject& entity : OfSection(entities, type, fan.GetPosition())) {
            if (entity.contains("points"))
                lowest = std::min(lowest, Bounds(entity)[1]);
            else
                lowest =
                    std::min({lowest, entity["start"].toArray()[1].toDouble(), entity["end"].toArray()[1].toDouble()});
        }
    ASSERT_LT(lowest, 1e12);
    // The plan stands below the elevation; its blocks may reach below the outlines.
    const double bottom = fan.GetProductionBottom();
    EXPECT_LE(bottom, lowest + 0.01);
    EXPECT_GE(bottom, -drawing::PlanViewDrop(unit.offer) - unit.offer.GetBaseEsterna(fan.GetPosition()));
}

TEST_F(FanProductionViewTest, TheDamperRectangleReachesWhereTheFansPartsStandOut)
{
    FanUnit unit; // a filter and the fan, which ends the unit's one line
    ASSERT_TRUE(unit.Select(kBackward));
    CVentMandata& fan = unit.Fan();
    ASSERT_TRUE(fan.IsLast());
    ASSERT_FALSE(fan.IsFirst());
    const struct {
        const char* name;
        FanKind kind;
        int outlet;
        bool inverted;
        CBaseSect::ViewRect expected;
    } cases[] = {
        {"end outlet forwards", FanKind::Backward, val::OutletOnEnd, false, {1000, 0, 3000, 2000}},
        {"end outlet backwards", FanKind::Backward, val::OutletOnEnd, true, {1000, 0, 3400, 1500}},
        {"upward outlet", FanKind::Backward, val::OutletUpwards, true, {1000, 0, 3000, 2000}},
        {"plug fan forwards", FanKind::Plug, val::OutletOnEnd, false, {1000, 0, 3000, 2000}},
        {"plug fan backwards", FanKind::Plug, val::OutletUpwards, true, {800, 0, 3000, 1500}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        fan.tipoVentola = test.kind;
        fan.SetValAccessorio(acc::FanOutlet, test.outlet);
        fan.request.inv = test.inverted;
        // Built anew for each case because the call alters it in place. Of the backward cases, the
        // end outlet moves the right edge from 3000 to 3400 and the bottom from 2000 to 1500,
        // while the plug fan moves the left edge from 1000 to 800.
        CBaseSect::ViewRect r{1000, 0, 3000, 2000};
        fan.AdjustDamperRect(r, 0);
        EXPECT_EQ(r.left, test.expected.left);
        EXPECT_EQ(r.right, test.expected.right);
        EXPECT_EQ(r.bottom, test.expected.bottom);
    }
}

} // namespace
