#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace cad {

/// What a graphic is. The meaning of its vertices follows from it (see `Graphic`).
enum class Kind { Line, Rectangle, Circle, Arc, Text, Dimension, Leader, DoubleLine, BlockReference, Group };

/// Which way a linear dimension measures.
enum class DimensionKind { Horizontal, Vertical, Aligned };

/// The colour value that leaves a graphic the colour of its layer.
inline constexpr int kByLayer = -3;

/// A point of a graphic, mm. The six on/off flags are kept as the caller gives them (bit 0 the first).
struct Vertex {
    double x = 0;
    double y = 0;
    double z = 0;
    unsigned flags = 0;
};

/// Case-sensitive names to values; a value keeps the type it was written with.
using Properties = std::map<QString, QVariant>;

/// The lowest and highest corner of what a graphic covers. Empty until a point is added.
struct Extents {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool empty = true;

    void Add(double x, double y);
    void Add(const Extents& other);
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    double CentreX() const { return (left + right) / 2; }
    double CentreY() const { return (bottom + top) / 2; }
};

/// One object of a drawing.
///
/// Vertices by kind: a line, a rectangle (two opposite corners) and a double line (its axis) have two; a circle its
/// centre and a point on it; an arc its centre, start and end, counter-clockwise; a text and a block reference their
/// insertion point; a dimension or a leader six (the roles that `DimensionPoints` names); a group none of its own.
/// Named properties carry what a kind needs besides ("PenColor", "PenWidth", "Info", the dimension settings
/// "$DIMTXT", "$DIMVALUE", "$DIMPREFIX", a double line's "$DLINEWID"); attributes carry the data that other programs
/// attach ("IDSECTION"). Both survive a save.
class Graphic {
public:
    explicit Graphic(Kind kind) : kind(kind) {}
    Graphic(const Graphic& other);
    Graphic& operator=(const Graphic& other);
    Graphic(Graphic&&) = default;
    Graphic& operator=(Graphic&&) = default;

    Kind kind;
    QString layer = QStringLiteral("0");
    std::vector<Vertex> vertices;
    QString style;                                    ///< of a dimension, leader or double line
    DimensionKind dimension = DimensionKind::Aligned; ///< of a dimension
    QString text;                                     ///< of a text
    double textHeight = 2.5;                          ///< of a text, mm
    double widthFactor = 1;                           ///< of a text: its characters' width against its style's
    bool centred = false;                             ///< of a text: its point is the middle of its baseline
    QString block;                                    ///< of a block reference
    double scaleX = 1, scaleY = 1;                    ///< of a block reference
    double rotation = 0;                              ///< of a text or block reference, radians counter-clockwise
    std::vector<std::unique_ptr<Graphic>> children;   ///< of a group
    Properties properties;
    std::map<QString, QString> attributes;
    bool flag = true; ///< the state flag that a removal resets

    void AddVertex(double x, double y, double z = 0, unsigned flags = 0) { vertices.push_back({x, y, z, flags}); }
    /// The property's value, or an invalid one.
    QVariant Property(const QString& name) const;
    void SetProperty(const QString& name, const QVariant& value) { properties[name] = value; }
    /// "PenColor": an RGB value 0xRRGGBB, or `kByLayer`.
    int PenColor() const;
    /// Moves every vertex, and a group's children.
    void Move(double dx, double dy);
    /// Scales about the centre (cx, cy), texts' heights and references' factors too.
    void Scale(double factorX, double factorY, double cx, double cy);
    Graphic& AddChild(std::unique_ptr<Graphic> child);
};

/// The roles of a dimension's and a leader's six vertices.
namespace dimension_point {
inline constexpr int Text = 0;       ///< where the text was asked to stand (not used for linear ones)
inline constexpr int First = 1;      ///< the first measured point; a leader's text end
inline constexpr int Second = 2;     ///< the second measured point; a leader's arrow point
inline constexpr int Line = 3;       ///< a point of the dimension line; a leader's elbow
inline constexpr int TextMiddle = 4; ///< the middle of the text
inline constexpr int End = 5;        ///< closes the list
inline constexpr int Count = 6;
} // namespace dimension_point

/// The measured text of a dimension: "$DIMPREFIX", then "$DIMVALUE" when given, else the measured distance.
QString DimensionText(const Graphic& dimension);

} // namespace cad
