/*
 * Checks how the sections of a unit are grouped into modules, where those modules stand and what
 * they weigh. A test adds sections and junctions in order to the lower or the upper row, calls
 * Split() and compares the result with Shape values: start, length, row and the places of the
 * sections in the list, counted from one. Junctions take up a place in that list but do not appear
 * in a Shape, and neighbouring modules of a row lie 100 mm apart. A section built in two parts can
 * appear in two Shapes. Further tests join modules, cut drain trays, ask for door sides and put
 * both rows into one monoblock frame.
 */
#include "block_unit.h"
#include "model/casing/modules.h"
#include "model/casing/structure_costs.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum SectionType;

namespace {

// The helpers hand a Block its build function, which writes walls, row and length into the module
// record while the unit is being split.
class ModuleSplit : public BlockUnitTest {
protected:
    /// A return section that spans both rows and is shipped as a lower and an upper part.
    Block& AddInTwoParts(SectionType type, int length, int upperPart = 1)
    {
        Block& block = Add(type, length);
        block.parts = 2;
        // The function is stored in the block and runs after this call has returned, so it holds
        // copies of length and upperPart.
        block.build = [=](infoPannelliSezione& module) {
            // tipoModulo is the number of the part being built, 0 or 1. With the default upperPart
            // of 1 the second part goes to the upper row; the vertical unit passes 0 to send the
            // first part there.
            module.superiore = module.tipoModulo == upperPart;
            if (module.tipoModulo == 1)
                module.lunghezza = length;
        };
        return block;
    }

    /// Builds one post on a side wall, `x` from the section's start.
    static auto Post(double x)
    {
        // The post is placed from the length the record has when the section is asked to build.
        // For the first section of a module that is 0, so Post(300) stands at 300. x is copied
        // because the function outlives this call.
        return [x](infoPannelliSezione& module) {
            module.pareti[wall::SideB].AddOmega(infoOmega::Vertical(module.lunghezza + x, 0, 900));
        };
    }
};

} // namespace

TEST_F(ModuleSplit, JunctionsEndModulesAndLengthAloneDoesNot)
{
    // A junction with nothing before it makes no empty module and shifts nothing: the first Shape
    // still starts at 0. The next junction closes that module at 1500 + 300 = 1800, and the
    // following one starts 100 mm further on.
    AddJunction();
    Add(Fan, 1500);
    Add(HotWaterCoil, 300);
    AddJunction();
    for (int i = 0; i < 5; ++i)
        AddPlain(1500);
    EXPECT_THAT(Split(), ElementsAre(Shape{0, 1800, kBelow, {2, 3}}, Shape{1900, 7500, kBelow, {5, 6, 7, 8, 9}}));

    EXPECT_EQ(Module(0).peso, 2 * Block::kWeight);
    // Places count from one and include junctions, so the fan is 2 and the coil 3.
    EXPECT_EQ(Module(0).primaSezione, 2);
    EXPECT_EQ(Module(0).ultimaSezione, 3);
    EXPECT_EQ(Module(1).altezza, offer.GetAltEsterna(kWholeUnit));
    EXPECT_EQ(Module(1).larghezza + 100, offer.GetBaseEsterna(kWholeUnit));
    EXPECT_EQ(Module(1).testi[series_code::Profile], "PROF50");
}

TEST_F(ModuleSplit, SomeSectionsEndTheirModuleByThemselves)
{
    // No junction is added in these cases, so a second module can come only from the section
    // itself. Length decides for the mixing box and the plate exchanger, where 3900 mm is still
    // whole for the box and 3901 mm is cut for both. The rotary exchanger stays whole at 3901 mm
    // but is cut by its setting, and the multizone section is cut at 900 mm with no setting at
    // all.
    const struct {
        SectionType type;
        int length;
        const char* setting;
        size_t modules;
    } cases[] = {
        {ThreeWayMixingBox, 3900, nullptr, 1},
        {ThreeWayMixingBox, 3901, nullptr, 2},
        {ThreeWayMixingBox, 900, "TIPO3SERRORIZ", 2},
        {PlateExchanger, 3901, nullptr, 2},
        {RotaryExchanger, 3901, nullptr, 1},
        {RotaryExchanger, 600, "TIPODIVISONEREC", 2},
        {Multizone, 900, nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << Code(c.type) << ", " << c.length << " mm");
        Clear();
        if (c.setting)
            SetConfigValue(c.setting, 1);
        AddPlain(500);
        Add(c.type, c.length);
        AddPlain(700);
        EXPECT_EQ(Split().size(), c.modules);
        if (c.setting)
            SetConfigValue(c.setting, 0);
    }
}

