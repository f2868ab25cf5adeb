#include "output/charts/mollier_chart.h"

#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "output/printing/print_settings.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/coil_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QImage>
#include <QPainter>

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
    EXPECT_EQ(chart.ProcessLines(), (Lines{{0, 2}, {2, 1}, {2, 3}, {4, 5}}));

    // The plot is 14 pixels a degree and 20 a g/kg.
    QImage image(980 + 70, 560 + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart.Draw(painter, image.rect());
    image.save(ArtifactPath("psychrometric-chart.png"));
    EXPECT_LT(qGray(image.pixel(20 + 14 * 52, 580 - qRound(20 * 14.96))), 60) << "32 °C and 50 % is 14.96 g/kg";
}

TEST_F(MollierChart, AWideChartDrawsAnIsothermForEachDegreeANarrowOneForEachFifth)
{
    const CGXMollierControl chart({{20, 50, true, true, "E"}});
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
        int darkest = 255;
        for (int column = x - 2; column <= x + 2; ++column)
            darkest = std::min(darkest, qGray(image.pixel(column, 570)));
        EXPECT_EQ(darkest < 255, eachDegree) << plotWidth;
    }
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
        for (const int coil : {0, 1}) {
            auto& selection = dynamic_cast<CoilSelection&>(unit.Find<CBatteriaSect>(coil).Selection());
            selection.OnInletFromUnit();
            selection.OnCalcola();
        }
        EXPECT_TRUE(OfferPrinter(unit.document).PrintUnit());
        return unit.offer.air.chartPoints;
    };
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
