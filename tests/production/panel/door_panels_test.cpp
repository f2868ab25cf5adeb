/*
 * Checks what moving a profile on a wall does to the doors of the sections beside it. The fixture
 * computes a unit of typical sections and fills the panel model from it; each test then moves one
 * profile through EditProfile and reads the outcome from the section's Door(), the wall's panels
 * or the module's drawing objects. A door changed this way stops being automatic until
 * StandardOmegas restores it.
 */
#include "model/casing/cased_unit.h"
#include "model/casing/drawing_objects.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"
#include "production/panel/omega_moves.h"
#include "production/panel/panel_model.h"

namespace {

class DoorPanels : public CasedUnitTest {
protected:
    DoorPanels()
    {
        // The order matters: the model is filled last, from the offer as Compute() left it.
        AddTypicalSections();
        Compute();
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    // Declared before mover, which is constructed with it; at that moment the model is still
    // unfilled, as the fixture's body runs later.
    panel::PanelModel model;
    panel::OmegaMover mover{offer, model};
};

/// The door panel of the inspection section lies at 1000, 450 wide, after the profile at 950 of face 1.
TEST_F(DoorPanels, AMovedProfileNarrowsTheDoorBeyondItAndTheStandardOmegasGiveItBack)
{
    CBaseSect& inspection = *offer.GetSection(2);
    const SectionDoor before = inspection.Door();
    // A reference to the wall's own list, so it shows the panels as they are after the edit too,
    // whereas before is a copy taken ahead of it.
    const std::vector<svilPann>& panels = Module(0).pareti[wall::SideB].pannelli;
    ASSERT_EQ(panels.at(2).posx, 1000);
    ASSERT_EQ(panels.at(2).bDoor, door_kind::Door);
    ASSERT_EQ(before.width, 450);

    const CSortingArray& side = Module(0).pareti[wall::SideB];
    // The profile's own length is passed back, so the edit changes its position, from 950 to 1050,
    // and not its length.
    ASSERT_TRUE(mover.EditProfile(0, wall::SideB, 1, 1050, 0, side[1].lunghezza, false));
    EXPECT_FALSE(inspection.Door().automatic);
    // The door starts 50 after the profile's position, 1050 + 50 = 1100, and its far end stays at
    // 1000 + 450 = 1450, which leaves a width of 350.
    EXPECT_EQ(inspection.Door().offset, 1100);
    EXPECT_EQ(inspection.Door().width, 350);
    // Searched by position, so the check does not depend on the panel keeping index 2 after the
    // edit.
    const auto door = std::ranges::find(panels, 1100.0, &svilPann::posx);
    ASSERT_NE(door, panels.end());
    EXPECT_EQ(door->bDoor, door_kind::Door);
    EXPECT_EQ(door->lucex, 350);
    EXPECT_TRUE(offer.GetSection(0)->Door().automatic) << "the filter's door lies before the other profile";

    model.StandardOmegas(offer);
    EXPECT_TRUE(inspection.Door().automatic);
    EXPECT_EQ(inspection.Door().width, 450);
    const std::vector<svilPann>& again = Module(0).pareti[wall::SideB].pannelli;
    EXPECT_EQ(again.at(2).posx, 1000);
    EXPECT_EQ(again.at(2).lucex, 450);
    // Going back to the standard omegas must also leave no door entry behind in the model.
    EXPECT_TRUE(model.keptDoors.empty());
}

TEST_F(DoorPanels, AProfileMovedTowardsTheDoorBeforeItWidensIt)
{
    // The profile at 650 ends the filter's door panel, 650 wide from 0.
    CBaseSect& filter = *offer.GetSection(0);
    const CSortingArray& side = Module(0).pareti[wall::SideB];
    ASSERT_TRUE(mover.EditProfile(0, wall::SideB, 0, 600, 0, side[0].lunghezza, false));
    EXPECT_FALSE(filter.Door().automatic);
    EXPECT_EQ(filter.Door().offset, 0);
    // The door still starts at 0 and now ends at the profile's new position, 600.
    EXPECT_EQ(filter.Door().width, 600);
}

/// The drawing's objects of the modules are made again when a moved profile changed the door before it.
TEST_F(DoorPanels, AProfileThatWidensTheDoorBeforeItRebuildsTheModulesObjects)
{
    const CSortingArray& side = Module(0).pareti[wall::SideB];
    casing::CreaOggettiCadModuli(offer);
    ASSERT_FALSE(Module(0).oggettiCad.empty()) << "the sections draw their doors";
    // Emptied by hand, so that objects found at the end can only have been made during
    // EditProfile.
    Module(0).oggettiCad.clear();
    // The profile at 650 ends the filter's door panel.
    ASSERT_TRUE(mover.EditProfile(0, wall::SideB, 0, 600, 0, side[0].lunghezza, false));
    // The rebuild is tied to a changed door, so the test first makes sure that the edit did change
    // it.
    ASSERT_FALSE(offer.GetSection(0)->Door().automatic);
    EXPECT_FALSE(Module(0).oggettiCad.empty());
}

} // namespace
