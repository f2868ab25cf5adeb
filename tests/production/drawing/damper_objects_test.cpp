/*
 * Calls the damper drawing methods of a section directly on an empty module, with no calculation,
 * pricing or file in between, and checks what they leave behind. The methods append objects to the
 * module and also write to the damper record's placed array and to the section's m_drawingReach,
 * so the tests look at all three. Because objects pile up and placed is overwritten, a test that
 * draws repeatedly clears the module or resets the record where its checks depend on it. The last
 * two tests use units divided along their length, where the division changes where a damper
 * starts.
 */
#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using enum SectionType;

/// The damper objects that a host draws into a module of its own, with the damper record set by hand.
class DamperObjectsTest : public SampleTest {
protected:
    DamperObjectsTest()
    {
        // box points into the unit member, which is fully built before this body runs and lives as
        // long as the fixture.
        box = &unit.At(0);
        infoSerranda& damper = box->Damper();
        // The tests expect these numbers back: with its foot at 60 and a height of 500 the
        // damper's outline runs from 60 to 560. posX and posY hold one place for each damper of
        // the record, here a single one.
        damper.width = 800;
        damper.height = 500;
        damper.count = 1;
        damper.posX = {100};
        damper.posY = {60};
        damper.placed = {0, 0, 60, 0};
        boxDepth = unit.offer.build.CASSASERRANDA;
    }

    // A negative kind takes objects of any kind. The copies keep the order in which they were
    // drawn, on which the tests that use front() or an index rely.
    std::vector<infoOggettiCad> InView(int view, int kind = -1) const
    {
        std::vector<infoOggettiCad> found;
        std::ranges::copy_if(module.oggettiCad, std::back_inserter(found),
                             [&](const infoOggettiCad& o) { return o.vista == view && (kind < 0 || o.tipo == kind); });
        return found;
    }

    TestUnit unit{6, 0, {OneWayMixingBox, CellFilter, Fan}};
    CBaseSect* box = nullptr;
    // Not part of the unit's casing: it holds just what the calls under test append, until a test
    // clears it.
    infoPannelliSezione module;
    double boxDepth = 0;
};

TEST_F(DamperObjectsTest, AnInletDamperIsOutlinedInTheSideViewsAndItsPartsStandOutByTheirDepths)
{
    box->SetValAccessorio(acc::DamperGrille, val::DamperGrille);
    // The section is passed as the holder of the damper record and is also the host whose reach is
    // updated. The last argument tells whether the damper is internal.
    box->AddCadSerrandaFrontale(module, *box, 0, false);

    // The damper stands one box depth in front of the inlet end, on the layer of the dampers.
    ASSERT_FALSE(module.oggettiCad.empty());
    EXPECT_TRUE(std::ranges::all_of(module.oggettiCad, [](const infoOggettiCad& o) { return o.testo1 == "SERRANDE"; }));
    const auto outlines = InView(cad_view::Side, cad_kind::Rectangle);
    EXPECT_TRUE(std::ranges::any_of(
        outlines, [&](const infoOggettiCad& o) { return o.x1 == -boxDepth && o.y1 == 60 && o.y2 == 560; }));
    // The grille band ends at the damper's face, 50 deep.
    EXPECT_TRUE(std::ranges::any_of(outlines, [&](const infoOggettiCad& o) {
        return o.x1 == -boxDepth - 50 && o.x2 == 50 && o.y1 == 60 && o.y2 == 560;
    }));
    // With a box depth of 200 the grille band runs from -250 to -200 and the reach is 250, a
    // positive distance although the coordinates are negative.
    EXPECT_DOUBLE_EQ(box->m_drawingReach.inlet, boxDepth + 50);
    EXPECT_EQ(InView(cad_view::FarSide, cad_kind::Rectangle).size(), outlines.size());
    EXPECT_FALSE(InView(cad_view::Plan).empty());
    // The call writes the start along the unit back into the record, where the constructor had put
    // 0.
    EXPECT_EQ(box->Damper().placed[0], -boxDepth);
}

