/*
 * Places bare sections in a unit, sets their layout, configuration or catalogue rows by hand, and
 * compares the computed geometry with numbers worked out beforehand. The tests go through length,
 * stretches between junctions, pressure drop, inlet air, door panels, dampers and CAD shapes.
 * Sections added with Put belong to the unit, so changing one neighbour alters what another
 * answers. Catalogue and configuration edits have to come before the call that reads them, which
 * is why they are interleaved with the expectations.
 */
#include "model/casing/module.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/air_state.h"
#include "model/sections/bare_unit.h"
#include "model/sections/damper.h"
#include "model/sections/length_reuse.h"
#include "model/sections/section_layout.h"

#include <functional>
#include <optional>

using testing::ElementsAre;

namespace {

struct WithDoor : CBaseSect {
    using CBaseSect::CBaseSect;
    bool HasInspectionDoor(bool) override { return true; }
    bool HasDoorAccessory() override { return true; }
};

using SectionGeometry = BareUnitTest;

} // namespace

TEST_F(SectionGeometry, LengthComesFromTheUserThenTheFormulasThenTheCatalogue)
{
    Catalogue(QString("INSERT INTO LUNGHEZZE VALUES (%1, 90, 612)").arg(offer.unit.IDMacchina));
    // A section built on its own, without Put, has no length yet and answers -1 although the
    // catalogue row exists.
    EXPECT_EQ(CBaseSect(offer, kSpareType).GetLength(), -1);

    // The catalogue's 612 is rounded up to the step, giving 650. With a step of 0 the result still
    // lands on a multiple of ten: 612 + 20 gives 640.
    SetConfigValue("STEPLEN", 50);
    CBaseSect& section = Put();
    EXPECT_EQ(section.GetLength(), 650);
    SetConfigValue("STEPLEN", 0);
    section.Layout().extraLength = 20;
    EXPECT_EQ(section.GetLength(), 640);

    // The first formula whose condition holds wins, and a NULL condition holds by itself. Off the
    // top deck the second row applies: 612 * 2 + 20 = 1244, rounded up to 1250.
    Catalogue("INSERT INTO [FORMULE LUNGHEZZE] VALUES (90, 1, '=@ONTOP@', '=-333'), (90, 2, NULL, '=@LENCATALOGO@*2')");
    EXPECT_EQ(section.GetLength(), 1250);
    // A negative formula result is an exact length: 333 + 20 = 353 keeps its odd millimetres,
    // where a positive one would be rounded.
    section.SetOnTop(true);
    EXPECT_EQ(section.GetLength(), 353);

    // The user's length replaces the formulas and takes neither the extra 20 nor the rounding.
    section.LENCUSTOM = 777;
    EXPECT_EQ(section.GetLength(), 777);
    // With production changes switched on, the production length goes before even the user's, and
    // its fraction is cut off, not rounded: 801.9 gives 801.
    section.Layout().productionLength = 801.9;
    offer.modes.productionChanges = true;
    EXPECT_EQ(section.GetLength(), 801);
}

TEST_F(SectionGeometry, LengthWorkedOutAgainWhileAUnitIsPricedComesOutAsItWouldWithoutReuse)
{
    // Each case asks for a section's length twice, changes one thing that its formulas read, and asks again: with
    // the length of the last evaluation kept for reuse, as pricing keeps it, and without.
    Catalogue(QString("INSERT INTO LUNGHEZZE VALUES (%1, 90, 612)").arg(offer.unit.IDMacchina));
    const struct {
        const char *what, *condition, *formula;
        std::function<void(CBaseSect&)> change;
    } cases[] = {
        {"a name of the formula", "", "=@POSXSEZ@+500", [](CBaseSect& section) { section.Layout().start += 50; }},
        {"a name of the condition", "=@ONTOP@", "=-333", [](CBaseSect& section) { section.SetOnTop(true); }},
        {"the length where no formula holds", "=@ONTOP@", "=-333",
         [](CBaseSect& section) { section.Layout().catalogueLength = 700; }},
        {"the catalogue's formulas", "", "=@POSXSEZ@+500",
         [](CBaseSect&) { Catalogue("UPDATE [FORMULE LUNGHEZZE] SET FORMULA = '=@POSXSEZ@+900'"); }},
    };
    for (const auto& [what, condition, formula, change] : cases) {
        SCOPED_TRACE(what);
        const auto lengths = [&](bool reuse) {
            // The last case rewrites the formula in the catalogue and this lambda runs twice per
            // case, so the rows are rebuilt to give both runs the same start.
            Catalogue("DELETE FROM [FORMULE LUNGHEZZE]");
            // An empty condition is written as an unquoted NULL, which makes the formula
            // unconditional; other conditions become quoted text.
            Catalogue(QString("INSERT INTO [FORMULE LUNGHEZZE] VALUES (90, 1, %1, '%2')")
                          .arg(*condition ? QString("'%1'").arg(condition) : "NULL", formula));
            while (offer.GetSectionCount() > 0)
                offer.RemoveSectionAt(0);
            CBaseSect& section = Put();
            // Reuse lasts as long as this object, so it ends when the lambda returns and cannot
            // leak into the run without it.
            std::optional<LengthReuse> pricing;
            if (reuse)
                pricing.emplace(offer);
            std::vector<int> seen;
            for (int turn = 0; turn < 3; ++turn) {
                // Turns 0 and 1 see the same inputs, which gives reuse a chance to answer; the
                // change comes just before turn 2, where a stale length would show.
                if (turn == 2)
                    change(section);
                seen.push_back(section.ComputeLength());
            }
            return seen;
        };
        const std::vector<int> reused = lengths(true);
        EXPECT_EQ(reused, lengths(false));
        // Without this check a change that had no effect would let a stale length pass as a
        // correct one.
        EXPECT_NE(reused[2], reused[1]) << "the change makes a difference";
    }
}

