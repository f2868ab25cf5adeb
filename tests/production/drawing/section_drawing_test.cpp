/*
 * Draws coils, a silencer, an inspection door and a plenum, and checks where their parts stand.
 * The coil, silencer and door tests read the DXF back through DrawAndRead and add the module's
 * start to places within it. The infill and plenum tests call casing::CreaOggettiCadModuli and
 * look through the module's oggettiCad, where x is counted from the module. Settings, door values
 * and accessories therefore have to be in place before the objects are built, and the coil's
 * m_production values are read after that.
 */
#include "core/config.h"
#include "model/casing/casing_state.h"
#include "model/casing/drawing_objects.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"
#include "section_dxf.h"
#include "sections/coils/coil_section.h"
#include "sections/other/inspection.h"
#include "sections/other/plenum.h"
#include "sections/other/silencer/silencer.h"
#include "support/outside_dxf_reader.h"
#include "support/sample_offers.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

using enum SectionType;

/// Draws a unit's structure with its sections, writes it as DXF and reads it back with the outside reader.
class SectionDrawingTest : public SectionDxfTest {
protected:
    /// The reference unit's coils: a heater and a cooler among them.
    static std::vector<CBatteriaSect*> Coils(const COffer& offer)
    {
        // Electric heaters cast to the same class but are left out, since the checks on pipes,
        // marks and infill are for the other coils. The order of the sections is kept.
        std::vector<CBatteriaSect*> coils;
        for (CBaseSect* section : offer.Sections(true))
            if (auto* coil = dynamic_cast<CBatteriaSect*>(section); coil && !coil->Is(ElectricHeater))
                coils.push_back(coil);
        return coils;
    }
};

