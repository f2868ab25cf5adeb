/*
 * Checks the older Ziehl-Abegg selection, which asks a ZrvLibrary for a list of text lines and
 * then for the data and sound of single fans. CalcolaZiehl filters those lines by motor variant,
 * size and speed, and the ScriptedLibrary here both supplies them and records the series, duty and
 * space it was given. Two further tests work on a whole FanUnit, one at every size and one through
 * saving and reopening. The edition of the fixture selects this older path.
 */
#include "core/config.h"
#include "makers/fans/zrv.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_editions.h"
#include "sections/fans/fan_unit.h"
#include "sections/fans/report/fan_curves.h"
#include "sections/fans/supply/fan_bench.h"
#include "support/sample_test.h"

namespace {

using OlderZiehl = OlderZiehlEdition;

// Kept apart from OlderZiehl, so that the single tests run without a size parameter.
class OlderZiehlAtEverySize : public OlderZiehl, public testing::WithParamInterface<int> {};

/// Lists what it is given, and keeps what it was asked.
struct ScriptedLibrary : ZrvLibrary {
    ScriptedLibrary() { SetZrvLibrary(this); }
    ~ScriptedLibrary() override { SetZrvLibrary(nullptr); }

    // Arrives in a call of its own, apart from Select, so it is stored to be compared after the
    // calculation.
    void SetSpace(const Space& given) override { space = given; }
    void Select(const QByteArray&, const QByteArray& letters, const Duty& given, QByteArray& reply,
                QByteArray& status) override
    {
        // Keeps the question and hands back the whole list unfiltered: leaving out lines is the
        // work of CalcolaZiehl, and that is what the tests measure.
        series = letters;
        duty = given;
        reply = list;
        status = "00";
    }
    void FanData(const RISVENT& fan, Result& result, QByteArray&) override
    {
        result = {};
        // Slot 1 answers with the size and slot 3 with the top speed. The size follows from the
        // fan's code, so a test sets it by the name it writes in the list: "Y601/U01" gives 601,
        // and a code without 601 gives 600.
        result[1] = fan.fanCode.contains("601") ? 601 : 600;
        result[3] = 2000;
    }
    void SoundData(const RISVENT&, const SoundDuty&, Result& result, QByteArray&) override
    {
        result = {};
        // Clears the result first, then puts the eight bands in slots 18 to 25, so the slots
        // around them read as zero.
        std::ranges::copy(inletBands, result.begin() + kFirstInletBand);
    }
    void Curve(const QByteArray&, const std::array<double, 4>&, std::vector<FanCurve>&) override {}

    static constexpr int kFirstInletBand = 18;
    std::array<double, 8> inletBands{};
    QByteArray list;
    QByteArray series;
    Space space{};
    Duty duty{};
};

} // namespace

TEST_P(OlderZiehlAtEverySize, SeveralCompleteFansAreOfferedAtEveryPressure)
{
    const Range kOlderRanges[] = {{"ER", FanMaker::ZiehlAbegg, val::PlugFan},
                                  {"EC", FanMaker::ZiehlAbegg, val::PlugFan, fan_series::ZiehlEcBlue}};
    // Sums the rows of both ranges, so the minimum of two may come from either.
    std::map<int, int> offered;
    for (const Range& range : kOlderRanges) {
        FanUnit unit(GetParam());
        CVentMandata& fan = unit.Fan();
        fan.SetValAccessorio(acc::FanType, val::PlugFan);
        unit.Select(range);
        // Taken off each pressure below: with 100 Pa of internal losses, 800 Pa asks for 700
        // outside the unit.
        const int internal = fan.duty.perditeInterne;
        for (const int pressure : {300, 800, 1400}) {
            SCOPED_TRACE(testing::Message() << range.name << " at " << pressure << " Pa");
            unit.Select(range, pressure - internal);
            for (int row = 0; row < std::ssize(unit.Selection().Rows()); ++row, ++offered[pressure]) {
                unit.Selection().ChooseRow(row);
                ExpectARealFan(fan);
            }
        }
    }
    for (const int pressure : {300, 800, 1400})
        EXPECT_GE(offered[pressure], 2) << pressure << " Pa";
}

INSTANTIATE_TEST_SUITE_P(Sizes, OlderZiehlAtEverySize, testing::Range(1, 17));

