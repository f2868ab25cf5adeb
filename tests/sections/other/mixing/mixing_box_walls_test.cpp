/*
 * Checks that the casing around a mixing box is cut and framed to suit its dampers. A test builds
 * a unit, places the dampers, has the offer calculate profiles or panels, and then reads the walls
 * of the modules that hold the box. ExpectSoundCasing is the general check, comparing holes with
 * dampers over many sizes and positions; the later tests pin down exact profiles and modules. The
 * calculation has to come before ModulesOf, since the walls are read as it left them. Lengths are
 * in mm and areas in m².
 */
#include "box_unit.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/sections/damper_walls.h"

#include <QRectF>
#include <gmock/gmock.h>

#include <algorithm>

namespace {

// Uses the clear size of the panel. QRectF::intersects is false for rectangles that merely share
// an edge, so neighbouring panels do not count as overlapping.
QRectF RectOf(const svilPann& panel)
{
    return {panel.posx, panel.posy, panel.lucex, panel.lucey};
}

bool HasOverlappingPanels(const infoPareteSezione& wall)
{
    // Panels are told apart by address and not by value, so two panels with the same position and
    // size are still reported. Both lambdas must therefore take references to the wall's own
    // elements.
    return std::ranges::any_of(wall.pannelli, [&](const svilPann& a) {
        return std::ranges::any_of(wall.pannelli,
                                   [&](const svilPann& b) { return &a != &b && RectOf(a).intersects(RectOf(b)); });
    });
}

double HoleArea(const infoPareteSezione& wall)
{
    double area = 0;
    for (const svilPann& panel : wall.pannelli) {
        // An opening can be a whole panel left empty or a cut-out in a solid one, and both count.
        // A cut-out of 1200 x 510 mm adds 612000 mm², which is 0.612 m² after the division below.
        area += panel.bEmpty ? panel.lucex * panel.lucey : 0;
        for (const lavPann& cutOut : panel.lavorazioni)
            area += cutOut.sx * cutOut.sy;
    }
    return area / 1e6;
}

// Text for failure messages. Iterating the wall gives its profiles, while the panels are in
// pannelli: an upright prints as |(137.5,0 1270), a level profile starts with a dash, and an empty
// panel ends in "open".
std::string Describe(const infoPareteSezione& wall)
{
    QString text;
    for (const infoOmega& o : wall)
        text += Format(" %s(%g,%g %g)", o.orizzontale ? "-" : "|", o.posx, o.posy, o.lunghezza);
    for (const svilPann& p : wall.pannelli)
        text += Format(" [%g,%g %gx%g%s]", p.posx, p.posy, p.lucex, p.lucey, p.bEmpty ? " open" : "");
    return text.toStdString();
}

class BoxWallsTest : public BoxTest {
protected:
    // The pointers lead into the casing's own list of modules, so gather them again after anything
    // that may rebuild it. A box can be spread over more than one module.
    static std::vector<const infoPannelliSezione*> ModulesOf(const CBaseSect& box)
    {
        std::vector<const infoPannelliSezione*> modules;
        for (const infoPannelliSezione& module : box.Offer().Casing().m_moduli) {
            if (module.Holds(&box))
                modules.push_back(&module);
        }
        return modules;
    }

