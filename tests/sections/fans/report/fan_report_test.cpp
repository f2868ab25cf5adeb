/*
 * Chooses fans from the ranges of fan_unit.h and checks what is reported about them: sheet fields,
 * printed pages, the chart, the sound and the offer lines. Most figures are read back as text
 * through GetReportField and worked out again from other fields or from the fan's own data, so a
 * tolerance has to cover the rounding of the printed text. A test that changes an accessory does
 * so after the selection and then reads the fields again.
 */
#include "core/texts.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "makers/fans/fanselect.h"
#include "model/ratings/ecodesign.h"
#include "model/ratings/unit_sound.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "output/printing/offer_printer.h"
#include "sections/fans/fan_unit.h"
#include "sections/fans/report/fan_curves.h"
#include "sections/other/silencer/silencer.h"
#include "support/sample_test.h"

#include <QFileInfo>
#include <gmock/gmock.h>

using FanReport = SampleTest;

TEST_F(FanReport, EveryRangePrintsItsSheetAndAnswersEveryField)
{
    for (const Range& range : kRanges) {
        SCOPED_TRACE(range.name);
        FanUnit unit;
        ASSERT_TRUE(unit.Select(range));
        ASSERT_GT(unit.offer.GetPrice(), Money());
        // The field numbers are tried one by one, with or without a meaning for this fan, and the
        // message names the first one that fails.
        for (int field = 0; field <= 17000; ++field)
            ASSERT_FALSE(unit.Fan().GetReportField(field).contains("(V")) << field;

        const auto pages = OfferPrinter(unit.document).PrintUnit();
        ASSERT_TRUE(pages);
        const std::string text = pages->grid.ToPlainText().toStdString();
        EXPECT_THAT(text, testing::HasSubstr(std::to_string(unit.Fan().m_RisVent.speed)));
        // The built-in range is the one without a curve page.
        EXPECT_EQ(unit.Fan().paginaCurva, range.maker != FanMaker::Ferrari);
        EXPECT_TRUE(WritePdf(*pages, ArtifactPath(QString("fan-%1.pdf").arg(range.name)), range.name));
    }
}

TEST_F(FanReport, TheInputPowerCountsAnInverterOnlyWhenThereIsOne)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    ASSERT_TRUE(unit.Select(kBackward));
    // Reads the field anew at each call, since the accessory changes between the checks.
    const auto printed = [&] { return fan.GetReportField(137).toDouble(); };

    unit.Selection().ChooseAccessory(acc::FanInverter, val::NoInverter);
    ASSERT_LT(fan.electrics.absorbedPower, fan.GetPotenzaAssorbita());
    // The SFP is power per m³/s, so multiplying it by the flow in m³/s gives the power back.
    EXPECT_NEAR(printed(), CalcolaSFP(fan) * fan.duty.portata / 3600, 0.01) << "as on the mains, like its SFP";

    unit.Selection().ChooseAccessory(acc::FanInverter, val::InverterIp21);
    EXPECT_NEAR(printed(), fan.GetPotenzaAssorbita(), 0.01);
    EXPECT_NEAR(printed(), CalcolaSFP(fan) * fan.duty.portata / 3600, 0.01);
}

