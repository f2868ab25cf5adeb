/*
 * Paints a drawing's graphics with QPainter. PaintDrawing walks the drawing and hands each graphic
 * with its placement to one Painter, which joins the placement with the device transform, sets the
 * pen and draws by kind. Points are mapped here rather than by the QPainter's own transform, so
 * line widths and text sizes are reckoned in device pixels. Paint sets m_placement first, since
 * Map, Scale and the drawing methods all read it.
 */
#include "formats/cad/drawing_painter.h"

#include "formats/cad/dimension_geometry.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

// A pen colour that is by layer or negative gives way to the layer's colour, and a layer that is
// not found gives black.
QColor ColourOf(const Drawing& drawing, const Graphic& graphic)
{
    int rgb = graphic.PenColor();
    if (rgb == kByLayer || rgb < 0) {
        const Layer* layer = drawing.FindLayer(graphic.layer);
        rgb = layer ? layer->color : 0;
    }
    // White lines would vanish on the white sheet.
    if (rgb == 0xFFFFFF)
        rgb = 0;
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// A property that is missing, zero, negative or not a number counts as not given.
double Setting(const Graphic& graphic, const char* name, double otherwise)
{
    const QVariant value = graphic.Property(QString::fromLatin1(name));
    return value.isValid() && value.toDouble() > 0 ? value.toDouble() : otherwise;
}

class Painter {
public:
    Painter(QPainter& painter, const Drawing& drawing, const QTransform& toDevice)
        : m_painter(painter), m_drawing(drawing), m_toDevice(toDevice)
    {
    }

    void Paint(const Graphic& graphic, const Drawing::Placement& placement)
    {
        // QTransform applies the left factor first: from the graphic's own coordinates to the
        // drawing's, then to the device's.
        m_placement =
            QTransform(placement.a, placement.b, placement.c, placement.d, placement.e, placement.f) * m_toDevice;
        QPen pen(ColourOf(m_drawing, graphic));
        const double width = Setting(graphic, "PenWidth", 0);
        // A width of 0.25 at 8 pixels per unit gives 2 pixels; thinner results are raised to 1.
        // The pen is cosmetic because the scale is already in the width.
        pen.setWidthF(width > 0 ? std::max(1.0, Scale() * width) : 1.0);
        pen.setCosmetic(true);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        const auto& v = graphic.vertices;
        switch (graphic.kind) {
        case Kind::Line:
            if (v.size() >= 2)
                Line(v[0], v[1]);
            break;
        case Kind::Rectangle:
        case Kind::Circle:
        case Kind::Arc:
        case Kind::DoubleLine: Outline(graphic); break;
        case Kind::Text:
            if (!v.empty())
                Text(v[0], graphic.text, graphic.textHeight, graphic.rotation, graphic.centred, graphic.widthFactor);
            break;
        case Kind::Dimension:
        case Kind::Leader: Dimension(graphic); break;
        case Kind::BlockReference:
        case Kind::Group: break;
        }
    }

private:
    QPointF Map(const Vertex& vertex) const { return m_placement.map(QPointF(vertex.x, vertex.y)); }
    // The root of the area scale, whatever the sign: a fit of 2 with y flipped has determinant -4
    // and gives 2. Uneven scales of 2 and 8 give 4.
    double Scale() const { return std::sqrt(std::abs(m_placement.determinant())); }

    void Line(const Vertex& a, const Vertex& b) { m_painter.drawLine(Map(a), Map(b)); }

    void Outline(const Graphic& graphic)
    {
        const std::vector<Vertex> points = cad::Outline(graphic);
        // The four points are two separate lines; a closed polygon would join their ends.
        if (graphic.kind == Kind::DoubleLine && points.size() == 4) {
            Line(points[0], points[1]);
            Line(points[2], points[3]);
            return;
        }
        QPolygonF polygon;
        for (const Vertex& point : points)
            polygon << Map(point);
        // An arc stays open, whereas drawPolygon closes the outline.
        if (graphic.kind == Kind::Arc)
            m_painter.drawPolyline(polygon);
        else
            m_painter.drawPolygon(polygon);
    }

    /// `centred`: the point is the middle of the text's baseline; `widthFactor` narrows or widens its characters.
    void Text(const Vertex& at, const QString& text, double height, double rotation, bool centred,
              double widthFactor = 1)
    {
        const double pixels = height * Scale();
        if (text.isEmpty() || pixels < 1)
            return;
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
        // The stretch is a percentage, which QFont takes from 1 to 4000: a factor of 0.8 gives 80.
        font.setStretch(std::clamp(static_cast<int>(std::lround(widthFactor * 100)), 1, 4000));
        m_painter.save();
        m_painter.setFont(font);
        const QPointF origin = Map(at);
        m_painter.translate(origin);
        // The placement may mirror or turn: follow its direction of x.
        const QPointF ahead = m_placement.map(QPointF(at.x + std::cos(rotation), at.y + std::sin(rotation))) - origin;
        // Both angles run clockwise on a y-down device. Text turned by 90 degrees in a y-up
        // drawing has its direction at (0, -s), so it is rotated by -90 and reads upwards.
        m_painter.rotate(std::atan2(ahead.y(), ahead.x()) * 180 / std::numbers::pi);
        // Measured after the font is set, so the stretch is included; the shift by half of it runs
        // along the turned baseline.
        const double width = m_painter.fontMetrics().horizontalAdvance(text);
        m_painter.drawText(QPointF(centred ? -width / 2 : 0, 0), text);
        m_painter.restore();
    }

    void Dimension(const Graphic& dimension)
    {
        // The parts pass through the same placement and pen as the dimension itself.
        for (const Graphic& part : DimensionGeometry(dimension)) {
            if (part.kind == Kind::Line)
                Line(part.vertices[0], part.vertices[1]);
            else
                Text(part.vertices[0], part.text, part.textHeight, part.rotation, part.centred);
        }
    }

    QPainter& m_painter;
    const Drawing& m_drawing;
    QTransform m_toDevice;
    QTransform m_placement;
};

} // namespace

QTransform FitTransform(const Extents& area, const QRectF& target)
{
    if (area.empty || target.isEmpty())
        return {};
    // The floor keeps a flat area, such as one horizontal line, from dividing by zero; the other
    // side then decides the scale.
    const double width = std::max(area.Width(), 1e-6), height = std::max(area.Height(), 1e-6);
    const double scale = std::min(target.width() / width, target.height() / height);
    // An area of 100 x 50 in a target of 400 x 400 gets min(4, 8) = 4. Its centre lands on (200,
    // 200), and a point 25 above the centre lands at y = 100.
    return QTransform::fromTranslate(-area.CentreX(), -area.CentreY()) * QTransform::fromScale(scale, -scale) *
           QTransform::fromTranslate(target.center().x(), target.center().y());
}

void PaintDrawing(QPainter& painter, const Drawing& drawing, const QTransform& toDevice)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Painter paint(painter, drawing, toDevice);
    drawing.Walk([&](const Graphic& graphic, const Drawing::Placement& placement) { paint.Paint(graphic, placement); });
    painter.restore();
}

} // namespace cad
