/*
 * Takes whole units with dampers through calculation and pricing to a written DXF, and checks
 * where the dampers end up. Calculate has to run first, because the drawing step works on the
 * casing that it leaves behind; DrawAndRead then draws the unit, writes the file and reads it
 * back. The tests search the casing's modules for objects with the text SERRANDE and compare their
 * coordinates with the damper record of the section, chiefly its placed array. The mixing box test
 * also counts the entities that came back from the file.
 */
#include "core/config.h"
#include "drawing_fixture.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "production/drawing/structure_drawing.h"
#include "sections/other/mixing/mixing_box.h"
#include "sections/other/multizone/multizone.h"
#include "support/outside_dxf_reader.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

using enum SectionType;

/// Draws a unit with its dampers and reads the drawing back with the outside reader.
class DamperDrawingTest : public DrawingTest {
protected:
    /// Calculates every section and prices the unit, which builds its casing.
    static void Calculate(TestUnit& unit)
    {
        // The count is asked again on each pass, so the loop would also reach a section that a
        // calculation appends.
        for (int index = 0; index < unit.offer.GetSectionCount(); ++index)
            unit.At(index).Selection().OnCalcola();
        EXPECT_GT(unit.offer.GetPrice(), Money());
    }

    // Returns the entities that the outside reader finds in the file. Tests that ignore the result
    // still need the call, as they look at the module objects after the drawing step.
    QJsonArray DrawAndRead(COffer& offer)
    {
        // Two tests draw several units through one fixture, so each call starts from an empty
        // drawing; otherwise entities of the unit before could be read back with the new ones.
        drawing.Current()->Clear();
        drawing::DrawUnitDrawing(drawing, offer);
        const QString path = folder.filePath("unit.dxf");
        EXPECT_TRUE(cad::WriteDxf(*drawing.Current(), path));
        const QJsonObject read = ReadWithOutsideReader(path);
        EXPECT_TRUE(OpensClean(read));
        return read["entities"].toArray();
    }

    /// The damper objects of the module that holds the section.
    static std::vector<infoOggettiCad> DamperObjects(const COffer& offer, const CBaseSect& section, int pass = 0)
    {
        // pass is compared with tipoModulo, so a section whose casing is split gives the objects
        // of one part at a time: 0 by default, 1 for the upper part of a tall multizone. The
        // objects are copied and stay valid if the modules are filled again.
        std::vector<infoOggettiCad> found;
        for (const infoPannelliSezione& module : offer.Casing().m_moduli)
            if (module.Holds(&section) && module.tipoModulo == pass)
                std::ranges::copy_if(module.oggettiCad, std::back_inserter(found),
                                     [](const infoOggettiCad& o) { return o.testo1 == "SERRANDE"; });
        return found;
    }

    // Each test gets a directory of its own that goes with the fixture, so the fixed name unit.dxf
    // cannot clash between tests.
    QTemporaryDir folder;
};

TEST_F(DamperDrawingTest, AMixingBoxDrawsItsDamperAndPartsOnTheDamperLayerInFrontOfTheUnit)
{
    TestUnit unit(6, 0, {OneWayMixingBox, CellFilter, Fan});
    auto& box = unit.Find<CCamereMiscela>();
    // The accessories and the flange flag are set before Calculate, so that the casing is already
    // built with them.
    box.SetValAccessorio(acc::DamperPosition, val::DamperOnEnd);
    box.SetValAccessorio(acc::DamperGrille, val::DamperGrille);
    box.SetValAccessorio(acc::DamperJoint, val::DamperJoint);
    box.Damper().flange = true;
    Calculate(unit);
    const QJsonArray entities = DrawAndRead(unit.offer);

    const std::vector<infoOggettiCad> objects = DamperObjects(unit.offer, box);
    // On an empty list the loop below would check nothing and the layer count would be held
    // against 0, so the test has to stop here.
    ASSERT_FALSE(objects.empty());
    // box_ is the depth of the damper's box, not the mixing box. With a depth of 200, a joint of
    // 160 and a plate of 5, the reach would be 200 + 50 + 160 + 5 = 415.
    const double box_ = unit.offer.build.CASSASERRANDA, t = GetConfigValue("SPESSFLANGIA");
    // The damper, its grille, joint and flange stand in front of the inlet end by their depths.
    EXPECT_DOUBLE_EQ(box.m_drawingReach.inlet, box_ + 50 + box.GetLenGiunto() + t);
    const infoSerranda& damper = box.Damper();
    // A rectangle keeps its width in x2 but its upper edge as a coordinate in y2, hence the height
    // is a difference. The inlet end is at x = 0, so whatever stands in front of it has a negative
    // x1.
    const bool outlined = std::ranges::any_of(objects, [&](const infoOggettiCad& o) {
        return o.vista == cad_view::Side && o.tipo == cad_kind::Rectangle && o.x1 == -box_ &&
               o.y2 - o.y1 == damper.height;
    });
    EXPECT_TRUE(outlined);
    for (const infoOggettiCad& o : objects) {
        // x2 is either a width or an end coordinate, depending on the kind of object, and a width
        // may be negative: x1 = 0 with a width of -200 has its left edge at -200. Taking the
        // smaller end covers these cases.
        const double left = std::min(o.x1, o.HasWidthInX2() ? o.x1 + o.x2 : o.x2);
        // In the end views x runs across the unit, so it cannot be compared with a reach along it.
        if (o.vista == cad_view::Side || o.vista == cad_view::Plan) {
            EXPECT_GE(left, -box.m_drawingReach.inlet - 1e-6) << "nothing stands out further than the totals say";
        }
    }
    // In the written drawing the dampers lie on their own layer.
    const auto onLayer = std::ranges::count_if(
        entities, [](const QJsonValue& e) { return e.toObject()["layer"].toString() == "SERRANDE"; });
    // A lower bound, as an object need not become exactly one entity on the layer. The division
    // drops the remainder: nine objects ask for at least four entities.
    EXPECT_GE(onLayer, static_cast<long>(objects.size()) / 2);
}