TEST_F(ModuleSplit, EachSectionAndJunctionWeighsInOneModule)
{
    // Junction weights are powers of two, so if one is lost or counted twice, the difference
    // between the totals tells which: 4 too little means the third junction.
    const auto junction = [this](double weight, bool onTop = kBelow) { AddJunction(onTop).weight = weight; };
    const std::pair<const char*, std::function<void()>> units[] = {
        {"a junction on the upper row past a recovery in two parts",
         [&] {
             AddPlain(600, kAbove);
             junction(1, kAbove);
             AddPlain(1500);
             junction(2);
             AddInTwoParts(PlateExchanger, 1800).height = 2400;
             junction(4);
             junction(8, kAbove);
             AddPlain(1000, kAbove);
             AddPlain(2000);
         }},
        {"a junction past a section that ends its module by itself",
         [&] {
             AddPlain(500);
             Add(Multizone, 900);
             junction(1);
             AddPlain(700);
         }},
        {"junctions at both ends",
         [&] {
             junction(1);
             AddPlain(500);
             junction(2);
             AddPlain(500);
             junction(4);
             junction(8);
         }},
        {"a recovery in two parts that both rows take",
         [&] {
             SetConfigValue("TIPODIVISONEREC", 2);
             offer.build.ALTMONOBLOCCO = 1000;
             AddPlain(600, kAbove);
             AddPlain(900);
             AddInTwoParts(PlateExchanger, 1000).height = 2400;
             AddPlain(700, kAbove);
             AddPlain(1200);
         }},
        {"a box in two parts that opens both rows",
         [&] {
             offer.build.TIPODIVISIONE3SERR = 1;
             AddInTwoParts(ThreeWayMixingBox, 800);
             AddPlain(700, kAbove);
             AddPlain(1200);
         }},
    };
    for (const auto& [name, build] : units) {
        SCOPED_TRACE(name);
        Clear();
        build();
        // The expected total is taken from the list of sections, where one in two parts occurs
        // once. A module split that booked its weight to both rows would exceed it.
        double weight = 0;
        for (CBaseSect* section : offer.Sections())
            weight += section->GetWeight();
        Split();
        // This has to run before the sum below, which takes panels, structure and base frame off
        // peso again so that the weight of the sections remains.
        casing::CalcolaPesoStrutturaModuli(offer);
        double shipped = 0;
        for (const infoPannelliSezione& module : offer.Casing().m_moduli)
            shipped += module.peso - module.pesoPannelli - module.pesoStruttura - module.pesoBasamento;
        EXPECT_DOUBLE_EQ(shipped, weight);
    }
}

TEST_F(ModuleSplit, RefusesAUnitThatIsNotCalculated)
{
    // A unit without sections is refused.
    EXPECT_FALSE(offer.CalcolaProfili());
    Block& block = AddPlain(500);
    Split();
    block.m_initialised = false;
    EXPECT_FALSE(offer.CalcolaProfili());
    // The earlier Split() succeeded, so an empty result shows that a refused calculation also
    // drops the modules of the one before.
    EXPECT_THAT(Shapes(), IsEmpty());
    // The section is made valid again first, so that the negative length alone causes the last
    // refusal.
    block.m_initialised = true;
    block.m_length = -1;
    EXPECT_FALSE(offer.CalcolaProfili());
}

