#include "model/casing/cased_unit.h"
#include "production/panel/omega_moves.h"
#include "production/panel/panel_model.h"
#include "production/panel/production_changes.h"

using testing::Each;
using testing::Field;

namespace {

/// The typical unit of two modules, developed; its first module has a ring of profiles at x = 950 on faces 1, 4,
/// 3 and 5, and a profile at 650 on face 1 only.
class OmegaEditing : public CasedUnitTest {
protected:
    OmegaEditing()
    {
        offer.unit.IDOfferRighe = 57;
        AddTypicalSections();
        Compute();
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    /// The x of the profiles of a face of the first module.
    std::vector<double> Xs(int face)
    {
        std::vector<double> xs;
        for (const infoOmega& profile : Module(0).pareti[face])
            xs.push_back(profile.posx);
        return xs;
    }

    void Put(int face, const std::vector<infoOmega>& profiles)
    {
        CSortingArray& list = Module(0).pareti[face];
        list.clear();
        list.insert(list.end(), profiles.begin(), profiles.end());
    }

    std::vector<double> PanelWidths(int face)
    {
        std::vector<double> widths;
        for (const svilPann& panel : Module(0).pareti[face].pannelli)
            widths.push_back(panel.lucex);
        return widths;
    }

    /// Moves the profile at `x` of face 1 of the first module along the unit.
    void MoveSideProfile(double x, double by)
    {
        const CSortingArray& side = Module(0).pareti[wall::SideB];
        const auto found = std::ranges::find(side, x, &infoOmega::posx);
        ASSERT_NE(found, side.end());
        const int index = static_cast<int>(found - side.begin());
        ASSERT_TRUE(
            mover.EditProfile(0, wall::SideB, index, x + by, found->posy, found->lunghezza, found->soloDivisione));
    }

    panel::PanelModel model;
    panel::OmegaMover mover{offer, model};
};

TEST_F(OmegaEditing, AMovedSideProfileTakesItsRingAndTheNewPanelsSurviveASaveAndALoad)
{
    ASSERT_EQ(Xs(wall::SideB), (std::vector<double>{650, 950, 1450}));
    const std::vector<double> before = PanelWidths(wall::SideB);

    MoveSideProfile(950, 100);

    EXPECT_EQ(Xs(wall::SideB), (std::vector<double>{650, 1050, 1450}));
    for (const int face : {wall::SideD, wall::Top, wall::Bottom})
        EXPECT_EQ(Xs(face).front(), 1050) << "face " << face;
    EXPECT_EQ(Xs(wall::Top).back(), 1625);
    EXPECT_EQ(Module(1).pareti[wall::SideB][1].posx, 1150) << "the next module keeps its profiles";
    const std::vector<double> after = PanelWidths(wall::SideB);
    EXPECT_NE(after, before);
    EXPECT_TRUE(model.unsaved);

    ASSERT_TRUE(panel::SaveProductionChanges(offer, model));
    EXPECT_FALSE(model.unsaved);

    // A fresh start of the program develops the standard casing again.
    Compute();
    panel::PanelModel reloaded;
    ASSERT_EQ(Xs(wall::SideD).front(), 950);
    ASSERT_TRUE(panel::HasProductionChanges(offer));
    ASSERT_TRUE(panel::LoadProductionChanges(offer, reloaded));
    EXPECT_EQ(Xs(wall::SideB), (std::vector<double>{650, 1050, 1450}));
    for (const int face : {wall::SideD, wall::Top, wall::Bottom})
        EXPECT_EQ(Xs(face).front(), 1050) << "face " << face;
    EXPECT_EQ(PanelWidths(wall::SideB), after);
    EXPECT_FALSE(reloaded.unsaved);
}

TEST_F(OmegaEditing, TheStandardOmegasUndoTheEdits)
{
    const std::vector<double> panels = PanelWidths(wall::SideB);
    MoveSideProfile(950, 100);
    model.StandardOmegas(offer);
    for (const int face : {wall::SideB, wall::SideD, wall::Top, wall::Bottom})
        EXPECT_EQ(std::ranges::count(Xs(face), 950), 1) << "face " << face;
    EXPECT_EQ(PanelWidths(wall::SideB), panels);
    EXPECT_TRUE(std::ranges::any_of(model.omegas, [](const panel::OmegaRow& row) { return row.omega.posx == 950; }));
}

TEST_F(OmegaEditing, WithoutMoveAdjacentOnlyTheEditedProfileMoves)
{
    model.moveAdjacent = false;
    MoveSideProfile(950, 100);
    EXPECT_EQ(Xs(wall::SideB), (std::vector<double>{650, 1050, 1450}));
    for (const int face : {wall::SideD, wall::Top, wall::Bottom})
        EXPECT_EQ(Xs(face).front(), 950) << "face " << face;
}

TEST_F(OmegaEditing, AProfileWithoutNeighboursElsewhereMovesAlone)
{
    MoveSideProfile(650, -50);
    EXPECT_EQ(Xs(wall::SideB), (std::vector<double>{600, 950, 1450}));
    EXPECT_EQ(Xs(wall::SideD), (std::vector<double>{950}));
}

TEST_F(OmegaEditing, ALengthEditMovesTheProfileAtTheFarEndAndStretchesThoseThatEndThere)
{
    model.autoRecalculation = false;
    Put(wall::SideB, {infoOmega::Horizontal(0, 400, 950), infoOmega::Horizontal(0, 700, 950),
                      infoOmega::Vertical(950, 0, 965), infoOmega::Horizontal(1000, 400, 500)});
    const CSortingArray& side = Module(0).pareti[wall::SideB];
    ASSERT_TRUE(mover.EditProfile(0, wall::SideB, 0, 0, 400, 1000, false));
    EXPECT_EQ(side[2].posx, 1000) << "the vertical profile at the far end moves";
    EXPECT_EQ(side[0].lunghezza, 1000);
    EXPECT_EQ(side[1].lunghezza, 1000) << "the other profile ending there stretches too";
    EXPECT_EQ(side[3].posx, 1050);
    EXPECT_EQ(side[3].lunghezza, 450) << "the one starting beyond it shrinks";
}

/// The rules that pass a move from a horizontal floor profile to the inlet, and from an inlet profile to the roof,
/// move the profile they meet with the move, as the rules the other way round do.
struct CrossingCase {
    const char* name;
    int fromFace;
    infoOmega moved;
    double dx, dy;
    int toFace;
    infoOmega met;
    double expectedX, expectedY;
};

class CrossingFaces : public OmegaEditing, public testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingFaces, TheMetProfileFollowsTheMove)
{
    model.autoRecalculation = false;
    const CrossingCase& c = GetParam();
    const double width = offer.GetBaseOmega(kWholeUnit);
    const double height = Module(0).altezza - 2 * Module(0).ProfileSize(offer.GetProf());
    const auto place = [&](infoOmega profile) {
        // Coordinates of -1 and -2 stand for W and Hm less the other value given.
        if (profile.posy < 0)
            profile.posy = width + profile.posy;
        if (profile.lunghezza < 0)
            profile.lunghezza = -profile.lunghezza == 1 ? height : Module(0).lunghezza;
        return profile;
    };
    for (int face = 0; face < wall::Count; ++face)
        Module(0).pareti[face].clear();
    const infoOmega moved = place(c.moved);
    Put(c.fromFace, {moved});
    Put(c.toFace, {place(c.met)});
    ASSERT_TRUE(mover.EditProfile(0, c.fromFace, 0, moved.posx + c.dx, moved.posy + c.dy, moved.lunghezza, false));
    const infoOmega& met = Module(0).pareti[c.toFace].front();
    EXPECT_EQ(met.posx, c.expectedX < 0 ? width + c.expectedX : c.expectedX);
    EXPECT_EQ(met.posy, c.expectedY < 0 ? width + c.expectedY : c.expectedY);
}

INSTANTIATE_TEST_SUITE_P(
    Panel, CrossingFaces,
    testing::Values(
        // Floor at y 300 across the module to the inlet's vertical at x 300: x by +dy.
        CrossingCase{"FloorToInlet", wall::Bottom, infoOmega::Horizontal(0, 300, -2), 0, 50, wall::Inlet,
                     infoOmega::Vertical(300, 0, 500), 350, 0},
        // Inlet's vertical at x 200 to the roof's horizontal at y W - 200: y by -dx.
        CrossingCase{"InletToRoof", wall::Inlet, infoOmega::Vertical(200, 0, -1), 30, 0, wall::Top,
                     infoOmega::Horizontal(0, -200, 400), 0, -230},
        // The reverse rules, as they were: roof at y W - 200 to inlet at x 200, x by -dy; floor at 300 to inlet.
        CrossingCase{"RoofToInlet", wall::Top, infoOmega::Horizontal(0, -200, -2), 0, 30, wall::Inlet,
                     infoOmega::Vertical(200, 0, -1), 170, 0},
        CrossingCase{"InletToFloor", wall::Inlet, infoOmega::Vertical(300, 0, 500), 50, 0, wall::Bottom,
                     infoOmega::Horizontal(0, 300, 400), 0, 350}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(OmegaEditing, AProfileAddedThroughAPanelSplitsItAndDeletingItJoinsItAgain)
{
    const CSortingArray& side = Module(0).pareti[wall::SideB];
    const size_t panels = Module(0).pareti[wall::SideB].pannelli.size();
    const svilPann first = Module(0).pareti[wall::SideB].pannelli.front();
    ASSERT_TRUE(mover.AddThroughPanel(0, wall::SideB, 0, false, false));
    ASSERT_EQ(side.size(), 4u);
    EXPECT_EQ(side[0].posx, first.posx + first.lucex / 2 - offer.GetOmega() / 2.0);
    EXPECT_EQ(Module(0).pareti[wall::SideB].pannelli.size(), panels + 1);

    const auto added = std::ranges::find_if(model.omegas, [&](const panel::OmegaRow& row) {
        return row.module == 0 && row.face == wall::SideB && row.omega.posx == side[0].posx;
    });
    ASSERT_NE(added, model.omegas.end());
    ASSERT_TRUE(mover.DeleteRow(static_cast<int>(added - model.omegas.begin())));
    EXPECT_EQ(Xs(wall::SideB), (std::vector<double>{650, 950, 1450}));
    EXPECT_EQ(Module(0).pareti[wall::SideB].pannelli.size(), panels);
    EXPECT_FALSE(mover.DeleteRow(static_cast<int>(model.omegas.size())));
}

TEST_F(OmegaEditing, ACentredProfileLeavesEquallyWidePanelsBesideIt)
{
    offer.unit.latoispezione = 1; // the inspection side is face 1: the profiles of face 3 may be centred
    const auto row = std::ranges::find_if(
        model.omegas, [](const panel::OmegaRow& r) { return r.module == 0 && r.face == wall::SideD; });
    ASSERT_NE(row, model.omegas.end());
    ASSERT_TRUE(mover.CentreRow(static_cast<int>(row - model.omegas.begin())));
    const infoOmega& centred = Module(0).pareti[wall::SideD].front();
    const std::vector<svilPann>& panels = Module(0).pareti[wall::SideD].pannelli;
    EXPECT_EQ(panels[centred.pannelloPrima].lucex, panels[centred.pannelloDopo].lucex);

    offer.unit.latoispezione = 0;
    const auto onInspected = std::ranges::find_if(
        model.omegas, [](const panel::OmegaRow& r) { return r.module == 0 && r.face == wall::SideD; });
    EXPECT_FALSE(mover.CentreRow(static_cast<int>(onInspected - model.omegas.begin())));
}

} // namespace