    /// No two panels overlap, and every damper has a hole of about its own size.
    static void ExpectSoundCasing(CCamereMiscela& box)
    {
        // Panels and cut-outs are calculated here, so callers only need to have placed the dampers
        // and composed the modules.
        box.Offer().CalcolaPannelli(true);
        std::array<double, wall::Count> holes{}; // m²
        for (const infoPannelliSezione* module : ModulesOf(box)) {
            for (int index = 0; index < wall::Count; ++index) {
                const infoPareteSezione& wall = module->pareti[index];
                EXPECT_FALSE(HasOverlappingPanels(wall)) << "wall " << index << Describe(wall);
                // Added up over the modules, because a tall box may be split in two and the
                // opening may lie in either part.
                holes[index] += HoleArea(wall);
            }
        }
        std::array<double, wall::Count> dampers{};
        for (CCamereMiscela* holder : box.Dampers()) {
            // A negative wall means that the damper opens none, so it has no hole to look for.
            // Dampers that share a wall are added together, and a pair counts twice through count.
            if (holder->m_openingWall >= 0)
                dampers[holder->m_openingWall] += holder->Damper().count * holder->Damper().Area();
        }
        for (int index = 0; index < wall::Count; ++index) {
            if (dampers[index] > 0) {
                // The margin of 15 % allows for a hole slightly larger or smaller than the damper:
                // for 0.612 m² the hole may differ by 0.092 m². Walls without a damper are checked
                // for overlaps only.
                EXPECT_NEAR(holes[index], dampers[index], 0.15 * dampers[index])
                    << "wall " << index << ", damper " << box.Damper().sizeText.toStdString() << ", length "
                    << box.GetLength() << Describe(ModulesOf(box).front()->pareti[index]);
            }
        }
    }
};

using Profile = std::tuple<bool, double, double, double>; // horizontal, x, y, length

// Keeps just direction, position and length, so that profiles can be compared as plain values;
// tests match them in any order.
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
    // The face leaves 1575 - 1200 - 2 * 50 = 275 mm, so 137.5 mm on either side. The second
    // upright stands at 137.5 + 50 + 1200 = 1387.5, and the edges start behind the first one at
    // 187.5. In height, (1270 - 510) / 2 = 380, and 380 + 510 = 890.
    EXPECT_THAT(ProfilesOf(ModulesOf(box).front()->pareti[wall::Inlet]),
                testing::UnorderedElementsAre(Profile{false, 137.5, 0, 1270}, Profile{false, 1387.5, 0, 1270},
                                              Profile{true, 187.5, 380, 1200}, Profile{true, 187.5, 890, 1200}));
    EXPECT_EQ(box.m_openingWall, wall::Inlet);
    EXPECT_EQ(box.m_ruolo, MixingRole::Box);

    infoPannelliSezione module;
    // With this value the division must add no profile to the inlet wall. The module is a new one,
    // so whatever it held would have come from the two calls below.
    box.Damper().CONLAMIERA = 3;
    DividiPannelliSerranda(box, module, box.Damper(), wall::Inlet, box, 380);
    DividiPannelliSerrandaLaterale(box, module, 1, box.Damper(), 0, box);
    EXPECT_TRUE(module.pareti[wall::Inlet].empty());
}

TEST_F(BoxWallsTest, ASingleDamperOpensItsWall)
{
    for (const int size : {1, 5, 9, 13, 16}) {
        for (const bool first : {true, false}) {
            // The box is put at either end of the unit, so an end damper is tried on both end
            // walls.
            TestUnit unit(size, 0, {first ? OneWayMixingBox : Silencer, first ? Silencer : OneWayMixingBox});
            for (const int position : {val::DamperOnEnd, val::DamperOnTop, val::DamperOnBottom, val::DamperOnSide}) {
                SCOPED_TRACE(Format("size %d, first %d, position %d", size, int(first), position).toStdString());
                Choose(unit.Find<CCamereMiscela>(), acc::DamperPosition, position);
                ExpectSoundCasing(unit.Find<CCamereMiscela>());
            }
        }
    }
}

TEST_F(BoxWallsTest, EachDamperOfAMixingBoxOpensItsWall)
{
    for (const int size : {1, 5, 9, 13, 16}) {
        for (const int position : {val::SecondDamperOnTop, val::SecondDamperOnSide, val::SecondDamperOnEnd}) {
            SCOPED_TRACE(Format("size %d, position %d", size, position).toStdString());
            TestUnit unit(size, 0, {Silencer, ThreeWayMixingBox, Silencer});
            CCamereMiscela& box = unit.Find<CCamereMiscela>();
            if (position == val::SecondDamperOnEnd) {
                // A damper on the end needs a vertical box. MakeVertical sets that position on the
                // box and on m_pCamera3 and composes the modules again, so the steps below are
                // skipped.
                ExpectSoundCasing(MakeVertical(unit));
                continue;
            }
            Choose(box, acc::SecondDamperPosition, position);
            Choose(*box.m_pCamera3, acc::SecondDamperPosition, position);
            unit.editor.RicomponiModuli();
            ExpectSoundCasing(box);

            // NewUnit puts other sections in place of the present ones, so box must not be used
            // from here on; the two-way box is looked up afresh.
            unit.NewUnit(size, 0, {TwoWayMixingBox, Silencer});
            Choose(*unit.Find<CCamereMiscela>().m_pCamera2, acc::SecondDamperPosition, position);
            ExpectSoundCasing(unit.Find<CCamereMiscela>());
        }
    }
}

