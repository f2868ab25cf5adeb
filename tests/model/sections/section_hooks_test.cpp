/*
 * Overrides single hooks of a section and checks what the shared code makes of the answers when it
 * marks doors, builds a separator, sizes accessory grids or looks for the inlet air. The small
 * types hold the answers in plain members, so a test can change one between two calls on the same
 * section. Neighbours matter as well: the door zone and the air both depend on the section before.
 */
#include "model/casing/module.h"
#include "model/sections/air_state.h"
#include "model/sections/bare_unit.h"
#include "model/sections/section_layout.h"

// The hooks that the casing, the drawing and the layouts ask of every section, and what their callers make of them.

namespace {

struct Reaching : CBaseSect {
    using CBaseSect::CBaseSect;
    double overlap = 0;
    double GetOverlapLength() override { return overlap; }
};

struct WithDoor : CBaseSect {
    using CBaseSect::CBaseSect;
    bool HasInspectionDoor(bool) override { return true; }
};

struct Separator : CBaseSect {
    using CBaseSect::CBaseSect;
    bool bent = false, bars = false;
    bool HasSepBentFrame() override { return bent; }
    bool HasSepSupportBars() override { return bars; }
};

using SectionHooks = BareUnitTest;

TEST_F(SectionHooks, TheSectionBeforeWidensTheDoorZoneByItsOverlap)
{
    Reaching& before = Put<Reaching>(kSpareType, 500);
    WithDoor& section = Put<WithDoor>(kSpareType, 1000);
    section.Layout().start = 500;
    // A panel whose middle lies 100 mm before the section starts, on both side walls.
    infoPannelliSezione module;
    // Both side walls have to exist before panels are assigned to them by index.
    module.pareti.resize(wall::Count);
    svilPann panel;
    panel.posx = 300;
    panel.lucex = 200;
    panel.lucey = 1000;
    const auto doors = [&] {
        // Fresh copies of the panel on each call, so that a door marked by an earlier call is not
        // counted again.
        for (const int side : {wall::SideB, wall::SideD})
            module.pareti[side].pannelli.assign(1, panel);
        section.SetDoorPanels(module);
        int marked = 0;
        for (const int side : {wall::SideB, wall::SideD})
            marked += module.pareti[side].pannelli.front().bDoor != door_kind::None ? 1 : 0;
        return marked;
    };
    // The panel covers 300 to 500 and its middle is at 400. Without overlap the zone starts at 500
    // and misses it; an overlap of 150 moves the start to 350.
    EXPECT_EQ(doors(), 0);
    before.overlap = 150;
    // One and not two: the panels are alike on both walls, but the door goes to a single side.
    EXPECT_EQ(doors(), 1);
}

TEST_F(SectionHooks, TheSeparatorTakesTheFrameAndTheBarsThatItsSectionAsksFor)
{
    Separator& section = Put<Separator>(kSpareType, 1000);
    // The bare separator has 2 objects. A frame adds 2, whether the caller or the section asks for
    // it, and the bars add 1, so a bent frame with bars makes 5.
    const struct {
        bool framed, bent, bars;
        size_t objects;
    } cases[] = {{false, false, false, 2},
                 {true, false, false, 4},
                 {false, true, false, 4},
                 {false, false, true, 3},
                 {false, true, true, 5}};
    for (const auto& [framed, bent, bars, objects] : cases) {
        SCOPED_TRACE(testing::Message() << framed << bent << bars);
        section.bent = bent;
        section.bars = bars;
        infoPannelliSezione module;
        section.BuildSeparator(module, 100, 50, framed);
        // Stops the test on a wrong count, since the code below picks objects by index.
        ASSERT_EQ(module.oggettiCad.size(), objects);
        if (bars) {
            // Under the pack, or under its frame, and as high as the frame.
            const infoOggettiCad& bar = module.oggettiCad[bent ? 2 : 1];
            // A bent frame inserts its lower shape between the pack and the bar, which moves the
            // bar from index 1 to 2. In both layouts the bar comes right after the shape it
            // supports.
            const infoOggettiCad& lowest = module.oggettiCad[bent ? 1 : 0];
            EXPECT_DOUBLE_EQ(bar.y2, lowest.y1);
            EXPECT_DOUBLE_EQ(bar.y2 - bar.y1, section.GetSepFrameWidth());
        }
    }
}

TEST_F(SectionHooks, AccessoryGridsMakeRoomForEveryAccessoryOfTheType)
{
    for (const SectionType type : {SectionType::CellFilter, SectionType::Fan}) {
        const Row count = CDBMacchine().QueryRow(
            "SELECT COUNT(DISTINCT IDAccessorio) AS N FROM ACCESSORI_PER_SEZIONE WHERE IDSezione = ?", {Code(type)});
        CBaseSect section(offer, type);
        // Keeps the next comparison from passing on 0 against 0, as it would if the catalogue had
        // no accessories for the type.
        EXPECT_GT(section.GetCfgId(), 0);
        EXPECT_EQ(section.GetCfgId(), count.Int("N"));
    }
}

TEST_F(SectionHooks, TheAirIsAskedUpstreamAndForwardedBack)
{
    CBaseSect& first = Put(kSpareType, 500);
    CBaseSect& second = Put(kSpareType, 500);
    AirState air{AirLine::Supply};
    // Asked directly, with the position of the section that wants the air, as the section behind
    // would do.
    EXPECT_TRUE(first.ForwardOutletConditions(air, second.GetPosition()));
    EXPECT_EQ(air.airFlow, offer.unit.Portata);
    // Neighbours whose air runs towards each other stop asking at once.
    first.m_reversedFlow = true;
    AirState looped{AirLine::Supply};
    // True does not mean that air was found: the loop is cut short with success and a flow of 0,
    // so a caller has to look at the flow.
    EXPECT_TRUE(second.GetOutletConditions(looped));
    EXPECT_EQ(looped.airFlow, 0);
}

} // namespace
