/*
 * Builds an SVG text with two panels over a common flow axis, static pressure above and shaft
 * power below. DrawFanChartSvg chooses the axes so that the faster of the duty's speed and the
 * fan's highest sets the scale, and each Panel then turns fan points into picture coordinates
 * through its own valueOf. The pieces are strings joined in painting order, so what comes later
 * lies on top.
 */
#include "makers/fans/fan_chart_svg.h"

#include "core/format.h"
#include "core/numbers.h"
#include "makers/fans/stand_in_tools.h"

#include <QRectF>

#include <cmath>

namespace {

using fan_stand_in::kSecondsPerHour;
using physics::FanPoint;

constexpr int kSegments = 24;
constexpr auto kDutyColour = "#c62828";
constexpr auto kCurveColour = "#1a4f8b";
constexpr auto kLimitColour = "#808080";

/// From zero to a round value.
struct Axis {
    explicit Axis(double highest)
    {
        // Aims at seven divisions or fewer by rounding a seventh of the range up to 2, 5 or 10
        // times a power of ten. For 3000 the seventh is 429, the decade 100 and the step 500,
        // which makes 6 divisions; for 5000 it is 714, so the step is 1000 with 5 divisions. The
        // highest value must be above zero, since its logarithm is taken.
        const double rough = highest / 7;
        const double decade = std::pow(10, std::floor(std::log10(rough)));
        step = decade * (rough > 5 * decade ? 10 : rough > 2 * decade ? 5 : 2);
        divisions = static_cast<int>(std::ceil(highest / step));
    }
    double Share(double value) const { return value / (step * divisions); }

    double step = 1;
    int divisions = 1;
};

QString Text(QPointF at, const QString& text, const char* anchor, const char* colour = "black")
{
    // The text is escaped because a title with "&" or "<" would otherwise break the XML; the
    // anchor and colour go in as given.
    return Format(R"(<text x="%.1f" y="%.1f" text-anchor="%s" fill="%s">%s</text>)", at.x(), at.y(), anchor, colour,
                  text.toHtmlEscaped());
}

QString Line(const QList<QPointF>& points, const char* colour, double width)
{
    QString list;
    for (const QPointF& point : points)
        list += Format("%.1f,%.1f ", point.x(), point.y());
    // Without fill="none" a viewer would fill the area under the line with black, the default of
    // SVG.
    return Format(R"(<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f"/>)", list, colour, width);
}

/// One quantity over the flow.
struct Panel {
    QRectF frame;
    Axis flow;
    Axis height;
    // This is what tells the panels apart: the same fan point is placed by its pressure in one and
    // by its power in the other.
    double (*valueOf)(const FanPoint&);

    QPointF Place(const FanPoint& point) const
    {
        // SVG counts y downwards, so the height is taken off the bottom edge. Values below zero
        // are put on the axis; values above the top are not held back.
        return {frame.left() + frame.width() * flow.Share(point.flow * kSecondsPerHour),
                frame.bottom() - frame.height() * height.Share(std::max(valueOf(point), 0.0))};
    }

    QString Grid(const QString& caption) const
    {
        constexpr auto kGridColour = "#d8d8d8";
        QString svg = Text(frame.topLeft() + QPointF(-40, -12), caption, "start");
        for (int n = 0; n <= flow.divisions; ++n) {
            const double x = frame.left() + frame.width() * n / flow.divisions;
            svg += Line({{x, frame.top()}, {x, frame.bottom()}}, n ? kGridColour : "black", 1) +
                   Text({x, frame.bottom() + 17}, FormatNumber(n * flow.step, 0), "middle");
        }
        for (int n = 0; n <= height.divisions; ++n) {
            const double y = frame.bottom() - frame.height() * n / height.divisions;
            svg += Line({{frame.left(), y}, {frame.right(), y}}, n ? kGridColour : "black", 1) +
                   Text({frame.left() - 6, y + 4}, FormatNumber(n * height.step, 2), "end");
        }
        return svg;
    }