TEST_F(ModuleSplit, ARowThatStopsAtAFanKeepsItsOwnLengthAndPlace)
{
    AddPlain(600, kAbove);
    AddJunction(kAbove);
    Add(Fan, 1000, kAbove);
    AddPlain(1400);
    AddJunction();
    AddPlain(800);
    AddJunction();
    // A plenum of length 0 behind a junction gets no module of its own: it joins section 6, which
    // keeps its 800 mm.
    Add(Plenum, 0);
    // The upper row counts from its own start, 600 + 100 = 700 for the fan, although the lower row
    // has its cut at 1400.
    EXPECT_THAT(Split(), ElementsAre(Shape{0, 600, kAbove, {1}}, Shape{0, 1400, kBelow, {4}},
                                     Shape{1500, 800, kBelow, {6, 8}}, Shape{700, 1000, kAbove, {3}}));
    EXPECT_EQ(Module(3).posY, offer.GetAltEsterna(kWholeUnit));
}

TEST_F(ModuleSplit, TheRowsOfASeparateReturnLineEachRunFromTheirOwnStart)
{
    // The upper row comes first in the list and is shorter: counting the lower row from the unit's far end would
    // put its second module over its first.
    AddPlain(2000, kAbove);
    AddJunction(kAbove);
    AddPlain(1400);
    AddJunction();
    AddPlain(800);
    // Both rows start at 0, and the lower one goes on at 1400 + 100 = 1500.
    EXPECT_THAT(Split(),
                ElementsAre(Shape{0, 2000, kAbove, {1}}, Shape{0, 1400, kBelow, {3}}, Shape{1500, 800, kBelow, {5}}));
    EXPECT_EQ(Module(0).posY, offer.GetAltEsterna(kWholeUnit));
}

TEST_F(ModuleSplit, BothRowsMeetAtAOnePieceRecovery)
{
    AddPlain(600, kAbove);
    AddJunction(kAbove);
    AddPlain(1500);
    AddJunction();
    Add(PlateExchanger, 1800).height = 2400;
    AddJunction();
    AddJunction(kAbove);
    AddPlain(1000, kAbove);
    AddPlain(2000);
    // The recovery fills both rows, so the upper row must end where the lower one does: its 600 mm
    // start at 1500 - 600 = 900. Past the recovery both rows go on together at 1600 + 1800 + 100 =
    // 3500.
    EXPECT_THAT(Split(),
                ElementsAre(Shape{900, 600, kAbove, {1}}, Shape{0, 1500, kBelow, {3}}, Shape{1600, 1800, kBelow, {5}},
                            Shape{3500, 1000, kAbove, {8}}, Shape{3500, 2000, kBelow, {9}}));
    EXPECT_EQ(Module(0).posY, offer.GetAltEsterna(kWholeUnit));
    EXPECT_EQ(Module(2).altezza, 2400);
    EXPECT_TRUE(Module(2).conRipresa);
}

TEST_F(ModuleSplit, TheUpperRowLeavesRoomForAOnePieceBox)
{
    AddPlain(1600, kAbove);
    Add(ThreeWayMixingBox, 1000);
    AddPlain(400, kAbove);
    // The box is listed in the lower row only, yet the upper row keeps clear of it: 1600 + 100 =
    // 1700 for the box, then 1700 + 1000 + 100 = 2800 for what follows. No junctions are needed
    // for these cuts.
    EXPECT_THAT(Split(), ElementsAre(Shape{0, 1600, kAbove, {1}}, Shape{1700, 1000, kBelow, {2}},
                                     Shape{2800, 400, kAbove, {3}}));
}

