#include "box_unit.h"

#include "model/sections/damper_walls.h"
#include "production/casing/casing_state.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

class BoxWallsTest : public BoxTest {
protected:
    static std::vector<const infoPannelliSezione*> ModulesOf(const CBaseSect& box)
    {
        std::vector<const infoPannelliSezione*> modules;
        for (const infoPannelliSezione& module : box.Offer().Casing().m_moduli) {
            if (module.Holds(&box))
                modules.push_back(&module);
        }
        return modules;
    }
};

using Profile = std::tuple<bool, double, double, double>; // horizontal, x, y, length

std::vector<Profile> ProfilesOf(const infoPareteSezione& wall)
{
    std::vector<Profile> profiles;
    for (const infoOmega& profile : wall)
        profiles.emplace_back(profile.orizzontale, profile.posx, profile.posy, profile.lunghezza);
    return profiles;
}

TEST_F(BoxWallsTest, AnEndOpeningIsFramedByTwoUprightsAndTwoEdges)
{
    TestUnit unit(8, 10000, {OneWayMixingBox, Silencer}); // 1200 x 510 in a face of 1575 x 1270
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    ASSERT_TRUE(unit.offer.CalcolaProfili());
    EXPECT_THAT(ProfilesOf(ModulesOf(box).front()->pareti[wall::Inlet]),
                testing::UnorderedElementsAre(Profile{false, 137.5, 0, 1270}, Profile{false, 1387.5, 0, 1270},
                                              Profile{true, 187.5, 380, 1200}, Profile{true, 187.5, 890, 1200}));
    EXPECT_EQ(box.m_openingWall, wall::Inlet);
    EXPECT_EQ(box.m_ruolo, MixingRole::Box);

    infoPannelliSezione module;
    box.Damper().CONLAMIERA = 3;
    DividiPannelliSerranda(box, module, box.Damper(), wall::Inlet, box, 380);
    DividiPannelliSerrandaLaterale(box, module, 1, box.Damper(), 0, box);
    EXPECT_TRUE(module.pareti[wall::Inlet].empty());
}

TEST_F(BoxWallsTest, AVerticalBoxTooTallToShipIsTwoModules)
{
    for (const auto& [size, modules] : {std::pair{6, 1u}, {10, 2u}}) {
        TestUnit unit(size, 0, {Silencer, ThreeWayMixingBox, Silencer});
        CCamereMiscela& box = MakeVertical(unit);
        ASSERT_TRUE(unit.offer.CalcolaProfili());
        double height = 0;
        for (const infoPannelliSezione* module : ModulesOf(box))
            height += module->altezza;
        EXPECT_EQ(ModulesOf(box).size(), modules) << size;
        EXPECT_EQ(height, box.GetHeight()) << size;
        EXPECT_EQ(box.m_pCamera3->m_ruolo, MixingRole::SecondSubDamper);
    }
}

TEST_F(BoxWallsTest, AOnePieceBoxBetweenTwoDecksIsAModuleOfItsOwn)
{
    TestUnit unit(6, 0, {Silencer});
    unit.Add(Silencer, true);
    CBaseSect& box = unit.Add(ThreeWayMixingBox);
    unit.Add(Silencer);
    unit.editor.RicomponiModuli();
    ASSERT_TRUE(unit.offer.layout.onTop);
    ASSERT_TRUE(unit.offer.CalcolaProfili());
    ASSERT_EQ(ModulesOf(box).size(), 1u);
    EXPECT_EQ(ModulesOf(box).front()->lunghezza, box.GetLength());
}

} // namespace