TEST_F(OlderZiehl, LinesAreKeptByTheirMotorVariantAndLimits)
{
    ScriptedLibrary library;
    FanBench bench(8, 9000, FanMaker::ZiehlAbegg, val::PlugFan);
    bench.fan.duty.designPressure = 500;
    // Captures by reference, so each call sees the bench and list as last changed. It also expects
    // success, which keeps an empty result apart from a refused one.
    const auto kept = [&](bool priceTest = false) {
        std::vector<RISVENT> found;
        EXPECT_TRUE(CalcolaZiehl(bench.fan, found, priceTest));
        QStringList codes;
        for (const RISVENT& fan : found)
            codes << fan.fanCode;
        return codes;
    };

    // The code is the second field of a line. The first line ends in /0F01 and is kept for IE2,
    // the second in /0F21 and is not; the third has the ending that is kept, but stands after the
    // empty line and is not reached.
    library.list = "ER60C,A/0F01,60,80,3,520,20,1500\nER60C,B/0F21,60,80,3,520,20,1500\n\nER60C,C/0F01,1,1,1,1,1,1\n";
    bench.fan.SetValAccessorio(acc::FanMotorClass, val::MotorIe2);
    EXPECT_EQ(kept(), QStringList{"A/0F01"}) << "an empty line ends the list";
    EXPECT_EQ(library.series, "ERCDN");
    bench.fan.SetValAccessorio(acc::FanMotorClass, val::MotorIe3);
    // Neither ending fits IE3. The calculation still succeeds, with nothing in the list.
    EXPECT_TRUE(kept().isEmpty());

    bench.Want(FanMaker::ZiehlAbegg, val::PlugFan, fan_series::ZiehlEcBlue);
    // With this setting, the EC line ending in /U01 is kept and the one ending in /H01 is dropped.
    bench.fan.SetValAccessorio(52, 149);
    library.list = "GR60C,X/H01,60,80,3,520,20,1500\nGR60C,Y/U01,60,80,3,520,20,1500\n";
    EXPECT_EQ(kept(), QStringList{"Y/U01"});
    EXPECT_EQ(library.series, "GRCECIB");

    // A size limit of 500 lets an EC fan of 600 through, not one of 601; nor one above its top speed.
    library.list = "GR60C,Y600/U01,60,80,3,520,20,1500\nGR60C,Y601/U01,60,80,3,520,20,1500\n"
                   "GR60C,Z600/U01,60,80,3,520,20,2500\n";
    // Y600 passes with 600 and Y601 fails with 601. Z600 has the right size, but its line ends in
    // a speed of 2500, above the 2000 that FanData reports.
    bench.fan.limits.largest = 500;
    EXPECT_EQ(kept(), QStringList{"Y600/U01"});
    EXPECT_EQ(kept(true), QStringList({"Y600/U01", "Y601/U01", "Z600/U01"})) << "the price test keeps them all";

    // A wall of three shares the flow, and has the room it needs.
    bench.fan.nVentTot = 3;
    // Run for what the library records, so the codes are ignored. The flow of 9000 over three fans
    // reaches it as 3000.
    kept();
    EXPECT_EQ(library.duty[1], 3000);
    EXPECT_EQ(library.space[0], 10);
    EXPECT_EQ(library.space[1], 10);

    bench.Want(FanMaker::ZiehlAbegg, val::PlugFan, 2);
    std::vector<RISVENT> found;
    // Series 2 is refused outright, unlike the IE3 case above, which succeeded without fans.
    EXPECT_FALSE(CalcolaZiehl(bench.fan, found));
}

// The library lists only the outlet's A-weighted level; the inlet's, which heads the data sheet of a Ziehl-Abegg fan,
// is summed from the inlet's octave bands.
TEST_F(OlderZiehl, TheInletLevelThatHeadsTheDataSheetIsTheSumOfTheInletBands)
{
    ScriptedLibrary library;
    FanBench bench(8, 9000, FanMaker::ZiehlAbegg, val::PlugFan);
    bench.fan.duty.designPressure = 500;
    bench.fan.SetValAccessorio(acc::FanMotorClass, val::MotorIe2);
    library.list = "ER60C,A/0F01,60,80,3,520,20,1500\n";
    // Eight equal bands make the expected sum depend on the A-weighting alone.
    library.inletBands = {80, 80, 80, 80, 80, 80, 80, 80};
    std::vector<RISVENT> found;
    ASSERT_TRUE(CalcolaZiehl(bench.fan, found));
    ASSERT_EQ(found.size(), 1);
    // 80 dB in each band, A-weighted by -26.2, -16.1, -8.6, -3.2, 0, +1.2, +1.0 and -1.1 dB: 80 + 10 log 4.997.
    EXPECT_NEAR(found[0].soundPowerInletA, 86.99, 0.005);
    // The report reads the fan chosen in the unit, so the result has to be placed there first. Its
    // level of 86.99 is printed as a whole number.
    bench.fan.m_RisVent = found[0];
    EXPECT_EQ(bench.fan.GetReportField(61), "87");
}

TEST_F(OlderZiehl, AFanReopensWithItsMotorAndPrice)
{
    FanUnit unit;
    unit.Fan().SetValAccessorio(acc::FanType, val::PlugFan);
    ASSERT_TRUE(unit.Select({"EC", FanMaker::ZiehlAbegg, val::PlugFan, fan_series::ZiehlEcBlue}));
    // The second row, if there is one, tells a restored choice apart from a fresh selection that
    // starts at the first.
    unit.Selection().ChooseRow(unit.Selection().Rows().size() > 1 ? 1 : 0);
    const QString fanCode = unit.Fan().m_RisVent.fanCode;
    const Money price = unit.offer.GetPrice();
    ASSERT_GT(price, Money());
    const CGXFanGraphControl chart = BuildFanChart(unit.Fan());
    // Looks for a working line labelled with the fan's speed, wherever it stands among the lines
    // of the chart.
    EXPECT_TRUE(std::ranges::any_of(chart.Lines(), [&](const linea& line) {
        return line.kind == linea::Kind::Working && qRound(line.labelValue) == unit.Fan().m_RisVent.speed;
    }));
    unit.SaveAndReopen();
    EXPECT_EQ(unit.Fan().m_RisVent.fanCode, fanCode);
    EXPECT_EQ(unit.offer.GetPrice(), price);
}
