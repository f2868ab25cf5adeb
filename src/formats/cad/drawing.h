#pragma once

#include "formats/cad/graphic.h"

#include <QHash>

#include <functional>

/// A 2-D drawing of our own, in mm: layers, named styles, blocks and graphics, with a selection.
///
/// It knows neither a file format nor a way of painting: `dxf_file.h` reads and writes it, `drawing_painter.h`
/// paints it, and `open_drawings.h` keeps several drawings open by their file names. Graphics are owned by the
/// drawing (or by their group or block) and keep their address until they are removed, so a caller may hold a
/// pointer to one while it sets its vertices and properties.
namespace cad {

struct Layer {
    QString name;
    int color = 0; ///< RGB 0xRRGGBB
    bool visible = true;
};

/// A named set of dimension, leader or double-line settings, which graphics refer to by name.
struct Style {
    QString name;
    Properties properties;
};

/// A named group of graphics, placed by block references. Its base point lands on the reference's insertion point.
struct Block {
    QString name;
    double baseX = 0, baseY = 0;
    std::vector<std::unique_ptr<Graphic>> graphics;
};

using GraphicList = std::vector<std::unique_ptr<Graphic>>;

class Drawing {
public:
    explicit Drawing(QString path = {}) : path(std::move(path)) {}
    Drawing(const Drawing& other);
    Drawing& operator=(const Drawing&) = delete;
    Drawing(Drawing&&) = default;
    Drawing& operator=(Drawing&&) = default;

    QString path;          ///< the file it was read from or last written to
    Properties properties; ///< of the drawing as a whole ("TileMode")

    // Layers and styles. Names are found in any letter case, as the file format has them.
    Layer* FindLayer(const QString& name);
    const Layer* FindLayer(const QString& name) const;
    /// The existing layer of that name, else a new one.
    Layer& AddLayer(const QString& name, int color = 0);
    const std::vector<Layer>& Layers() const { return m_layers; }
    /// Visible when the layer is, and when it is missing.
    bool IsVisible(const Graphic& graphic) const;
    const Style* FindStyle(const QString& name) const;
    Style& AddStyle(const QString& name);
    const std::vector<Style>& Styles() const { return m_styles; }

    // Blocks.
    Block* FindBlock(const QString& name);
    const Block* FindBlock(const QString& name) const;
    const std::vector<std::unique_ptr<Block>>& Blocks() const { return m_blocks; }
    /// Replaces a block of the same name.
    Block& AddBlock(const QString& name, double baseX, double baseY, GraphicList graphics = {});
    void RemoveBlock(const QString& name);
    /// Makes a block of the group's children, which leave the group; the group stays, empty.
    Block& AddBlockFromGroup(const QString& name, Graphic& group, double baseX, double baseY);

    // Graphics, in the order they were added.
    const GraphicList& Graphics() const { return m_graphics; }
    int Count() const { return static_cast<int>(m_graphics.size()); }
    Graphic* Item(int index) const;
    Graphic& Add(std::unique_ptr<Graphic> graphic);
    Graphic& AddLine(double x1, double y1, double x2, double y2);
    Graphic& AddRectangle(double x1, double y1, double x2, double y2);
    Graphic& AddCircle(double cx, double cy, double radius);
    /// Counter-clockwise from `startAngle` to `endAngle`, radians.
    Graphic& AddArc(double cx, double cy, double radius, double startAngle, double endAngle);
    Graphic& AddText(double x, double y, const QString& text, double height, double rotation = 0);
    /// Null when the drawing has no style of that name: a dimension takes its settings from one.
    Graphic* AddDimension(const QString& style, DimensionKind kind);
    Graphic* AddLeader(const QString& style);
    Graphic* AddDoubleLine(const QString& style, double x1, double y1, double x2, double y2, double width);
    /// Null when the drawing has no block of that name.
    Graphic* AddBlockReference(const QString& name, double x, double y, double scaleX = 1, double scaleY = 1,
                               double rotation = 0);
    /// An empty group, itself one of the graphics.
    Graphic& AddGroup();
    /// Takes the graphic out of the drawing (and the selection), with its state flag reset.
    std::unique_ptr<Graphic> Remove(int index);
    std::unique_ptr<Graphic> Remove(const Graphic* graphic);
    void Clear();

    // Selection.
    void Select(Graphic* graphic);
    void ClearSelection() { m_selection.clear(); }
    const std::vector<Graphic*>& Selection() const { return m_selection; }
    /// Moves the selected graphics into a new block; references are not placed.
    Block& AddBlockFromSelection(const QString& name);

    // What the graphics cover, block references through their blocks, true under scale and rotation.
    Extents ExtentsOf(const Graphic& graphic) const;
    Extents ExtentsOf() const;

    /// Calls `visit` for every graphic that is drawn, blocks opened, with the transform that places it.
    struct Placement {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0; ///< x' = a x + c y + e, y' = b x + d y + f
        void Map(double x, double y, double& outX, double& outY) const;
        Placement Then(const Placement& outer) const;
    };
    void Walk(const std::function<void(const Graphic&, const Placement&)>& visit, bool visibleOnly = true) const;
    /// The placement of a block reference's block into the drawing.
    Placement PlacementOf(const Graphic& reference) const;
    /// Copies of the graphics of a reference's block, placed as the reference places them.
    GraphicList Explode(const Graphic& reference) const;

private:
    /// The placement of a reference to that block, null for one the drawing lacks.
    static Placement PlacementOf(const Graphic& reference, const Block* block);
    void WalkList(const GraphicList& list, const Placement& placement,
                  const std::function<void(const Graphic&, const Placement&)>& visit, bool visibleOnly,
                  int depth) const;

    std::vector<Layer> m_layers;
    std::vector<Style> m_styles;
    std::vector<std::unique_ptr<Block>> m_blocks;
    /// A block's name as the drawing finds it, in any letter case, without a copy of it in one case: a drawing looks
    /// for its blocks tens of thousands of times.
    struct BlockName {
        QString name;
        bool operator==(const BlockName& other) const { return name.compare(other.name, Qt::CaseInsensitive) == 0; }
        friend size_t qHash(const BlockName& key, size_t seed) { return Hash(key.name, seed); }
        static size_t Hash(const QString& name, size_t seed);
    };
    QHash<BlockName, Block*> m_blockNames;
    GraphicList m_graphics;
    std::vector<Graphic*> m_selection;
};

/// The points that outline a graphic in its own coordinates, a curve as a polygon; a text by its estimated box.
std::vector<Vertex> Outline(const Graphic& graphic);

} // namespace cad
