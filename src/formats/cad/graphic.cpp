/*
 * Holds the operations on a drawing's graphics: deep copies, moving and scaling, lookup of named
 * properties, the growing of extents and the text of a dimension. A graphic owns its children, so
 * copying, Move and Scale go down the whole tree. Settings without a field of their own are read
 * from the properties by name.
 */
#include "formats/cad/graphic.h"

#include <cmath>

namespace cad {

void Extents::Add(double x, double y)
{
    // The first point replaces the zeros the corners start with; otherwise the extents would
    // always take in the origin.
    if (empty) {
        left = right = x;
        bottom = top = y;
        empty = false;
        return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
}

void Extents::Add(const Extents& other)
{
    // The zeros of empty extents are no real corners and must not be added.
    if (other.empty)
        return;
    Add(other.left, other.bottom);
    Add(other.right, other.top);
}

Graphic::Graphic(const Graphic& other)
    : kind(other.kind), layer(other.layer), vertices(other.vertices), style(other.style), dimension(other.dimension),
      text(other.text), textHeight(other.textHeight), widthFactor(other.widthFactor), centred(other.centred),
      block(other.block), scaleX(other.scaleX), scaleY(other.scaleY), rotation(other.rotation),
      properties(other.properties), attributes(other.attributes), flag(other.flag)
{
    for (const auto& child : other.children)
        children.push_back(std::make_unique<Graphic>(*child));
}

Graphic& Graphic::operator=(const Graphic& other)
{
    if (this != &other) {
        // The copy is complete before anything here changes, so a graphic can even be assigned one
        // of its own children. std::swap uses the move operations and does not come back to this
        // operator.
        Graphic copy(other);
        std::swap(*this, copy);
    }
    return *this;
}

QVariant Graphic::Property(const QString& name) const
{
    const auto found = properties.find(name);
    return found == properties.end() ? QVariant() : found->second;
}

int Graphic::PenColor() const
{
    const QVariant value = Property(QStringLiteral("PenColor"));
    return value.isValid() ? value.toInt() : kByLayer;
}

void Graphic::Move(double dx, double dy)
{
    for (Vertex& vertex : vertices) {
        vertex.x += dx;
        vertex.y += dy;
    }
    for (auto& child : children)
        child->Move(dx, dy);
}

void Graphic::Scale(double factorX, double factorY, double cx, double cy)
{
    for (Vertex& vertex : vertices) {
        vertex.x = cx + (vertex.x - cx) * factorX;
        vertex.y = cy + (vertex.y - cy) * factorY;
    }
    // Sizes take the factor without its sign, so mirroring by -2 doubles a height of 2.5 to 5. A
    // block reference keeps the sign below, as its factors express the mirroring.
    textHeight *= std::abs(factorY);
    if (kind == Kind::BlockReference) {
        scaleX *= factorX;
        scaleY *= factorY;
    }
    if (kind == Kind::DoubleLine) {
        const QVariant width = Property(QStringLiteral("$DLINEWID"));
        if (width.isValid())
            SetProperty(QStringLiteral("$DLINEWID"), width.toDouble() * std::abs(factorY));
    }
    for (auto& child : children)
        child->Scale(factorX, factorY, cx, cy);
}

Graphic& Graphic::AddChild(std::unique_ptr<Graphic> child)
{
    children.push_back(std::move(child));
    // The reference stays valid when more children are added, because the vector moves only the
    // pointers. The child must not be null.
    return *children.back();
}

QString DimensionText(const Graphic& dimension)
{
    const QString prefix = dimension.Property(QStringLiteral("$DIMPREFIX")).toString().trimmed();
    const QVariant value = dimension.Property(QStringLiteral("$DIMVALUE"));
    QString text;
    if (value.isValid() && value.typeId() == QMetaType::QString)
        text = value.toString();
    else if (value.isValid())
        text = QString::number(std::round(value.toDouble()), 'f', 0);
    else if (dimension.vertices.size() >= dimension_point::Count) {
        const Vertex& a = dimension.vertices[dimension_point::First];
        const Vertex& b = dimension.vertices[dimension_point::Second];
        double distance = std::hypot(b.x - a.x, b.y - a.y);
        if (dimension.dimension == DimensionKind::Horizontal)
            distance = std::abs(b.x - a.x);
        else if (dimension.dimension == DimensionKind::Vertical)
            distance = std::abs(b.y - a.y);
        text = QString::number(std::round(distance), 'f', 0);
    }
    return prefix + text;
}

} // namespace cad
