/*
 * Holds a drawing's graphics, layers, styles and blocks, and works out where everything lies.
 * Block references and graphics name their block, layer or style, and the name is looked up at
 * each use, so a replaced block shows at once in its references. Walking opens groups and blocks
 * recursively and composes one affine placement per reference, until plain graphics remain.
 * Measuring takes that same path and maps the outline points of each graphic before it extends the
 * box. The selection holds bare pointers to owned graphics, so removal has to keep it in step.
 */
#include "formats/cad/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

/// A block that holds a reference to itself would be opened for ever.
constexpr int kDeepestBlock = 16;
/// Straight pieces of a full circle when it is outlined.
constexpr int kCircleSteps = 72;
/// How wide a text is taken to be, per character and per mm of height, before it is painted.
constexpr double kCharacterWidth = 0.6;

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A linear search that gives the first match or the list's end; it takes const and mutable lists
// alike.
template <class List>
auto FindNamed(List& list, const QString& name)
{
    return std::ranges::find_if(list, [&](const auto& item) { return SameName(item.name, name); });
}

/// The cosines and sines of the corners of a full circle outlined from angle 0, the same for every circle.
struct CircleCorners {
    double cos[kCircleSteps + 1];
    double sin[kCircleSteps + 1];
};

// Computed on the first call and kept, which spares measuring 146 sine and cosine calls per
// circle. The last corner repeats the first, so the outline closes.
const CircleCorners& FullCircle()
{
    static const CircleCorners corners = [] {
        CircleCorners made;
        const double start = 0, end = 2 * std::numbers::pi;
        for (int step = 0; step <= kCircleSteps; ++step) {
            const double angle = start + (end - start) * step / kCircleSteps;
            made.cos[step] = std::cos(angle);
            made.sin[step] = std::sin(angle);
        }
        return made;
    }();
    return corners;
}

template <class Add>
void ArcPoints(const Vertex& centre, double radius, double start, double end, Add&& add)
{
    // Angles read back by atan2 may put the end before the start: 90 to 0 degrees becomes 90 to
    // 360. Equal angles become a full circle.
    while (end <= start)
        end += 2 * std::numbers::pi;
    // Pieces stay at about 5 degrees or less: a quarter circle gets 18. At least two steps keep a
    // point between the ends of a very short arc.
    const int steps = std::max(2, static_cast<int>(std::ceil((end - start) / (2 * std::numbers::pi) * kCircleSteps)));
    for (int step = 0; step <= steps; ++step) {
        const double angle = start + (end - start) * step / steps;
        add(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
}

template <class Add>
void CirclePoints(const Vertex& centre, double radius, Add&& add)
{
    const CircleCorners& corners = FullCircle();
    for (int step = 0; step <= kCircleSteps; ++step)
        add(centre.x + radius * corners.cos[step], centre.y + radius * corners.sin[step]);
}

double Distance(const Vertex& a, const Vertex& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Gives the four corners of the box, turned about the text's anchor at its lower left. Ten
// characters 2.5 high with a width factor of 1 measure 0.6 * 2.5 * 10 = 15 wide. An empty text
// still counts as one character.
template <class Add>
void TextBox(const Vertex& at, const QString& text, double height, double rotation, double widthFactor, Add&& add)
{
    const double width = kCharacterWidth * height * widthFactor * std::max<qsizetype>(1, text.size());
    const double c = std::cos(rotation), s = std::sin(rotation);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}})
        add(at.x + x * c - y * s, at.y + x * s + y * c);
}

