/*
 * Checks which graphics of a drawing are selected for one vertical omega row. The fixture computes
 * a typical unit and fills the panel model's omega rows, and the test then draws four rectangles
 * around the place where one row should appear. They differ in layer, width or size, so that each
 * condition of the selection is tried by itself.
 */
#include "production/panel/profile_selection.h"

#include "formats/cad/drawing.h"
#include "model/casing/cased_unit.h"
#include "production/panel/panel_model.h"

namespace {

class ProfileSelection : public CasedUnitTest {
protected:
    ProfileSelection()
    {
        AddTypicalSections();
        Compute();
        model.FillOmegas(offer);
    }

    const panel::OmegaRow& RowAt(int face, double x)
    {
        const auto row = std::ranges::find_if(model.omegas, [&](const panel::OmegaRow& r) {
            return r.module == 0 && r.face == face && !r.omega.orizzontale && r.omega.posx == x;
        });
        EXPECT_NE(row, model.omegas.end());
        return *row;
    }

    panel::PanelModel model;
    cad::Drawing drawing;
};

TEST_F(ProfileSelection, TheProfileOfARowIsSelectedOnItsOwnLayersOnly)
{
    const panel::OmegaRow& row = RowAt(wall::SideB, 950);
    ASSERT_EQ(offer.GetProf(), 50);
    ASSERT_EQ(offer.GetOmega(), 50);
    // The first module starts the drawing; its frame profile is 50 mm, so the profile at 950 is drawn from 1000.
    const double top = 50 + row.omega.posy + row.omega.lunghezza;
    cad::Graphic& outline = drawing.AddRectangle(1000, 50, 1050, top);
    outline.layer = "omega";
    drawing.AddRectangle(1000, 50, 1050, top).layer = "QUOTE";
    drawing.AddRectangle(1000, 50, 1051, top).layer = "PROFILIOMEGA"; // a hair wider than the profile
    cad::Graphic& group = drawing.AddRectangle(1010, 60, 1040, 100);
    group.layer = "PROFILIOMEGA";
    group.SetProperty("Info", "Gruppo 1");

    // The QUOTE rectangle has the right size on the wrong layer, and the one ending at 1051 has
    // the right layer but is 1 mm too wide, so two of the four remain.
    EXPECT_EQ(panel::SelectProfileInDrawing(drawing, offer, row, wall::SideB), 2);
    ASSERT_EQ(drawing.Selection().size(), 2u);
    EXPECT_EQ(drawing.Selection().front(), &outline);
    EXPECT_EQ(drawing.Selection().back(), &group);

    // A call that matches nothing also empties the selection left by the call before.
    EXPECT_EQ(panel::SelectProfileInDrawing(drawing, offer, row, wall::SideD), 0) << "another face is shown";
    EXPECT_TRUE(drawing.Selection().empty());
}

} // namespace