TEST_F(BoxWallsTest, TheOtherWaysOfDividingABoxLeaveItsOpeningsWhole)
{
    for (const char* setting : {"TIPODIVSERRALTO", "TIPO3SERRORIZ", "TIPODIVISIONE3SERR"}) {
        SCOPED_TRACE(setting);
        const double usual = GetConfigValue(setting);
        // Set before the unit is built, since the unit takes such settings into its build data, as
        // the test of TIPODIVISIONE3SERR below relies on. The usual value is put back at the end
        // of each round, so the settings are tried one at a time.
        SetConfigValue(setting, 1);
        TestUnit unit(9, 0, {Silencer, ThreeWayMixingBox, Silencer});
        ExpectSoundCasing(unit.Find<CCamereMiscela>());
        if (unit.offer.build.TIPODIVISIONE3SERR == 1) {
            ExpectSoundCasing(MakeVertical(unit));
            Choose(unit.Find<CCamereMiscela>(), acc::SecondDamperPosition, val::SecondDamperOnSide);
            ExpectSoundCasing(unit.Find<CCamereMiscela>());
        }
        SetConfigValue(setting, usual);
    }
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
        // Size 6 stays in one module and size 10 is split in two. The heights of the parts must
        // add up to the box's height, so nothing is lost or counted twice at the split.
        EXPECT_EQ(ModulesOf(box).size(), modules) << size;
        EXPECT_EQ(height, box.GetHeight()) << size;
        EXPECT_EQ(box.m_pCamera3->m_ruolo, MixingRole::SecondSubDamper);
    }
}

TEST_F(BoxWallsTest, AOnePieceBoxBetweenTwoDecksIsAModuleOfItsOwn)
{
    TestUnit unit(6, 0, {Silencer, Silencer, ThreeWayMixingBox, Silencer});
    CBaseSect& box = unit.At(2);
    unit.editor.SetAutoRecalc(false); // a recalculation would make the unit vertical
    unit.editor.SetSectionOnTop(1, true);
    unit.editor.RicomponiModuli();
    ASSERT_TRUE(unit.offer.layout.onTop);
    ASSERT_TRUE(unit.offer.CalcolaProfili());
    // Asserted and not merely expected, because front() below needs at least one module. The equal
    // length then shows that the module holds no other section along the unit.
    ASSERT_EQ(ModulesOf(box).size(), 1u);
    EXPECT_EQ(ModulesOf(box).front()->lunghezza, box.GetLength());
}

