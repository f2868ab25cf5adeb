#include "production/panel/omega_moves.h"

#include "model/sections/section_layout.h"
#include "production/casing/cased_unit.h"
#include "production/panel/machining_edit.h"
#include "production/panel/panel_model.h"

namespace {

class DoorPanels : public CasedUnitTest {
protected:
    DoorPanels()
    {
        AddTypicalSections();
        Compute();
        model.FillOmegas(offer);
    }

    panel::PanelModel model;
};

TEST_F(DoorPanels, AMovedProfileWidensTheDoorBeforeItAndNarrowsAndShiftsTheDoorAfterIt)
{
    const int face = offer.unit.latoispezione == 1 ? wall::SideB : wall::SideD;
    CSortingArray& profiles = Module(0).pareti[face];
    const std::vector<svilPann>& panels = Module(0).pareti[face].pannelli;
    const auto isDoor = [&](int index) {
        return index >= 0 && index < std::ssize(panels) && panels[index].bDoor > door_kind::None;
    };
    int found = -1;
    for (int index = 0; index < std::ssize(profiles) && found < 0; ++index)
        if (!profiles[index].orizzontale &&
            (isDoor(profiles[index].pannelloPrima) || isDoor(profiles[index].pannelloDopo)))
            found = index;
    ASSERT_GE(found, 0) << "a profile beside a door";
    const infoOmega profile = profiles[found];
    const bool before = isDoor(profile.pannelloPrima);
    const svilPann& door = panels[before ? profile.pannelloPrima : profile.pannelloDopo];
    CBaseSect* section = panel::TrovaSezionePannello(Module(0), door.posx);
    ASSERT_TRUE(section);
    const SectionDoor kept = section->Door();

    panel::OmegaMover mover(offer, model);
    EXPECT_EQ(mover.AdjustDoorPanels(profile, 0, face, 50), before);
    EXPECT_FALSE(section->Door().automatic);
    EXPECT_EQ(section->Door().width, kept.width + (before ? 50 : -50));
    EXPECT_EQ(section->Door().offset, before ? door.posx : door.posx + 50);
}

TEST_F(DoorPanels, ThePanelsSectionIsTheLastThatStartsAtOrBeforeIt)
{
    const infoPannelliSezione& module = Module(0);
    ASSERT_GE(module.sezioni.size(), 2u);
    const double second = module.sezioni[0]->GetLength();
    EXPECT_EQ(panel::TrovaSezionePannello(module, 0), module.sezioni[0]);
    EXPECT_EQ(panel::TrovaSezionePannello(module, second - 1), module.sezioni[0]);
    EXPECT_EQ(panel::TrovaSezionePannello(module, second), module.sezioni[1]);
}

} // namespace
