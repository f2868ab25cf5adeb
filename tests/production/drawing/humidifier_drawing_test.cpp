/*
 * Builds a unit of a heating coil, a humidifier and a fan, draws it and checks that the
 * humidifier's parts stand where its own figures put them. Build() must come first, as it creates
 * the unit that the other calls use, and the drawing must precede Count(), which looks through the
 * casing's modules. Objects in those modules have coordinates within their module, whereas the
 * blocks read back from the file also include the module's start. Steam, pack and spray
 * humidifiers are covered in turn.
 */
#include "core/config.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "section_dxf.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"
#include "sections/humidifiers/adiabatic/spray_humidifier.h"
#include "sections/humidifiers/steam/steam_selection.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

class HumidifierDrawingTest : public SectionDxfTest {
protected:
    /// A heating coil, the humidifier of `type` calculated, and a fan.
    CUmidificatore& Build(SectionType type)
    {
        // Replaces any earlier unit, so a reference returned by a previous call is no longer
        // valid.
        unit = std::make_unique<TestUnit>(8, 0, std::initializer_list{HotWaterCoil, type, Fan});
        EXPECT_TRUE(unit->At(0).Selection().OnCalcola());
        auto& humidifier = dynamic_cast<CUmidificatore&>(unit->At(1));
        // The cast gives null for the other kinds, which need no further input. The producer's
        // choice and the steam flow must be set before the calculation below, which takes them as
        // its input.
        if (auto* steam = dynamic_cast<CUmidifVapore*>(&humidifier)) {
            auto& selection = static_cast<SteamSelection&>(steam->Selection());
            selection.ChooseAccessory(acc::SteamKind, static_cast<int>(SteamKind::Producers));
            steam->portataVapore = 20;
        }
        EXPECT_TRUE(humidifier.Selection().OnCalcola());
        return humidifier;
    }
    /// The section's objects of the production drawing that satisfy `test`.
    int Count(const CBaseSect& section, const std::function<bool(const infoOggettiCad&)>& test) const
    {
        // The position is compared first, so `test` runs for this section's objects only. Callers
        // rely on this when their test also gathers values.
        int count = 0;
        for (const infoPannelliSezione& module : unit->offer.Casing().m_moduli)
            for (const infoOggettiCad& object : module.oggettiCad)
                count += object.posizione == section.GetPosition() && test(object);
        return count;
    }
    // Null until Build() has run.
    std::unique_ptr<TestUnit> unit;
};

TEST_F(HumidifierDrawingTest, AStreamProducerHangsOutsideTheUnitBesideItsSection)
{
    auto& steam = dynamic_cast<CUmidifVapore&>(Build(SteamHumidifier));
    // Without a chosen producer the rectangles below would be compared with a width of 0.
    ASSERT_GT(steam.circuits[0].width, 0);
    const QJsonArray entities = DrawAndRead(unit->offer, "humidifier_steam");
    const auto [module, start] = ModuleOf(unit->offer, steam);
    ASSERT_TRUE(module);
    const COffer& offer = unit->offer;
    const SteamCircuit& producer = steam.circuits[0];
    // In the elevation within the section, in the plan out of the unit's side by 30 mm.
    const double x = steam.Layout().start + offer.GetDimProfilo() + 160;
    EXPECT_EQ(Count(steam,
                    [&](const infoOggettiCad& o) {
                        // A rectangle's x2 is compared with the width itself, not with a right
                        // edge, while y1 and y2 are both positions.
                        return o.tipo == cad_kind::Rectangle && o.vista == cad_view::Side && o.x1 == x &&
                               o.x2 == producer.width && o.y2 - o.y1 == producer.height;
                    }),
              1);
    const double width = offer.GetBaseOmega(kWholeUnit) + 2 * offer.GetDimProfilo();
    EXPECT_EQ(Count(steam,
                    [&](const infoOggettiCad& o) {
                        // Either side of the unit will do. With a unit 1200 wide and a producer
                        // 400 deep, the rectangle runs from -430 to -30 or from 1230 to 1630.
                        return o.tipo == cad_kind::Rectangle && o.vista == cad_view::Plan &&
                               (o.y2 == -30 || o.y1 == width + 30) && o.y2 - o.y1 == producer.depth;
                    }),
              1);
    EXPECT_LE(start + x + producer.width, start + module->lunghezza + 2 * offer.GetProf());
}