/// Calls `add(x, y)` for each point that outlines the graphic in its own coordinates, a curve as a polygon, a text by
/// its estimated box. Measuring a drawing visits hundreds of thousands of them: none is kept.
template <class Add>
void OutlinePoints(const Graphic& graphic, Add&& add)
{
    // Each kind checks its number of vertices first, so a graphic still being built gives no
    // points instead of reading past the end.
    const auto& v = graphic.vertices;
    switch (graphic.kind) {
    case Kind::Line:
    case Kind::Leader:
        for (const Vertex& vertex : v)
            add(vertex.x, vertex.y);
        break;
    case Kind::Rectangle:
        if (v.size() >= 2) {
            add(v[0].x, v[0].y);
            // All four corners are needed, as under a rotation the two stored ones no longer bound
            // the rectangle.
            add(v[1].x, v[0].y);
            add(v[1].x, v[1].y);
            add(v[0].x, v[1].y);
        }
        break;
    case Kind::Circle:
        if (v.size() >= 2)
            CirclePoints(v[0], Distance(v[0], v[1]), add);
        break;
    case Kind::Arc:
        if (v.size() >= 3)
            ArcPoints(v[0], Distance(v[0], v[1]), std::atan2(v[1].y - v[0].y, v[1].x - v[0].x),
                      std::atan2(v[2].y - v[0].y, v[2].x - v[0].x), add);
        break;
    case Kind::Text:
        if (!v.empty())
            TextBox(v[0], graphic.text, graphic.textHeight, graphic.rotation, graphic.widthFactor, add);
        break;
    case Kind::Dimension:
        if (v.size() >= dimension_point::Count) {
            for (int point = dimension_point::First; point < dimension_point::End; ++point)
                add(v[point].x, v[point].y);
            const double height = graphic.Property(QStringLiteral("$DIMTXT")).toDouble();
            const Vertex& middle = v[dimension_point::TextMiddle];
            const QString text = DimensionText(graphic);
            // The text is centred on its middle point, while TextBox starts at the left, hence the
            // shift by half the estimated width.
            const double half = kCharacterWidth * height * text.size() / 2;
            TextBox({middle.x - half, middle.y}, text, height, 0, 1, add);
        }
        break;
    case Kind::DoubleLine:
        if (v.size() >= 2) {
            const double half = graphic.Property(QStringLiteral("$DLINEWID")).toDouble() / 2;
            // The bound keeps a line of no length from dividing by zero; its normal is then zero
            // and the four corners fall on the one point.
            const double length = std::max(Distance(v[0], v[1]), 1e-9);
            const double nx = -(v[1].y - v[0].y) / length * half, ny = (v[1].x - v[0].x) / length * half;
            add(v[0].x + nx, v[0].y + ny);
            add(v[1].x + nx, v[1].y + ny);
            add(v[1].x - nx, v[1].y - ny);
            add(v[0].x - nx, v[0].y - ny);
        }
        break;
    case Kind::BlockReference:
    // These have no outline of their own; ExtentsOf measures what they hold by walking it.
    case Kind::Group: break;
    }
}

} // namespace

std::vector<Vertex> Outline(const Graphic& graphic)
{
    std::vector<Vertex> points;
    OutlinePoints(graphic, [&points](double x, double y) { points.push_back({x, y}); });
    return points;
}

void Drawing::Placement::Map(double x, double y, double& outX, double& outY) const
{
    // Both results are computed before either is written, as Place passes the same variables for
    // input and output.
    const double mappedX = a * x + c * y + e;
    const double mappedY = b * x + d * y + f;
    outX = mappedX;
    outY = mappedY;
}

// This placement is applied first and `outer` second; the order matters. A move by 10 followed by
// a scale of 2 gives e = 20, so x = 1 lands on 22, which is 2 * (1 + 10).
Drawing::Placement Drawing::Placement::Then(const Placement& outer) const
{
    Placement p;
    p.a = outer.a * a + outer.c * b;
    p.b = outer.b * a + outer.d * b;
    p.c = outer.a * c + outer.c * d;
    p.d = outer.b * c + outer.d * d;
    p.e = outer.a * e + outer.c * f + outer.e;
    p.f = outer.b * e + outer.d * f + outer.f;
    return p;
}

Drawing::Drawing(const Drawing& other)
    : path(other.path), properties(other.properties), m_layers(other.m_layers), m_styles(other.m_styles)
{
    // Blocks go through AddBlock so that the name index points at this drawing's blocks and not at
    // those of the other. The selection is left empty for the same reason: its pointers belong to
    // the other drawing.
    for (const auto& block : other.m_blocks) {
        Block& copy = AddBlock(block->name, block->baseX, block->baseY);
        for (const auto& graphic : block->graphics)
            copy.graphics.push_back(std::make_unique<Graphic>(*graphic));
    }
    for (const auto& graphic : other.m_graphics)
        m_graphics.push_back(std::make_unique<Graphic>(*graphic));
}

// The pointer leads into a vector, so adding a layer may invalidate it.
Layer* Drawing::FindLayer(const QString& name)
{
    const auto found = FindNamed(m_layers, name);
    return found == m_layers.end() ? nullptr : &*found;
}

const Layer* Drawing::FindLayer(const QString& name) const
{
    // The cast is sound because the other overload only searches.
    return const_cast<Drawing*>(this)->FindLayer(name);
}