// Goes through the coils one by one, then counts the marks over the whole drawing. The iterators
// to the heater and the cooler stay valid because the list of coils does not change.
TEST_F(SectionDrawingTest, ACoilIsDrawnWithItsBlockPipesPlatesTrayAndDimensionInItsModule)
{
    ReferenceUnit unit;
    const std::vector<CBatteriaSect*> coils = Coils(unit.offer);
    const auto heater = std::ranges::find_if(coils, &CBatteriaSect::IsHeating);
    const auto cooler = std::ranges::find_if(coils, &CBatteriaSect::IsCooling);
    ASSERT_NE(heater, coils.end());
    ASSERT_NE(cooler, coils.end());
    const QJsonArray entities = DrawAndRead(unit.offer);

    for (CBatteriaSect* coil : coils) {
        SCOPED_TRACE(coil->GetPosition());
        const auto [module, start] = ModuleOf(unit.offer, *coil);
        ASSERT_TRUE(module);
        // Read after drawing and held by reference, so these are the values belonging to the
        // entities just read.
        const CBatteriaSect::ProductionValues& values = coil->m_production;
        // The block, from the coil's place along its section, above the infill below it.
        const int p = unit.offer.GetSpessPannPos() / 2;
        // Counted from the module. The start is added only where a place is compared with the DXF.
        const double x1 = values.xOffset;
        EXPECT_DOUBLE_EQ(values.side.x, x1);
        // With a panel thickness of 50, p is 25, and an infill of 100 puts the coil's lower edge
        // at 25 + 4 + 100 = 129.
        EXPECT_DOUBLE_EQ(values.side.lower, p + 4 + values.bottomInfill);
        // A coil count of zero is taken as one. Two stacked coils of 600 make a block of 1200.
        EXPECT_DOUBLE_EQ(values.side.upper - values.side.lower, coil->ALTBATT * std::max(coil->NBatt, 1));
        EXPECT_GE(x1, coil->Layout().start);
        // The far limit allows for the profiles at both ends of the module.
        EXPECT_LE(x1 + coil->Spessore, coil->Layout().start + coil->GetLength() + 2 * unit.offer.GetProf());

        const auto polylines = OfSection(entities, "LWPOLYLINE", coil->GetPosition());
        const bool blockFound = std::ranges::any_of(polylines, [&](const QJsonObject& polyline) {
            return IsRectangle(polyline, start + x1, values.side.lower, start + x1 + coil->Spessore, values.side.upper);
        });
        EXPECT_TRUE(blockFound) << "the coil's outline in the elevation";

        // The connections: an outlet and an inlet in the elevation for each coil of the stack, and in the plan.
        const auto circles = OfSection(entities, "CIRCLE", coil->GetPosition());
        // The circles are told apart by their diameter alone, within a hundredth, because nothing
        // else read here marks an inlet or an outlet.
        const auto ofDiameter = [&](bool inlet) {
            const double d = coil->GetDiametroCollettore(inlet);
            return std::ranges::count_if(
                circles, [&](const QJsonObject& circle) { return std::abs(2 * circle["r"].toDouble() - d) < 0.01; });
        };
        // With equal diameters the count takes in inlets and outlets together, so the expected
        // number doubles. A stack of two expects 2 + 1 = 3 circles of the outlet's size, or 6 when
        // the inlet has the same.
        const bool sameSize = coil->GetDiametroCollettore(true) == coil->GetDiametroCollettore(false);
        EXPECT_EQ(ofDiameter(false), (sameSize ? 2 : 1) * (std::max(coil->NBatt, 1) + 1));

        // The coil's depth is dimensioned.
        bool dimensioned = false;
        // Dimensions are searched over the whole drawing, not by section. The depth together with
        // its left end identifies the right one, whichever way it was drawn.
        for (const QJsonObject& dimension : EntitiesOfType(entities, "DIMENSION")) {
            const QJsonArray a = dimension["p1"].toArray(), b = dimension["p2"].toArray();
            dimensioned |= std::abs(std::abs(b[0].toDouble() - a[0].toDouble()) - coil->Spessore) < 0.01 &&
                           std::abs(std::min(a[0].toDouble(), b[0].toDouble()) - (start + x1)) < 0.01;
        }
        EXPECT_TRUE(dimensioned);
    }

    // The marks of the two kinds, and the cooler's tray under it.
    int hot = 0, cold = 0;
    for (const QJsonObject& insert : EntitiesOfType(entities, "INSERT")) {
        hot += insert["block"].toString() == "BATTCALDA" ? 1 : 0;
        cold += insert["block"].toString() == "BATTFREDDA" ? 1 : 0;
    }
    // Counts coils by the answer of IsHeating, so a coil that does not heat is expected to carry
    // the cold mark.
    const auto count = [&](bool heating) { return std::ranges::count(coils, heating, &CBatteriaSect::IsHeating); };
    EXPECT_EQ(hot, 2 * count(true)) << "in the elevation and in the plan";
    EXPECT_EQ(cold, 2 * count(false));
    EXPECT_TRUE((*cooler)->m_production.dripTray);
    EXPECT_FALSE((*heater)->m_production.dripTray);
}