TEST_F(DamperDrawingTest, ASideOrRoofDamperIsOutlinedInTheViewThatSeesItsWall)
{
    struct Case {
        int position;
        int view; ///< of its outline along the unit
    };
    // A view of -1 means that the inspection side decides which side view has to show the outline;
    // the roof damper is looked for in the plan whatever that side is.
    for (const Case c : {Case{val::DamperOnSide, -1}, Case{val::DamperOnTop, cad_view::Plan}}) {
        SCOPED_TRACE(c.position);
        TestUnit unit(6, 0, {OneWayMixingBox, CellFilter, Fan});
        auto& box = unit.Find<CCamereMiscela>();
        box.SetValAccessorio(acc::DamperPosition, c.position);
        Calculate(unit);
        DrawAndRead(unit.offer);
        const infoSerranda& damper = box.Damper();
        const std::vector<infoOggettiCad> objects = DamperObjects(unit.offer, box);
        ASSERT_FALSE(objects.empty());
        const int view = c.view >= 0 ? c.view : unit.offer.unit.latoispezione == 1 ? cad_view::FarSide : cad_view::Side;
        // The outline spans the damper along the unit, within the box.
        const bool outlined = std::ranges::any_of(objects, [&](const infoOggettiCad& o) {
            // A turned damper lies with its width along the unit, an unturned one with its height:
            // 800 by 500 takes up 500 unless it is rotated. The sign of x2 is dropped because the
            // outline may be drawn toward -x, and the far limit allows one frame profile at both
            // ends of the box.
            const double along = damper.rotated ? damper.width : damper.height;
            return o.vista == view && o.tipo == cad_kind::Rectangle && std::abs(std::abs(o.x2) - along) < 0.01 &&
                   o.x1 >= 0 && o.x1 + along <= box.GetLength() + 2 * unit.offer.GetProf() + 0.01;
        });
        EXPECT_TRUE(outlined);
        EXPECT_DOUBLE_EQ(box.m_drawingReach.inlet, 0) << "nothing stands out of the inlet end";
    }
}