// An existing layer keeps its colour and `color` is ignored. The reference holds until another
// layer is added.
Layer& Drawing::AddLayer(const QString& name, int color)
{
    if (Layer* existing = FindLayer(name))
        return *existing;
    return m_layers.emplace_back(Layer{name, color, true});
}

bool Drawing::IsVisible(const Graphic& graphic) const
{
    const Layer* layer = FindLayer(graphic.layer);
    return !layer || layer->visible;
}

const Style* Drawing::FindStyle(const QString& name) const
{
    const auto found = FindNamed(m_styles, name);
    return found == m_styles.end() ? nullptr : &*found;
}

Style& Drawing::AddStyle(const QString& name)
{
    const auto found = FindNamed(m_styles, name);
    return found != m_styles.end() ? *found : m_styles.emplace_back(Style{name, {}});
}

// Names that compare equal must hash alike, or the index would miss them: "Door" and "DOOR" fold
// to the same letters and so reach the same entry.
size_t Drawing::BlockName::Hash(const QString& name, size_t seed)
{
    // The letters as the names' comparison folds them.
    size_t hash = seed;
    for (const QChar c : name)
        hash = hash * 31 + c.toCaseFolded().unicode();
    return hash;
}

Block* Drawing::FindBlock(const QString& name)
{
    // A name that is not in the index gives a null pointer.
    return m_blockNames.value(BlockName{name});
}

const Block* Drawing::FindBlock(const QString& name) const
{
    return const_cast<Drawing*>(this)->FindBlock(name);
}

Block& Drawing::AddBlock(const QString& name, double baseX, double baseY, GraphicList graphics)
{
    // A block already there is refilled in place, so pointers to the block stay valid while its
    // former graphics are destroyed. A new one must enter both the list and the index, since
    // FindBlock asks only the index.
    Block* block = FindBlock(name);
    if (!block) {
        block = m_blocks.emplace_back(std::make_unique<Block>()).get();
        m_blockNames.insert(BlockName{name}, block);
    }
    block->name = name;
    block->baseX = baseX;
    block->baseY = baseY;
    block->graphics = std::move(graphics);
    return *block;
}

void Drawing::RemoveBlock(const QString& name)
{
    // The names know the block: the drawing's blocks are not compared one by one.
    if (const Block* block = m_blockNames.take(BlockName{name}))
        std::erase_if(m_blocks, [&](const auto& held) { return held.get() == block; });
}

Block& Drawing::AddBlockFromGroup(const QString& name, Graphic& group, double baseX, double baseY)
{
    // The children are taken out before AddBlock runs, so they survive even if the group sits in
    // the block being replaced.
    GraphicList graphics = std::move(group.children);
    group.children.clear();
    return AddBlock(name, baseX, baseY, std::move(graphics));
}

Graphic* Drawing::Item(int index) const
{
    return index >= 0 && index < Count() ? m_graphics[index].get() : nullptr;
}

// Takes ownership of a graphic that must not be null. The graphic lives on the heap, so the
// reference stays valid when the list grows.
Graphic& Drawing::Add(std::unique_ptr<Graphic> graphic)
{
    m_graphics.push_back(std::move(graphic));
    return *m_graphics.back();
}

Graphic& Drawing::AddLine(double x1, double y1, double x2, double y2)
{
    auto line = std::make_unique<Graphic>(Kind::Line);
    line->AddVertex(x1, y1);
    line->AddVertex(x2, y2);
    return Add(std::move(line));
}

Graphic& Drawing::AddRectangle(double x1, double y1, double x2, double y2)
{
    Graphic& rectangle = AddLine(x1, y1, x2, y2);
    rectangle.kind = Kind::Rectangle;
    return rectangle;
}

Graphic& Drawing::AddCircle(double cx, double cy, double radius)
{
    // A circle is stored as its centre and one point on it; the radius is read back as their
    // distance.
    Graphic& circle = AddLine(cx, cy, cx + radius, cy);
    circle.kind = Kind::Circle;
    return circle;
}

Graphic& Drawing::AddArc(double cx, double cy, double radius, double startAngle, double endAngle)
{
    auto arc = std::make_unique<Graphic>(Kind::Arc);
    arc->AddVertex(cx, cy);
    // The angles are kept only as points on the arc, so whole turns are lost: 450 degrees reads
    // back as 90.
    arc->AddVertex(cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle));
    arc->AddVertex(cx + radius * std::cos(endAngle), cy + radius * std::sin(endAngle));
    return Add(std::move(arc));
}

