#include "core/config.h"
#include "core/database.h"
#include "model/casing/module.h"
#include "model/casing/sheet_part.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "section_dxf.h"
#include "sections/coils/coil_section.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

class CoilTrayTest : public SectionDxfTest {
protected:
    /// The drains that the drawing shows in the section: a tray has one for each of its pieces.
    static int Drains(const QJsonArray& entities, CBaseSect& section)
    {
        int found = 0;
        for (const QJsonObject& circle : OfSection(entities, "CIRCLE", section.GetPosition()))
            found += std::abs(2 * circle["r"].toDouble() - section.GetDrainDiameter()) < 0.01 ? 1 : 0;
        return found;
    }
};

// Where a heater stands right before a cooler, the two share one tray, which the heater carries; a cooler with no
// heater before it carries its own. Without the shared rule every cooler carries one and no heater does.
TEST_F(CoilTrayTest, AHeaterRightBeforeACoolerCarriesTheirSharedTray)
{
    struct Case {
        int rule;
        bool heater, cooler, lone;
    };
    for (const Case c : {Case{1, true, false, true}, Case{0, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "TIPOBACBATTERIA " << c.rule);
        SetConfigValue("TIPOBACBATTERIA", c.rule);
        TestUnit unit(6, 0, {HotWaterCoil, ColdWaterCoil, EmptySection, ColdWaterCoil, Fan});
        auto& heater = dynamic_cast<CBatteriaSect&>(unit.At(0));
        auto& cooler = dynamic_cast<CBatteriaSect&>(unit.At(1));
        auto& lone = dynamic_cast<CBatteriaSect&>(unit.At(3));
        for (CBatteriaSect* coil : {&heater, &cooler, &lone})
            ASSERT_TRUE(coil->Selection().OnCalcola());
        const QJsonArray entities = DrawAndRead(unit.offer);
        EXPECT_EQ(heater.m_production.dripTray, c.heater);
        EXPECT_EQ(cooler.m_production.dripTray, c.cooler);
        EXPECT_EQ(lone.m_production.dripTray, c.lone);
        EXPECT_EQ(Drains(entities, heater) > 0, c.heater);
        EXPECT_EQ(Drains(entities, cooler) > 0, c.cooler);
        EXPECT_EQ(Drains(entities, lone) > 0, c.lone);
    }
}

// The pipes in the plan run out of the casing by the attachment distance: 150 mm unless the setting gives the
// distance from the panel, which is then measured from the coil's side.
TEST_F(CoilTrayTest, TheConnectionsRunOutByTheAttachmentDistance)
{
    TestUnit unit(6, 0, {ColdWaterCoil, Fan});
    auto& coil = dynamic_cast<CBatteriaSect&>(unit.At(0));
    ASSERT_TRUE(coil.Selection().OnCalcola());
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const double wall = unit.offer.GetSpessPannPos();
    for (const double setting : {0.0, 200.0}) {
        SCOPED_TRACE(setting);
        SetConfigValue("DISTATTACCHIDAPANNELLO", setting);
        const QJsonArray entities = DrawAndRead(unit.offer, {}, false);
        const CBatteriaSect::ProductionValues& values = coil.m_production;
        const double A = setting > 0 ? setting + values.sideInfill - coil.QUOTADMAX + wall * 0.5 + 4 : 150;
        // The pipes' two sides each, out of the coil's side that the unit's hand gives, in the plan.
        const bool rightHand = unit.offer.unit.latoattacchi == 1;
        const double end = rightHand ? values.plan.lower - coil.QUOTADMAX - A : values.plan.upper + coil.QUOTADMAX + A;
        const int pipes = coil.GetDiametroCollettore(true) > 0 ? 2 : 1;
        ASSERT_GT(coil.GetDiametroCollettore(false), 0);
        int sides = 0;
        for (const QJsonObject& line : OfSection(entities, "LINE", coil.GetPosition())) {
            const QJsonArray a = line["start"].toArray(), b = line["end"].toArray();
            const bool along = std::abs(a[0].toDouble() - b[0].toDouble()) < 0.01;
            const auto [low, high] =
                std::minmax({a[1].toDouble(), b[1].toDouble()}); // by value: the two are temporaries
            const double far = (rightHand ? low : high) + drawing::PlanViewDrop(unit.offer);
            sides += along && std::abs(far - end) < 0.01 ? 1 : 0;
        }
        EXPECT_EQ(sides, 2 * pipes) << "their sides end at " << end;
    }
}

// A cooler's tray stops at the joint rings across the floor at the coil's ends, as the workshop builds it: the sheet
// the bills cut, price and weigh, and the tray that the drawing shows, reach between the rings. The sample's rings
// stand at a section's end; a catalogue row may put one at its start.
TEST_F(CoilTrayTest, ACoolersTrayStopsAtTheJointRingsAtItsEnds)
{
    std::optional<double> firstEdge; // of the tray drawn without a ring at the start
    for (const bool ringAtStart : {false, true}) {
        SCOPED_TRACE(ringAtStart ? "a ring at the start too" : "a ring at the end");
        if (ringAtStart)
            Edit(CDBMacchine(), "INSERT INTO [INFO DIVISIONI PANNELLI] (IDSEZIONE, LATOOMEGA, OMEGAPOS, [ORDER]) "
                                "VALUES (3, -5, '-1', 0)");
        TestUnit unit(6, 0, {EmptySection, ColdWaterCoil, Fan});
        CBaseSect& coil = unit.At(1);
        ASSERT_TRUE(coil.Selection().OnCalcola());
        const QJsonArray entities = DrawAndRead(unit.offer);
        ASSERT_EQ(coil.GetModuleJoin(SectionEnd::Start) == ModuleJoin::Ring, ringAtStart);
        ASSERT_EQ(coil.GetModuleJoin(SectionEnd::End), ModuleJoin::Ring);

        // The room between the rings on the coil's floor.
        const auto [module, along] = ModuleOf(unit.offer, coil);
        ASSERT_TRUE(module);
        const double omega = unit.offer.GetOmega(), start = coil.Layout().start, end = start + coil.GetLength();
        double from = start, to = end;
        for (const infoOmega& ring : module->pareti[wall::Bottom])
            if (!ring.orizzontale && ring.posx > start - 1 && ring.posx < end - 1)
                ring.posx < start + 1 ? from = ring.posx + omega : to = ring.posx;
        ASSERT_EQ(to - from, coil.GetLength() - (ringAtStart ? 2 : 1) * omega);

        const auto tray = std::ranges::find(coil.SheetParts(), QStringLiteral("VASCA"), &CQuotaLamiera::testo);
        ASSERT_NE(tray, coil.SheetParts().end());
        EXPECT_EQ(tray->quote.at(part_dim::Height), to - from) << "the sheet";

        int drawn = 0;
        for (const QJsonObject& outline : OfSection(entities, "LWPOLYLINE", coil.GetPosition())) {
            const std::array<double, 4> box = Bounds(outline);
            if (!Near(box[3] - box[1], coil.GetAltBac()))
                continue;
            ++drawn;
            EXPECT_NEAR(box[2] - box[0], to - from, 0.01) << "the side view";
            if (!firstEdge)
                firstEdge = box[0];
            else
                EXPECT_NEAR(box[0] - *firstEdge, omega, 0.01) << "past the ring at the start";
        }
        EXPECT_EQ(drawn, 1);
    }
}

} // namespace