TEST_F(ModuleSplit, ThePartsOfADividedRecoveryJoinTheirRows)
{
    offer.build.ALTMONOBLOCCO = 1000;
    for (const SectionType type : {PlateExchanger, RotaryExchanger}) {
        for (const int division : {1, 2}) {
            SCOPED_TRACE(testing::Message() << Code(type) << ", division " << division);
            Clear();
            SetConfigValue("TIPODIVISONEREC", division);
            AddPlain(600, kAbove);
            AddPlain(900);
            AddInTwoParts(type, 1000).height = 2400;
            AddPlain(700, kAbove);
            AddPlain(1200);
            // The two parts must stand one above the other. The lower part starts at 900 and the
            // upper one has 600 mm before it, so the upper module starts at 300 and runs 600 +
            // 1000 + 700 = 2300.
            const Shape upper{300, 2300, kAbove, {1, 3, 4}};
            // Division 2 also ends the lower module behind a plate exchanger, at 900 + 1000 =
            // 1900; a rotary one stays joined to its neighbour.
            if (type == PlateExchanger && division == 2)
                EXPECT_THAT(Split(),
                            ElementsAre(upper, Shape{0, 1900, kBelow, {2, 3}}, Shape{2000, 1200, kBelow, {5}}));
            else
                EXPECT_THAT(Split(), ElementsAre(upper, Shape{0, 3100, kBelow, {2, 3, 5}}));
        }
    }
}

TEST_F(ModuleSplit, ABoxThatOpensBothRowsGivesEachAPart)
{
    offer.build.TIPODIVISIONE3SERR = 1;
    AddInTwoParts(ThreeWayMixingBox, 800);
    AddPlain(700, kAbove).build = Post(100);
    AddPlain(1200);
    // The box counts in both rows: 800 + 700 = 1500 above and 800 + 1200 = 2000 below.
    EXPECT_THAT(Split(), ElementsAre(Shape{0, 1500, kAbove, {1, 2}}, Shape{0, 2000, kBelow, {1, 3}}));
    // The post stands 100 mm into the second section, which begins behind the 800 mm box.
    EXPECT_EQ(Module(0).pareti[wall::SideB].at(0).posx, 900);
    EXPECT_EQ(unit.At(1).Layout().start, 800);
}

TEST_F(ModuleSplit, ABoxCutAcrossLeavesItsSecondPartToTheNextModule)
{
    SetConfigValue("TIPO3SERRORIZ", 1);
    offer.build.TIPODIVISIONE3SERR = 1;
    AddPlain(1000);
    Block& box = Add(ThreeWayMixingBox, 1200);
    box.parts = 2;
    box.firstPart = 600;
    box.build = [](infoPannelliSezione& module) {
        module.lunghezza = 550;
        if (module.tipoModulo == 1)
            module.sezioni.erase(module.sezioni.begin());
    };
    AddPlain(700);
    // The box stands in both modules with 550 mm each, and with the 100 mm between them that makes
    // up its 1200. The modules come to 1000 + 550 = 1550 and 550 + 700 = 1250.
    EXPECT_THAT(Split(), ElementsAre(Shape{0, 1550, kBelow, {1, 2}}, Shape{1650, 1250, kBelow, {2, 3}}));
}

TEST_F(ModuleSplit, TheUpperRowOfAVerticalUnitRunsBackToTheBox)
{
    offer.unit.Verticale = true;
    offer.build.TIPODIVISIONE3SERR = 1;
    AddPlain(600);
    AddJunction();
    AddPlain(1000);
    Block& box = AddInTwoParts(ThreeWayMixingBox, 800, 0);
    // The earlier build function is copied into the new one before it is replaced. Captured by
    // reference, it would end up calling itself.
    box.build = [parts = box.build](infoPannelliSezione& module) {
        parts(module);
        infoOmega opening = infoOmega::Horizontal(1100, 200, 500);
        opening.marca = true;
        module.pareti[wall::Bottom].AddOmega(opening);
    };
    AddPlain(1500);
    // What comes before the box forms the upper row and is laid out backwards from it: the box
    // with section 3 takes 1000 + 800 = 1800 from 0, and section 1 follows at 1900.
    EXPECT_THAT(Split(), ElementsAre(Shape{1900, 600, kAbove, {1}}, Shape{0, 1800, kAbove, {3, 4}},
                                     Shape{0, 2300, kBelow, {4, 5}}));
    EXPECT_TRUE(Module(0).flagLinea);
    EXPECT_EQ(Module(1).posY, offer.GetAltEsterna(kWholeUnit));
    // The row is turned round, so the opening is measured from the other end: 1800 - 1100 - 500 =
    // 200.
    EXPECT_EQ(Module(1).pareti[wall::Bottom].at(0).posx, 200);
    EXPECT_EQ(Module(2).posY, 0);
}