Graphic& Drawing::AddText(double x, double y, const QString& text, double height, double rotation)
{
    auto graphic = std::make_unique<Graphic>(Kind::Text);
    graphic->AddVertex(x, y);
    graphic->text = text;
    graphic->textHeight = height;
    graphic->rotation = rotation;
    return Add(std::move(graphic));
}

Graphic* Drawing::AddDimension(const QString& style, DimensionKind kind)
{
    const Style* found = FindStyle(style);
    if (!found)
        return nullptr;
    auto dimension = std::make_unique<Graphic>(Kind::Dimension);
    dimension->style = found->name;
    dimension->dimension = kind;
    // The settings are taken over now, and the dimension starts without vertices: the caller adds
    // them, and until then it has no outline.
    dimension->properties = found->properties;
    return &Add(std::move(dimension));
}

Graphic* Drawing::AddLeader(const QString& style)
{
    Graphic* leader = AddDimension(style, DimensionKind::Aligned);
    if (leader)
        leader->kind = Kind::Leader;
    return leader;
}

Graphic* Drawing::AddDoubleLine(const QString& style, double x1, double y1, double x2, double y2, double width)
{
    Graphic* line = AddDimension(style, DimensionKind::Aligned);
    if (!line)
        return nullptr;
    line->kind = Kind::DoubleLine;
    line->AddVertex(x1, y1);
    line->AddVertex(x2, y2);
    // Set after the style's settings, so that the width given here is the one that counts.
    line->SetProperty(QStringLiteral("$DLINEWID"), width);
    return line;
}

Graphic* Drawing::AddBlockReference(const QString& name, double x, double y, double scaleX, double scaleY,
                                    double rotation)
{
    const Block* block = FindBlock(name);
    if (!block)
        return nullptr;
    auto reference = std::make_unique<Graphic>(Kind::BlockReference);
    reference->block = block->name;
    reference->AddVertex(x, y);
    reference->scaleX = scaleX;
    reference->scaleY = scaleY;
    reference->rotation = rotation;
    return &Add(std::move(reference));
}

Graphic& Drawing::AddGroup()
{
    return Add(std::make_unique<Graphic>(Kind::Group));
}

std::unique_ptr<Graphic> Drawing::Remove(int index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    std::unique_ptr<Graphic> removed = std::move(m_graphics[index]);
    m_graphics.erase(m_graphics.begin() + index);
    // The selection must forget the graphic before ownership passes to the caller, who may destroy
    // it. Later graphics move down by one index.
    std::erase(m_selection, removed.get());
    removed->flag = false;
    return removed;
}

std::unique_ptr<Graphic> Drawing::Remove(const Graphic* graphic)
{
    // Only the drawing's own list is searched: a graphic inside a group or block gives null and
    // stays where it is.
    const auto found = std::ranges::find_if(m_graphics, [&](const auto& item) { return item.get() == graphic; });
    return found == m_graphics.end() ? nullptr : Remove(static_cast<int>(found - m_graphics.begin()));
}

void Drawing::Clear()
{
    // The selection points into the graphics, so it is emptied before them. Layers, styles and
    // blocks remain.
    m_selection.clear();
    m_graphics.clear();
}

void Drawing::Select(Graphic* graphic)
{
    // Null and a graphic already selected are ignored, so the selection has no duplicates and
    // keeps its order.
    if (graphic && std::ranges::find(m_selection, graphic) == m_selection.end())
        m_selection.push_back(graphic);
}

Block& Drawing::AddBlockFromSelection(const QString& name)
{
    GraphicList graphics;
    // Remove erases from the selection, so the loop runs over a copy of it. A selected graphic
    // outside the drawing's own list is passed over.
    for (Graphic* selected : std::vector(m_selection))
        if (auto removed = Remove(selected)) {
            // Remove has just reset the flag, so it can only be set afterwards.
            removed->flag = true;
            graphics.push_back(std::move(removed));
        }
    m_selection.clear();
    // With the base point at the origin, the graphics keep their coordinates.
    return AddBlock(name, 0, 0, std::move(graphics));
}

Drawing::Placement Drawing::PlacementOf(const Graphic& reference) const
{
    return PlacementOf(reference, FindBlock(reference.block));
}

