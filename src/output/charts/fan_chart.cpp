#include "output/charts/fan_chart.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "formats/pictures/picture_image.h"
#include "output/charts/chart_text.h"

#include <QPainter>

#include <cmath>
#include <map>

namespace {

constexpr TextId kStaticPressure{932006};
constexpr TextId kTotalPressure{932007};
constexpr TextId kFlowAxis{932008};
constexpr TextId kSpeedUnit{932009};
constexpr TextId kPowerUnit{932010};
constexpr TextId kSoundUnit{932011};

using Axes = CGXFanGraphControl::Axes;
using Kind = linea::Kind;
using Label = linea::Label;

constexpr double kLeftMargin = 50;
constexpr double kTopMargin = 30;
constexpr double kBottomMargin = 50;
constexpr double kPlotInset = 20; // between the frame's left side and the lowest flow
constexpr int kDivisions = 6;
constexpr int kMostPoints = 60;
constexpr QSizeF kLabelRoom(30, 15);
constexpr double kTextSize = 8;
constexpr double kTextInset = 3; // between the frame's left side and a text inside the plot

constexpr QRgb kInk = 0x1f2933;
constexpr QRgb kGrid = 0xd9dee4;
constexpr QRgb kLeader = 0x808080;

double RoundTo(double value, double step)
{
    return RoundDecimals(value / step, 0) * step;
}

/// 1, 2 ... 9 times each power of ten from `first` on, as far as they lie on the axis.
std::vector<double> DecadeMarks(double first, double low, double high)
{
    std::vector<double> marks;
    for (double decade = first; decade <= high; decade *= 10) {
        for (int i = 1; i <= 9; ++i) {
            if (i * decade >= low && i * decade <= high)
                marks.push_back(i * decade);
        }
    }
    return marks;
}

std::vector<double> EvenMarks(int first, int last, double low, double high)
{
    std::vector<double> marks;
    for (int i = first; i <= last; ++i)
        marks.push_back(low + (high - low) * i / kDivisions);
    return marks;
}

/// Draws the chart's pieces into one rectangle.
class FanPlot {
public:
    FanPlot(QPainter& painter, const QRectF& area, const QRectF& frame, const Axes& axes, bool logarithmic)
        : m_painter(painter), m_area(area), m_frame(frame), m_axes(axes), m_log(logarithmic)
    {
    }

    bool HasRoom() const { return m_frame.width() > kPlotInset && m_frame.height() > 0; }

    void DrawGrid()
    {
        const Axes& a = m_axes;
        for (const double flow :
             m_log ? DecadeMarks(1000, a.xLow, a.xHigh) : EvenMarks(0, kDivisions, a.xLow, a.xHigh)) {
            Line({X(flow), m_frame.top()}, {X(flow), m_frame.bottom()}, kGrid);
            Text({X(flow), m_frame.bottom() + 11}, FormatNumber(flow / 1000, 1), CellAlign::Center);
        }
        double lastLabel = m_area.bottom() + kLabelRoom.height();
        for (const double pressure :
             m_log ? DecadeMarks(100, a.yLow, a.yHigh) : EvenMarks(1, kDivisions - 1, a.yLow, a.yHigh)) {
            const double y = Y(pressure);
            Line({m_frame.left() - 6, y}, {m_frame.right(), y}, kGrid);
            if (lastLabel - y >= kLabelRoom.height())
                Text({m_frame.left() - 10, lastLabel = y}, FormatNumber(pressure, 0), CellAlign::Right);
        }
        m_painter.setPen(QPen(QColor(kInk), 0.8));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(m_frame);
    }

    void DrawCurve(const linea& line)
    {
        const QPolygonF points = Pixels(line);
        if (points.isEmpty())
            return;
        if (line.points.size() == 1) {
            m_painter.setPen(QPen(QColor(kInk), 0.8));
            m_painter.setBrush(QColor(line.color));
            m_painter.drawEllipse(points.front(), 5, 5);
        } else {
            m_painter.setPen(QPen(QColor(line.color), line.kind == Kind::Working ? 1.8 : 0.8));
            m_painter.drawPolyline(points);
        }
        if (line.labelPlacement != Label::None)
            DrawLabel(line, points);
    }

    void DrawCaptions(bool staticPressure)
    {
        Text({m_area.left() + 5, TopMarginMiddle()}, PrintText(staticPressure ? kStaticPressure : kTotalPressure),
             CellAlign::Left);
        Text({m_frame.right(), m_area.bottom() - 19}, PrintText(kFlowAxis), CellAlign::Right);
        UnitCaption(Kind::Speed, {-25, 14}, PrintText(kSpeedUnit), CellAlign::Left);
        UnitCaption(Kind::Power, {0, 14}, PrintText(kPowerUnit), CellAlign::Right);
        UnitCaption(Kind::Sound, {0, 14}, PrintText(kSoundUnit), CellAlign::Left);
    }

private:
    struct Anchor {
        QPointF at;
        QRgb color = kInk;
    };

    double Share(double value, double low, double high) const
    {
        return m_log ? std::log(value / low) / std::log(high / low) : (value - low) / (high - low);
    }
    double X(double flow) const
    {
        return m_frame.left() + kPlotInset + Share(flow, m_axes.xLow, m_axes.xHigh) * (m_frame.width() - kPlotInset);
    }
    double Y(double pressure) const
    {
        return m_frame.bottom() - Share(std::max(pressure, m_axes.yLow), m_axes.yLow, m_axes.yHigh) * m_frame.height();
    }
    double TopMarginMiddle() const { return m_area.top() + kTopMargin / 2; }