TEST_F(ModuleSplit, PastATurningPlenumTheUnitRunsBackOverItself)
{
    AddPlain(1500);
    AddInTwoParts(EmptySection, 800);
    AddPlain(1000);
    // splitIndex counts from zero, so 1 is the section in two parts.
    offer.layout.splitIndex = 1;
    offer.layout.plenumSplit = true;
    // The second part lies over the first at 1500, and the next section runs back from there: 1500
    // - 100 - 1000 = 400.
    EXPECT_THAT(Split(), ElementsAre(Shape{0, 2300, kBelow, {1, 2}}, Shape{1500, 800, kAbove, {2}},
                                     Shape{400, 1000, kAbove, {3}}));
    EXPECT_TRUE(Module(2).flagLinea);
    EXPECT_EQ(Module(2).posY, offer.GetAltEsterna(kWholeUnit));
}

TEST_F(ModuleSplit, JoiningMovesWhateverStandsBehindTheOtherModule)
{
    AddPlain(1000).build = Post(300);
    AddJunction();
    Block& second = AddPlain(700);
    second.build = [](infoPannelliSezione& module) {
        Post(200)(module);
        module.pareti[wall::Outlet].AddOmega(infoOmega::Vertical(400, 0, 900));
        module.pareteAttiva[wall::Outlet] = true;
        module.oggettiCad.AddRect(50, 120, 0, 10, {.vista = cad_view::Side});
    };
    // Joining the first module into the second must give the same result as the other way round.
    // Split() runs again each time because joining leaves a single module.
    for (const auto& [from, into] : {std::pair{1, 0}, {0, 1}}) {
        Split();
        EXPECT_EQ(casing::UnisciModuli(offer, from, into, false), 0);
        // The junction's 100 mm disappear: 1000 + 700 = 1700.
        EXPECT_THAT(Shapes(), ElementsAre(Shape{0, 1700, kBelow, {1, 3}}));
        const infoPannelliSezione& joined = Module(0);
        // The second post moves by the 1000 mm of the first module, from 200 to 1200.
        EXPECT_THAT(joined.pareti[wall::SideB],
                    ElementsAre(infoOmega::Vertical(300, 0, 900), infoOmega::Vertical(1200, 0, 900)));
        // Positions on the outlet wall do not run along the unit, so this one must stay. In the
        // drawing x1 moves from 50 to 1050, while x2 keeps its 120.
        EXPECT_EQ(joined.pareti[wall::Outlet].at(0).posx, 400);
        EXPECT_TRUE(joined.pareteAttiva[wall::Outlet]);
        EXPECT_EQ(joined.oggettiCad.at(0).x1, 1050);
        EXPECT_EQ(joined.oggettiCad.at(0).x2, 120);
        EXPECT_EQ(joined.peso, 2 * Block::kWeight);
        EXPECT_EQ(second.Layout().start, 1000);
    }
}

TEST_F(ModuleSplit, ASharedDrainTrayIsCutWhereItWouldBeTooLong)
{
    AddPlain(500);
    Block& first = Add(PackHumidifier, 900);
    Add(PackHumidifier, 1000);
    Add(SprayHumidifier, 1500);
    Split();
    // The three trays are 3400 mm together. The cut falls between sections, after 900 + 1000, and
    // the first section holds the list of pieces.
    EXPECT_THAT(first.Layout().trayPieces, ElementsAre(1900, 1500));
    // One value per section: the tray length from that section to the end of the tray, so 3400,
    // then 2500, then 1500, and 0 for the section without a tray.
    EXPECT_THAT(Module(0).valori, ElementsAre(0, 3400, 2500, 1500));
}

