#include "output/charts/mollier_chart.h"

#include "support/sample_test.h"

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
