#include "model/casing/casing_state.h"
#include "model/casing/drawing_objects.h"
#include "model/casing/house_rules.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/sections/accessory_ids.h"
#include "sections/filters/cell_filter.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

#include <map>

namespace {

using enum SectionType;

/// The connection flanges in front of the unit's first section and behind its last, as LENFLANGECONN draws them.
class ConnectionFlange : public SampleTest {
protected:
    static constexpr double kFlange = 100; // the sample's LENFLANGECONN

    /// The flanges that the sections drew, by the section's place: -1 in front of the unit, 1 behind it; each the
    /// views it was drawn in.
    static std::map<int, std::vector<int>> Flanges(TestUnit& unit)
    {
        unit.editor.RicomponiModuli();
        unit.offer.CalcolaPeso(true);
        casing::CreaOggettiCadModuli(unit.offer);
        std::map<int, std::vector<int>> found;
        for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
            for (const infoOggettiCad& object : module.oggettiCad)
                if (object.tipo == cad_kind::Rectangle && object.x2 == kFlange && object.numero == -1)
                    found[object.x1 == -kFlange ? -1 : 1].push_back(object.vista);
        return found;
    }
    static const std::vector<int> kBothViews;
};

const std::vector<int> ConnectionFlange::kBothViews{cad_view::Side, cad_view::Plan};

TEST_F(ConnectionFlange, TheUnitsEndsGetOneInTheElevationAndThePlanAndASingleSectionOneBehind)
{
    const StandInSections standIns;
    TestUnit unit(6, 0, {Silencer, HotWaterCoil, Silencer});
    EXPECT_EQ(Flanges(unit), (std::map<int, std::vector<int>>{{-1, kBothViews}, {1, kBothViews}}));

    TestUnit alone(6, 0, {Silencer});
    EXPECT_EQ(Flanges(alone), (std::map<int, std::vector<int>>{{1, kBothViews}}));
}

TEST_F(ConnectionFlange, ACellFilterThatExcludesItHasNone)
{
    const StandInSections standIns({Silencer});
    TestUnit unit(6, 0, {CellFilter, Silencer});
    EXPECT_EQ(Flanges(unit).count(-1), 1u);
    unit.Find<CFiltriACella>().m_noConnectionFlange = true;
    EXPECT_EQ(Flanges(unit).count(-1), 0u);
    EXPECT_EQ(Flanges(unit).count(1), 1u);
}

struct FanCase {
    int kind;
    bool inverted;
    bool flange;
};

TEST_F(ConnectionFlange, AFanAtTheInletHasOneOnlyWhereItIsTurnedAgainstItsKind)
{
    // A fan other than a plug fan, as it stands, and a turned plug fan, bring their own connection.
    const FanCase cases[] = {
        {0, false, false},
        {0, true, true},
        {FanRole::kPlugFan, false, true},
        {FanRole::kPlugFan, true, false},
    };
    const StandInSections standIns;
    for (const FanCase& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.kind << " " << entry.inverted);
        TestUnit unit(6, 0, {Fan, Silencer});
        auto& fan = dynamic_cast<StandInFan&>(unit.At(0));
        fan.kind = entry.kind;
        fan.inverted = entry.inverted;
        fan.GetLength(); // the stand-in is initialised by its unit
        EXPECT_EQ(Flanges(unit).count(-1), entry.flange ? 1u : 0u);
    }
}

TEST_F(ConnectionFlange, APlenumEndingTheUnitBehindAFanHasOneOnlyWhereTheFanDoesNotBlowIntoIt)
{
    const StandInSections standIns;
    for (const FanCase& entry : {FanCase{0, false, false}, FanCase{0, true, true},
                                 FanCase{FanRole::kPlugFan, false, true}, FanCase{FanRole::kPlugFan, true, false}}) {
        SCOPED_TRACE(testing::Message() << entry.kind << " " << entry.inverted);
        // The fan brings its plenum behind it.
        TestUnit unit(6, 0, {Silencer, Fan});
        ASSERT_EQ(unit.Types().back(), Plenum);
        auto& fan = dynamic_cast<StandInFan&>(unit.At(1));
        fan.kind = entry.kind;
        fan.inverted = entry.inverted;
        EXPECT_EQ(Flanges(unit).count(1), entry.flange ? 1u : 0u);
    }
    // Behind any other section it has one.
    TestUnit unit(6, 0, {Silencer, HotWaterCoil, Plenum});
    EXPECT_EQ(Flanges(unit).count(1), 1u);
}

} // namespace

