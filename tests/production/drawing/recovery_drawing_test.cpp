/*
 * Draws units with a wheel or plate exchanger and compares the result with coordinates worked out
 * from the section's own getters. The first three tests price the offer, draw it through
 * DrawAndRead and search the JSON entities carrying the exchanger's position; ModuleOf gives the
 * module and its start, which turn places within a section into drawing coordinates. The bypass
 * and damper tests leave out the DXF and read the module's oggettiCad or the damper's placed
 * values after building the CAD objects. Pack results and damper sizes changed by hand are set
 * after pricing and before the objects are built again.
 */
#include "core/config.h"
#include "model/casing/drawing_objects.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "production/drawing/structure_geometry.h"
#include "section_dxf.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_offers.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

class RecoveryDrawingTest : public SectionDxfTest {};

// Returns the first section, in the order of Sections(true), that casts to the wanted type, or
// null when there is none, so callers assert the pointer before using it. It points at the offer's
// own section, not at a copy, and changes made through it show in the next drawing.
template <typename Section>
Section* FindIn(const COffer& offer)
{
    for (CBaseSect* section : offer.Sections(true))
        if (auto* found = dynamic_cast<Section*>(section))
            return found;
    return nullptr;
}

// Expected places are built in steps: module start, section start within the module, then the
// wheel's place within the section. The test draws twice, the second time with a production shift.
TEST_F(RecoveryDrawingTest, TheUprightWheelStandsAcrossBothRowsWithItsSeatAndPartition)
{
    // The offer is a reference into this document, so the document has to stay in scope for the
    // whole test.
    CZELDoc document;
    ImportSampleOffer(document, kWheelUnitsOffer);
    COffer& offer = document.Offer();
    ASSERT_GT(offer.GetPrice(), Money());
    auto* wheel = FindIn<CRecupRotativoSect>(offer);
    ASSERT_TRUE(wheel);
    ASSERT_FALSE(wheel->IsRuotaOrizzontale());
    const QJsonArray entities = DrawAndRead(offer);
    const auto [module, start] = ModuleOf(offer, *wheel);
    ASSERT_TRUE(module);

    const double P = offer.GetProf(), t = wheel->WheelThickness(), h = wheel->WheelHeight();
    // Held as a whole number, so a half is dropped: a panel thickness of 50 gives 25 and one of 45
    // gives 22.
    const int w = offer.GetSpessPannPos() / 2;
    const double G = wheel->GetHeight(), L = wheel->GetLength();
    const double s = wheel->Layout().start;
    // No profile is added here, unlike in the flat wheel's test. The bounds checked below still
    // require the wheel to stand beyond the first profile.
    const double xw = start + s + wheel->GetPosXRuota();
    const double y = wheel->GetPosYRuota(0);
    const auto polylines = OfSection(entities, "LWPOLYLINE", wheel->GetPosition());
    const auto lines = OfSection(entities, "LINE", wheel->GetPosition());

    // In the elevation the wheel, within its section, with the lines and dimensions of its seat above and below.
    EXPECT_EQ(CountRectangles(polylines, xw, y, xw + t, y + h), 1);
    EXPECT_GE(xw, start + s + P);
    EXPECT_LE(xw + t, start + s + P + L);
    // Both faces of the wheel carry a line above and one below. Together with the wheel's own
    // height they fill the section from w to G - w.
    for (double x : {xw, xw + t}) {
        EXPECT_EQ(CountLines(lines, x, y + h, x, G - w), 1);
        EXPECT_EQ(CountLines(lines, x, w, x, y), 1);
    }
    const double dimensionX = xw + 150 + 2; // the dimension line stands 2 mm right of its points
    EXPECT_EQ(CountDimensions(entities, dimensionX, y + h, dimensionX, G - w), 1);
    EXPECT_EQ(CountDimensions(entities, dimensionX, w, dimensionX, y), 1);
    // The partition between the rows, up to the wheel from either end of the section.
    const double yp = offer.GetAltOmega(kWholeUnit) + P + offer.GetOmega();
    // The partition is expected as two lines that stop at the wheel's faces, not as one line
    // running through it.
    EXPECT_EQ(CountLines(lines, start + s + P, yp, xw, yp), 1);
    EXPECT_EQ(CountLines(lines, xw + t, yp, start + s + P + L, yp), 1);

    // In the plan its pieces, side by side across the unit and centred in it.
    const int n = wheel->PieceCount();
    std::vector<QJsonObject> pieces;
    // Plan and elevation share one list of polylines. A negative first y picks out the plan, and
    // the left edge and the piece height then tell the wheel's pieces from other rectangles;
    // points 0 and 2 are opposite corners.
    for (const QJsonObject& polyline : polylines) {
        const QJsonArray points = polyline["points"].toArray();
        if (points.size() == 4 && points[0][1].toDouble() < 0 && Near(points[0][0].toDouble(), xw) &&
            Near(std::abs(points[2][1].toDouble() - points[0][1].toDouble()), wheel->PieceHeight()))
            pieces.push_back(polyline);
    }
    ASSERT_EQ(std::ssize(pieces), n);
    // Adding the drop to a plan coordinate takes it back to a distance across the unit, which the
    // centring check needs.
    const double drop = drawing::PlanViewDrop(offer);
    // The limits start far outside the drawing so that the first point read replaces both.
    double low = 1e9, high = -1e9;
    for (const QJsonObject& piece : pieces)
        for (const QJsonValue& point : piece["points"].toArray()) {
            low = std::min(low, point[1].toDouble() + drop);
            high = std::max(high, point[1].toDouble() + drop);
        }
    // A module with its own width is measured by it, otherwise the base of the whole unit counts.
    // With a width of 1000, P 50 and w 25, across is 1050 and the expected centre 525 + 25 = 550,
    // the middle of the full 1100.
    const double across = module->larghezza > 0 ? module->larghezza + 2 * P - 2 * w : offer.GetBase(kWholeUnit);
    EXPECT_NEAR((low + high) / 2, across / 2 + w, 0.01);

    // The production office's shift of the section moves the wheel with it.
    offer.modes.productionChanges = true;
    wheel->Layout().DELTAYESECUTIVO = 50;
    // The entities read earlier are a snapshot, so the shift shows only after drawing again. Just
    // the heights move, by 50; the place along the unit stays.
    const auto shifted = OfSection(DrawAndRead(offer), "LWPOLYLINE", wheel->GetPosition());
    EXPECT_EQ(CountRectangles(shifted, xw, y + 50, xw + t, y + h + 50), 1);
}

