/*
 * Checks the choice of Punker plug fans, from the search in the maker's library to the saved unit
 * and the drawn curve. The tests on a FanUnit select the range and read the fan from it, while the
 * motor test calls CalcolaPunker directly with a ScriptedLibrary. That library answers in the
 * order of a search: the catalogue is opened, the search returns a count, and the fans are read by
 * index.
 */
#include "core/database.h"
#include "makers/fans/punker.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_editions.h"
#include "sections/fans/fan_unit.h"
#include "sections/fans/report/fan_curves.h"
#include "sections/fans/supply/fan_bench.h"
#include "support/sample_test.h"

#include <bit>

namespace {

using PunkerEdition = FanMakersEdition;

class PunkerAtEverySize : public PunkerEdition, public testing::WithParamInterface<int> {};

constexpr Range kPunker{"RZP", FanMaker::Punker, val::PlugFan};

/// Finds the fans it is given.
struct ScriptedLibrary : PunkerLibrary {
    // Takes the place of the shared library until the destructor clears it, so two of these must
    // not be alive at once.
    ScriptedLibrary() { SetPunkerLibrary(this); }
    ~ScriptedLibrary() override { SetPunkerLibrary(nullptr); }

    // Zero means the catalogue is open; the 3 makes CalcolaPunker report it as missing and return
    // false.
    int OpenCatalogue(const QString&) override { return opens ? 0 : 3; }
    // Ignores the duty and returns the count, which bounds the index that ReadFan takes without a
    // check.
    int Search(double, double, double) override { return static_cast<int>(fans.size()); }
    PunkerFan ReadFan(int index) override { return fans[static_cast<size_t>(index)]; }
    std::vector<QPointF> Curve(const QString&, double, double) override { return {}; }
    // The inlet and outlet get different levels, so a mix-up of the two spectra would show in the
    // octaves.
    void ReadSpectra(int, Spectrum& inlet, Spectrum& outlet) override
    {
        inlet.fill(50);
        outlet.fill(70);
    }

    bool opens = true;
    std::vector<PunkerFan> fans;
};

} // namespace

