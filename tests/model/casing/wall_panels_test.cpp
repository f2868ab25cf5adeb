/*
 * Checks how walls are divided into panels, first on the bare grid functions and then on whole
 * units. FindOpenings() turns a wall's size and profiles into the rectangles left for panels; the
 * unit tests add sections, call Compute() and look at the profiles, panels and doors in each
 * module. Where a test alters a module itself, it follows with Compute(false) or a single step, so
 * that the change still counts. The last two tests cover the lists that group equal panels.
 */
#include "model/casing/wall_panels.h"

#include "cased_unit.h"
#include "core/config.h"
#include "core/database.h"
#include "exact_cover.h"
#include "model/casing/panel_grid.h"
#include "model/casing/panel_lists.h"
#include "model/pricing/structure_prices.h"

#include <set>

using namespace casing;

namespace {

using Xs = std::vector<double>;

class WallPanels : public CasedUnitTest {
protected:
    // Gives the x of the upright profiles in the order of the wall's list, so tests compare order
    // as well as position.
    Xs Posts(int module, int wallIndex)
    {
        Xs xs;
        for (const infoOmega& profile : Module(module).pareti[wallIndex])
            if (!profile.orizzontale)
                xs.push_back(profile.posx);
        return xs;
    }

    // Doors come in the order of the walls and are copies, so they outlast a later Compute().
    std::vector<svilPann> Doors(int module)
    {
        std::vector<svilPann> doors;
        for (const infoPareteSezione& face : Module(module).pareti)
            std::ranges::copy_if(face.pannelli, std::back_inserter(doors), &svilPann::bDoor);
        return doors;
    }
};

TEST(PanelGrid, FillsWhateverTheProfilesLeave)
{
    using O = infoOmega;
    O line = O::Vertical(400, 0, 1000);
    line.soloDivisione = true;
    // Arguments are x, y and length, with profiles 50 broad. In the third case the upright covers
    // 500 to 550, so the row on its right starts at 550 and runs 1,450 to the wall's end at 2,000,
    // which leaves four openings.
    const struct {
        std::vector<infoOmega> profiles;
        size_t panels;
    } cases[] = {
        {{}, 1},
        {{line}, 2},
        {{O::Vertical(500, 0, 1000), O::Horizontal(0, 300, 500), O::Horizontal(550, 300, 1450)}, 4},
        {{O::Horizontal(0, 300, 2000), O::Vertical(500, 0, 300), O::Vertical(900, 350, 650)}, 4},
        {{O::Vertical(500, 0, 600)}, 3}, // a free end
    };
    for (const auto& [profiles, panels] : cases) {
        const std::vector<QRectF> openings = FindOpenings({2000, 1000}, profiles, 50);
        EXPECT_EQ(openings.size(), panels);
        ExpectExactCover({2000, 1000}, profiles, openings);
    }
    // A gap of 1.5 at the end counts as touching, so the upright divides the wall; a gap of 2
    // leaves a free end and with it a third opening.
    EXPECT_EQ(FindOpenings({2000, 1000}, {O::Vertical(500, 0, 998.5)}, 50).size(), 2) << "touches";
    EXPECT_EQ(FindOpenings({2000, 1000}, {O::Vertical(500, 0, 998)}, 50).size(), 3);
}

TEST(PanelGrid, AFrameWithoutBreadthStillDividesItsWall)
{
    // Where the catalogue's frame has no omegas, panels meet along its lines: they stay on the wall and divide it,
    // but one that lies outside the wall goes.
    using O = infoOmega;
    std::vector<infoOmega> profiles{O::Horizontal(0, 400, 2000), O::Vertical(800, 400, 600),
                                    O::Vertical(2500, 0, 1000)};
    FitProfiles({2000, 1000}, profiles, 0);
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].lunghezza, 2000);
    EXPECT_EQ(profiles[1].lunghezza, 600);
    // The openings are 2,000 by 400 on one side of the row, and 800 by 600 and 1,200 by 600 on the
    // other, which add up to the whole wall.
    double area = 0;
    for (const QRectF& opening : FindOpenings({2000, 1000}, profiles, 0))
        area += AreaOf(opening);
    EXPECT_EQ(FindOpenings({2000, 1000}, profiles, 0).size(), 3u);
    EXPECT_DOUBLE_EQ(area, 2000 * 1000);
}