TEST_F(SectionGeometry, StretchesOfCasingRunBetweenJunctionsAndLookThroughEmptySections)
{
    // S a section, e an empty one, F a fan, | a junction. Under each: 1 where the predicate holds; . is not asked.
    struct Case {
        // The strings line up by index with the chain, so the character at i is the expected
        // answer of section i.
        std::string chain, opens, closes, alone;
    };
    // In "Se" the section closes its stretch although one follows, because the follower is empty.
    // In "SS|eSS" both the empty section and the one behind it open the stretch. In "SFS" the fan
    // closes as well as the last section, yet the section after the fan does not open.
    const Case cases[] = {
        {"S", "1", "1", "1"},
        {"Se", "10", "11", "1."},
        {"SSS", "100", "001", "000"},
        {"SS|SS", "10.10", "01.01", "00.00"},
        {"S|S|S", "1.1.1", "1.1.1", "1.1.1"},
        {"SS|eSS", "10.110", "01.001", "00...0"},
        {"SS|eeSS", "10.1100", "01....1", "00....0"},
        {"SS|eS|SS", "10..1.10", "01..1.01", "00..1.00"},
        {"SFe|SS", "10..10", "01..01", "00..00"},
        {"SFS", "100", "011", "000"},
    };
    for (const Case& c : cases) {
        while (offer.GetSectionCount() > 0)
            offer.RemoveSectionAt(0);
        // An empty section is an ordinary spare one of length 0; the other kinds, junctions
        // included, get 500.
        for (const char kind : c.chain)
            Put(kind == '|'   ? SectionType::Junction
                : kind == 'F' ? SectionType::Fan
                              : kSpareType,
                kind == 'e' ? 0 : 500);

        // The expected string is taken by value and overwritten with the real answers. Its dots
        // stay in place, so comparing whole strings skips the positions that are not asked.
        const auto answers = [&](std::string asked, bool (CBaseSect::*predicate)() const) {
            for (size_t i = 0; i < asked.size(); ++i) {
                if (asked[i] != '.')
                    asked[i] = (unit.At(static_cast<int>(i)).*predicate)() ? '1' : '0';
            }
            return asked;
        };
        EXPECT_EQ(answers(c.opens, &CBaseSect::IsPrima), c.opens) << c.chain;
        EXPECT_EQ(answers(c.closes, &CBaseSect::IsUltima), c.closes) << c.chain;
        EXPECT_EQ(answers(c.alone, &CBaseSect::IsAloneInModule), c.alone) << c.chain;
    }
}

TEST_F(SectionGeometry, PressureDropFollowsTheCurveAndTheSquareLawBeyondIt)
{
    // The columns are points of the curve: 18 at 1.5 m/s, 30 at 2 and 70 at 3.
    Catalogue("INSERT INTO [PERDITE DI CARICO VAR] (IDSEZIONE, V15, V20, V30) VALUES (9000, 18, 30, 70)");
    CBaseSect& section = Put();
    // Between points the drop is linear: 2.25 gives 30 + 0.25 * 40 = 40. Outside them it follows
    // the square of the velocity from the nearest end: 18 * (0.75 / 1.5)² = 4.5 and 70 * (6 / 3)²
    // = 280.
    for (const auto& [velocity, drop] : {std::pair{2.0, 30.0}, {2.25, 40}, {0.75, 4.5}, {6, 280}})
        EXPECT_DOUBLE_EQ(section.GetTablePressureDrop(9000, velocity), drop) << velocity;

    section.m_pressureDropId = 9000;
    EXPECT_NEAR(section.GetPressureDrop(), 50, 1); // the unit runs at 2.5 m/s

    // The square law gives 18 * (1 / 1.5)² = 8 at 1 m/s, so the 25 comes from the configured
    // minimum for filters.
    SetConfigValue("MINDPFILTRO", 25);
    EXPECT_EQ(Put(SectionType::CellFilter).GetTablePressureDrop(9000, 1), 25);
}