// Sets the two infill settings, builds the CAD objects again and counts the sheets at the coil's
// faces. The pairs of settings run on two coils, chosen by whether their neighbours are wet.
TEST_F(SectionDrawingTest, TheInfillSheetsStandAsTheirLayoutSays)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    // Counts the upright lines of this coil at exactly x in the elevation, with x in the module's
    // coordinates. Two means a sheet both below and above the coil.
    const auto sheetsAt = [&](const CBatteriaSect& coil, double x) {
        const infoPannelliSezione* module = nullptr;
        // The loop runs to the end, so the last module that holds the coil is the one kept.
        for (const infoPannelliSezione& each : unit.offer.Casing().m_moduli)
            module = each.Holds(&coil) ? &each : module;
        int count = 0;
        for (const infoOggettiCad& object : module->oggettiCad)
            count += object.posizione == coil.GetPosition() && object.vista == cad_view::Side &&
                             object.tipo == cad_kind::Line && object.x1 == x && object.x2 == x
                         ? 1
                         : 0;
        return count;
    };
    // A coil after a dry section, and one between two wet ones.
    const std::vector<CBatteriaSect*> coils = Coils(unit.offer);
    // The sign of the step picks the neighbour: below zero the section before the coil, otherwise
    // the one after it.
    const auto wet = [&](const CBatteriaSect* coil, int step) {
        return COffer::IsSezioneUmida(step < 0 ? unit.offer.GetPrevSection(coil->GetPosition())
                                               : unit.offer.GetNextSection(coil->GetPosition()));
    };
    const auto dry = std::ranges::find_if(coils, [&](auto* coil) { return !wet(coil, -1); });
    const auto wetAround = std::ranges::find_if(coils, [&](auto* coil) { return wet(coil, -1) && wet(coil, 1); });
    ASSERT_NE(dry, coils.end());
    ASSERT_NE(wetAround, coils.end());
    const CBaseSect* before = unit.offer.GetPrevSection((*dry)->GetPosition());
    // Layout 5 depends on this: it expects one sheet ahead of the coil when no other coil comes
    // directly before it or when it stands at position 1, and none otherwise.
    const bool firstCoil = !COffer::IsBatteria(before) || (*dry)->GetPosition() == 1;

    struct Case {
        CBatteriaSect* coil;
        int layout, afterWetLayout;
        int before, after;   // vertical sheets at the coil's two faces, the lower and the upper one
        bool inside = false; // the one after the coil stands inside its face
    };
    // The dry coil goes through layouts 4 to 7 with the second setting held at 2; the coil between
    // wet sections changes both settings. Layout 7 expects no sheet at either face.
    const Case cases[] = {
        {*dry, 4, 2, 2, 2}, {*dry, 5, 2, firstCoil ? 1 : 0, 0}, {*dry, 6, 2, 0, 2, true},
        {*dry, 7, 2, 0, 0}, {*wetAround, 2, 0, 0, 2, true},     {*wetAround, 3, 2, 2, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.coil->GetPosition() << ": " << test.layout << "/"
                                        << test.afterWetLayout);
        SetConfigValue("TIPOTAMPBATTERIA", test.layout);
        SetConfigValue("TIPOTAMPBATTERIAPOST", test.afterWetLayout);
        // Has to follow both settings, as the sheets counted below are those of the latest build.
        casing::CreaOggettiCadModuli(unit.offer);
        // Read again for each case, after the build. For a coil from 400 to 700 the sheets are
        // looked for at 397.5 ahead of it and at 702.5 after it, or at 697.5 when the later one
        // stands inside.
        const double x1 = test.coil->m_production.side.x, x2 = x1 + test.coil->Spessore;
        EXPECT_EQ(sheetsAt(*test.coil, x1 - 2.5), test.before);
        EXPECT_EQ(sheetsAt(*test.coil, test.inside ? x2 - 2.5 : x2 + 2.5), test.after);
        // A sheet right at the start of its module would not divide the panels.
        const std::vector<double>& splits = test.coil->m_production.panelSplits;
        // One split is expected in each case, even with layout 7, where no sheet was counted at
        // the faces.
        EXPECT_EQ(splits.size(), 1u);
    }
}

