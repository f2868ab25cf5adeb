/*
 * Checks which air states the psychrometric chart joins, where and in what colours it paints them,
 * and that a unit's states follow its design conditions. The first three tests build the chart
 * from hand-written states, paint it into an image and read single pixels, at places worked out
 * from a plot that starts 20 pixels in. The last takes a whole unit through sizing, coil
 * calculation and printing, then reads the states left in the offer.
 */
#include "output/charts/mollier_chart.h"

#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "output/printing/print_settings.h"
#include "physics/gas.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/coil_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>

using MollierChart = SampleTest;

TEST_F(MollierChart, JoinsEachSeasonsStatesAndDrawsThemWhereTheyBelong)
{
    const CGXMollierControl chart({{-5, 80, true, true, "E"},
                                   {20, 50, true, false, "R"},
                                   {7.5, 73, true, false, "M"},
                                   {30, 18, true, false, "S"},
                                   {32, 50, false, false, "E"},
                                   {14, 95, false, false, ""},
                                   {20, 65, false, true, "S"}});
    using Lines = std::vector<std::pair<size_t, size_t>>;
    // Each pair holds indices into the states above. In winter 0 and 1 both join at 2, which leads
    // on to 3; the season changes at 4, so 3 and 4 stay apart. Nothing leads to 6, the summer
    // state whose fourth value is true.
    EXPECT_EQ(chart.ProcessLines(), (Lines{{0, 2}, {2, 1}, {2, 3}, {4, 5}}));

    // The plot is 14 pixels a degree and 20 a g/kg.
    QImage image(980 + 70, 560 + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart.Draw(painter, image.rect());
    image.save(ArtifactPath("psychrometric-chart.png"));
    // 32 °C is 52 degrees above -20, so x = 20 + 728 = 748; 14.96 g/kg is 299 pixels above the
    // axis at 580, so y = 281.
    EXPECT_LT(qGray(image.pixel(20 + 14 * 52, 580 - qRound(20 * 14.96))), 60) << "32 °C and 50 % is 14.96 g/kg";
}

TEST_F(MollierChart, AWideChartDrawsAnIsothermForEachDegreeANarrowOneForEachFifth)
{
    const CGXMollierControl chart({{20, 50, true, true, "E"}});
    // The change comes between 345 / 70 = 4.93 and 340 / 70 = 4.86 pixels a degree.
    for (const auto& [plotWidth, eachDegree] : {std::pair{980, true}, {345, true}, {340, false}}) {
        QImage image(plotWidth + 70, 560 + 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            chart.Draw(painter, image.rect());
        }
        // Any tint on the isotherm of 1 °C just above the axis (the plot runs from -20 to 50 °C, 20 pixels in).
        const int x = qRound(20 + plotWidth * 21.0 / 70);
        // Five columns are searched because x is rounded: a plot of 345 pixels puts the isotherm
        // at 123.5. At 340 the neighbouring degrees are 4.86 pixels away, outside the search.
        int darkest = 255;
        for (int column = x - 2; column <= x + 2; ++column)
            darkest = std::min(darkest, qGray(image.pixel(column, 570)));
        EXPECT_EQ(darkest < 255, eachDegree) << plotWidth;
    }
}

TEST_F(MollierChart, TheWinterTreatmentIsRedTheSummerOneBlueAndTheHumidityCurvesNavy)
{
    const CGXMollierControl chart({{-5, 80, true, true, "E"},
                                   {16, 18.6, true, false, "S"},
                                   {32, 50, false, true, "E"},
                                   {14, 95, false, false, "S"}});
    // Drawn without smoothing, so that a line's pixels are its colour; the plot is 14 pixels a degree, 20 a g/kg.
    QImage image(980 + 70, 560 + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chart.Draw(painter, image.rect());
    }
    const auto pixelAt = [](double t, double relHumidity) {
        const double ratio = CGas::GetHumidityRatio(t, relHumidity, CGas::kRoundedPressure);
        return QPointF(20 + 14 * (t + 20), 580 - 20 * ratio);
    };
    // A line thinner than a pixel is its colour laid over the white at part strength.
    const auto isColourOverWhite = [](QRgb pixel, QRgb colour) {
        const auto clear = [](QRgb rgb) { return std::array{255 - qRed(rgb), 255 - qGreen(rgb), 255 - qBlue(rgb)}; };
        const std::array seen = clear(pixel), full = clear(colour);
        // The strength comes from the channel furthest from white, and the other channels must
        // agree with it. Navy at half strength is about (127, 127, 191), which is 128, 128 and 64
        // short of white against 255, 255 and 127 for full navy. The floor of 0.2 keeps bare
        // paper, at strength 0, from matching every colour.
        const double strength = 1.0 * std::ranges::max(seen) / std::ranges::max(full);
        return strength > 0.2 && std::ranges::all_of(std::array{0, 1, 2}, [&](int c) {
                   return std::abs(seen[c] - strength * full[c]) <= 3;
               });
    };
    const auto colourNear = [&](QPointF at, QRgb colour) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (isColourOverWhite(image.pixel(qRound(at.x()) + dx, qRound(at.y()) + dy), colour))
                    return true;
            }
        }
        return false;
    };
    // Averages plotted positions, not temperatures and humidities: the joining line is straight on
    // the plot, but relative humidity does not change evenly along it.
    const auto midway = [](QPointF a, QPointF b) { return (a + b) / 2; };
    struct Case {
        const char* what;
        QPointF at;
        QRgb colour;
    };
    // The half degrees put both curve samples 7 pixels from the nearest whole degree, so an
    // isotherm cannot fall within the search of 2 pixels.
    for (const auto& [what, at, colour] :
         {Case{"winter", midway(pixelAt(-5, 80), pixelAt(16, 18.6)), 0xff0000},
          Case{"summer", midway(pixelAt(32, 50), pixelAt(14, 95)), 0x0000ff},
          Case{"50 % curve", pixelAt(-10.5, 50), 0x000080}, Case{"saturation", pixelAt(-12.5, 100), 0x000000}})
        EXPECT_TRUE(colourNear(at, colour)) << what;
}