TEST_P(PunkerAtEverySize, SeveralCompleteFansAreOfferedAtEveryPressure)
{
    FanUnit unit(GetParam());
    CVentMandata& fan = unit.Fan();
    fan.SetValAccessorio(acc::FanType, val::PlugFan);
    ASSERT_TRUE(unit.Select(kPunker));
    // Valid once a fan has been selected, hence the assertion before it. Taking it off the
    // pressure makes 300 Pa the sum of internal and external pressure.
    const int internal = fan.duty.perditeInterne;
    for (const int pressure : {300, 800, 1400}) {
        SCOPED_TRACE(testing::Message() << pressure << " Pa");
        unit.Select(kPunker, pressure - internal);
        const int offered = static_cast<int>(unit.Selection().Rows().size());
        // The range ends at 1000 mm, which at so low a pressure moves less than the largest unit.
        EXPECT_GE(offered, GetParam() == 16 && pressure == 300 ? 0 : 2);
        for (int row = 0; row < offered; ++row) {
            unit.Selection().ChooseRow(row);
            ExpectARealFan(fan);
            // The motor placed in the unit must stay within the limit that the fan carries in this
            // field, in kW.
            EXPECT_LE(fan.infoMotore.kw, fan.m_RisVent.auxValue12);
            EXPECT_GT(fan.frame.hProfilo, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PunkerAtEverySize, testing::Range(1, 17));

TEST_F(PunkerEdition, EachFanGetsTheSmallestListedMotorAboveItsPower)
{
    ScriptedLibrary library;
    FanBench bench(8, 9000, FanMaker::Punker, val::PlugFan);
    bench.fan.duty.designPressure = 600;
    // A reserve in per cent: 2000 W absorbed becomes 2.2 kW, for which the 3 kW motor is expected.
    bench.fan.request.incrPotenza = 10;
    // Each fan sets just the fields under test and leaves the others at their defaults. The first
    // has no inlet level, the second needs more power than any listed motor gives, and the third
    // has an inlet level of its own.
    library.fans = {{.type = "RZP 450-S", .totalPressure = 650, .soundPowerOutletA = 80, .absorbedPower = 2000},
                    {.type = "RZP 450-S", .absorbedPower = 80000},
                    {.type = "RZP 1000-S", .soundPowerOutletA = 85, .soundPowerInletA = 79, .absorbedPower = 9000}};
    std::vector<RISVENT> found;
    ASSERT_TRUE(CalcolaPunker(bench.fan, found));
    // Guards the indexing below. As the second fan is dropped, found[1] is the third of the
    // script.
    ASSERT_EQ(found.size(), 2) << "no motor is listed for 80 kW";
    EXPECT_EQ(found[0].motorPower, 3) << "above 2.2 kW";
    // Read from the type, "RZP 450-S", the one place where the script gives a size.
    EXPECT_EQ(found[0].fanSize, 450);
    // With no inlet level given, the outlet's 80 stands in for it; the other fan keeps its own 79.
    EXPECT_EQ(found[0].soundPowerInletA, 80);
    // Total pressure less design pressure: 650 - 600.
    EXPECT_EQ(found[0].dynamicPressure, 50);
    EXPECT_EQ(found[0].maxSpeed, 5000);
    EXPECT_EQ(found[0].outletOctaves[3], 70);
    EXPECT_EQ(found[1].fanSize, 1000);
    EXPECT_EQ(found[1].soundPowerInletA, 79);
    // The integer slot holds the bits of a float. Read as a number, the bits of 2.0f would be
    // 1073741824.
    EXPECT_EQ(std::bit_cast<float>(found[1].tailInts[0]), 2.0f);

    library.opens = false;
    // Announced before the call, which raises the message while it runs.
    messages.Expect("Unable to find PUNKER catalog");
    found.clear();
    EXPECT_FALSE(CalcolaPunker(bench.fan, found));
}

TEST_F(PunkerEdition, AFanReopensWithItsMotorAndPrice)
{
    FanUnit unit;
    unit.Fan().SetValAccessorio(acc::FanType, val::PlugFan);
    ASSERT_TRUE(unit.Select(kPunker));
    // Prefers the second row, so that reopening on the first one by default would not pass for a
    // restored choice.
    unit.Selection().ChooseRow(unit.Selection().Rows().size() > 1 ? 1 : 0);
    const QString fanCode = unit.Fan().m_RisVent.fanCode;
    const int motorId = unit.Fan().infoMotore.motorId;
    const Money price = unit.offer.GetPrice();
    ASSERT_GT(price, Money());
    unit.SaveAndReopen();
    EXPECT_EQ(unit.Fan().m_RisVent.fanCode, fanCode);
    EXPECT_EQ(unit.Fan().infoMotore.motorId, motorId);
    EXPECT_EQ(unit.offer.GetPrice(), price);
}

TEST_F(PunkerEdition, TheCurveOfTheChosenFanPassesThroughItsWorkingPoint)
{
    FanUnit unit;
    unit.Fan().SetValAccessorio(acc::FanType, val::PlugFan);
    ASSERT_TRUE(unit.Select(kPunker));
    EXPECT_TRUE(RefreshCurveData(unit.Fan())) << "the curve can be shown";
    const CGXFanGraphControl chart = BuildFanChart(unit.Fan());
    // Stops the test before lines are taken by position: the curve is the first and the working
    // point the last.
    ASSERT_EQ(chart.Lines().size(), 2) << "the fan's curve and its working point";
    const QPolygonF& curve = chart.Lines().front().points;
    const QPointF duty = chart.Lines().back().points.front();
    // Finds the first point at or beyond the duty's flow. At begin there would be no point to its
    // left, and end cannot be read, so both must be excluded before the stretch is formed.
    const auto right = std::ranges::find_if(curve, [&](QPointF point) { return point.x() >= duty.x(); });
    ASSERT_TRUE(right != curve.begin() && right != curve.end());
    const QLineF stretch(*(right - 1), *right);
    // Interpolates between the two neighbours. With points at flows 9000 and 9500 and a duty of
    // 9200, pointAt gets 200 / 500 = 0.4. The left point lies below the duty's flow, so dx is
    // above zero. A gap of 3 per cent of the pressure is allowed, 18 Pa at 600.
    EXPECT_NEAR(stretch.pointAt((duty.x() - stretch.x1()) / stretch.dx()).y(), duty.y(), 0.03 * duty.y());
    EXPECT_GT(curve.front().y(), curve.back().y()) << "the pressure falls as the flow rises";
    const CGXFanGraphControl::Axes axes = chart.AxisRanges();
    EXPECT_TRUE(axes.xLow < duty.x() && duty.x() < axes.xHigh) << "the chart's axes hold the working point";
}
