/*
 * Checks what the gas heater, the user-defined section, the separator and the junction put into a
 * unit's drawing. Each test sets up a unit, changes its settings and calls BuildCasing, because
 * the modules must be composed from the current settings before anything is drawn from them. The
 * burner test then writes and reads back a drawing file and compares positions in it, while the
 * other two create the CAD objects and look at them in the casing's modules.
 */
#include "model/casing/drawing_objects.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"
#include "production/drawing/structure_geometry.h"
#include "section_dxf.h"
#include "sections/other/custom_section.h"
#include "sections/other/gas_heater/gas_heater_selection.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

class OtherSectionsDrawingTest : public SectionDxfTest {
protected:
    // Recalculates first and then regroups the modules from the result. Call it again after a
    // change to the unit, as the loops below do. A price of zero is reported but does not stop the
    // test.
    static void BuildCasing(TestUnit& unit)
    {
        unit.editor.RecalcUnit();
        unit.editor.RicomponiModuli();
        EXPECT_GT(unit.offer.GetPrice(), Money());
    }

    /// The CAD objects and blocks of a section in its module.
    static std::pair<int, int> CountOwn(const COffer& offer, const CBaseSect& section)
    {
        int objects = 0, blocks = 0;
        for (const infoPannelliSezione& module : offer.Casing().m_moduli) {
            objects += static_cast<int>(
                std::ranges::count(module.oggettiCad, section.GetPosition(), &infoOggettiCad::posizione));
            // The two records name their section differently: in infoOggettiCad it is posizione,
            // in infoDwg it is sezione, whose own posizione holds the view.
            blocks += static_cast<int>(std::ranges::count(module.disegno, section.GetPosition(), &infoDwg::sezione));
        }
        return {objects, blocks};
    }
};

TEST_F(OtherSectionsDrawingTest, TheBurnerIsDrawnOnItsInspectionSideWithItsBaseProfilesAndFlue)
{
    TestUnit unit(7, 10000, {Plenum, GasHeater, Plenum});
    auto& heater = unit.Find<CGasHeater>();
    // The burner and its drawing values are read from the selection's result, so the calculation
    // has to succeed first.
    ASSERT_TRUE(heater.Selection().OnCalcola());
    const Burner& burner = heater.result.burner;
    const Burner::Drawing& values = burner.drawing;
    ASSERT_GT(values.LENCADBLOCK, 0) << "the sample's burners have their drawing values";

    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        unit.offer.unit.latoispezione = side;
        BuildCasing(unit);
        const QJsonArray entities = DrawAndRead(unit.offer);
        const auto [module, start] = ModuleOf(unit.offer, heater);
        ASSERT_TRUE(module);
        const double P = unit.offer.GetProf(), h = unit.offer.GetSpessPannPos() / 2;
        // The reference point of the burner's blocks, 200 mm before the end of the section's inner
        // length. The x positions expected below are measured back from it.
        const double X = start + heater.Layout().start + P + heater.GetLength() - 200;
        // The outer width: the module's own inner width if it has one, otherwise the unit's, plus
        // a profile on both sides.
        const double W = 2 * P + (module->larghezza > 0 ? module->larghezza : unit.offer.GetBaseOmega(2));
        // The plan lies below the elevation by this distance. Adding it to a y read from the file
        // gives the position across the unit, and subtracting it goes the other way.
        const double drop = drawing::PlanViewDrop(unit.offer);

        // Insert points grouped by block name. Asking for a name that was not drawn gives an empty
        // list, so the size checks fail cleanly.
        std::map<QString, std::vector<std::pair<double, double>>> inserts;
        for (const QJsonObject& insert : OfSection(entities, "INSERT", heater.GetPosition()))
            inserts[insert["block"].toString()].emplace_back(insert["x"].toDouble(), insert["y"].toDouble());
        const int size = burner.TAGLIABRUCIATORE;
        // The side facing the viewer and the one behind swap their suffixes with the inspection
        // side: for size 5 and side 1 the near block is GG5_LDX and the far one GG5_LSX.
        const QString near = QString("GG%1_L%2").arg(size).arg(side == 1 ? "DX" : "SX");
        const QString far = QString("GG%1_L%2").arg(size).arg(side == 1 ? "SX" : "DX");
        ASSERT_EQ(inserts[near].size(), 1u);
        ASSERT_EQ(inserts[far].size(), 1u);
        EXPECT_NEAR(inserts[near][0].first, X, 0.01);
        EXPECT_NEAR(inserts[near][0].second, h + 70, 0.01);
        // The base profiles under the chamber, in both side views.
        const auto& bases = inserts["OMEGABAS70"];
        // Two places along the chamber, each in two side views, make four. BASX1 counts forward
        // from the block's start at X - LENCADBLOCK, BASX2 back from X.
        ASSERT_EQ(bases.size(), 4u);
        EXPECT_EQ(std::ranges::count_if(
                      bases, [&](const auto& at) { return Near(at.first, X - values.LENCADBLOCK + values.BASX1); }),
                  2);
        EXPECT_EQ(std::ranges::count_if(bases, [&](const auto& at) { return Near(at.first, X - values.BASX2); }), 2);
        EXPECT_GE(X - values.LENCADBLOCK, start + heater.Layout().start + P) << "within its section";
        // In the plan the plate out of the wall of the inspection side, and the flue across to beyond the far one.
        const QString plan = QString("GG%1_P%2").arg(size).arg(side == 1 ? "DX" : "SX");
        ASSERT_EQ(inserts[plan].size(), 1u);
        // On side 1 the inspection wall is at 0 and the plate reaches below it; on side 0 the wall
        // is at W and the plate reaches above it.
        EXPECT_NEAR(inserts[plan][0].second + drop, side == 1 ? -values.SPESSPIASTRA : values.SPESSPIASTRA + W, 0.01);
        // POSXFUMICAD runs from the block's start to the flue's centre, and half the diameter
        // leads to its left edge. With X = 2000, a block of 1500, a position of 400 and a diameter
        // of 200 this gives 2000 - 1100 - 100 = 800.
        const double x1 = X - (values.LENCADBLOCK - values.POSXFUMICAD) - values.DIAMFUMICAD / 2;
        // The two sides mirror each other about the middle of the width: y on one is W - y on the
        // other, so the 80 past the far wall becomes -80.
        const double y1 = side == 1 ? values.POSYFUMICAD - values.SPESSPIASTRA : -80;
        const double y2 = side == 1 ? W + 80 : values.SPESSPIASTRA + W - values.POSYFUMICAD;
        EXPECT_EQ(CountRectangles(OfSection(entities, "LWPOLYLINE", heater.GetPosition()), x1, y1 - drop,
                                  x1 + values.DIAMFUMICAD, y2 - drop),
                  1);
    }
}