TEST_F(DamperObjectsTest, ADamperBoxPutsTheGrilleOneBoxFurtherOut)
{
    box->SetValAccessorio(acc::DamperGrille, val::DamperGrille);
    box->SetValAccessorio(acc::DamperBox, val::DamperBox);
    box->AddCadSerrandaFrontale(module, *box, 0, false);
    const auto outlines = InView(cad_view::Side, cad_kind::Rectangle);
    // With a box depth of 200 the band now runs from -450 to -400: the damper and its box take 200
    // each, and the grille's 50 come in front of them.
    EXPECT_TRUE(std::ranges::any_of(outlines,
                                    [&](const infoOggettiCad& o) { return o.x1 == -2 * boxDepth - 50 && o.x2 == 50; }));
    EXPECT_DOUBLE_EQ(box->m_drawingReach.inlet, 2 * boxDepth + 50);
}

TEST_F(DamperObjectsTest, AnOpeningWithoutDamperDrawsOnlyTheParts)
{
    box->SetValAccessorio(acc::DamperKind, val::NoDamper);
    box->AddCadSerrandaFrontale(module, *box, 0, false);
    // No outline of the damper itself, and nothing stands out.
    EXPECT_TRUE(InView(cad_view::Side, cad_kind::Rectangle).empty());
    EXPECT_DOUBLE_EQ(box->m_drawingReach.inlet, 0);
    // The flange plate, where the box has one, stands out by its thickness.
    box->Damper().flange = true;
    // The module is not cleared in between. The single rectangle counted below is the plate,
    // because the first call is known to have added none.
    box->AddCadSerrandaFrontale(module, *box, 0, false);
    EXPECT_DOUBLE_EQ(box->m_drawingReach.inlet, GetConfigValue("SPESSFLANGIA"));
    EXPECT_EQ(InView(cad_view::Side, cad_kind::Rectangle).size(), 1u);
}

TEST_F(DamperObjectsTest, AnInternalDamperIsDashedAndLeavesNothingStandingOut)
{
    box->AddCadSerrandaFrontale(module, *box, 0, true);
    const auto outlines = InView(cad_view::Side, cad_kind::Rectangle);
    // front() needs at least one element, so the test stops here if nothing was drawn. Both fields
    // checked next belong to the first rectangle in drawing order.
    ASSERT_FALSE(outlines.empty());
    EXPECT_EQ(outlines.front().valore, 2);
    EXPECT_EQ(outlines.front().testo2, "0.2");
    EXPECT_DOUBLE_EQ(box->m_drawingReach.inlet, 0);
    EXPECT_DOUBLE_EQ(box->m_drawingReach.top, 0);
}

TEST_F(DamperObjectsTest, ARoofOrFloorDamperStartsAcrossTheUnitFromItsBox)
{
    const double wall = unit.offer.GetSpessPannPos() / 2;
    // The module's height enters the result: with a box depth of 200, placed[2] becomes 200 + 1200
    // = 1400.
    module.altezza = 1200;
    box->AddCadSerrandaOrizzontale(module, *box, 100, false, -1);
    EXPECT_DOUBLE_EQ(box->Damper().placed[2], boxDepth + 1200);
    EXPECT_DOUBLE_EQ(box->m_drawingReach.top, boxDepth);
    EXPECT_FALSE(InView(cad_view::Plan, cad_kind::Rectangle).empty());

    // In the floor an outer damper starts one wall in.
    box->SetValAccessorio(acc::DamperPosition, val::DamperOnBottom);
    box->AddCadSerrandaOrizzontale(module, *box, 100, false, -1);
    EXPECT_DOUBLE_EQ(box->Damper().placed[2], wall);
    // Just the internal flag differs from the call before, and the start moves from one wall to
    // one box depth. The reach at the top must come back to 0 although the first call had set it
    // to a box depth, so it is set anew and not added up.
    box->AddCadSerrandaOrizzontale(module, *box, 100, true, -1);
    EXPECT_DOUBLE_EQ(box->Damper().placed[2], boxDepth);
    EXPECT_DOUBLE_EQ(box->m_drawingReach.top, 0) << "an inner damper stands out of nothing";
}

