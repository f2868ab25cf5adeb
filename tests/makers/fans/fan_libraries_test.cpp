#include "core/text_tools.h"
#include "makers/fans/comefri.h"
#include "makers/fans/fanselect.h"
#include "support/sample_test.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

using FanLibraries = SampleTest;

namespace {

RISVENT SelectComefri(const QString& code, double flow, double pressure)
{
    const int count = Comefri().Select({flow, pressure, 1.2, 1.2, 1, code.left(3)});
    for (int index = 0; index < count; ++index)
        if (Comefri().Result(index).fanCode == code)
            return Comefri().Result(index);
    ADD_FAILURE() << code.toStdString() << " is not offered";
    return {};
}

} // namespace

TEST_F(FanLibraries, ComefriFollowsTheFanLaws)
{
    const RISVENT slow = SelectComefri("NPL 500 S4", 8000, 500);
    const RISVENT fast = SelectComefri("NPL 500 S4", 12000, 500 * 2.25);
    EXPECT_NEAR(fast.speed, 1.5 * slow.speed, 2);
    EXPECT_NEAR(fast.absorbedPower / slow.absorbedPower, 3.375, 0.001);
    EXPECT_NEAR(slow.absorbedPower, 8000.0 / 3600 * 500 / slow.staticEfficiency / 10, 0.001);
    EXPECT_NEAR(slow.staticEfficiency, 69, 6);
    EXPECT_NEAR(fast.soundPowerOutlet - slow.soundPowerOutlet, 50 * std::log10(1.5), 0.1);
    EXPECT_LT(Comefri().Select({}), 0);
}

TEST_F(FanLibraries, ComefriMapPassesThroughTheDutyPoint)
{
    for (const char* code : {"TLZ 400 R", "NPL 500 S4"}) {
        const RISVENT fan = SelectComefri(code, 10000, 700);
        const auto speeds = Comefri().GetCurves(ComefriCurveKind::Speed, fan).value();
        const auto own = std::ranges::find(speeds, fan.speed, &ComefriCurve::label);
        ASSERT_NE(own, speeds.end()) << code;
        EXPECT_NEAR(own->PressureAt(10000), fan.totalPressure, 2);

        for (const auto kind : {ComefriCurveKind::Efficiency, ComefriCurveKind::Power, ComefriCurveKind::Sound}) {
            const auto lines = Comefri().GetCurves(kind, fan).value();
            EXPECT_GE(lines.size(), 2U) << code;
            for (const ComefriCurve& line : lines) {
                EXPECT_LT(line.minFlow, line.maxFlow);
                EXPECT_GE(line.PressureAt((line.minFlow + line.maxFlow) / 2), 100);
            }
        }
    }
    EXPECT_FALSE(Comefri().GetCurves(ComefriCurveKind::Speed, {}));
}

TEST_F(FanLibraries, ComefriEcodesignDependsOnTheMotor)
{
    const RISVENT fan = SelectComefri("NPL 500 S4", 10000, 700);
    EXPECT_TRUE(Comefri().CheckErp(fan, {87, 0.9, 97, 2, 1.0 * fan.speed, 4}).compliantWithInverter);
    EXPECT_FALSE(Comefri().CheckErp(fan, {65, 0.9, 97, 2, 1.0 * fan.speed, 4}).compliantWithInverter);
}

TEST_F(FanLibraries, ComefriGivesEachModelsSizesFromItsDrawing)
{
    const auto sizes = [](const ComefriDataReply& reply) {
        QStringList written;
        for (const auto& [name, value] : reply)
            written << name + '=' + QString::number(value);
        return written.join(';');
    };
    ComefriDataReply reply;
    EXPECT_EQ(Comefri().GetDimensions({"NPL 500 S4", "LG"}, reply), 0);
    EXPECT_EQ(sizes(reply), "D=710;B=705;K=560;L=710;R=250");
    EXPECT_EQ(Comefri().GetDimensions({" TLZ 400 R ", "RD0"}, reply), 0);
    EXPECT_EQ(sizes(reply), "a=708;b=630;c=277;e=506;f=30;j=408;n=566;p=706;q1=5;ød=30");
    EXPECT_LT(Comefri().GetDimensions({"TLZ 999 R", "RD0"}, reply), 0);
    EXPECT_TRUE(reply.empty()) << "the sizes of the last fan asked for are not left";
}

TEST_F(FanLibraries, WeightFileStaysInItsFolder)
{
    EXPECT_NEAR(ComefriPlugFanWeight("NPL 500 S4", 112), 51, 2);
    EXPECT_EQ(ComefriPlugFanWeight("NPL 500 S4", 999), 0);
    EXPECT_EQ(ComefriPlugFanWeight("../NPL 500 S4", 112), 0);
}

TEST_F(FanLibraries, RequestsKeepTheirFormAndEscapeTheAccount)
{
    EXPECT_EQ(fanselect::SelectRequest(12), "{\"cmd\" : \"select\",\t\t\t\t\t \"cmd_param\" : \"12\"}");
    EXPECT_TRUE(fanselect::SearchRequest({}, {"a\"b", "c\\d"})
                    .contains(R"("nominal_frequency" : "50","username" : "a\"b","password" : "c\\d","spec_products")"));
    EXPECT_TRUE(fanselect::SelectRequest(0, "x\",\"y").endsWith(R"("x\",\"y"})"));
    EXPECT_EQ(Fanselect().Request(fanselect::WarmUpRequest({"a\"b", ""})), "[]");
    EXPECT_FALSE(fanselect::IsValidSelectReply(Fanselect().Request(fanselect::SelectRequest(0))));
}

TEST_F(FanLibraries, ZiehlDrawsTheChartOfAnArticle)
{
    const QString reply = Fanselect().Request(fanselect::ChartRequest("131207/0F01", 800, 10000, 1.2, 20));
    QSvgRenderer chart(GetJsonValue(reply, "CHART_FILE"));
    ASSERT_TRUE(chart.isValid());
    EXPECT_EQ(chart.defaultSize(), QSize(550, 700));
    QImage picture(chart.defaultSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    chart.render(&painter);
    picture.save(ArtifactPath("ziehl_chart.png"));

    EXPECT_EQ(Fanselect().Request(fanselect::ChartRequest("none", 800, 10000, 1.2, 20)), "ERROR_JSONG");
}