// Lying flat, the wheel swaps its measures: its height h runs along the unit and its thickness t
// stands upright.
TEST_F(RecoveryDrawingTest, AFlatWheelLiesOnItsSeatWithItsAxleAndCircleInThePlan)
{
    // Set before the unit is built; the assertion on IsRuotaOrizzontale confirms that the wheel
    // took it.
    SetConfigValue("RECUPROT_RUOTA_ORIZZ", 1);
    TestUnit unit(6, 5000, {CellFilter, RotaryExchanger, BagFilter});
    COffer& offer = unit.offer;
    auto& wheel = unit.Find<CRecupRotativoSect>();
    ASSERT_TRUE(wheel.IsRuotaOrizzontale());
    ASSERT_GT(offer.GetPrice(), Money());
    const QJsonArray entities = DrawAndRead(offer);
    const auto [module, start] = ModuleOf(offer, wheel);
    ASSERT_TRUE(module);

    const double P = offer.GetProf(), t = wheel.WheelThickness(), h = wheel.WheelHeight();
    const double G = wheel.GetHeight(), L = wheel.GetLength(), s = start + wheel.Layout().start;
    // Here the profile is added to the wheel's place by hand, once along the unit and twice in the
    // height below.
    const double xh = s + wheel.GetPosXRuota() + P;
    const double y0 = offer.GetAltOmega(wheel.GetPosition()) + 2 * P + wheel.GetPosYRuota(30);
    // The axle stands at the middle of the wheel's extent along the unit; the axle lines and the
    // plan's circle share this x.
    const double c = xh + h / 2;
    ASSERT_GT(h, 0);
    EXPECT_GE(xh, s + P);
    EXPECT_LE(xh + h, s + P + L) << "within its section";
    // Lying flat in both side views, on its axle from the floor up to the roof.
    const auto polylines = OfSection(entities, "LWPOLYLINE", wheel.GetPosition());
    const auto lines = OfSection(entities, "LINE", wheel.GetPosition());
    // The counts of 2 in these three checks stand for the two side views, which show the same
    // outline and axle at the same coordinates.
    EXPECT_EQ(CountRectangles(polylines, xh, y0, xh + h, y0 + t), 2);
    EXPECT_EQ(CountLines(lines, c, y0 + t, c, G - P), 2);
    EXPECT_EQ(CountLines(lines, c, P, c, y0), 2);
    // In the plan a circle of its diameter in a square of its size on the axle.
    const auto circles = OfSection(entities, "CIRCLE", wheel.GetPosition());
    // A wheel with no diameter of its own falls back on its height, so a height of 1200 gives a
    // radius of 600.
    const double radius = (wheel.m_diamRuota > 0 ? wheel.m_diamRuota : h) / 2;
    // The number of circles stops at two: one piece gives one circle, four pieces still give two.
    ASSERT_EQ(std::ssize(circles), std::min(wheel.PieceCount(), 2));
    EXPECT_NEAR(circles[0]["x"].toDouble(), c, 0.01);
    EXPECT_NEAR(circles[0]["r"].toDouble(), radius, 0.01);
    // Its place along the section, from either end.
    const double level = y0 + 110; // the dimension line stands above its points
    // The two dimensions meet the wheel's edges and, with its height h between them, cover the
    // section's length L.
    EXPECT_EQ(CountDimensions(entities, s + P, level, xh, level), 1);
    EXPECT_EQ(CountDimensions(entities, xh + h, level, s + P + L, level), 1);

    // The production office's shift lifts it once, with its section.
    offer.modes.productionChanges = true;
    wheel.Layout().DELTAYESECUTIVO = 50;
    const auto shifted = OfSection(DrawAndRead(offer), "LWPOLYLINE", wheel.GetPosition());
    // Looking for exactly y0 + 50 catches a shift applied both to the wheel and to its section,
    // which would put it at y0 + 100.
    EXPECT_EQ(CountRectangles(shifted, xh, y0 + 50, xh + h, y0 + t + 50), 2);
}