TEST_F(DamperObjectsTest, TheSideWallStackTakesItsBoxOnlyFromTheMixingBoxAccessories)
{
    struct Case {
        int accessory;
        int value;
        bool boxed;
    };
    for (const Case c :
         {Case{acc::DamperBox, val::DamperBox, true}, Case{acc::RecoveryDamperBox, val::RecoveryDamperBox, false}}) {
        SCOPED_TRACE(c.accessory);
        module.oggettiCad.clear();
        // Both accessories are reset first; otherwise the first case's damper box would still be
        // set in the second case and give it a rectangle.
        box->SetValAccessorio(acc::DamperBox, -1);
        box->SetValAccessorio(acc::RecoveryDamperBox, -1);
        box->SetValAccessorio(c.accessory, c.value);
        box->AddCadFlangiaSerrandaLaterale(module, *box, {200, 500, 0, boxDepth}, cad_view::Plan, 0, false);
        EXPECT_EQ(!InView(cad_view::Plan, cad_kind::Rectangle).empty(), c.boxed);
        // The end-face stack takes it from either.
        module.oggettiCad.clear();
        // The module was cleared just before, since in the first case the side-wall stack has left
        // a rectangle in the plan that would satisfy this check by itself.
        box->AddCadFlangiaSerranda(module, *box, {0, -1, 0, 800}, cad_view::Plan, false, 1);
        EXPECT_FALSE(InView(cad_view::Plan, cad_kind::Rectangle).empty());
    }
}

TEST_F(DamperObjectsTest, ASideWallDamperStandsAsHighInTheEndViewsAsInTheSideView)
{
    // The edges are sorted because an object may carry its upper edge in y1; the comparison is
    // about the heights covered, not the drawing direction.
    const auto heights = [this](int view) {
        std::vector<std::pair<double, double>> found;
        for (const infoOggettiCad& o : InView(view, cad_kind::Rectangle))
            found.emplace_back(std::min(o.y1, o.y2), std::max(o.y1, o.y2));
        return found;
    };
    struct Case {
        DamperAlong vertical;
        bool internal;
    };
    for (const Case c : {Case{DamperAlong::Centred, false}, Case{DamperAlong::Far, false},
                         Case{DamperAlong::Near, true}, Case{DamperAlong::Far, true}}) {
        // The trace packs the case into one number: the tens are the vertical placing, the last
        // digit is the internal flag.
        SCOPED_TRACE(int(c.vertical) * 10 + c.internal);
        module.oggettiCad.clear();
        box->Damper().vertical = c.vertical;
        // The pass before has overwritten placed, so each case starts again from the same foot
        // height.
        box->Damper().placed = {0, 0, 60, 0};
        box->AddCadSerrande(module, *box, 0, c.internal, 0);
        // Read after the call, which fills in the upper height that was 0 before. The first
        // rectangle in either end view has to cover just this range.
        const double y1 = box->Damper().placed[2], y2 = box->Damper().placed[3];
        for (const int view : {cad_view::InletEnd, cad_view::OutletEnd}) {
            SCOPED_TRACE(view);
            const auto faces = heights(view);
            ASSERT_FALSE(faces.empty());
            EXPECT_EQ(faces.front(), std::pair(y1, y2));
        }
    }
}

TEST_F(DamperObjectsTest, AJointOf160HasFourFoldsOfPitch26)
{
    // 500 is the upper edge and 400 the extent below it, so the joint covers 100 to 500. It ends
    // at 1000 and is 160 deep, so it starts at 840. Four folds of 26 make 104, which leaves 28 at
    // both ends: 28 + 104 + 28 = 160.
    box->AddCadGiunto(cad_view::Side, 500, 400, module, 1000, false, box);
    // One fold line a pair of folds, standing between the two faces.
    const auto lines = InView(cad_view::Side, cad_kind::Line);
    // Upright lines have equal x; asking for y1 above 100 leaves out those that begin on the lower
    // face. Four folds in pairs give two lines.
    const auto folds = std::ranges::count_if(lines, [](const infoOggettiCad& o) { return o.x1 == o.x2 && o.y1 > 100; });
    EXPECT_EQ(folds, 2);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const infoOggettiCad& o) {
        return o.x1 == 840 + 28 && o.y1 == 500 && o.x2 == 840 + 28 + 26 && o.y2 == 474;
    }));
    // The end plates stand 25 mm beyond the joint on both faces.
    const auto plates = InView(cad_view::Side, cad_kind::Rectangle);
    // Stops before the plates are indexed. Their edges are the joint's faces moved out by 25: 100
    // - 25 = 75 and 500 + 25 = 525.
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_DOUBLE_EQ(plates[0].y1, 75);
    EXPECT_DOUBLE_EQ(plates[0].y2, 525);
}