TEST_F(ModuleSplit, TheCasingAsksEachRowOfASideBySideUnitFromItsOuterSide)
{
    offer.unit.FIANCO = true;
    offer.unit.latoispezione = 1;
    Block& second = AddPlain(600, kAbove);
    Block& first = AddPlain(900);
    offer.CalcolaPannelli(true);
    EXPECT_THAT(first.doorSides, ElementsAre(1));
    EXPECT_THAT(second.doorSides, ElementsAre(0));
    // The rows are asked with opposite sides, yet the unit's own setting must come out unchanged.
    EXPECT_EQ(offer.unit.latoispezione, 1);
    // The rows stand side by side, so the offset is the unit's outer width and not its height.
    EXPECT_EQ(Module(1).posY, offer.GetBaseEsterna(kWholeUnit));

    offer.Casing().m_moduloSel = 1;
    // With one module selected and false passed, only the lower row is asked again: it now has two
    // answers, the other still one.
    offer.CalcolaPannelli(false);
    EXPECT_EQ(first.doorSides.size(), 2u);
    EXPECT_EQ(second.doorSides.size(), 1u);
}

class Monoblock : public ModuleSplit {
protected:
    // Both limits start out high enough for a single module; the tests lower them one at a time.
    Monoblock()
    {
        offer.build.construction = ConstructionType::Monoblock;
        SetConfigValue("ALTMONOBLOCCO", 5000);
        SetConfigValue("MAXLENMODULO2", 3200);
        AddPlain(900, kAbove).build = Post(300);
        AddPlain(700).build = Post(300);
        Add(PlateExchanger, 1000);
        AddPlain(500, kAbove);
        AddPlain(1200);
    }
};

TEST_F(Monoblock, BothRowsShareOneFrame)
{
    offer.unit.latoispezione = 0;
    offer.build.TIPODIVISIONEMONOBLOCCO = 0;
    // The longer row before the exchanger sets its start at 900, so the frame is 900 + 1000 + 1200
    // = 3100 long and both rows go on at 1900.
    EXPECT_THAT(Split(), ElementsAre(Shape{0, 3100, kBelow, {1, 2, 3, 4, 5}}));
    EXPECT_EQ(Module(0).altezza, offer.unit.AltezzaMacchina);
    EXPECT_EQ(unit.At(3).Layout().start, 1900);
    EXPECT_EQ(unit.At(4).Layout().start, 1900);

    const double deck = offer.GetAltOmega(kWholeUnit);
    const double full = offer.unit.AltezzaMacchina - 100;
    // The two clear heights and the 50 mm rail between them fill the frame exactly.
    EXPECT_EQ(deck + 50 + offer.GetAltOmega(kReturnSide), full);
    EXPECT_THAT(Module(0).pareti[wall::SideB],
                ElementsAre(infoOmega::Horizontal(0, deck, 3100), infoOmega::Vertical(300, deck + 50, 900),
                            infoOmega::Vertical(300, 0, 900)));
    // The exchanger spans both heights from 900 to 1900, so the rail is interrupted there. Posts
    // of full height stand at 850 and 1900, and the rail resumes at 1950 for the remaining 1150
    // mm.
    EXPECT_THAT(Module(0).pareti[wall::SideD],
                ElementsAre(infoOmega::Horizontal(0, deck, 850), infoOmega::Vertical(850, 0, full),
                            infoOmega::Vertical(1900, 0, full), infoOmega::Horizontal(1950, deck, 1150)));
}

TEST_F(Monoblock, IsCutAtTheReturnSectionOnlyBeyondALimit)
{
    ASSERT_EQ(Split().size(), 1u);
    const std::pair<const char*, int> limits[] = {{"MAXLENMODULO2", 3200},
                                                  {"ALTMONOBLOCCO", offer.unit.AltezzaMacchina}};
    // A limit equal to the size still allows one module, and one less cuts it. The length compared
    // is 3200, which is 100 more than the 3100 recorded for the module.
    for (const auto& [setting, size] : limits) {
        SetConfigValue(setting, size - 1);
        EXPECT_THAT(Split(), ElementsAre(Shape{0, 900, kBelow, {1, 2}}, Shape{1000, 2200, kBelow, {3, 4, 5}}));
        SetConfigValue(setting, size);
        EXPECT_EQ(Split().size(), 1u);
    }
}