// An engineer checks a fan's sheet by hand: the air power is flow x total pressure, the electric input adds the
// losses of motor, belts and an inverter where there is one, and the overall efficiency and the SFP follow from it.
// The unit's Ecodesign sheet counts an inverter for every fan, as the regulation wants them all under speed control.
TEST_F(FanReport, TheFiguresOfAFansSheetAgreeAsAnEngineerChecksThem)
{
    for (const Range& range : kRanges) {
        for (const int inverter : {val::NoInverter, val::InverterIp21}) {
            SCOPED_TRACE(testing::Message() << range.name << " inverter " << inverter);
            FanUnit unit;
            // Set before the selection, so that the fan is chosen with Ecodesign in force.
            unit.offer.unit.ECODESIGN = true;
            ASSERT_TRUE(unit.Select(range));
            unit.Selection().ChooseAccessory(acc::FanInverter, inverter);
            CVentMandata& fan = unit.Fan();
            // The air flow is grouped by thousands, as the page's language then writes it.
            const auto printed = [&](int field) {
                // Keeps the number before the unit and drops the grouping: "12,000 m³/h" becomes
                // 12000.
                return fan.GetReportField(field).section(' ', 0, 0).remove(',').toDouble();
            };

            const double flow = printed(1) / 3600;                                       // m³/s
            const double airPower = flow * printed(4) / 1000;                            // kW
            // The field gives one fan's input, so a fan wall multiplies it by its number of fans.
            const double electric = printed(137) * (fan.IsFanWall() ? fan.nVentTot : 1); // kW
            // Half of the last printed digit of the power and of the pressure, as relative errors
            // that add up: 2.00 kW and 500 Pa give 0.0025 + 0.001 = 0.0035, which at an efficiency
            // of 50 allows 0.175, plus 0.05 for the printed efficiency itself.
            const double rounding = 0.005 / printed(137) + 0.5 / printed(4);
            const double overall = 100 * airPower / electric;
            EXPECT_NEAR(printed(1377), overall, overall * rounding + 0.05);
            EXPECT_NEAR(printed(145), electric / flow * SfpUnit().factor, 0.01 * SfpUnit().factor);

            const DATIMOTORE& motor = fan.infoMotore;
            // A plug fan counts as speed controlled even with no inverter chosen.
            const bool onMains = inverter == val::NoInverter && !fan.IsPlugFan();
            if (!fan.IsMadeBy(FanMaker::ZiehlAbegg)) {
                const double drive = fan.IsPlugFan() ? 1 : motor.driveEfficiency;
                // 3 kW at the shaft with efficiencies of 0.9 for the motor, 0.95 for the belts and
                // 0.97 for the inverter takes 3 / 0.829 = 3.62 kW, and on the mains 3 / 0.855 =
                // 3.51 kW.
                const double losses = motor.efficiency * drive * (onMains ? 1 : motor.inverterEfficiency);
                EXPECT_NEAR(electric, fan.m_RisVent.absorbedPower / losses, 0.01);
            }
            const SfpSide erp = CalcolaSFPint(unit.offer).supply;
            // On the mains the fan's own figures leave the inverter out, so it is added here;
            // otherwise they already hold it, and counting it again would be wrong.
            const double inverterLosses = onMains ? motor.inverterEfficiency : 1;
            // Ecodesign counts the static pressure only.
            const double staticShare = 1 - fan.m_RisVent.dynamicPressure / fan.m_RisVent.totalPressure;
            EXPECT_NEAR(erp.fanEfficiency, OverallEfficiency(fan) * inverterLosses * staticShare, 1e-6);
            EXPECT_NEAR(erp.fanPower, fan.electrics.absorbedPower / inverterLosses, 1e-6);
        }
    }
}

TEST_F(FanReport, ThePrintedBandsAddUpToTheirTotal)
{
    FanUnit unit;
    for (const Range& range : {kBackward, kEcFan}) {
        ASSERT_TRUE(unit.Select(range));
        // Each pair is the field of the first of eight bands and the field of their total.
        for (const auto& [first, total] : {std::pair{300, 611}, {400, 612}, {3016, 3040}, {3024, 3041}}) {
            double energy = 0;
            for (int field = first; field < first + 8; ++field)
                energy += std::pow(10, unit.Fan().GetReportField(field).toDouble() / 10);
            // Levels add as energies: eight bands of 70 dB make 79 dB, not 560.
            EXPECT_NEAR(unit.Fan().GetReportField(total).toDouble(), 10 * std::log10(energy), 1) << range.name << total;
        }
    }

    unit.Fan().m_RisVent.soundPowerA = 80;
    unit.offer.unit.DISTANZASOUND = 10;
    // 80 dB of sound power lose 28 dB over 10 m, as sound spread over a half sphere does.
    EXPECT_EQ(unit.Fan().GetReportField(13043), "52");
    EXPECT_EQ(unit.Fan().GetReportField(13044), "0") << "there is no return fan";
}