// Checks the pack's outline in the elevation, the separate baffles in the plan and the dimensions,
// all from the same start X and length L.
TEST_F(SectionDrawingTest, TheSilencersBafflesStandInItsModuleWithTheirDimensions)
{
    ReferenceUnit unit;
    CSilenziatore* silencer = nullptr;
    // Keeps the first silencer found; later ones do not replace it.
    for (CBaseSect* section : unit.offer.Sections(true))
        silencer = silencer ? silencer : dynamic_cast<CSilenziatore*>(section);
    ASSERT_TRUE(silencer);
    const QJsonArray entities = DrawAndRead(unit.offer);
    const auto [module, start] = ModuleOf(unit.offer, *silencer);
    ASSERT_TRUE(module);

    const BaffleLayout& baffles = silencer->m_layout;
    ASSERT_GT(baffles.m_nSetti, 0);
    const int p = unit.offer.GetSpessPannPos() / 2;
    const double L = silencer->GetLunghezzaSetti();
    // The baffles start behind the half panel p and the silencer's own inset, counted from the
    // start of its section.
    const double X = start + silencer->Layout().start + p + silencer->GetInizioXSetto();
    const auto outlines = OfSection(entities, "LWPOLYLINE", silencer->GetPosition());
    // Fixes the extent along the unit and leaves the heights to the caller.
    const auto spanning = [&](double y1, double y2) {
        return std::ranges::count_if(
            outlines, [&](const QJsonObject& outline) { return IsRectangle(outline, X, y1, X + L, y2); });
    };
    // The pack in the elevation, on the floor's joint that stands 27 mm in from its panel and up to the roof's, and in
    // the plan each baffle of its thickness between the two end strips.
    constexpr double kJoint = 27;
    // An inner height of 1000 leaves 1000 - 54 = 946 for the baffles. With p at 25 they then stand
    // from 52 to 998, 27 short of the inner faces at 25 and 1025.
    EXPECT_EQ(baffles.m_altezzaSetti, unit.offer.GetAltInt(silencer->GetPosition()) - 2 * kJoint);
    EXPECT_EQ(spanning(p + kJoint, p + kJoint + baffles.m_altezzaSetti), 1);
    int thick = 0;
    for (const QJsonObject& outline : outlines) {
        const QJsonArray points = outline["points"].toArray();
        // Taken without an absolute value, so it matches outlines whose third point lies above the
        // first. The height tells a baffle from the thinner or taller outlines that share its left
        // edge.
        thick += points.size() == 4 && std::abs(points[0][0].toDouble() - X) < 0.01 &&
                         std::abs(points[2][1].toDouble() - points[0][1].toDouble() - baffles.m_spessoreSetto) < 0.01
                     ? 1
                     : 0;
    }
    const int kind = CSilenziatore::GetTipoSilenziatore();
    // Kind 4 draws one full baffle fewer than the layout holds: six in the layout give five
    // outlines of the full thickness.
    EXPECT_EQ(thick, kind == 4 ? baffles.m_nSetti - 1 : baffles.m_nSetti) << "kind " << kind;
    EXPECT_LE(X + L, start + module->lunghezza + 2 * unit.offer.GetProf()) << "within its module";

    // Its length and height are dimensioned on the production layer.
    int length = 0, height = 0;
    for (const QJsonObject& dimension : EntitiesOfType(entities, "DIMENSION")) {
        const QJsonArray a = dimension["p1"].toArray(), b = dimension["p2"].toArray();
        // The difference is signed, so the length has to be dimensioned from left to right,
        // starting at X. The height is matched by its size alone, wherever it stands.
        length += std::abs(b[0].toDouble() - a[0].toDouble() - L) < 0.01 && std::abs(a[0].toDouble() - X) < 0.01;
        height += std::abs(b[1].toDouble() - a[1].toDouble() - baffles.m_altezzaSetti) < 0.01;
    }
    EXPECT_GE(length, 1);
    EXPECT_GE(height, 1);
}

