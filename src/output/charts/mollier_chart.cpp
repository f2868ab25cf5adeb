#include "output/charts/mollier_chart.h"

#include "core/format.h"
#include "core/texts.h"
#include "output/charts/chart_text.h"
#include "physics/gas.h"
#include "physics/solve.h"

#include <QPainter>

namespace {

constexpr TextId kRatioAxis{932003};
constexpr TextId kEnthalpyAxis{932004};
constexpr TextId kTemperatureAxis{932066};

constexpr int kTempMin = -20;
constexpr int kTempMax = 50;
constexpr int kRatioMax = 28; // g/kg
constexpr double kPressure = CGas::kRoundedPressure;
constexpr double kJoulePerKcal = 4185;
constexpr QMarginsF kMargins(20, 20, 50, 20);

// The enthalpy scale is a straight line from the left edge to the top.
constexpr double kScaleStartRatio = 2;
constexpr double kScaleEndTemperature = 28;

// Black scales, grey lines between them, navy curves of relative humidity; the winter treatment red, the summer
// one blue.
constexpr QRgb kInk = 0x000000;
constexpr QRgb kMainGrid = kInk;
constexpr QRgb kFineGrid = 0x808080;
constexpr QRgb kHumidityColor = 0x000080;
constexpr QRgb kEnthalpyColor = 0xdaaba5;
constexpr QRgb kWinterColor = 0xff0000;
constexpr QRgb kSummerColor = 0x0000ff;

constexpr double kSmallText = 7;
constexpr double kLargeText = 10;

constexpr std::pair<const char*, TextId> kLegend[] = {
    {"E: %s", TextId{400002}}, {"M: %s", TextId{920212}}, {"R: %s", TextId{400003}}, {"S: %s", TextId{400030}}};

double Ratio(double t, double relHumidity)
{
    return CGas::GetHumidityRatio(t, relHumidity, kPressure);
}

/// Draws the chart's pieces into one rectangle.
class Plot {
public:
    Plot(QPainter& painter, const QRectF& cell) : m_painter(painter), m_plot(cell.marginsRemoved(kMargins)) {}

    QPointF At(double t, double ratio) const
    {
        return {m_plot.left() + (t - kTempMin) / (kTempMax - kTempMin) * m_plot.width(),
                m_plot.bottom() - ratio / kRatioMax * m_plot.height()};
    }

    void Line(const QPointF& from, const QPointF& to, QRgb color, double width)
    {
        m_painter.setPen(QPen(QColor(color), width, Qt::SolidLine, Qt::RoundCap));
        m_painter.drawLine(from, to);
    }

    void Text(const QPointF& at, const QString& text, CellAlign align, CellVAlign valign,
              CellStyle style = {kSmallText})
    {
        PaintChartText(m_painter, at, text, align, valign, style);
    }

    void DrawFrame()
    {
        Line(At(kTempMin, 0), At(kTempMax, 0), kInk, 0.8);
        Line(At(kTempMax, 0), At(kTempMax, kRatioMax), kInk, 0.8);
        Line(At(kTempMin, kScaleStartRatio), At(kScaleEndTemperature, kRatioMax), kInk, 0.6);
    }

    void DrawSaturation() { Curve(100, kInk, 1.6); }

    void DrawRHCurve(int percent)
    {
        const QPointF end = Curve(percent, kHumidityColor, 0.5);
        if (percent > 50 && percent != 80)
            return;
        const double t = kTempMax - 1 - percent / 10.0;
        const QPointF at = Ratio(t, percent) <= kRatioMax ? At(t, Ratio(t, percent)) : end + QPointF(10, 0);
        Text(at, Format("%.0f%%", percent), CellAlign::Right, CellVAlign::Bottom,
             {.size = kSmallText, .color = kHumidityColor});
    }

    void DrawIsotherms()
    {
        constexpr double kWidthForEachDegree = 342;
        for (int t = kTempMin; t <= kTempMax; t += m_plot.width() >= kWidthForEachDegree ? 1 : 5)
            Line(At(t, std::min<double>(Ratio(t, 100), kRatioMax)), At(t, 0), t % 5 == 0 ? kMainGrid : kFineGrid, 0.5);
    }

    void DrawHumidityLines()
    {
        for (int halves = 2; halves <= 2 * kRatioMax; ++halves) {
            const double ratio = halves / 2.0;
            const QPointF edge = At(kTempMax, ratio);
            if (halves % 4 == 0)
                Line(At(std::max<double>(CGas::GetDewPoint(ratio, kPressure), kTempMin), ratio),
                     At(kTempMax + 0.3, ratio), kMainGrid, 0.5);
            else
                Line(edge - QPointF(2, 0), edge + QPointF(2, 0), kFineGrid, 0.5);
        }
    }

    void DrawAxisTexts()
    {
        for (int t = kTempMin; t <= kTempMax; t += 5)
            Text(At(t, 0) + QPointF(0, 2), Format("%d", t), CellAlign::Center, CellVAlign::Top);
        Text(At(kTempMax - 2.5, 0) + QPointF(0, 2), PrintText(kTemperatureAxis), CellAlign::Center, CellVAlign::Top);

        constexpr double kLabelDistance = 20;
        const int step = 2 * static_cast<int>(std::ceil(kLabelDistance / (At(0, 0).y() - At(0, 2).y())));
        for (int ratio = 0; ratio <= kRatioMax; ratio += step)
            Text(At(kTempMax + 0.5, ratio), Format("%d", ratio), CellAlign::Left, CellVAlign::Middle);
        Text(At(kTempMax + 0.5, kRatioMax / 2 + 1), PrintText(kRatioAxis), CellAlign::Left, CellVAlign::Middle);
        Text(At(kScaleEndTemperature, kRatioMax), PrintText(kEnthalpyAxis), CellAlign::Right, CellVAlign::Bottom);
    }