TEST_F(OtherSectionsDrawingTest, AUserDefinedSectionHasItsTrayWhereItAsksForOneOrTheExecutionDoes)
{
    TestUnit unit(6, 8000, {Plenum, Custom, Plenum});
    auto& custom = unit.Find<CCustomSect>();
    // A fixed length by which the tray can be told from the section's other rectangles.
    custom.m_length = 600;
    struct Case {
        int tray, execution;
        bool drawn;
    };
    // Either the accessory or the execution is enough for a tray; with neither there is none.
    for (const Case& test : {Case{val::CustomTray, 0, true}, Case{-1, 1, true}, Case{-1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << test.tray << "/" << test.execution);
        custom.SetValAccessorio(acc::CustomTray, test.tray);
        unit.offer.unit.ESECUZIONE = test.execution;
        BuildCasing(unit);
        // Fills the modules' CAD objects without writing a file, and needs the modules that
        // BuildCasing has just composed.
        casing::CreaOggettiCadModuli(unit.offer);
        int trays = 0;
        for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
            for (const infoOggettiCad& object : module.oggettiCad)
                trays += object.posizione == custom.GetPosition() && object.vista == cad_view::Side &&
                                 object.tipo == cad_kind::Rectangle && Near(object.x2, 600)
                             ? 1
                             : 0;
        EXPECT_EQ(trays, test.drawn ? 1 : 0);
    }
}

TEST_F(OtherSectionsDrawingTest, ASeparatorAndAJunctionDrawOnlyTheFlangeOfTheUnitsEnd)
{
    TestUnit unit(6, 8000, {Separator, Plenum, Junction, Plenum});
    BuildCasing(unit);
    casing::CreaOggettiCadModuli(unit.offer);
    CBaseSect& separator = unit.At(0);
    CBaseSect& junction = unit.At(2);
    ASSERT_TRUE(separator.Is(Separator));
    ASSERT_TRUE(junction.Is(Junction));
    // The separator opens the unit: its flange in the elevation and in the plan, which numbers no section.
    int flanges = 0;
    // A flange stands ahead of the unit's start, so its rectangle begins at a negative x.
    for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
        for (const infoOggettiCad& object : module.oggettiCad)
            flanges += object.tipo == cad_kind::Rectangle && object.x1 < 0 ? 1 : 0;
    EXPECT_EQ(flanges, 2);
    // The flanges carry no section's position, so even the separator that causes them counts
    // nothing as its own.
    EXPECT_EQ(CountOwn(unit.offer, separator), std::pair(0, 0));
    EXPECT_EQ(CountOwn(unit.offer, junction), std::pair(0, 0));
}

} // namespace
