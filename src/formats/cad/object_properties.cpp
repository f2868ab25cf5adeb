/*
 * Answers and changes named properties of a graphic, some of which are worked out on demand: its
 * type name and the two angles of an arc. Reading and writing share one helper that decides
 * whether a name means an arc's end, so an angle is read from a vertex and written back to that
 * vertex, while other names go to the graphic's own properties.
 */
#include "formats/cad/object_properties.h"

#include <cmath>

namespace cad {

namespace {

QString TypeName(Kind kind)
{
    switch (kind) {
    case Kind::Line: return QStringLiteral("Line");
    case Kind::Rectangle: return QStringLiteral("Rectangle");
    case Kind::Circle: return QStringLiteral("Circle");
    // The CAD program knows a circular arc as an elliptical one whose axes are equal.
    case Kind::Arc: return QStringLiteral("Elliptical arc");
    case Kind::Text: return QStringLiteral("Text");
    case Kind::Dimension: return QStringLiteral("Dimension");
    case Kind::Leader: return QStringLiteral("Leader");
    case Kind::DoubleLine: return QStringLiteral("Double line");
    case Kind::BlockReference: return QStringLiteral("Block insertion");
    case Kind::Group: return QStringLiteral("Graphic");
    }
    return {};
}

/// The vertex of an arc that an angle property places: 1 its start, 2 its end; 0 for another property.
int ArcEnd(const Graphic& graphic, const QString& name)
{
    // Vertex 0 is the centre, so three vertices must be there before a caller uses the returned
    // index.
    if (graphic.kind != Kind::Arc || graphic.vertices.size() < 3)
        return 0;
    if (name == QLatin1String(kStartAngle))
        return 1;
    return name == QLatin1String(kFinishAngle) ? 2 : 0;
}

} // namespace

QVariant ObjectProperty(const Graphic& graphic, const QString& name)
{
    if (const QVariant own = graphic.Property(name); own.isValid())
        return own;
    if (name == QLatin1String(kObjectType))
        return TypeName(graphic.kind);
    if (const int end = ArcEnd(graphic, name)) {
        const Vertex& centre = graphic.vertices[0];
        const Vertex& point = graphic.vertices[end];
        // The result lies between -π and π: an end set to 3π/2 reads back as -π/2.
        return std::atan2(point.y - centre.y, point.x - centre.x);
    }
    return {};
}

bool SetObjectProperty(Graphic& graphic, const QString& name, const QVariant& value)
{
    const int end = ArcEnd(graphic, name);
    if (!end) {
        if (name == QLatin1String(kStartAngle) || name == QLatin1String(kFinishAngle))
            return false;
        graphic.SetProperty(name, value);
        return true;
    }
    bool number = false;
    const double angle = value.toDouble(&number);
    if (!number || !std::isfinite(angle))
        return false;
    const Vertex centre = graphic.vertices[0];
    Vertex& point = graphic.vertices[end];
    // Measured before the point moves, so that the end stays on its circle: with centre (10, 10)
    // and end (15, 10), an angle of π/2 gives (10, 15).
    const double radius = std::hypot(point.x - centre.x, point.y - centre.y);
    point.x = centre.x + radius * std::cos(angle);
    point.y = centre.y + radius * std::sin(angle);
    return true;
}

} // namespace cad