TEST_F(MollierChart, TheStatesMoveWithTheDesignConditions)
{
    using enum SectionType;
    TestUnit unit(7, 10000, {HotWaterCoil, ColdWaterCoil, Fan});
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    unit.offer.OfferState<PrintSettings>().diagram = true;
    const auto states = [&](double winterOutdoor, double summerOutdoor) {
        unit.offer.unit.TEMPINVESTERNA = winterOutdoor;
        unit.offer.unit.TEMPESTESTERNA = summerOutdoor;
        unit.editor.ApplySize(unit.offer.unit.IDMacchina); // as the size wizard does with its conditions
        // Each coil takes its inlet from the unit before it calculates; in the other order the
        // result would belong to the earlier inlet.
        for (const int coil : {0, 1}) {
            auto& selection = dynamic_cast<CoilSelection&>(unit.Find<CBatteriaSect>(coil).Selection());
            selection.OnInletFromUnit();
            selection.OnCalcola();
        }
        EXPECT_TRUE(OfferPrinter(unit.document).PrintUnit());
        return unit.offer.air.chartPoints;
    };
    // Both rounds use the same unit, so states left over from the first would fail the second:
    // points[0] must move from -5 to -15.
    for (const auto& [winter, summer] : {std::pair{-5.0, 32.0}, {-15.0, 35.0}}) {
        const std::vector<infoPuntoAria> points = states(winter, summer);
        ASSERT_GE(points.size(), 4u);
        // The heating coil takes the outdoor air of winter, the cooling coil that of summer.
        EXPECT_TRUE(points[0].winter && !points[2].winter);
        EXPECT_DOUBLE_EQ(points[0].temperature, winter);
        EXPECT_DOUBLE_EQ(points[2].temperature, summer);
        EXPECT_GT(points[1].temperature, 15) << "heated";
        EXPECT_LT(points[3].temperature, 18) << "cooled";
    }
}