TEST_F(DamperDrawingTest, AThreeWayBoxDrawsTheDampersOfBothItsAirLines)
{
    // Flat, and vertical with the two dampers one above the other in its end, which are then dimensioned.
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        TestUnit unit(6, 0, {Silencer, ThreeWayMixingBox, Silencer});
        auto& box = unit.Find<CCamereMiscela>();
        if (vertical) {
            box.SetVerticale(true);
            unit.offer.RenumSection();
            // m_pCamera3 is a mixing box held by the three-way one, with accessories and a damper
            // record of its own. Both need the end position and a recalculation, or just one
            // damper would move.
            for (CCamereMiscela* holder : {&box, box.m_pCamera3.get()}) {
                holder->SetValAccessorio(acc::SecondDamperPosition, val::SecondDamperOnEnd);
                box.Recalculate();
            }
            // The dimensions are renewed before the modules are composed, and both before
            // Calculate, so that the casing follows the turned box.
            unit.editor.RecomputeDimensions();
            unit.editor.RicomponiModuli();
        }
        Calculate(unit);
        DrawAndRead(unit.offer);
        // DamperObjects would drop the dimensions, whose text is QUOTE, so the objects are
        // gathered here without a filter.
        std::vector<infoOggettiCad> objects;
        for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
            if (module.Holds(&box))
                objects.insert(objects.end(), module.oggettiCad.begin(), module.oggettiCad.end());
        // A damper in an end face is outlined over its placed heights; one in the roof is outlined in the plan over
        // its placed length, where it stands across the unit.
        const auto outlinesOf = [&](const CBaseSect& holder) {
            // placed holds the start and end along the unit, then the lower and upper height. For
            // {300, 800, 60, 560} a match is a rectangle with y1 = 60 and y2 = 560, or one in the
            // plan with x1 = 300 and a width of 500.
            const std::array<double, 4>& placed = holder.Damper().placed;
            return std::ranges::count_if(objects, [&](const infoOggettiCad& o) {
                const bool overHeights = o.y1 == placed[2] && o.y2 == placed[3];
                const bool alongPlan = o.vista == cad_view::Plan && o.x1 == placed[0] && o.x2 == placed[1] - placed[0];
                return o.testo1 == "SERRANDE" && o.tipo == cad_kind::Rectangle && (overHeights || alongPlan);
            });
        };
        EXPECT_GT(outlinesOf(box), 0);
        EXPECT_GT(outlinesOf(*box.m_pCamera3), 0);
        const bool dimensioned = std::ranges::any_of(objects, [](const infoOggettiCad& o) {
            return o.testo1 == "QUOTE" && o.tipo == cad_kind::VerticalDimension;
        });
        // A height equal to the limit still counts as low. The comparison below works both ways:
        // the flat box must have no vertical dimension at all.
        const bool low = box.GetHeight() <= unit.offer.build.ALTMONOBLOCCO3SERRANDE;
        EXPECT_EQ(dimensioned, vertical && low && unit.offer.build.TIPODIVISIONE3SERR != 1);
    }
}

TEST_F(DamperDrawingTest, AOneBlockMultizoneDrawsItsHotDeckDamperInTheFirstPass)
{
    TestUnit unit(6, 0, {CellFilter, Fan, Multizone});
    auto& zones = unit.Find<CMultizonaSect>();
    Calculate(unit);
    ASSERT_LE(zones.GetHeight(), unit.offer.build.ALTMONOBLOCCO) << "the sample's multizone is one block";
    DrawAndRead(unit.offer);
    // Both dampers are drawn with the lower part, where the casing lays both openings.
    const std::vector<infoOggettiCad> objects = DamperObjects(unit.offer, zones);
    // HotDamper and ColdDamper return sections; the heights come from the damper record in each of
    // them.
    const auto ofDamper = [&](const CBaseSect& damper) {
        return std::ranges::count_if(objects, [&](const infoOggettiCad& o) {
            return o.vista == cad_view::Side && o.tipo == cad_kind::Rectangle && o.y1 == damper.Damper().placed[2] &&
                   o.y2 == damper.Damper().placed[3];
        });
    };
    EXPECT_GT(ofDamper(zones.HotDamper()), 0);
    EXPECT_GT(ofDamper(zones.ColdDamper()), 0);
    // The two height ranges do not overlap, so the counts above cannot rest on the same outlines.
    EXPECT_GT(zones.HotDamper().Damper().placed[2], zones.ColdDamper().Damper().placed[3])
        << "the hot deck's damper above the cold deck's";
}

TEST_F(DamperDrawingTest, ATallMultizoneDrawsItsHotDeckDamperWithItsUpperPart)
{
    TestUnit unit(6, 0, {CellFilter, Fan, Multizone});
    auto& zones = unit.Find<CMultizonaSect>();
    // A one-block limit below the section's height ships the hot deck as a part of its own.
    unit.offer.build.ALTMONOBLOCCO = 500;
    // The lowered limit has to be in place before this call, since the casing is divided when it
    // is built.
    Calculate(unit);
    ASSERT_GT(zones.GetHeight(), unit.offer.build.ALTMONOBLOCCO);
    DrawAndRead(unit.offer);
    // Pass 1 is the upper part and pass 0 the lower. An outline is recognised by its lower edge
    // alone.
    const auto count = [&](int pass, const CBaseSect& damper) {
        return std::ranges::count_if(DamperObjects(unit.offer, zones, pass), [&](const infoOggettiCad& o) {
            return o.vista == cad_view::Side && o.tipo == cad_kind::Rectangle && o.y1 == damper.Damper().placed[2];
        });
    };
    EXPECT_GT(count(1, zones.HotDamper()), 0);
    EXPECT_GT(count(0, zones.ColdDamper()), 0);
    EXPECT_EQ(count(1, zones.ColdDamper()), 0) << "the cold deck's damper is drawn once, with the lower part";
}

} // namespace