Drawing::Placement Drawing::PlacementOf(const Graphic& reference, const Block* block)
{
    const double baseX = block ? block->baseX : 0, baseY = block ? block->baseY : 0;
    const double c = std::cos(reference.rotation), s = std::sin(reference.rotation);
    const Vertex at = reference.vertices.empty() ? Vertex{} : reference.vertices[0];
    // Scale about the base point, then turn, then carry the base point to the insertion point.
    Placement p;
    p.a = c * reference.scaleX;
    p.b = s * reference.scaleX;
    p.c = -s * reference.scaleY;
    p.d = c * reference.scaleY;
    // For base (5, 0), scale 2, no turn and insertion at (100, 50), a is 2 and e is 100 - 10 = 90,
    // so the base point maps to 2 * 5 + 90 = 100. Without a block the base is the origin.
    p.e = at.x - (p.a * baseX + p.c * baseY);
    p.f = at.y - (p.b * baseX + p.d * baseY);
    return p;
}

namespace {

void Place(Graphic& graphic, const Drawing::Placement& placement)
{
    for (Vertex& vertex : graphic.vertices)
        placement.Map(vertex.x, vertex.y, vertex.x, vertex.y);
    // Turn and stretch are read from where the unit axes land: a quarter turn at scale 2 has a = 0
    // and b = 2, which gives 90 degrees and a length of 2.
    const double turn = std::atan2(placement.b, placement.a);
    const double stretchX = std::hypot(placement.a, placement.b), stretchY = std::hypot(placement.c, placement.d);
    graphic.rotation += turn;
    graphic.textHeight *= stretchY;
    if (graphic.kind == Kind::BlockReference) {
        graphic.scaleX *= stretchX;
        graphic.scaleY *= stretchY;
    }
    // A group has no transform of its own, so its children share its coordinates and take the same
    // placement.
    for (auto& child : graphic.children)
        Place(*child, placement);
}

} // namespace

GraphicList Drawing::Explode(const Graphic& reference) const
{
    GraphicList pieces;
    const Block* block = FindBlock(reference.block);
    if (!block)
        return pieces;
    const Placement placement = PlacementOf(reference, block);
    for (const auto& graphic : block->graphics) {
        // The copy is placed, never the block's own graphic, which other references still show.
        // References inside the block stay references: one level is opened per call.
        auto piece = std::make_unique<Graphic>(*graphic);
        Place(*piece, placement);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void Drawing::WalkList(const GraphicList& list, const Placement& placement,
                       const std::function<void(const Graphic&, const Placement&)>& visit, bool visibleOnly,
                       int depth) const
{
    for (const auto& graphic : list) {
        // Tested before anything is opened, so a hidden group or reference hides all it holds.
        if (visibleOnly && !IsVisible(*graphic))
            continue;
        if (graphic->kind == Kind::Group) {
            // Groups do not count towards the depth; only opened blocks do.
            WalkList(graphic->children, placement, visit, visibleOnly, depth);
        } else if (graphic->kind == Kind::BlockReference) {
            const Block* block = FindBlock(graphic->block);
            // The reference's own placement comes first, then that of the list it stands in. A
            // block with one line and a reference to itself, placed once, has its line visited 16
            // times before the limit ends it.
            if (block && depth < kDeepestBlock)
                WalkList(block->graphics, PlacementOf(*graphic, block).Then(placement), visit, visibleOnly, depth + 1);
        } else {
            visit(*graphic, placement);
        }
    }
}

// Starts from the identity placement. The lists are iterated directly, so `visit` must not add or
// remove graphics.
void Drawing::Walk(const std::function<void(const Graphic&, const Placement&)>& visit, bool visibleOnly) const
{
    WalkList(m_graphics, {}, visit, visibleOnly, 0);
}

Extents Drawing::ExtentsOf(const Graphic& graphic) const
{
    Extents extents;
    const auto visit = [&](const Graphic& leaf, const Placement& placement) {
        OutlinePoints(leaf, [&](double pointX, double pointY) {
            double x, y;
            placement.Map(pointX, pointY, x, y);
            extents.Add(x, y);
        });
    };
    // Visibility is not asked for here: graphics on hidden layers count towards the extents.
    if (graphic.kind == Kind::Group)
        WalkList(graphic.children, {}, visit, false, 0);
    else if (graphic.kind == Kind::BlockReference) {
        if (const Block* block = FindBlock(graphic.block))
            WalkList(block->graphics, PlacementOf(graphic, block), visit, false, 1);
    } else
        visit(graphic, {});
    return extents;
}

Extents Drawing::ExtentsOf() const
{
    Extents extents;
    for (const auto& graphic : m_graphics)
        extents.Add(ExtentsOf(*graphic));
    return extents;
}

} // namespace cad