TEST_F(FanReport, TheCurveOfTheFansSpeedPassesThroughTheWorkingPoint)
{
    for (const double pressure : {50, 900}) {
        FanUnit unit;
        ASSERT_TRUE(unit.Select(kBackward, pressure));
        const CGXFanGraphControl chart = BuildFanChart(unit.Fan());
        // The chart's last line starts at the working point.
        const QPointF duty = chart.Lines().back().points.front();
        const auto own = std::ranges::find_if(chart.Lines(), [&](const linea& line) {
            return line.kind == linea::Kind::Working && qRound(line.labelValue) == unit.Fan().m_RisVent.speed;
        });
        ASSERT_NE(own, chart.Lines().end());
        // The first point of the curve at or beyond the duty's flow; it needs a neighbour on its
        // left to interpolate from.
        const auto right = std::ranges::find_if(own->points, [&](QPointF point) { return point.x() >= duty.x(); });
        ASSERT_TRUE(right != own->points.begin() && right != own->points.end());
        const QLineF stretch(*(right - 1), *right);
        // Reads the curve at the duty's flow along the straight stretch: a duty at 1250 between
        // points at 1000 and 2000 lies a quarter of the way.
        EXPECT_NEAR(stretch.pointAt((duty.x() - stretch.x1()) / stretch.dx()).y(), duty.y(), 0.03 * duty.y());
    }
}

TEST_F(FanReport, AFailedChartRequestShowsNoEarlierPicture)
{
    struct : FanselectLibrary {
        QString Request(const QString&) override { return "ERROR_JSONG"; }
    } failing;

    FanUnit unit;
    ASSERT_TRUE(unit.Select(kEcWall));
    // Shows that a picture is there before the library fails, or the empty path below would prove
    // nothing.
    EXPECT_TRUE(QFileInfo::exists(BuildFanChart(unit.Fan()).m_PicturePath));
    SetFanselectLibrary(&failing);
    EXPECT_EQ(BuildFanChart(unit.Fan()).m_PicturePath, "");
    // The failing library is a local object, so it is taken out before the test ends; the EXPECT
    // above lets the test get here even when it fails.
    SetFanselectLibrary(nullptr);
}

TEST_F(FanReport, ASilencerLowersOnlyTheSoundOnItsSideByItsOwnSpectrum)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    auto& silencer = dynamic_cast<CSilenziatore&>(unit.Add(SectionType::Silencer));
    const UnitSound sound = CalcolaRumore(unit.offer);
    // With no return fan, the exhaust side keeps its zero bands.
    EXPECT_EQ(sound.exhaust.outlet, OctaveBands{});

    const RISVENT& fan = unit.Fan().m_RisVent;
    constexpr double kCasingAndFilter = 6; // dB at most, over these few metres
    for (size_t band = 0; band < sound.casing.size(); ++band) {
        const double lowered = fan.floatSetA[band] - silencer.m_attenuazione[band];
        // The silencer stands after the fan, so its attenuation is taken from the outlet band by
        // band, while the inlet below keeps the fan's own level.
        EXPECT_THAT(sound.supply.outlet[band], testing::AllOf(testing::Le(lowered + 0.5), testing::Ge(lowered - 2)));
        EXPECT_NEAR(sound.supply.inlet[band], fan.floatSetB[band], kCasingAndFilter);
    }
}

// The fan's discount and the motor's each stand in a column of their own.
TEST_F(FanReport, TheOfferLinesPutEachDiscountInItsColumn)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    CVentMandata& fan = unit.Fan();
    fan.GetPrice();
    GridDocument grid;
    OfferLines lines(grid, "€");
    fan.WriteOfferLines(lines);

    // The fan's line and the motor's, each with its list price and discount.
    std::vector<int> discounted;
    for (int row = 1; row <= grid.RowCount(); ++row)
        if (!grid.Text(row, 25).isEmpty())
            discounted.push_back(row);
    ASSERT_EQ(discounted.size(), 2u) << grid.ToPlainText().toStdString();
    // The rows were gathered from the top down, so the fan's line comes first; the text check
    // below confirms which one is the motor's.
    const auto [fanRow, motorRow] = std::pair(discounted[0], discounted[1]);
    EXPECT_TRUE(grid.Text(motorRow, OfferLines::kTextColumn).startsWith(UiText(TextId{167700})));
    EXPECT_TRUE(grid.Text(fanRow, 34).endsWith('%') && grid.Text(fanRow, 35).isEmpty());
    EXPECT_TRUE(grid.Text(motorRow, 35).endsWith('%') && grid.Text(motorRow, 34).isEmpty());
}