// The pack is a diamond hanging from its top corner at B: the side corners lie at half its height,
// D apart, and the bottom corner at B - H.
TEST_F(RecoveryDrawingTest, ThePlatePackIsDrawnTurnedOntoItsCornerWithItsDimensions)
{
    ReferenceUnit unit;
    COffer& offer = unit.offer;
    ASSERT_GT(offer.GetPrice(), Money());
    auto* plate = FindIn<CRecupStaticoSect>(offer);
    ASSERT_TRUE(plate);
    const QJsonArray entities = DrawAndRead(offer);
    const auto [module, start] = ModuleOf(offer, *plate);
    ASSERT_TRUE(module);
    // A copy is changed, not the module itself, whose real length the offer still needs.
    infoPannelliSezione atSection = *module; // as the drawing sees it: from the section's start
    atSection.lunghezza = plate->Layout().start;
    const PlatePackPlace place = plate->GetPackPlace(atSection);
    const double P = offer.GetProf();
    const int w = offer.GetSpessPannPos() / 2;
    // GetPackPlace answers in the module's coordinates, so the module's start is added for
    // comparison with the DXF. The heights need no such step.
    const double c = start + place.centre, B = place.top, H = place.height, D = place.diagonal;
    const double s = start + plate->Layout().start;
    ASSERT_GT(D, 0);
    EXPECT_GE(c - D / 2, s + P) << "within its section";
    EXPECT_LE(c + D / 2, s + P + plate->GetLength());
    EXPECT_GE(B - H, w);
    EXPECT_LE(B, plate->GetHeight() - w);

    // The pack's outline, and the infill inside it.
    const auto lines = OfSection(entities, "LINE", plate->GetPosition());
    // Counts the lines along the four sides of the diamond after moving its corners inwards by the
    // inset. The sum is 4 when each side is found once; an inset of 0 gives the outline itself.
    const auto diamond = [&](double inset) {
        return CountLines(lines, c, B - inset, c - D / 2 + inset, B - H / 2) +
               CountLines(lines, c - D / 2 + inset, B - H / 2, c, B - H + inset) +
               CountLines(lines, c, B - inset, c + D / 2 - inset, B - H / 2) +
               CountLines(lines, c + D / 2 - inset, B - H / 2, c, B - H + inset);
    };
    // Fixes the case that the infill's expected inset below belongs to.
    ASSERT_FALSE(plate->UsaDimEffettive());
    EXPECT_EQ(diamond(0), 4);
    // The two rounded factors multiply to 0.99998, so a distance of 100 is looked for at 99.998,
    // well within a hundredth of the distance itself.
    EXPECT_EQ(diamond(plate->m_distTamponamento * 0.7071 * 1.4142), 4);
    // The two sheets above it, and its dimensions: its upper sides along them, the infill below and above it.
    for (double x : {c - 2.5, c + 2.5})
        EXPECT_EQ(CountLines(lines, x, B, x, place.ceiling - w), 1);
    // These run along the slopes, from the left corner to the top and from there to the right
    // corner, so they give the length of the pack's sides and not its width.
    EXPECT_EQ(CountDimensions(entities, c - D / 2, B - H / 2, c, B), 1);
    EXPECT_EQ(CountDimensions(entities, c, B, c + D / 2, B - H / 2), 1);
    ASSERT_TRUE(plate->m_quotaTamponamenti) << "the sample dimensions the infill";
    // The dimensioned points lie 100 left of the pack's left corner; the added 2 is the offset of
    // the dimension line from its points.
    const double x = c - D / 2 - 100 + 2;
    EXPECT_EQ(CountDimensions(entities, x, w, x, B - H), 1);
    EXPECT_EQ(CountDimensions(entities, x, B, x, place.ceiling - w), 1) << "a unit on two rows";
}