TEST_F(SectionGeometry, TheInletAirIsFoundUnlessAnEmptySectionStandsUpstream)
{
    Put(kSpareType, 500);
    CBaseSect& middle = Put(kSpareType, 500);
    CBaseSect& last = Put(kSpareType, 500);
    // Asks the last section, so that the question has to travel upstream through the middle one; a
    // flow of 0 means that no air was found.
    const auto flowOf = [&](AirLine line) {
        AirState air{line};
        last.GetOutletConditions(air);
        return air.airFlow;
    };
    EXPECT_EQ(flowOf(AirLine::Supply), offer.unit.Portata);
    EXPECT_EQ(flowOf(AirLine::Return), 0);

    middle.m_reversedFlow = true;
    EXPECT_EQ(flowOf(AirLine::Supply), 0);
    // Turned back first, so that the short length alone explains the next 0. A length of 20
    // already counts as empty here, not just 0.
    middle.m_reversedFlow = false;
    middle.m_length = 20;
    EXPECT_EQ(flowOf(AirLine::Supply), 0);
}

TEST_F(SectionGeometry, TheDoorIsThePanelOfItsSizeWithinTheSection)
{
    WithDoor& section = Put<WithDoor>(kSpareType, 1000);
    section.Layout().start = 600;
    section.Door().width = 550;
    section.Door().height = 1200;
    offer.unit.latoispezione = 1;

    const auto doorsOn = [&](int side) {
        infoPannelliSezione module;
        // The section spans 600 to 1600. The first panel has the door's size but lies before it,
        // the second lies within it but is 400 wide, and the third fits both ways, ending at 1050
        // + 550 = 1600.
        for (const auto& [x, width] : {std::pair{0, 550}, {600, 400}, {1050, 550}}) {
            svilPann panel;
            panel.posx = x;
            panel.lucex = width;
            panel.lucey = 1200;
            module.pareti[wall::SideB].pannelli.push_back(panel);
            module.pareti[wall::SideD].pannelli.push_back(panel);
        }
        section.SetDoorPanels(module);
        std::vector<int> kinds;
        for (const svilPann& panel : module.pareti[side].pannelli) {
            kinds.push_back(panel.bDoor);
            // A porthole goes with a door of either kind and with no other panel.
            EXPECT_EQ(panel.oblo != 0, panel.bDoor != door_kind::None);
        }
        return kinds;
    };
    EXPECT_THAT(doorsOn(wall::SideB), ElementsAre(0, 0, door_kind::Door));
    EXPECT_THAT(doorsOn(wall::SideD), ElementsAre(0, 0, 0));

    // This accessory value together with a narrow door turns the matching panel of the opposite
    // wall into a removable one.
    section.SetValAccessorio(acc::BagWithdrawal, val::BagFarDoor);
    section.Door().narrow = true;
    EXPECT_THAT(doorsOn(wall::SideD), ElementsAre(0, 0, door_kind::Removable));
}

TEST_F(SectionGeometry, DampersLieInTheirStretchOfTheFaceUnlessFixed)
{
    infoSerranda damper("2X600x410");
    // The text gives count, width and height; the transposed form swaps the two sizes and drops
    // the count.
    EXPECT_EQ(std::tuple(damper.count, damper.width, damper.transposedText), std::tuple(2, 600.0, QString("410x600")));
    damper.dimX = {800};
    damper.dimY = {1000};
    damper.vertical = DamperAlong::Far;

    CBaseSect& section = Put();
    // The second argument picks the damper's slot and the third is where its stretch begins, so
    // the same margin of 100 gives 0 + 100 and 850 + 100.
    section.PlaceDamper(damper, 0, 0);
    section.PlaceDamper(damper, 1, 850);
    EXPECT_THAT(damper.posX, ElementsAre(100, 950));
    EXPECT_THAT(damper.posY, ElementsAre(590, 590));

    damper.vertical = DamperAlong::Fixed;
    // A fixed damper keeps the position it was given; placed by the rule above it would go back to
    // 100.
    damper.posX[0] = 40;
    section.PlaceDamper(damper, 0, 0);
    EXPECT_EQ(damper.posX[0], 40);

    EXPECT_EQ(CBaseSect::GetHoodDepth(502), 233 + 28); // 500 / tan 65°
}

TEST_F(SectionGeometry, DrawsLongTraysInPiecesAndMirrorsShapesIntoTheOutletView)
{
    CBaseSect& section = Put(kSpareType, 3000);
    infoPannelliSezione module;
    section.BuildDrainTrays(module);
    std::vector<double> drains;
    for (const infoOggettiCad& object : module.oggettiCad) {
        // The circles are the drains. Their x includes the profile, which is taken off to compare
        // positions within the section: 750 and 2250 are the middles of two pieces of 1500.
        if (object.tipo == cad_kind::Circle)
            drains.push_back(object.x1 - offer.GetProf());
    }
    EXPECT_THAT(drains, ElementsAre(750, 2250));

    module.dimProfilo = 50;
    module.larghezza = 900;
    // The mirrored shape is appended behind the trays already in the module, which is why back()
    // finds it.
    section.AddCadVistaUscita(module, {.tipo = cad_kind::Rectangle, .x1 = 100, .x2 = 200}, true);
    EXPECT_EQ(module.oggettiCad.back().x1, 700);
    EXPECT_EQ(module.oggettiCad.back().vista, cad_view::OutletEnd);
}