// The unit is calculated by hand and not priced: length, then height, then panels. The door's
// hardware is changed after that, so that the drawing works with these numbers.
TEST_F(SectionDrawingTest, AnInspectionDoorIsDrawnWithItsLeafHingesAndHandles)
{
    TestUnit unit(6, 8000, {Plenum, Inspection, Plenum});
    auto* inspection = &unit.Find<CIspezione>();
    unit.offer.CalcolaLunghezzaMacchina();
    unit.offer.CalcolaAltezzaMacchina();
    unit.offer.CalcolaPannelli(true);
    // A reference to the section's own door, so the values set here are the ones drawn, and inc
    // can be read back after drawing.
    SectionDoor& door = inspection->Door();
    door.hingeCount = 3;
    door.handleCount = 2;
    door.inc = -1;
    const QJsonArray entities = DrawAndRead(unit.offer, {}, false);
    const auto [module, start] = ModuleOf(unit.offer, *inspection);
    ASSERT_TRUE(module);
    // The counts and heights below are those of a door that is not narrow.
    ASSERT_FALSE(door.narrow);
    const double x = start + inspection->GetDoorPosX(*module), w = inspection->GetDoorOpeningWidth(*module);
    ASSERT_GT(w, 0);

    // Groups the inserts by block name. Asking for a block that was not drawn gives an empty list,
    // so its absence shows as a wrong count.
    std::map<QString, std::vector<QJsonObject>> hardware;
    for (const QJsonObject& insert : EntitiesOfType(entities, "INSERT"))
        hardware[insert["block"].toString()].push_back(insert);
    // In the plan a hinge and a handle, on the side wall three hinges up the door and two handles.
    EXPECT_EQ(hardware["CERN"].size(), 1u);
    // The block's name carries half the panel thickness: a panel of 50 looks for MAN25.
    EXPECT_EQ(hardware[QString("MAN%1").arg(unit.offer.GetSpessPannPos() / 2)].size(), 1u);
    // Stops the test here if a hinge is missing, since three heights are indexed further down.
    ASSERT_EQ(hardware["CERNLAT"].size(), 3u);
    EXPECT_EQ(hardware["MANLAT"].size(), 2u);
    for (const QJsonObject& hinge : hardware["CERNLAT"]) {
        EXPECT_GE(hinge["x"].toDouble(), x - 1);
        EXPECT_LE(hinge["x"].toDouble(), x + w + 1) << "within the door";
    }
    const double h = door.height, base = inspection->GetDoorRaise() + unit.offer.GetProf();
    std::vector<double> heights;
    for (const QJsonObject& hinge : hardware["CERNLAT"])
        heights.push_back(hinge["y"].toDouble());
    // The hinges may come in any order; sorting puts them from the lowest to the highest.
    std::ranges::sort(heights);
    // The outer hinges stand 100 in from the door's ends and the third at its middle. A door of
    // 1800 with its base at 100 has them at 200, 1000 and 1800.
    EXPECT_NEAR(heights[0], base + 100, 0.01);
    EXPECT_NEAR(heights[1], base + h / 2, 0.01);
    EXPECT_NEAR(heights[2], base + h - 100, 0.01);

    // The open leaf stands square out of the wall at the hinges.
    const int side = unit.offer.unit.latoispezione;
    // The plan stands below the elevation.
    const double wall =
        (side == 1 ? 0 : unit.offer.GetBaseEsterna(inspection->GetPosition())) - drawing::PlanViewDrop(unit.offer);
    const auto lines = OfSection(entities, "LINE", inspection->GetPosition());
    // Looks for an upright line that starts on the wall and is as long as the opening is wide; the
    // absolute value lets the leaf open to either side.
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const QJsonObject& line) {
        const QJsonArray a = line["start"].toArray(), b = line["end"].toArray();
        return a[0].toDouble() == b[0].toDouble() && std::abs(a[1].toDouble() - wall) < 0.01 &&
               std::abs(std::abs(b[1].toDouble() - a[1].toDouble()) - w) < 0.01;
    }));

    // Drawn again, the door keeps the hinge side it first took.
    const int hingeSide = door.inc;
    casing::CreaOggettiCadModuli(unit.offer);
    EXPECT_EQ(door.inc, hingeSide);
}

// Works on the CAD objects directly, so the places are compared exactly and in the module's own
// coordinates.
TEST_F(SectionDrawingTest, APlenumDrawsTheJointOfItsRemovablePanel)
{
    TestUnit unit(6, 8000, {Inspection, Plenum, Inspection});
    auto& plenum = unit.Find<CPlenum>();
    plenum.SetValAccessorio(250, 897);
    plenum.SetValAccessorio(248, 890);
    // Confirms that the plenum has its access panel with the two accessories chosen, before the
    // unit is calculated with them.
    ASSERT_TRUE(plenum.HasAccessPanel());
    unit.offer.CalcolaLunghezzaMacchina();
    unit.offer.CalcolaAltezzaMacchina();
    unit.offer.CalcolaPannelli(true);
    casing::CreaOggettiCadModuli(unit.offer);
    const infoPannelliSezione* module = nullptr;
    for (const infoPannelliSezione& each : unit.offer.Casing().m_moduli)
        module = each.Holds(&plenum) ? &each : module;
    ASSERT_TRUE(module);
    int joints = 0, trays = 0;
    for (const infoOggettiCad& object : module->oggettiCad) {
        if (object.posizione != plenum.GetPosition() || object.tipo != cad_kind::Rectangle)
            continue;
        // The joint runs across the plan from 10 to the base plus half a panel: with a base of
        // 1000 and a panel of 50, up to 1025. The true or false result adds 1 or 0 to the count.
        joints += object.vista == cad_view::Plan && object.valore == 2 && object.y1 == 10 &&
                  object.y2 == unit.offer.GetBase(plenum.GetPosition()) + unit.offer.GetSpessPannPos() / 2;
        trays += object.vista == cad_view::Side; // only the tray is a rectangle of its own in the elevation
    }
    EXPECT_EQ(joints, 1);
    // A plenum without length expects no tray.
    EXPECT_EQ(trays, plenum.GetLength() > 0 ? 1 : 0);
}

} // namespace