    QString Curve(const FanMap& map, double speed, const char* colour, double width) const
    {
        QList<QPointF> points;
        for (int n = 0; n <= kSegments; ++n)
            points << Place(map.At(speed, static_cast<double>(n) / kSegments));
        return Line(points, colour, width);
    }

    QString Draw(const FanMap& map, const FanPoint& duty, const QString& caption, const QString& dutyText) const
    {
        const QPointF at = Place(duty);
        return Grid(caption) + Curve(map, map.maxSpeed, kLimitColour, 1) + Curve(map, duty.speed, kCurveColour, 2.5) +
               Format(R"(<circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>)", at.x(), at.y(), kDutyColour) +
               Text(at + QPointF(9, -8), dutyText, "start", kDutyColour);
    }
};

double Pressure(const FanPoint& point)
{
    return point.StaticPressure();
}

double Kilowatts(const FanPoint& point)
{
    return point.shaftPower / 1000;
}

} // namespace

QString DrawFanChartSvg(const FanMap& map, const FanPoint& duty, const QString& title, QSizeF size)
{
    constexpr double kLeft = 56, kRight = 26, kTop = 56, kBetween = 62, kBottom = 44, kHeadroom = 1.08;
    // A duty may be faster than the fan's highest speed, and the axes have to hold both curves.
    const double fastest = std::max(map.maxSpeed, duty.speed);
    const double width = size.width() - kLeft - kRight;
    const double height = size.height() - kTop - kBetween - kBottom;
    const Axis flow(map.fan.MaxFlow(fastest) * kSecondsPerHour);
    // The pressure axis is scaled by the value at the stall with 8 % to spare. At 800 by 560 the
    // margins leave 718 by 398 for the panels, of which this one takes 262.7 in height and the
    // power panel 135.3.
    const Panel pressure{
        {kLeft, kTop, width, 0.66 * height}, flow, Axis(kHeadroom * Pressure(map.At(fastest, 0))), Pressure};
    const Panel power{{kLeft, pressure.frame.bottom() + kBetween, width, 0.34 * height},
                      flow,
                      Axis(kHeadroom * Kilowatts(map.At(fastest, 0.5))),
                      Kilowatts};

    QList<QPointF> system;
    for (int n = 0; n <= kSegments; ++n) {
        const double share = static_cast<double>(n) / kSegments;
        // The resistance of the system grows with the square of the flow: a duty of 400 Pa has 100
        // Pa at half the flow. The static pressure is entered as the total one with no dynamic
        // part, so that the panel's valueOf gives it back unchanged.
        system << pressure.Place({.flow = duty.flow * share, .totalPressure = Pressure(duty) * share * share});
    }
    const auto speedLabel = [&](double speed, const char* colour) {
        // The label ends just left of the curve's start. The duty's is moved down and the other
        // up, which keeps them apart when the two speeds are close.
        return Text(pressure.Place(map.At(speed, 0)) + QPointF(-5, speed == duty.speed ? 12 : -2),
                    Format("%.0f rpm", speed), "end", colour);
    };

    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%.0f" height="%.0f" viewBox="0 0 %.0f %.0f" )"
                  R"(font-family="sans-serif" font-size="12">)",
                  size.width(), size.height(), size.width(), size.height()) +
           Text({size.width() / 2, 20}, title, "middle") +
           pressure.Draw(map, duty, "psF [Pa]",
                         Format("%.0f m³/h, %.0f Pa", duty.flow * kSecondsPerHour, Pressure(duty))) +
           Line(system, kDutyColour, 0.8) + speedLabel(map.maxSpeed, kLimitColour) +
           speedLabel(duty.speed, kCurveColour) + power.Draw(map, duty, "PL [kW]", Format("%.2f kW", Kilowatts(duty))) +
           Text(power.frame.bottomRight() + QPointF(0, 36), "qv [m³/h]", "end") + "</svg>\n";
}