TEST_F(WallPanels, CoverEveryWallOfEverySizeWithinThePanelLimits)
{
    for (int size = 1; size <= 16; ++size) {
        SCOPED_TRACE(size);
        unit.NewUnit(size);
        AddTypicalSections();
        // The modules come from this first computation, so the two end walls are switched on after
        // it and Compute(false) builds their panels.
        Compute();
        Module(0).pareteAttiva[wall::Inlet] = Module(1).pareteAttiva[wall::Outlet] = true;
        Compute(false);
        for (const infoPannelliSezione& module : State().m_moduli) {
            for (int index = 0; index < wall::Count; ++index) {
                SCOPED_TRACE(index);
                std::vector<QRectF> panels;
                for (const svilPann& panel : module.pareti[index].pannelli) {
                    panels.emplace_back(panel.posx, panel.posy, panel.lucex, panel.lucey);
                    EXPECT_FALSE(offer.ExceedsPanelSize(panel.lucex, panel.lucey));
                }
                // Only an active wall has to be covered exactly; the size limit above holds for
                // the panels of all walls.
                if (module.pareteAttiva[index])
                    ExpectExactCover(GetDimParete(offer, module, index), module.pareti[index], panels);
            }
        }
        EXPECT_EQ(Doors(0).size(), 2);
        ASSERT_EQ(Doors(1).size(), 1);
        EXPECT_EQ(Doors(1)[0].lucex, 450);
        EXPECT_EQ(Doors(1)[0].lucey, unit.At(5).Door().height);
        EXPECT_LE(Doors(1)[0].lucey, 1900);
    }
}

TEST_F(WallPanels, ALowerLimitGivesMorePanels)
{
    AddTypicalSections();
    Compute();
    const int before = PanelCount();
    SetConfigValue("LENPANNELLOMAX", 1300);
    pricing::LoadPrezziStruttura(offer);
    Compute();
    EXPECT_GT(PanelCount(), before);
}

TEST_F(WallPanels, AnOversizeEndWallKeepsFullPiecesUnlessTheRestIsTooNarrow)
{
    Add(Silencer, 1000);
    Compute();
    offer.build.maxPanelLength = 2500;
    offer.build.maxPanelHeight = 1200;
    offer.build.PANNMINIMO = 300;
    // A remainder of exactly the smallest panel, 2,850 - 2,500 - 50 = 300, is kept; two full pieces and their division
    // fill 5,050 with one cut.
    for (const auto& [width, cut] : {std::pair{3000, 2500}, {2850, 2500}, {2650, 1300}, {5050, 2500}}) {
        offer.CalcolaProfili();
        Module(0).pareteAttiva = {true};
        Module(0).larghezza = width;
        Compute(false);
        // At 3,000 the rest is 450 and the cut stays at 2,500. At 2,650 the rest would be 100,
        // below 300, so the wall is halved: (2,650 - 50) / 2 = 1,300.
        EXPECT_EQ(Posts(0, wall::Inlet), Xs{double(cut)});
    }
}

TEST_F(WallPanels, HeavySectionsEndInARingAndTheOthersInOnePostButNotAtAJunction)
{
    CBaseSect& empty = Add(EmptySection, 400);
    CBaseSect& coil = Add(HotWaterCoil, 300);
    CBaseSect& last = Add(HotWaterCoil, 300);
    Add(Junction, 100);
    Add(Silencer, 900);
    Compute();
    // A post is 50 broad and ends with its section: 400 - 50 = 350 and 700 - 50 = 650. The ring at
    // 650 shows on the opposite side and the top too, while the single post at 350 stands on the
    // inspection side but not on those.
    EXPECT_EQ(Posts(0, wall::OfSide(offer.unit.latoispezione)), (Xs{350, 650}));
    EXPECT_EQ(Posts(0, wall::OppositeSide(offer.unit.latoispezione)), Xs{650});
    EXPECT_EQ(Posts(0, wall::Top), Xs{650});
    EXPECT_EQ(empty.GetModuleJoin(SectionEnd::End), ModuleJoin::Profile);
    EXPECT_EQ(coil.GetModuleJoin(SectionEnd::End), ModuleJoin::Ring);
    EXPECT_EQ(last.GetModuleJoin(SectionEnd::End), ModuleJoin::None);
}

TEST_F(WallPanels, ARowOfAReversedSectionIsMeasuredFromItsFarEnd)
{
    Edit(CDBMacchine(), "INSERT INTO [INFO DIVISIONI PANNELLI] (IDSEZIONE, LATOOMEGA, OMEGAPOS) VALUES (43, 5, '100')");
    CBaseSect& section = Add(Custom, 1000);
    section.GetLength();
    for (const auto& [reversed, x] : {std::pair{false, 100}, {true, 850}}) {
        section.Layout().mirrored = section.m_reversedFlow = reversed;
        infoPannelliSezione module;
        section.BuildWalls(module);
        // Measured from the far end, the profile's own breadth comes off as well: 1,000 - 100 - 50
        // = 850.
        EXPECT_EQ(module.pareti[wall::Top].at(0).posx, x);
    }
}

