/*
 * Breaks a dimension or a leader down into lines and one text. DimensionGeometry rejects other
 * graphics, then hands the source to one of two builders, which works out the points in drawing
 * coordinates and adds strokes to a shared Geometry. That collector gives each part the source's
 * layer and releases the list once at the end. Sizes come from the graphic's own properties, with
 * fixed defaults behind them.
 */
#include "formats/cad/dimension_geometry.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

/// Dimension and leader settings when the graphic has none of its own, mm.
constexpr double kDefaultTextHeight = 2.5;
constexpr double kDefaultArrowSize = 2.5;
/// An arrow's half opening over its length.
constexpr double kArrowSpread = 1.0 / 6;

// A property that is missing, not a number, zero or negative gives `otherwise`, so the sizes used
// below stay positive.
double Setting(const Graphic& graphic, const char* name, double otherwise)
{
    const QVariant value = graphic.Property(QString::fromLatin1(name));
    return value.isValid() && value.toDouble() > 0 ? value.toDouble() : otherwise;
}

class Geometry {
public:
    // Keeps a reference, not a copy: the source must outlive this object.
    explicit Geometry(const Graphic& source) : m_source(source) {}

    void Line(const Vertex& a, const Vertex& b)
    {
        Graphic line(Kind::Line);
        line.layer = m_source.layer;
        line.vertices = {a, b};
        m_parts.push_back(std::move(line));
    }

    /// Two strokes back from the tip, towards `from`.
    void Arrow(const Vertex& tip, const Vertex& from, double size)
    {
        const double length = std::hypot(from.x - tip.x, from.y - tip.y);
        // Coinciding points give no direction, and the division below would fail, so no arrow is
        // drawn.
        if (length <= 0)
            return;
        const double ux = (from.x - tip.x) / length, uy = (from.y - tip.y) / length;
        // With the tip at (0, 0), `from` at (10, 0) and size 2.5, the strokes end at (2.5, 0.417)
        // and (2.5, -0.417).
        const double bx = tip.x + ux * size, by = tip.y + uy * size, half = size * kArrowSpread;
        Line(tip, {bx - uy * half, by + ux * half});
        Line(tip, {bx + uy * half, by - ux * half});
    }

    void Text(const Vertex& at, const QString& text, double height, double rotation, bool centred)
    {
        if (text.isEmpty())
            return;
        Graphic label(Kind::Text);
        label.layer = m_source.layer;
        label.vertices = {at};
        label.text = text;
        label.textHeight = height;
        label.rotation = rotation;
        label.centred = centred;
        m_parts.push_back(std::move(label));
    }

    std::vector<Graphic> Take() { return std::move(m_parts); }

private:
    const Graphic& m_source;
    std::vector<Graphic> m_parts;
};

void LinearDimension(const Graphic& dimension, Geometry& geometry)
{
    namespace point = dimension_point;
    const Vertex a = dimension.vertices[point::First], b = dimension.vertices[point::Second];
    const Vertex line = dimension.vertices[point::Line];
    Vertex onA, onB;
    switch (dimension.dimension) {
    case DimensionKind::Horizontal:
        onA = {a.x, line.y};
        onB = {b.x, line.y};
        break;
    case DimensionKind::Vertical:
        onA = {line.x, a.y};
        onB = {line.x, b.y};
        break;
    case DimensionKind::Aligned: {
        // The line point is projected on the unit normal of a-b, so only its distance from the
        // measured line counts. For a (0, 0), b (10, 0) and line (3, 5) the offset is 5, giving
        // (0, 5) and (10, 5). The lower bound keeps coinciding points from dividing by zero.
        const double length = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-9);
        const double nx = -(b.y - a.y) / length, ny = (b.x - a.x) / length;
        const double offset = (line.x - a.x) * nx + (line.y - a.y) * ny;
        onA = {a.x + nx * offset, a.y + ny * offset};
        onB = {b.x + nx * offset, b.y + ny * offset};
        break;
    }
    }
    geometry.Line(a, onA);
    geometry.Line(b, onB);
    geometry.Line(onA, onB);
    const double arrow = Setting(dimension, "$DIMASZ", kDefaultArrowSize);
    geometry.Arrow(onA, onB, arrow);
    geometry.Arrow(onB, onA, arrow);
    const double height = Setting(dimension, "$DIMTXT", kDefaultTextHeight);
    const double gap = Setting(dimension, "$DIMGAP", height / 4);
    double rotation = std::atan2(onB.y - onA.y, onB.x - onA.x);
    // A text reads from below or from the right.
    if (std::cos(rotation) < -1e-9 || (std::abs(std::cos(rotation)) <= 1e-9 && std::sin(rotation) < 0))
        rotation += std::numbers::pi;
    // The gap runs along the text's own upward direction, so it needs the rotation after any half
    // turn. For a text reading upwards the gap lies to the left of the line.
    const Vertex middle{(onA.x + onB.x) / 2 - std::sin(rotation) * gap, (onA.y + onB.y) / 2 + std::cos(rotation) * gap};
    geometry.Text(middle, DimensionText(dimension), height, rotation, true);
}

void Leader(const Graphic& leader, Geometry& geometry)
{
    namespace point = dimension_point;
    const Vertex arrow = leader.vertices[point::Second], elbow = leader.vertices[point::Line];
    const Vertex end = leader.vertices[point::First];
    geometry.Line(arrow, elbow);
    geometry.Line(elbow, end);
    geometry.Arrow(arrow, elbow, Setting(leader, "$DIMASZ", kDefaultArrowSize));
    const double height = Setting(leader, "$DIMTXT", kDefaultTextHeight);
    // For a height of 2.5 the text starts 0.625 to the right of the end and 1.25 below it, which
    // levels its middle with the stroke.
    geometry.Text({end.x + height / 4, end.y - height / 2}, DimensionText(leader), height, 0, false);
}

} // namespace

std::vector<Graphic> DimensionGeometry(const Graphic& dimension)
{
    // Both builders index the vertices unchecked and rely on this count.
    if ((dimension.kind != Kind::Dimension && dimension.kind != Kind::Leader) ||
        dimension.vertices.size() < dimension_point::Count)
        return {};
    Geometry geometry(dimension);
    if (dimension.kind == Kind::Dimension)
        LinearDimension(dimension, geometry);
    else
        Leader(dimension, geometry);
    return geometry.Take();
}

} // namespace cad