TEST_F(RecoveryDrawingTest, TheBypassStandsBesideThePackAsItsArrangementSays)
{
    ReferenceUnit unit;
    COffer& offer = unit.offer;
    ASSERT_GT(offer.GetPrice(), Money());
    auto* plate = FindIn<CRecupStaticoSect>(offer);
    ASSERT_TRUE(plate);
    // Written into the result by hand after pricing, so that the expected places below rest on a
    // round number and not on a selection.
    plate->m_risultato.packDepth = 1000;
    // Builds the CAD objects of the whole offer again on each call, so it sees the values set just
    // before. The object is returned as a copy because the next call rebuilds the lists it came
    // from.
    const auto bypassOf = [&]() -> std::optional<infoOggettiCad> {
        casing::CreaOggettiCadModuli(offer);
        for (const infoPannelliSezione& module : offer.Casing().m_moduli)
            for (const infoOggettiCad& object : module.oggettiCad)
                if (object.posizione == plate->GetPosition() && object.tipo == cad_kind::TurnedPackOutline)
                    return object;
        return {};
    };
    // A width of zero means no bypass, and then no object of this kind may be present.
    plate->m_risultato.bypassWidth = 0;
    EXPECT_FALSE(bypassOf()) << "a pack without a bypass";

    plate->m_risultato.bypassWidth = 200;
    const auto [module, start] = ModuleOf(offer, *plate);
    infoPannelliSezione atSection = *module;
    atSection.lunghezza = plate->Layout().start;
    const PlatePackPlace place = plate->GetPackPlace(atSection);
    // N is the pack depth seen along a 45 degree slope: 1000 x 0.7071 = 707.1. The centre stays
    // without the module's start, since the CAD objects are compared in the module's own
    // coordinates.
    const double c = place.centre, B = place.top, H = place.height, N = 707.1, C = offer.build.CASSASERRANDA;
    struct Case {
        int value, arrangement;
        double x1, x2, y1, y2;
    };
    // Values -1 and 997 lead to the same arrangement. The ends are compared in order, so
    // arrangement 3 expects x2 left of x1. In arrangement 2 the casing C moves the bypass right
    // and up: with C = 100 and c = 1000, x runs from 1070.71 to 1777.81.
    const Case cases[] = {
        {-1, 0, c, c + N, B - H + N, B - H},
        {997, 0, c, c + N, B - H + N, B - H},
        {995, 1, c - N, c, B - 2 * N, B - N},
        {998, 2, c + 0.7071 * C, c + N + 0.7071 * C, B + 0.7071 * C - N, B + 0.7071 * C},
        {996, 3, c, c - N, B - N, B},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        // The same plate serves the whole table, so each case overwrites the choice of the one
        // before and needs no pricing again.
        plate->SetValAccessorio(999, test.value);
        EXPECT_EQ(plate->GetTipoBypass(), test.arrangement);
        const std::optional<infoOggettiCad> bypass = bypassOf();
        ASSERT_TRUE(bypass);
        EXPECT_NEAR(bypass->x1, test.x1, 0.01);
        EXPECT_NEAR(bypass->x2, test.x2, 0.01);
        EXPECT_NEAR(bypass->y1, test.y1, 0.01);
        EXPECT_NEAR(bypass->y2, test.y2, 0.01);
        EXPECT_EQ(bypass->valore, C);
    }
}

} // namespace