TEST_F(BoxWallsTest, AnEndDamperAtTheStartOfTheUpperRowOpensTheUpperRow)
{
    // Built in modules, the box shares the return section's module; built as one block, the upper row is built in its
    // own place and lifted with the rest of that row.
    for (const auto construction : {ConstructionType::Modules, ConstructionType::Monoblock}) {
        SCOPED_TRACE(int(construction));
        TestUnit unit(6, 0, {OneWayMixingBox, PlateExchanger, Silencer});
        unit.editor.SetAutoRecalc(false); // a recalculation would make the unit vertical
        unit.editor.SetSectionOnTop(0, true);
        unit.offer.build.construction = construction;
        // The construction type is changed on a finished unit, so the unit is verified and its
        // modules composed again before the damper is placed.
        unit.offer.VerificaUnita();
        unit.editor.RicomponiModuli();
        CCamereMiscela& box = unit.Find<CCamereMiscela>();
        Choose(box, acc::DamperPosition, val::DamperOnEnd);
        ASSERT_TRUE(unit.offer.CalcolaProfili());
        ASSERT_TRUE(box.IsOnTop());
        ASSERT_EQ(box.m_openingWall, wall::Inlet);

        const COffer& offer = unit.offer;
        const infoPannelliSezione& module = *ModulesOf(box).front();
        ASSERT_GT(module.altezza, offer.GetAltEsterna(kWholeUnit)) << "the module holds both rows";
        const double upperFloor = offer.GetAltOmega(kWholeUnit) + offer.GetOmega(); // above the middle profile
        // posY is measured from the floor of the box's own row, so the height of the lower row and
        // the middle profile are added. Fractions are dropped from position and height separately,
        // as the casing does; rounding their sum could be 1 mm off.
        const double sill = upperFloor + WholePart(box.Damper().posY.front());
        const double head = sill + WholePart(box.Damper().height);
        const double roof = module.altezza - 2 * offer.GetProf();
        std::vector<double> edges;
        for (const infoOmega& profile : module.pareti[wall::Inlet]) {
            // A level profile reaches no higher than its own position, while an upright reaches
            // its position plus its length; neither may pass the roof.
            EXPECT_LE(profile.posy + (profile.orizzontale ? 0 : profile.lunghezza), roof) << Describe(module.pareti[0]);
            // Level profiles exactly as long as the damper is wide are its lower and upper edges.
            // Others in the wall have a different length and are left out.
            if (profile.orizzontale && profile.lunghezza == WholePart(box.Damper().width))
                edges.push_back(profile.posy);
            if (!profile.orizzontale && profile.posy == upperFloor) {
                EXPECT_EQ(profile.posy + profile.lunghezza, roof) << "an upright of the upper row reaches its roof";
            }
        }
        EXPECT_THAT(edges, testing::UnorderedElementsAre(sill, head)) << Describe(module.pareti[wall::Inlet]);
    }
}

TEST_F(BoxWallsTest, AWideRoofOpeningOfTheOtherDamperIsHalvedOverItsWholeWidth)
{
    // In a roof wider than a panel, the paired damper's opening is framed at its near edge in two halves that
    // together span the damper, with one omega between them where the middle profile crosses.
    const double usual = GetConfigValue("TIPODIVSERRALTO");
    for (const int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        SetConfigValue("TIPODIVSERRALTO", rule);
        TestUnit unit(13, 0, {Silencer, ThreeWayMixingBox, Silencer}); // roof 2490 wide, dampers 2000 wide
        // Must come before the box is looked up, as NewUnit replaces the sections.
        if (rule == 1)
            unit.NewUnit(13, 0, {ThreeWayMixingBox, Silencer, Silencer}); // the box opens its stretch of casing
        CCamereMiscela& box = unit.Find<CCamereMiscela>();
        ASSERT_TRUE(unit.offer.CalcolaProfili());
        const infoSerranda& paired = box.m_pCamera3->Damper();
        ASSERT_GT(unit.offer.GetBaseOmega(box.GetPosition()), unit.offer.build.maxPanelLength);
        const double omega = unit.offer.GetOmega();
        // The omega between the halves takes half its width from each. With a damper of 2000 and
        // an omega of 50, for example, a half is 1000 - 25 = 975; the second starts 1025 after the
        // first and ends at 2000, the far edge of the damper.
        const double half = WholePart(paired.width) / 2 - omega / 2;
        std::vector<std::pair<double, double>> halves; // y, length of the across profiles shorter than the damper
        for (const infoOmega& profile : ModulesOf(box).front()->pareti[wall::Top]) {
            // The roof also holds profiles that run the other way or across its whole width; the
            // two halves are the across ones shorter than the damper.
            if (!profile.orizzontale && profile.lunghezza < WholePart(paired.width))
                halves.emplace_back(profile.posy, profile.lunghezza);
        }
        const double from = paired.posX.front();
        EXPECT_THAT(halves, testing::UnorderedElementsAre(std::pair{from, half}, std::pair{from + half + omega, half}))
            << Describe(ModulesOf(box).front()->pareti[wall::Top]);
    }
    SetConfigValue("TIPODIVSERRALTO", usual);
}

} // namespace