TEST_F(DamperObjectsTest, GrilleLouvresFollowTheUnitsPitch)
{
    box->AddCadGriglia(cad_view::Plan, 500, 400, module, 1000, box);
    const double pitch = box->GetPassoGriglia();
    EXPECT_EQ(pitch, unit.offer.GetIdMacchina(kWholeUnit) > 6 ? 50 : 25);
    // A louvre crosses the whole 50 deep band, from 950 to 1000, at a slant; the condition on y
    // leaves out the straight edges of the band.
    const auto louvres = std::ranges::count_if(InView(cad_view::Plan, cad_kind::Line), [](const infoOggettiCad& o) {
        return o.x1 == 950 && o.x2 == 1000 && o.y1 != o.y2;
    });
    // Louvres stand between the edges, hence one less than the number of pitches: a pitch of 25
    // gives 16 - 1 = 15, a pitch of 50 gives 8 - 1 = 7.
    EXPECT_EQ(louvres, static_cast<long>(std::ceil(400 / pitch)) - 1);
    // An opening smaller than one pitch gets none.
    module.oggettiCad.clear();
    // One less than the pitch rounds up to a single step, and 1 - 1 leaves no louvre. The count
    // below has no condition on y, so a straight line across the band would fail it too.
    box->AddCadGriglia(cad_view::Plan, 500, pitch - 1, module, 1000, box);
    EXPECT_EQ(std::ranges::count_if(InView(cad_view::Plan, cad_kind::Line),
                                    [](const infoOggettiCad& o) { return o.x1 == 950 && o.x2 == 1000; }),
              0);
}

TEST_F(DamperObjectsTest, TwoDampersOneAboveTheOtherAreDimensionedBesideTheSection)
{
    // The neighbouring section merely lends its damper record as the second holder; what kind of
    // section it is plays no part.
    auto& other = unit.At(1);
    box->Damper().placed = {0, 0, 100, 600};
    other.Damper().placed = {0, 0, 800, 1300};
    const auto dimensions = [&] { return InView(cad_view::Side, cad_kind::VerticalDimension); };
    // Looks at the module anew on each use, so it follows the clearing between the steps. Without
    // a frame it returns an empty object instead of calling front() on an empty list.
    const auto reference = [&]() -> infoOggettiCad {
        const auto frames = InView(cad_view::Side, cad_kind::Frame);
        return frames.empty() ? infoOggettiCad{} : frames.front();
    };

    // The reference carries the lower damper's heights; the upper one gets the dimensions up to the section's top.
    box->AddCadQuoteSerranda(0, cad_view::Side, *box, &other, module);
    // The frame carries heights in its fields and not its own corners: x2 and y2 are the lower
    // damper's 100 and 600, offset is the 800 at which the upper one starts.
    EXPECT_EQ(reference().x2, 100);
    EXPECT_EQ(reference().y2, 600);
    EXPECT_EQ(reference().offset, 800);
    ASSERT_EQ(dimensions().size(), 2u);
    EXPECT_EQ(dimensions()[0].y1, 800);
    EXPECT_EQ(dimensions()[0].y2, 1300);
    EXPECT_EQ(dimensions()[1].y2, box->GetHeight());
    EXPECT_EQ(dimensions()[0].testo1, "QUOTE");

    // Equal lower heights: the first holder is the lower one, the dimensions go to the second.
    module.oggettiCad.clear();
    other.Damper().placed = {0, 0, 100, 900};
    box->AddCadQuoteSerranda(0, cad_view::Side, *box, &other, module);
    // Taking the second holder as the lower one would give 900 here and 600 in the next check.
    EXPECT_EQ(reference().y2, 600);
    EXPECT_EQ(dimensions()[0].y2, 900);

    // Alone, its own opening is dimensioned; in the plan there is only the reference.
    module.oggettiCad.clear();
    box->AddCadQuoteSerranda(0, cad_view::Side, *box, nullptr, module);
    EXPECT_EQ(reference().y2, 600);
    EXPECT_EQ(dimensions()[0].y2, 600);
    module.oggettiCad.clear();
    box->AddCadQuoteSerranda(0, cad_view::Plan, *box, &other, module);
    EXPECT_EQ(module.oggettiCad.size(), 1u);
    EXPECT_EQ(module.oggettiCad.front().vista, cad_view::Plan);
}

} // namespace