    /// From the enthalpy scale, or the edge of the chart, down to dry air or the right edge.
    void DrawEnthalpyLine(int kcal)
    {
        const double enthalpy = kcal * kJoulePerKcal;
        const auto ratioAt = [&](double t) {
            const double dry = CGas::GetEnthalpy(t, 0);
            return 1000 * (enthalpy - dry) / (CGas::GetEnthalpy(t, 1) - dry);
        };
        const auto limitAt = [](double t) {
            const double share = std::min(1.0, (t - kTempMin) / (kScaleEndTemperature - kTempMin));
            return std::lerp(kScaleStartRatio, kRatioMax, share);
        };
        const double start =
            physics::SolveRising([&](double t) { return limitAt(t) - ratioAt(t); }, kTempMin, kTempMax);
        const double end = std::min<double>(CGas::GetTemperature(enthalpy, 0), kTempMax);
        if (end <= start)
            return;

        const bool isEven = kcal % 2 == 0;
        Line(At(start, ratioAt(start)), At(end, ratioAt(end)), kEnthalpyColor, isEven ? 0.7 : 0.3);
        if (isEven && start > kTempMin && start < kScaleEndTemperature)
            Text(At(start - 0.3, ratioAt(start)), Format("%.0f", kcal), CellAlign::Right, CellVAlign::Bottom);
    }

    QPointF At(const infoPuntoAria& state) const
    {
        return At(state.temperature, Ratio(state.temperature, state.humidity));
    }

    void DrawMark(const infoPuntoAria& state)
    {
        constexpr double kSide = 5;
        const QPointF at = At(state);
        m_painter.fillRect(QRectF(at - QPointF(kSide, kSide) / 2, QSizeF(kSide, kSide)), QColor(kInk));
        Text(at + QPointF(3, 2), state.label, CellAlign::Left, CellVAlign::Top, {.size = kLargeText, .bold = true});
    }

    void DrawLegend(const QStringList& lines)
    {
        constexpr double kLineHeight = 18;
        for (int n = 0; n < lines.size(); ++n)
            Text(At(kTempMin, kRatioMax) + QPointF(0, n * kLineHeight), lines[n], CellAlign::Left, CellVAlign::Top,
                 {kLargeText});
    }

private:
    /// A line of constant relative humidity; the answer is where it leaves the chart.
    QPointF Curve(int percent, QRgb color, double width)
    {
        const double last =
            physics::SolveRising([&](double t) { return Ratio(t, percent) - kRatioMax; }, kTempMin, kTempMax);
        constexpr int kSteps = 100;
        QPolygonF points;
        for (int step = 0; step <= kSteps; ++step) {
            const double t = std::lerp(kTempMin, last, 1.0 * step / kSteps);
            points << At(t, Ratio(t, percent));
        }
        m_painter.setPen(QPen(QColor(color), width));
        m_painter.drawPolyline(points);
        return points.last();
    }

    QPainter& m_painter;
    QRectF m_plot;
};

} // namespace

CGXMollierControl::CGXMollierControl(std::vector<infoPuntoAria> states) : m_States(std::move(states))
{
    for (const auto& [format, text] : kLegend)
        m_legend << Format(format, PrintText(text));
}

std::vector<std::pair<size_t, size_t>> CGXMollierControl::ProcessLines() const
{
    std::vector<std::pair<size_t, size_t>> lines;
    size_t previous = 0;
    for (size_t n = 1; n < m_States.size(); ++n) {
        const infoPuntoAria& state = m_States[n];
        if (state.label == "R")
            continue;
        if (state.winter == m_States[previous].winter && !state.newSegment)
            lines.emplace_back(previous, n);
        previous = n;
        for (size_t other = 1; other < m_States.size() && state.label == "M"; ++other) {
            if (m_States[other].label == "R" && m_States[other].winter == state.winter)
                lines.emplace_back(n, other);
        }
    }
    return lines;
}

void CGXMollierControl::Draw(QPainter& painter, const QRectF& cell) const
{
    if (m_States.empty() || cell.marginsRemoved(kMargins).isEmpty())
        return;
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    Plot plot(painter, cell);
    plot.DrawIsotherms();
    plot.DrawHumidityLines();
    for (int kcal = 2 * kTempMin; kcal <= kTempMax; ++kcal)
        plot.DrawEnthalpyLine(kcal);
    for (int percent = 10; percent < 100; percent += 10)
        plot.DrawRHCurve(percent);
    plot.DrawSaturation();
    plot.DrawFrame();
    plot.DrawAxisTexts();
    plot.DrawLegend(m_legend);

    const auto lines = ProcessLines();
    for (const auto& [from, to] : lines)
        plot.Line(plot.At(m_States[from]), plot.At(m_States[to]), m_States[to].winter ? kWinterColor : kSummerColor, 2);
    for (size_t n = 0; n < m_States.size(); ++n) {
        const bool isJoined = std::ranges::any_of(lines, [n](const auto& line) { return line.second == n; });
        if (!m_States[n].label.isEmpty() && (m_States[n].label != "R" || n == 0 || isJoined))
            plot.DrawMark(m_States[n]);
    }
    painter.restore();
}
