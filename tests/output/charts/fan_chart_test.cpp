/*
 * Checks the ranges the fan chart gives its axes and the pixels it paints. A helper builds a chart
 * of one two-point curve for the first two tests, and the label test sets up its own. Drawing goes
 * to a 500 by 480 image in memory whose pixels are then looked up, so expected places follow from
 * the axis ranges and the margins.
 */
#include "output/charts/fan_chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

CGXFanGraphControl Chart(bool logarithmic, double lowestPressure)
{
    CGXFanGraphControl chart;
    chart.m_LogScale = logarithmic;
    chart.AddLine(
        {.points = QList{QPointF(2000, 1240), QPointF(9500, lowestPressure)}, .minFlow = 2000, .maxFlow = 9500});
    // A line without points is left out, so the chart still holds one line.
    chart.AddLine({});
    return chart;
}

} // namespace

TEST(FanChart, TheAxesLeaveRoomAroundTheCurves)
{
    const auto ends = [](const CGXFanGraphControl& chart) {
        const auto axes = chart.AxisRanges();
        return std::array{axes.xLow, axes.xHigh, axes.yLow, axes.yHigh};
    };
    EXPECT_EQ(Chart(false, 200).Lines().size(), 1U);
    // Linear axes reach past both ends of the curve, while the logarithmic flow axis below starts
    // exactly at its lowest flow, 2000.
    EXPECT_EQ(ends(Chart(false, 200)), (std::array{1000.0, 11500.0, -100.0, 1300.0}));
    EXPECT_EQ(ends(Chart(true, 200)), (std::array{2000.0, 20000.0, 190.0, 1700.0}));
    EXPECT_GT(Chart(true, -5).AxisRanges().yLow, 0) << "a logarithm must exist";
}

TEST(FanChart, TheWorkingPointIsDrawnWhereTheAxesPutIt)
{
    CGXFanGraphControl chart = Chart(false, 200);
    // The axes run from 1000 to 11500 and from -100 to 1300, so the point is 5250/10500 along and
    // 350/1400 up: x = 70 + 420/2 = 280 in the window, y = 430 - 400/4 = 330.
    chart.AddLine({.points = QList{QPointF(6250, 250)}, .color = 0xff0000, .labelPlacement = linea::Label::None});
    // Half way along a plot from 70 to 490 in a window, or to 400 in a printed grid, a quarter of the way up one
    // from 430 to 30.
    for (const auto& [margin, x] :
         {std::pair{CGXFanGraphControl::kWindowRightMargin, 280}, {CGXFanGraphControl::kGridRightMargin, 235}}) {
        chart.m_RightMargin = margin;
        QImage image(500, 480, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.Draw(painter, image.rect());
        EXPECT_EQ(image.pixelColor(x, 330), Qt::red) << margin;
        EXPECT_EQ(chart.PlotFrame(QRectF(image.rect())).right(), 500 - margin);
    }
}

TEST(FanChart, TheSpeedLabelAndItsUnitStayClearOfThePressureScale)
{
    CGXFanGraphControl chart;
    chart.m_LogScale = true;
    // The slowest curve starts at the lowest flow, right beside the pressure scale.
    chart.AddLine({.points = QList{QPointF(2000, 400), QPointF(9500, 200)},
                   .labelValue = 1100,
                   .minFlow = 2000,
                   .maxFlow = 9500,
                   .color = 0x00b000});
    QImage image(500, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.Draw(painter, image.rect());
    painter.end();

    int inked = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // The curve's 0x00b000 leads red and blue by 176; black, grey and white lead by
            // nothing and are passed over.
            if (pixel.green() > pixel.red() + 60 && pixel.green() > pixel.blue() + 60) {
                ++inked;
                ASSERT_GT(x, 50) << "left of the plot, where the pressures are written, at height " << y;
            }
        }
    }
    // Without this, a chart that painted no green at all would pass the loop above.
    EXPECT_GT(inked, 0);
}