namespace {

/// Units shipped in two along their length.
class DividedUnitDampers : public SampleTest {};

TEST_F(DividedUnitDampers, TheSecondPartsBoxesAreDrawnFromTheirOutletEnd)
{
    TestUnit unit{6, 0, {CellFilter, TwoWayMixingBox, Fan}};
    COffer& offer = unit.offer;
    CBaseSect& box = unit.At(1);
    ASSERT_EQ(box.GetSectType(), TwoWayMixingBox);
    box.SetValAccessorio(acc::DamperPosition, val::DamperOnEnd);
    // Each call draws into a fresh module and returns the start that the drawing wrote into the
    // record, so the checks below differ just by the division settings.
    const auto placedStart = [&] {
        infoPannelliSezione module;
        module.lunghezza = 700;
        box.DrawProduction(module);
        return box.Damper().placed[0];
    };
    EXPECT_EQ(placedStart(), 0);
    offer.unit.DIVIDEDUNIT = true;
    EXPECT_EQ(placedStart(), 0) << "no division position: not divided";
    // With one section before the division the box at index 1 opens the second part; with two it
    // closes the first.
    offer.unit.DIVISIONPOSITION = 1;
    // The start is counted from the far end of the box: for a length of 600 and a profile of 50 it
    // would be 700 + 600 + 100 = 1400.
    EXPECT_EQ(placedStart(), 700 + box.GetLength() + 2 * offer.GetProf());
    offer.unit.DIVISIONPOSITION = 2;
    EXPECT_EQ(placedStart(), 0) << "the box ends the first part";
}

TEST_F(DividedUnitDampers, TheLastSectionsInletDamperStandsInItsBoxOnceTheUnitIsDivided)
{
    TestUnit unit{6, 0, {CellFilter, Fan, OneWayMixingBox}};
    COffer& offer = unit.offer;
    // The last section is found by the count and not by its place in the list, as a unit can hold
    // more sections than were named, such as a plenum brought by a fan.
    CBaseSect& box = unit.At(unit.offer.GetSectionCount() - 1);
    infoSerranda& damper = box.Damper();
    damper.width = 800;
    damper.height = 500;
    damper.count = 1;
    damper.posX = {100};
    damper.posY = {60};
    const double depth = offer.build.CASSASERRANDA;
    // placed and m_damperInlet are set again on each call, so that the whole and the divided unit
    // are drawn from the same starting values.
    const auto sideOutlines = [&] {
        damper.placed = {0, 0, 60, 0};
        box.m_damperInlet = true;
        infoPannelliSezione module;
        module.lunghezza = 1500;
        box.AddCadSerrandaFrontale(module, box, 0, false);
        std::vector<double> starts;
        for (const infoOggettiCad& o : module.oggettiCad)
            if (o.vista == cad_view::Side && o.tipo == cad_kind::Rectangle)
                starts.push_back(o.x1);
        return starts;
    };
    // These conditions fix the plain case: the box ends the unit, there is no return section and
    // nothing is stacked, so the division alone accounts for the change checked below.
    ASSERT_TRUE(box.IsLast());
    ASSERT_EQ(offer.unit.PosRipresa, -1);
    ASSERT_FALSE(offer.IsStacked());
    const std::vector<double> whole = sideOutlines();
    EXPECT_THAT(whole, testing::Not(testing::Contains(-depth)));
    offer.unit.DIVIDEDUNIT = true;
    offer.unit.DIVISIONPOSITION = 2;
    EXPECT_THAT(sideOutlines(), testing::Contains(-depth)) << "one box depth before the section's end";
}

} // namespace