TEST_F(HumidifierDrawingTest, APacksMediaStandOnItsTrayWithTheirHeightsDimensioned)
{
    auto& pack = dynamic_cast<CUmidifPacco&>(Build(PackHumidifier));
    // Chosen after the calculation but before the drawing, which is where the pump's blocks are
    // counted.
    pack.SetValAccessorio(acc::PackWater, val::PackPump);
    const QJsonArray entities = DrawAndRead(unit->offer, "humidifier_pack");
    const COffer& offer = unit->offer;
    // Q is the height at which the media begin and H their own height: 100 and 900 give an outline
    // from 100 to 1000.
    const double Q = pack.GetQuotaPacco(), H = pack.GetHPacco();
    // The media in both views, the media under the casing's top with the distributor's band above.
    EXPECT_EQ(Count(pack,
                    [&](const infoOggettiCad& o) {
                        return o.tipo == cad_kind::PackOutline && o.vista == cad_view::Side && o.y1 == Q &&
                               o.y2 == Q + H && o.x2 == pack.GetLenPacco();
                    }),
              1);
    EXPECT_LT(Q + H + 80, offer.GetAlt(pack.GetPosition()) + offer.GetSpessPannPos() / 2.0);
    EXPECT_EQ(Count(pack,
                    [&](const infoOggettiCad& o) {
                        return o.tipo == cad_kind::PackOutline && o.vista == cad_view::Plan &&
                               std::abs(o.y2 - o.y1 - pack.GetLungPacco()) < 0.01;
                    }),
              1);
    // Two heights up the elevation and three widths across the plan, which add up to the casing's inside.
    double up = 0, across = 0;
    // The test adds up the lengths by view while it counts. It returns true for dimensions alone,
    // so the total is the two heights and three widths together.
    const int dimensions = Count(pack, [&](const infoOggettiCad& o) {
        if (o.tipo != cad_kind::VerticalDimension)
            return false;
        (o.vista == cad_view::Side ? up : across) += o.y2 - o.y1;
        return true;
    });
    EXPECT_EQ(dimensions, 5);
    EXPECT_DOUBLE_EQ(across, offer.GetBase(pack.GetPosition()));
    // Measured from the media's foot, not from the floor: an inner height of 1200, a panel of 50
    // and a foot at 100 make 1125 for the two heights together.
    EXPECT_DOUBLE_EQ(up, offer.GetAlt(pack.GetPosition()) + offer.GetSpessPannPos() / 2 - Q);
    // Its pump, in both views.
    int pumps = 0;
    // Only the start of the block's name is compared, so the pump's size may vary with the
    // selection.
    for (const QJsonObject& insert : OfSection(entities, "INSERT", pack.GetPosition()))
        pumps += insert["block"].toString().startsWith("POMPA_PE_");
    EXPECT_EQ(pumps, 2);
}

TEST_F(HumidifierDrawingTest, APackMovedByTheProductionOfficeTakesItsFaceLinesAndDimensionsAlong)
{
    auto& pack = dynamic_cast<CUmidifPacco&>(Build(PackHumidifier));
    // The shift is given after the calculation and before the drawing, so it can only show in
    // where the parts are placed, not in how they were selected.
    unit->offer.modes.productionChanges = true;
    pack.Layout().DELTAXESECUTIVO = 120;
    DrawAndRead(unit->offer, "humidifier_pack_moved");
    // A negative start marks that no outline was found; the assertion below then ends the test.
    double packX = -1;
    // Count() serves as a loop here: the test notes the outline's place and its result is dropped.
    // A pack with a frame has its outline 35 further along, so an outline at 535 means a pack at
    // 500.
    Count(pack, [&](const infoOggettiCad& o) {
        if (o.tipo == cad_kind::PackOutline && o.vista == cad_view::Side)
            packX = o.x1 - (pack.HasTelaioPacco() ? 35 : 0);
        return false;
    });
    ASSERT_GT(packX, 0);
    const auto [module, start] = ModuleOf(unit->offer, pack);
    ASSERT_TRUE(module);
    // The section's start, the pack's place in it and the shift add up: 1000, 50 and 120 give
    // 1170. The module's start is left out because packX comes from the module's own objects.
    EXPECT_DOUBLE_EQ(packX, pack.Layout().start + pack.GetPosXPacco() + 120);
    // Two lines at the media's rear face in each view, and the five dimensions 50 mm before its front.
    EXPECT_EQ(Count(pack,
                    [&](const infoOggettiCad& o) {
                        // The view is not tested, so the four are the two lines of the elevation
                        // and the two of the plan together.
                        return o.tipo == cad_kind::Line && o.x1 == packX + pack.GetLenPacco() && o.x2 == o.x1;
                    }),
              4);
    EXPECT_EQ(Count(pack,
                    [&](const infoOggettiCad& o) {
                        // These are the same five dimensions as the two heights and three widths
                        // of an unmoved pack; all must share one x, in both views.
                        return o.tipo == cad_kind::VerticalDimension && o.testo1 == "QUOTEESECUTIVO" &&
                               o.x1 == packX - 50;
                    }),
              5);
}

TEST_F(HumidifierDrawingTest, ASprayChamberHasItsRacksLancesFrameAndSeparatorInTheSection)
{
    auto& spray = dynamic_cast<CUmidifUgelli&>(Build(SprayHumidifier));
    // One unit serves both passes and is drawn again without a new calculation. The module is
    // therefore looked up after each drawing, not kept from the pass before.
    for (const bool twoBanks : {false, true}) {
        SCOPED_TRACE(twoBanks);
        spray.SetValAccessorio(acc::SprayBanks, twoBanks ? val::TwoSprayBanks : 444);
        const QJsonArray entities = DrawAndRead(unit->offer, twoBanks ? "humidifier_spray2" : "humidifier_spray");
        const auto [module, start] = ModuleOf(unit->offer, spray);
        ASSERT_TRUE(module);
        int racks = 0;
        for (const QJsonObject& insert : OfSection(entities, "INSERT", spray.GetPosition())) {
            // Other blocks may stand in the section too, so only those with exactly this name
            // count as racks.
            if (insert["block"].toString() != "ugelli")
                continue;
            ++racks;
            EXPECT_GE(insert["x"].toDouble(), start + spray.Layout().start);
            // One range serves both views, since the elevation and the plan share their x along
            // the unit.
            EXPECT_LE(insert["x"].toDouble(),
                      start + spray.Layout().start + spray.GetLength() + 2 * unit->offer.GetProf());
        }
        // Each bank gives one block in each view, so one bank makes 2 and two banks make 4.
        EXPECT_EQ(racks, twoBanks ? 4 : 2) << "in the elevation and in the plan";
    }
}

} // namespace
