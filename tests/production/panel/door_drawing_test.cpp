#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"
#include "production/casing/cased_unit.h"
#include "production/casing/drawing_objects.h"
#include "production/panel/omega_moves.h"
#include "production/panel/panel_model.h"

namespace {

class DoorDrawing : public CasedUnitTest {
protected:
    DoorDrawing()
    {
        AddTypicalSections();
        Compute();
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    panel::PanelModel model;
    panel::OmegaMover mover{offer, model};
};

/// The drawing's objects of the modules are made again when a moved profile changed the door before it.
TEST_F(DoorDrawing, AProfileThatWidensTheDoorBeforeItRebuildsTheModulesObjects)
{
    const CSortingArray& side = Module(0).pareti[wall::SideB];
    casing::CreaOggettiCadModuli(offer);
    ASSERT_FALSE(Module(0).oggettiCad.empty()) << "the sections draw their doors";
    Module(0).oggettiCad.clear();
    // The profile at 650 ends the filter's door panel.
    ASSERT_TRUE(mover.EditProfile(0, wall::SideB, 0, 600, 0, side[0].lunghezza, false));
    ASSERT_FALSE(offer.GetSection(0)->Door().automatic);
    EXPECT_FALSE(Module(0).oggettiCad.empty());
}

} // namespace
