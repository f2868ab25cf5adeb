/*
 * Checks the small records behind the casing: wall profiles that merge and sort, panel rows that
 * stand for equal panels, and the choice between a module's and the unit's component weight. They
 * are filled by hand, with no unit being calculated.
 */
#include "model/casing/casing_state.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

template <class List, class Member>
auto Column(const List& list, Member member)
{
    // The member expression yields a reference, which a vector cannot hold, so decay reduces it to
    // the plain value type.
    std::vector<std::decay_t<decltype(list.front().*member)>> values;
    for (const auto& item : list)
        values.push_back(item.*member);
    return values;
}

// The profile is taken by value, so the post shared by several cases stays unflagged.
infoOmega With(infoOmega profile, bool infoOmega::*flag)
{
    profile.*flag = true;
    return profile;
}

} // namespace

TEST(WallProfiles, ANewProfileIsMergedWithOneThatStandsForIt)
{
    const infoOmega post = infoOmega::Vertical(500, 0, 1000);
    const infoOmega rail = infoOmega::Horizontal(100, 600, 900);
    // Index 0 or 1 means that the post or the rail took in the new profile, and 2 that it was
    // appended. The post ends at 1000, so one that begins there only touches it and is kept apart.
    // The rail covers 100 to 1000: 300 + 700 lies inside, 300 + 701 sticks out by 1.
    const struct {
        const char* what;
        infoOmega added;
        int index;
        double length;
    } cases[] = {
        {"equal", post, 0, 1000},
        {"overlapping and shorter", infoOmega::Vertical(500, 200, 300), 0, 300},
        {"end to end", infoOmega::Vertical(500, 1000, 300), 2, 300},
        {"division over a profile", With(post, &infoOmega::soloDivisione), 2, 1000},
        {"marked for appending", With(post, &infoOmega::aggiungi), 2, 1000},
        {"same start, longer", infoOmega::Horizontal(100, 600, 1500), 1, 1500},
        {"inside", infoOmega::Horizontal(300, 600, 700), 1, 900},
        {"sticking out", infoOmega::Horizontal(300, 600, 701), 2, 701},
        {"on another line", infoOmega::Horizontal(100, 650, 900), 2, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Merging changes the entries, as when the post shrinks to 300, so each case needs a fresh
        // list.
        CSortingArray profiles;
        profiles.AddOmega(post);
        profiles.AddOmega(rail);
        ASSERT_EQ(profiles.AddOmega(c.added), c.index);
        EXPECT_EQ(std::ssize(profiles), std::max(2, c.index + 1));
        EXPECT_EQ(profiles[c.index].lunghezza, c.length);
    }
}

TEST(WallProfiles, SortAlongTheWallAndKeepTheOrderOfTies)
{
    CSortingArray profiles;
    // assign fills the list without the merging that AddOmega does; the two overlapping verticals
    // at 300 would otherwise become one.
    profiles.assign({infoOmega::Vertical(900, 1, 500), infoOmega::Horizontal(0, 700, 400),
                     infoOmega::Vertical(300, 2, 500), infoOmega::Horizontal(0, 350, 400),
                     infoOmega::Vertical(300, 0, 500), infoOmega::Horizontal(300, 3, 200)});
    profiles.Sort();
    // posy serves as a label here. The two rails at 0 are put in order of height, while the three
    // profiles at 300 keep their order 2, 0, 3.
    EXPECT_THAT(Column(profiles, &infoOmega::posy), ElementsAre(350, 700, 2, 0, 3, 1));
}

TEST(PanelList, SortsByTypeThenStandardThenLength)
{
    CSortingPannelliArray list;
    for (const auto& [type, standard, length] :
         {std::tuple{1, true, 100}, {0, false, 200}, {0, true, 900}, {0, true, 400}}) {
        PannelliDim& row = list.emplace_back();
        row.tipopannello = type;
        row.bStandard = standard;
        row.lucex = length;
    }
    list.Sort();
    // The shortest panel comes last because its type counts first; within type 0 the standard ones
    // precede the 200.
    EXPECT_THAT(Column(list, &PannelliDim::lucex), ElementsAre(400, 900, 200, 100));
}

TEST(PanelList, ARowStandsForEqualPanelsWhereverTheyLie)
{
    svilPann panel;
    panel.lucex = 800;
    panel.lucey = 1200;
    panel.lavorazioni.push_back({.tipo = machining::CutOut, .sx = 300, .sy = 200});
    PannelliDim row;
    row.SetFromSvilPann(panel);
    EXPECT_EQ(row.quantita, 1);
    EXPECT_EQ(row.lavorazioni, panel.lavorazioni);

    // Position is not part of what makes panels equal, but being a door is.
    panel.posx = 850;
    EXPECT_TRUE(row.IsStessoPannello(panel));
    panel.bDoor = door_kind::Door;
    EXPECT_FALSE(row.IsStessoPannello(panel));
}

TEST(ModuleRecord, TakesTheUnitsComponentWeightUnlessItHasItsOwn)
{
    CasingState casing;
    casing.m_compStruttura.resize(component::UnitCount);
    casing.m_compStruttura[component::Gaskets].pesoUnitario = 0.05;
    // A fresh record counts as having no weight of its own, so the unit's 0.05 applies, as it does
    // for a null module.
    infoPannelliSezione module;
    EXPECT_EQ(casing.ComponentWeight(&module, component::Gaskets), 0.05);
    module.strutturaVal[component::Gaskets].pesoUnitario = 0.08;
    EXPECT_EQ(casing.ComponentWeight(&module, component::Gaskets), 0.08);
    EXPECT_EQ(casing.ComponentWeight(nullptr, component::Gaskets), 0.05);
    // This flag overrides even the module's own 0.08.
    casing.weightlessGaskets = true;
    EXPECT_EQ(casing.ComponentWeight(&module, component::Gaskets), 0);
}