namespace {

/// Two decks around an upright wheel, whose outdoor-air damper is the one that the section starts with.
class RecoveryDampersDrawingTest : public SampleTest {
protected:
    // The unit is a member with its own initializer, so it already exists when the constructor's
    // body adds the sections.
    RecoveryDampersDrawingTest() { AddTwoDeckWheel(unit); }

    CRecupRotativoSect& Wheel() { return unit.Find<CRecupRotativoSect>(); }

    /// The CAD objects of the wheel's dampers that stand in the top wall, in the plan.
    std::vector<infoOggettiCad> TopObjects()
    {
        // Collects copies, which stay usable after the CAD objects are built again.
        std::vector<infoOggettiCad> found;
        for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
            for (const infoOggettiCad& object : module.oggettiCad)
                if (object.posizione == Wheel().GetPosition() && object.vista == cad_view::Plan &&
                    object.testo1 == "SERRANDE" && object.tipo == cad_kind::Rectangle)
                    found.push_back(object);
        return found;
    }

    TestUnit unit{6, 5400};
};

// Gives the two dampers different sizes, so that a roof outline taken from the wrong damper shows
// up.
TEST_F(RecoveryDampersDrawingTest, ATopDamperIsDrawnFromTheDamperBeingPlaced)
{
    CRecupRotativoSect& wheel = Wheel();
    ASSERT_TRUE(unit.offer.layout.onTop);
    ASSERT_FALSE(wheel.IsRuotaOrizzontale());
    ASSERT_LE(wheel.GetHeight(), unit.offer.build.ALTMONOBLOCCO) << "the third damper starts the section";
    ASSERT_GT(unit.offer.GetPrice(), Money());
    // The outdoor-air damper in the roof, smaller than the exhaust damper at the end.
    CSerrandeSect& third = wheel.ThirdDamper();
    third.SetValAccessorio(acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    // The first measure lies across the unit and the second along it, once the damper is in the
    // roof. Set after pricing, just before the objects are built.
    third.Damper().SetSize(700, 300);
    ASSERT_EQ(wheel.FirstDamper().PositionValue(), val::RecoveryDamperOnEnd);
    const infoSerranda first = wheel.FirstDamper().Damper();
    // Without this difference the last check could not tell the two dampers apart.
    ASSERT_NE(first.height, 300);

    casing::CreaOggettiCadModuli(unit.offer);
    const double P = unit.offer.GetProf();
    // The four values are start and end along the unit, then start and end across it: P, P + 300,
    // and two places 700 apart.
    EXPECT_DOUBLE_EQ(third.Damper().placed[0], P);
    EXPECT_DOUBLE_EQ(third.Damper().placed[1], P + 300) << "its own size along the unit";
    EXPECT_DOUBLE_EQ(third.Damper().placed[3] - third.Damper().placed[2], 700);
    const auto top = TopObjects();
    EXPECT_TRUE(std::ranges::any_of(top, [](const infoOggettiCad& object) {
        // Here x2 is compared on its own, as a length, while the y measure is a difference of two
        // ends. The absolute values accept an outline drawn in either direction.
        return std::abs(std::abs(object.x2) - 300) < 0.01 && std::abs(std::abs(object.y2 - object.y1) - 700) < 0.01;
    })) << "its outline in the plan";
    EXPECT_FALSE(std::ranges::any_of(top, [&](const infoOggettiCad& object) {
        return std::abs(std::abs(object.x2) - first.height) < 0.01;
    })) << "nothing of the exhaust damper's size in the roof";
}

TEST_F(RecoveryDampersDrawingTest, ADamperWithoutASizeHasNoFlangeParts)
{
    CRecupRotativoSect& wheel = Wheel();
    ASSERT_GT(unit.offer.GetPrice(), Money());
    CSerrandeSect& damper = wheel.FirstDamper();
    damper.Damper().flange = true;
    // Every call starts from an empty module, so the size returned counts just the parts that this
    // call added.
    const auto flangeObjects = [&](double width) {
        damper.Damper().SetSize(width, 400);
        infoPannelliSezione module;
        wheel.AddCadFlangiaSerranda(module, damper, {0, 50, 300, 500}, cad_view::Side, false, -1);
        return module.oggettiCad.size();
    };
    EXPECT_GT(flangeObjects(900), 0u);
    // The flange is still switched on here; the zero width alone has to suppress its parts.
    EXPECT_EQ(flangeObjects(0), 0u);
}

// Draws once with the start damper's place and once without, and follows the end damper, which
// comes after it.
TEST_F(RecoveryDampersDrawingTest, AStartDamperWithoutAPlaceEndsTheDampersOfThePart)
{
    CRecupRotativoSect& wheel = Wheel();
    ASSERT_GT(unit.offer.GetPrice(), Money());
    casing::CreaOggettiCadModuli(unit.offer);
    const std::array<double, 4> drawn = wheel.FirstDamper().Damper().placed;
    ASSERT_NE(drawn[2], 0) << "the end damper is placed when the start damper has its place";

    // Clears what the first drawing left behind. Otherwise the old place would remain and look
    // like a damper placed by the second drawing.
    wheel.FirstDamper().Damper().placed = {-1, -1, -1, -1};
    // An empty posY stands for a damper without a place on its face.
    wheel.ThirdDamper().Damper().posY.clear();
    casing::CreaOggettiCadModuli(unit.offer);
    EXPECT_DOUBLE_EQ(wheel.FirstDamper().Damper().placed[2], -1) << "not even the end damper";
}

} // namespace