    QPolygonF Pixels(const linea& line) const
    {
        QPolygonF pixels;
        for (const QPointF& point : line.points) {
            if (point.x() > 0 && point.y() > 0 && pixels.size() < kMostPoints)
                pixels << QPointF(X(point.x()), Y(point.y()));
        }
        return pixels;
    }

    void Line(const QPointF& from, const QPointF& to, QRgb color)
    {
        m_painter.setPen(QPen(QColor(color), 0.6));
        m_painter.drawLine(from, to);
    }

    static CellStyle Style(QRgb color) { return {.size = kTextSize, .color = 0xff000000 | color}; }

    void Text(const QPointF& at, const QString& text, CellAlign align, QRgb color = kInk)
    {
        PaintChartText(m_painter, at, text, align, CellVAlign::Middle, Style(color));
    }

    /// A text that belongs to the curves: moved right where it would run into the pressure scale.
    void PlotText(QPointF at, const QString& text, CellAlign align, QRgb color)
    {
        const double left = at.x() - ChartTextWidth(text, Style(color)) * static_cast<int>(align) / 2;
        at.rx() += std::max(0.0, m_frame.left() + kTextInset - left);
        Text(at, text, align, color);
    }

    std::pair<QPointF, CellAlign> PlaceLabel(const linea& line, const QPolygonF& points)
    {
        if (line.labelPlacement == Label::BeforeFirst)
            return {points.front() - QPointF(5, 4), CellAlign::Right};
        if (line.labelPlacement == Label::Centred)
            return {{(points.front().x() + points.back().x()) / 2, points[points.size() / 2].y()}, CellAlign::Center};
        if (line.kind != Kind::Speed)
            return {points.back(), CellAlign::Left};

        const QPointF leaderEnd(X(m_log ? m_axes.xHigh * std::exp(-0.05) : m_axes.xHigh - 100), points.back().y());
        Line(points.back(), leaderEnd, kLeader);
        return {leaderEnd, CellAlign::Right};
    }

    /// Leaves out a label that would run into the one before it.
    void DrawLabel(const linea& line, const QPolygonF& points)
    {
        auto [at, align] = PlaceLabel(line, points);
        if (at.y() < m_frame.top())
            at.setY(TopMarginMiddle());
        const QPointF apart = at - m_lastLabel[line.kind];
        if (std::abs(apart.y()) < kLabelRoom.height() && std::abs(apart.x()) < kLabelRoom.width())
            return;

        m_lastLabel[line.kind] = at;
        const QString value = FormatNumber(line.labelValue, line.kind == Kind::Efficiency ? 0 : 1);
        PlotText(at, WithDecimalSignOf(PrintLanguage().Locale(), value), align, line.color);
        const Kind captioned = line.kind == Kind::Working ? Kind::Speed : line.kind;
        if (captioned == Kind::Sound || !m_anchors.contains(captioned))
            m_anchors[captioned] = {at, line.color};
    }

    void UnitCaption(Kind kind, const QPointF& offset, const QString& text, CellAlign align)
    {
        if (const auto anchor = m_anchors.find(kind); anchor != m_anchors.end())
            PlotText(anchor->second.at + offset, text, align, anchor->second.color);
    }

    QPainter& m_painter;
    QRectF m_area;
    QRectF m_frame;
    Axes m_axes;
    bool m_log;
    std::map<Kind, QPointF> m_lastLabel;
    std::map<Kind, Anchor> m_anchors;
};

} // namespace

void CGXFanGraphControl::AddLine(const linea& line)
{
    if (!line.points.isEmpty())
        m_Lines.push_back(line);
}

CGXFanGraphControl::Axes CGXFanGraphControl::AxisRanges() const
{
    Axes used{.xLow = 1e9, .yLow = 1e9};
    for (const linea& line : m_Lines) {
        used.xHigh = std::max(used.xHigh, line.maxFlow);
        if (line.minFlow > 0)
            used.xLow = std::min(used.xLow, line.minFlow);
        for (const QPointF& point : line.points) {
            used.yLow = std::min(used.yLow, point.y());
            used.yHigh = std::max(used.yHigh, point.y());
        }
    }
    used.xLow = std::clamp(used.xLow, 1.0, std::max(used.xHigh, 1.0));

    if (!m_LogScale) {
        return {std::max(0.0, RoundTo(used.xLow - 1000, 100)), RoundTo(used.xHigh + 2000, 100), -100,
                RoundTo(used.yHigh + 100, 100)};
    }
    const double flowStep = used.xHigh < 1000 ? 1000 : 10000;
    return {used.xLow, RoundTo(used.xHigh, flowStep) + flowStep, std::max(RoundTo(used.yLow - 10, 10), 10.0),
            RoundTo(used.yHigh + 500, 100)};
}

void CGXFanGraphControl::Draw(QPainter& painter, const QRectF& area) const
{
    if (m_PicturePath.isEmpty()) {
        DrawChart(painter, area);
        return;
    }
    CPictureImage picture;
    picture.Load(m_PicturePath);
    QRectF target({}, picture.Size().scaled(area.size(), Qt::KeepAspectRatio));
    target.moveCenter(area.center());
    if (!target.isEmpty())
        picture.Render(painter, target);
}

QRectF CGXFanGraphControl::PlotFrame(const QRectF& area) const
{
    return area.marginsRemoved({kLeftMargin, kTopMargin, m_RightMargin, kBottomMargin});
}

void CGXFanGraphControl::DrawChart(QPainter& painter, const QRectF& area) const
{
    FanPlot plot(painter, area, PlotFrame(area), AxisRanges(), m_LogScale);
    if (m_Lines.empty() || !plot.HasRoom())
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    plot.DrawGrid();
    for (const linea& line : m_Lines)
        plot.DrawCurve(line);
    plot.DrawCaptions(m_StaticPressure);
    painter.restore();
}