namespace {

TEST_F(ConnectionFlange, OnAStackedUnitInOneBlockTheRowEndsThatCloseWithAWallHaveOne)
{
    const StandInSections standIns;
    TestUnit unit(6, 0, {Silencer, HotWaterCoil, Silencer});
    unit.Add(Silencer, true);
    unit.Add(HotWaterCoil, true);
    unit.Add(Silencer, true);
    unit.offer.build.construction = ConstructionType::Monoblock;
    unit.offer.VerificaUnita();
    unit.editor.RicomponiModuli();
    unit.offer.CalcolaPeso(true);
    ASSERT_TRUE(unit.offer.layout.onTop);
    ASSERT_EQ(unit.offer.Casing().m_moduli.size(), 1u);
    infoPannelliSezione& block = unit.offer.Casing().m_moduli.front();
    // Both rows start at the inlet end and end at the outlet end of the one block.
    const auto flanges = [&](bool inletClosed, bool outletClosed) {
        block.pareteAttiva[wall::Inlet] = inletClosed;
        block.pareteAttiva[wall::Outlet] = outletClosed;
        casing::CreaOggettiCadModuli(unit.offer);
        std::map<int, int> found;
        for (const infoOggettiCad& object : block.oggettiCad)
            if (object.tipo == cad_kind::Rectangle && object.x2 == kFlange && object.vista == cad_view::Side)
                ++found[object.x1 == -kFlange ? -1 : 1];
        return found;
    };
    EXPECT_TRUE(flanges(false, false).empty());
    const std::map<int, int> inletOnly = flanges(true, false);
    ASSERT_EQ(inletOnly.count(-1), 1u);
    EXPECT_EQ(inletOnly.count(1), 0u);
    const int front = inletOnly.at(-1);
    EXPECT_EQ(flanges(true, true), (std::map<int, int>{{-1, front}, {1, front}}));
    EXPECT_EQ(flanges(false, true), (std::map<int, int>{{1, front}}));
}

} // namespace

namespace {

// The upper row of a stacked block is drawn over the lower row's height between omegas and the omega between the
// rows; corners that stand proud of the frame add their gap, a frame that the panels cover has none.
TEST_F(ConnectionFlange, TheUpperRowOfAStackedBlockIsRaisedByTheCornersGapOnlyWhereTheFrameHasCorners)
{
    constexpr double kCornersGap = 25;
    const StandInSections standIns;
    TestUnit unit(6, 0, {Silencer, HotWaterCoil, Silencer});
    unit.Add(Silencer, true);
    unit.offer.build.construction = ConstructionType::Monoblock;
    unit.offer.VerificaUnita();
    const CBaseSect* upper = unit.offer.GetSection(3);
    ASSERT_TRUE(upper && upper->IsOnTop());
    const auto between = [&] { return unit.offer.GetAltOmega(kWholeUnit) + unit.offer.GetOmega(); };
    ASSERT_GT(between(), 0);

    double withoutGap = 0;
    EXPECT_EQ(casing::GetOffsetLineaSopra(unit.offer, upper, &withoutGap), between() + kCornersGap);
    EXPECT_EQ(withoutGap, between());
    EXPECT_EQ(casing::GetOffsetLineaSopra(unit.offer, unit.offer.GetSection(0)), 0);

    unit.offer.build.TIPOST = casing::kCoveredFrame;
    EXPECT_EQ(casing::GetOffsetLineaSopra(unit.offer, upper, &withoutGap), between());
    EXPECT_EQ(withoutGap, between());
}

} // namespace
