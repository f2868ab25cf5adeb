#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "production/drawing/structure_geometry.h"
#include "section_dxf.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

/// Two decks around an upright wheel: its dampers stand in the end faces that it shares with the sections beside it.
class LinkedDampersTest : public SectionDxfTest {
protected:
    LinkedDampersTest() { AddTwoDeckWheel(unit); }

    CRecupRotativoSect& Wheel() { return unit.Find<CRecupRotativoSect>(); }

    /// The least and greatest x and y of the damper lines and outlines that belong to no one section: those of the
    /// dampers that two sections share.
    static std::vector<std::array<double, 4>> SharedDampers(const QJsonArray& entities)
    {
        std::vector<std::array<double, 4>> found;
        for (const QJsonValue& value : entities) {
            const QJsonObject entity = value.toObject();
            if (entity["layer"].toString() != "SERRANDE" || !entity["xdata"].toArray().isEmpty())
                continue;
            if (entity["type"].toString() == "LWPOLYLINE")
                found.push_back(Bounds(entity));
            if (entity["type"].toString() == "LINE") {
                const QJsonArray a = entity["start"].toArray(), b = entity["end"].toArray();
                found.push_back({std::min(a[0].toDouble(), b[0].toDouble()), std::min(a[1].toDouble(), b[1].toDouble()),
                                 std::max(a[0].toDouble(), b[0].toDouble()),
                                 std::max(a[1].toDouble(), b[1].toDouble())});
            }
        }
        return found;
    }

    TestUnit unit{6, 5400};
};

TEST_F(LinkedDampersTest, AnEndDamperIsDrawnInThePlanAcrossTheFaceItShares)
{
    CRecupRotativoSect& wheel = Wheel();
    COffer& offer = unit.offer;
    ASSERT_TRUE(offer.layout.onTop);
    CSerrandeSect& first = wheel.FirstDamper();
    ASSERT_EQ(first.PositionValue(), val::RecoveryDamperOnEnd);
    const QJsonArray entities = DrawAndRead(offer, "linked_dampers");
    const auto [module, x0] = ModuleOf(offer, wheel);
    ASSERT_TRUE(module);

    // Centred across the unit's outer width, as one damper of a row of one.
    const infoSerranda& record = first.Damper();
    ASSERT_EQ(record.horizontal, DamperAcross::Centred);
    ASSERT_EQ(record.count, 1);
    const double W = record.width, outer = offer.GetBaseEsterna(wheel.GetPosition());
    const double across = (outer - W) / 2;
    const double drop = drawing::PlanViewDrop(offer);
    const double sectionEnd = x0 + wheel.GetLength() + 2 * offer.GetDimProfilo();
    int inPlan = 0;
    for (const auto& box : SharedDampers(entities)) {
        if (Near(box[1] + drop, across) && Near(box[3] + drop, across + W)) {
            ++inPlan;
            EXPECT_GE(box[0], x0 - offer.build.CASSASERRANDA - 0.01) << "along the unit at the section";
            EXPECT_LE(box[2], sectionEnd + 0.01);
        }
    }
    EXPECT_GE(inPlan, 1);
}

} // namespace
