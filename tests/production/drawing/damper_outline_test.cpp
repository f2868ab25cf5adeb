#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using enum SectionType;

/// The outlines that a host draws for its own damper into a module of its own.
class DamperOutlineTest : public SampleTest {
protected:
    /// The actuator: the plan rectangle that is one actuator width across.
    infoOggettiCad PlanActuator(bool internal, int wallSide)
    {
        module.oggettiCad.clear();
        box.AddCadSagomaSerrandaLaterale(module, {kX1, kLength, 0, kBoxDepth}, cad_view::Plan, internal, wallSide,
                                         kLength, true, &box);
        std::vector<infoOggettiCad> found;
        const double width = box.GetActuatorWidth();
        std::ranges::copy_if(module.oggettiCad, std::back_inserter(found), [&](const infoOggettiCad& o) {
            return o.vista == cad_view::Plan && o.tipo == cad_kind::Rectangle && o.y2 - o.y1 == width;
        });
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? infoOggettiCad{} : found.front();
    }

    static constexpr double kX1 = 300, kLength = 600, kBoxDepth = 200;
    TestUnit unit{6, 0, {OneWayMixingBox, CellFilter, Fan}};
    CBaseSect& box = unit.At(0);
    infoPannelliSezione module;
};

/// Where the actuator of a turned side-wall damper stands in the plan: it follows the damper's actuator side (a
/// side-wall damper has none, -1, and an inner one then takes +x), not the wall the damper stands in.
TEST_F(DamperOutlineTest, ATurnedSideWallDamperTakesItsActuatorSideNotItsWall)
{
    struct Case {
        int position; // accessory 26
        int inspectionSide;
        bool internal;
        int wallSide;
        bool towardPlus;
    };
    const double L = box.GetActuatorOffset();
    for (const Case c : {
             // On a side wall the damper has no actuator side: an inner one turns it toward +x on either wall.
             Case{val::DamperOnSide, 0, true, 0, true},
             Case{val::DamperOnSide, 0, false, 1, false},
             // Elsewhere the inspection side gives it, whatever wall the caller names.
             Case{val::DamperOnFarSide, 0, false, 1, false},
             Case{val::DamperOnFarSide, 1, false, 0, true},
         }) {
        SCOPED_TRACE(testing::Message() << c.position << " inspection " << c.inspectionSide << " internal "
                                        << c.internal << " wall " << c.wallSide);
        box.SetValAccessorio(acc::DamperPosition, c.position);
        unit.offer.unit.latoispezione = c.inspectionSide;
        const infoOggettiCad actuator = PlanActuator(c.internal, c.wallSide);
        EXPECT_DOUBLE_EQ(actuator.x1, c.towardPlus ? kX1 + kLength : kX1);
        EXPECT_DOUBLE_EQ(actuator.x2, c.towardPlus ? L : -L);
    }
}

/// A record of several dampers in an end face: without the two-damper flag they share the first place up the face
/// (one outline along the unit) and stand side by side across it; with it the second stands at its own height.
TEST_F(DamperOutlineTest, TheDampersOfARecordShareOrSplitTheirPlaceByTheTwoDamperFlag)
{
    struct Case {
        int count;
        bool twoApart;
        std::size_t sideOutlines;
        std::vector<double> endFacesAt; // across, from the frame profile
    };
    const double dimp = unit.offer.GetDimProfilo();
    for (const Case& c : {Case{0, false, 1, {100}}, Case{1, false, 1, {100}}, Case{2, false, 1, {100, 1000}},
                          Case{2, true, 2, {100, 100}}}) {
        SCOPED_TRACE(testing::Message() << c.count << " apart " << c.twoApart);
        infoSerranda& damper = box.Damper();
        damper.width = 800;
        damper.height = 500;
        damper.count = c.count;
        damper.twoApart = c.twoApart;
        damper.posX = {100, 1000};
        damper.posY = {60, 700};
        damper.placed = {0, 0, 60, 0};
        module.oggettiCad.clear();
        box.AddCadSerrandaFrontale(module, box, 0, false);

        std::vector<double> sideAt, endAt;
        for (const infoOggettiCad& o : module.oggettiCad) {
            if (o.tipo != cad_kind::Rectangle)
                continue;
            if (o.vista == cad_view::Side && o.y2 - o.y1 == damper.height)
                sideAt.push_back(o.y1);
            if (o.vista == cad_view::InletEnd && o.x2 == damper.width)
                endAt.push_back(o.x1 - dimp);
        }
        EXPECT_EQ(sideAt.size(), c.sideOutlines);
        EXPECT_EQ(endAt, c.endFacesAt);
        if (c.twoApart && sideAt.size() == 2) {
            EXPECT_GT(sideAt[1], sideAt[0] + damper.height) << "the second stands above the first";
        }
    }
}

/// On a stacked unit the return section, where the lower line begins at the unit's inlet end, takes the inlet-end
/// total of its damper's box, and the section after it does not; an opening there leaves the total that its other
/// dampers gave, as only the unit's first section clears it.
TEST_F(DamperOutlineTest, AnOpeningAtTheReturnLeavesTheInletTotal)
{
    unit.offer.unit.Verticale = true;
    unit.offer.unit.PosRipresa = 1;
    CBaseSect& host = unit.At(1);
    ASSERT_FALSE(host.IsFirst());
    infoSerranda& damper = box.Damper();
    damper.width = 800;
    damper.height = 500;
    damper.placed = {0, 0, 60, 0};
    constexpr double kOtherDampers = 77;
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening);
        damper.openingOnly = opening;
        host.m_drawingReach.inlet = kOtherDampers;
        host.AddCadSerrandaFrontale(module, box, 0, false);
        EXPECT_DOUBLE_EQ(host.m_drawingReach.inlet, opening ? kOtherDampers : unit.offer.build.CASSASERRANDA);
    }
    unit.offer.unit.PosRipresa = 0;
    box.Damper().openingOnly = false;
    host.m_drawingReach.inlet = kOtherDampers;
    host.AddCadSerrandaFrontale(module, box, 0, false);
    EXPECT_DOUBLE_EQ(host.m_drawingReach.inlet, kOtherDampers) << "the section after the return";
}

} // namespace