TEST_F(WallPanels, TheDoorFollowsTheLengthOfItsSection)
{
    Add(HotWaterCoil, 300);
    StandInSection& section = Add(Inspection, 0, kDoor);
    Add(HotWaterCoil, 300);
    // The section starts at 300. At lengths 350 and 550 the door fills it but for 50, as in 350 -
    // 50 = 300. At 600 and 1,000 it is 450 wide, and in the longest it stands at the far end:
    // 1,300 - 50 - 450 = 800.
    const struct {
        int length, x, width, kind;
    } cases[] = {{350, 300, 300, door_kind::Removable},
                 {550, 300, 500, door_kind::Door},
                 {600, 300, 450, door_kind::Door},
                 {1000, 800, 450, door_kind::Door}};
    for (const auto& [length, x, width, kind] : cases) {
        SCOPED_TRACE(length);
        section.length = length;
        Compute();
        const svilPann door = Doors(0).at(0);
        EXPECT_EQ(door.posx, x);
        EXPECT_EQ(door.lucex, width);
        EXPECT_EQ(door.bDoor, kind);
        EXPECT_EQ(door.x, width - (kind == door_kind::Door ? 8 : 6));
    }
}

TEST_F(WallPanels, OnlyADoorAfterTheFanIsAPressureDoorAndGetsAFrame)
{
    SetConfigValue("CORNICEPORTEPRESSIONE", 1);
    CBaseSect& before = Add(Inspection, 600, kDoor);
    auto& fan = static_cast<StandInFan&>(Add(Fan, 1000, kDoor));
    CBaseSect& after = Add(Inspection, 600, kDoor);
    Compute();
    EXPECT_EQ(after.Door().height, before.Door().height - 100);
    EXPECT_EQ(Doors(0).front().tipopannello, panel_kind::Plain);
    EXPECT_EQ(Doors(0).back().tipopannello, panel_kind::PressureZone);
    EXPECT_FALSE(fan.HasPressureDoor());

    fan.inverted = true;
    // Asked without a new Compute(), so the answer must follow the fan's present direction.
    EXPECT_TRUE(before.HasPressureDoor());
    EXPECT_FALSE(after.HasPressureDoor());
}

TEST_F(WallPanels, ACompartmentGetsOneDoorOfTheSizeAskedForAndARoof)
{
    offer.unit.VanoTecnico = 50;
    offer.unit.BVANO = offer.unit.HVANO = offer.unit.LVANO = 1000;
    offer.unit.Costruzione = 1;
    Add(ColdWaterCoil, 900);
    Compute();
    EXPECT_EQ(Module(1).copertura.size(), 1);
    EXPECT_TRUE(Doors(1).empty());

    // A size that does occur is taken from a built panel, as a copy because Compute(false) renews
    // the walls. Its lucey serves as the width asked for and its lucex as the height.
    const svilPann side = Module(1).pareti[wall::OfSide(offer.unit.latoattacchi)].pannelli.at(0);
    State().compartmentDoorWidths = {side.lucey};
    State().compartmentDoorHeights = {side.lucex};
    Compute(false);
    EXPECT_EQ(Doors(1).size(), 1);
}

TEST_F(WallPanels, EqualPanelsShareARowUnlessOneIsMachined)
{
    Add(Silencer, 900);
    Add(Junction, 100);
    Add(Silencer, 900);
    Compute();
    ASSERT_EQ(State().m_pannelli.size(), 2);
    // Two modules with four panels each: tops and floors share one row of four, the sides the
    // other.
    EXPECT_EQ(State().m_pannelli[0].quantita, 4);
    ASSERT_EQ(State().m_pannelliVista.size(), 3) << "top and floor are shown apart";
    EXPECT_EQ(State().m_pannelliVista[0].facce[0].etichetta, "1E");

    Module(1).pareti[wall::SideB].pannelli[0].lavorazioni.push_back({.tipo = machining::CutOut});
    State().m_moduloSel = 2;
    GeneraPannelli(offer);
    // The machined panel leaves its row of four for one of its own, giving 4 + 3 + 1 = 8 panels
    // over both modules although one is selected.
    EXPECT_EQ(State().m_pannelli.size(), 3);
    EXPECT_EQ(PanelCount(), 8);
}

TEST_F(WallPanels, ADisplayListCopiedFromThePanelListNamesThePanelsByTheirRow)
{
    Add(Silencer, 900);
    Add(Junction, 100);
    Add(Silencer, 900);
    Compute();
    CasingState& state = State();
    state.displayFromPanelList = true;
    CreaListaPannelliVista(state);
    ASSERT_EQ(state.m_pannelliVista.size(), state.m_pannelli.size());

    std::set<QString> names;
    for (const PannelliDim& row : state.m_pannelliVista) {
        ASSERT_FALSE(row.idPannelli.empty());
        const QString name = state.Panel(PanelPlace::FromId(row.idPannelli.front()))->nome;
        EXPECT_TRUE(name.startsWith("PANN-")) << qPrintable(name);
        for (const int id : row.idPannelli)
            EXPECT_EQ(state.Panel(PanelPlace::FromId(id))->nome, name);
        names.insert(name);
    }
    // The set drops repeats, so it is as long as the list only if no two rows share a name.
    EXPECT_EQ(names.size(), state.m_pannelliVista.size()) << "each row a name of its own";
}

} // namespace
