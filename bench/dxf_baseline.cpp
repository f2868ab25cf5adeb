/*
 * Writes a drawing to a DXF file through direct dxflib calls, section by section: header, tables,
 * blocks, entities, objects. WriteWithDxflibAlone fixes that order, and PlainWriter turns graphics
 * into entities, both inside blocks and in the entities section. The dimensions are gathered
 * before the block records are written, because each gets a numbered block that is named first in
 * that table and again in the blocks section. Both places number the same list, so the names
 * agree.
 */
#include "bench/dxf_baseline.h"
#include "formats/cad/dimension_geometry.h"

#include <QFile>

#include <dl_dxf.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// Writes graphics at the writer's current position, so a block or the entities section must be
// open. It keeps references only: dxf and out have to outlive it. A graphic with fewer vertices
// than its kind needs writes nothing.
class PlainWriter {
public:
    PlainWriter(DL_Dxf& dxf, DL_WriterA& out) : m_dxf(dxf), m_out(out) {}

    void Write(const cad::Graphic& graphic)
    {
        using cad::Kind;
        const DL_Attributes attributes(graphic.layer.toStdString(), 256, -1, -1, "BYLAYER");
        const auto& v = graphic.vertices;
        switch (graphic.kind) {
        case Kind::Line:
        case Kind::DoubleLine:
            if (v.size() >= 2)
                m_dxf.writeLine(m_out, DL_LineData(v[0].x, v[0].y, 0, v[1].x, v[1].y, 0), attributes);
            break;
        case Kind::Rectangle:
            if (v.size() < 2)
                break;
            // Two opposite corners become four vertices, and the closing flag 1 draws the last
            // side. Corners (0,0) and (10,5) give (0,0), (10,0), (10,5), (0,5).
            m_dxf.writePolyline(m_out, DL_PolylineData(4, 0, 0, 1), attributes);
            for (const auto& [x, y] : {std::pair{v[0].x, v[0].y}, {v[1].x, v[0].y}, {v[1].x, v[1].y}, {v[0].x, v[1].y}})
                m_dxf.writeVertex(m_out, DL_VertexData(x, y, 0));
            m_dxf.writePolylineEnd(m_out);
            break;
        case Kind::Circle:
            // The second vertex lies on the circle: centre (0,0) and vertex (3,4) give radius 5.
            if (v.size() >= 2)
                m_dxf.writeCircle(m_out, DL_CircleData(v[0].x, v[0].y, 0, std::hypot(v[1].x - v[0].x, v[1].y - v[0].y)),
                                  attributes);
            break;
        case Kind::Arc:
            // The second vertex gives the radius and the start angle, the third only the end
            // angle. Centre (0,0) with (2,0) and (0,5) is an arc of radius 2 from 0 to 90 degrees.
            if (v.size() >= 3)
                m_dxf.writeArc(m_out,
                               DL_ArcData(v[0].x, v[0].y, 0, std::hypot(v[1].x - v[0].x, v[1].y - v[0].y),
                                          std::atan2(v[1].y - v[0].y, v[1].x - v[0].x) * kDegrees,
                                          std::atan2(v[2].y - v[0].y, v[2].x - v[0].x) * kDegrees),
                               attributes);
            break;
        case Kind::Text:
            if (!v.empty())
                m_dxf.writeText(m_out,
                                DL_TextData(v[0].x, v[0].y, 0, v[0].x, v[0].y, 0, graphic.textHeight, 1, 0, 0, 0,
                                            graphic.text.toStdString(), "Standard", graphic.rotation * kDegrees),
                                attributes);
            break;
        case Kind::BlockReference:
            // Only the name and placement go out here; the block's contents are written once, in
            // the blocks section.
            if (!v.empty())
                m_dxf.writeInsert(m_out,
                                  DL_InsertData(graphic.block.toStdString(), v[0].x, v[0].y, 0, graphic.scaleX,
                                                graphic.scaleY, 1, graphic.rotation * kDegrees, 1, 1, 0, 0),
                                  attributes);
            break;
        case Kind::Dimension:
            // WriteDimension and WriteLeader index the vertices unchecked, so the full count is
            // required here.
            if (v.size() >= cad::dimension_point::Count)
                WriteDimension(graphic, attributes);
            break;
        case Kind::Leader:
            if (v.size() >= cad::dimension_point::Count)
                WriteLeader(graphic, attributes);
            break;
        case Kind::Group:
            // A group has no entity of its own: its children are written one after another, nested
            // groups included.
            for (const auto& child : graphic.children)
                Write(*child);
            break;
        }
    }

private:
    void WriteDimension(const cad::Graphic& dimension, const DL_Attributes& attributes)
    {
        namespace point = cad::dimension_point;
        const cad::Vertex& first = dimension.vertices[point::First];
        const cad::Vertex& second = dimension.vertices[point::Second];
        const cad::Vertex& line = dimension.vertices[point::Line];
        const cad::Vertex& middle = dimension.vertices[point::TextMiddle];
        const DL_DimensionData data(line.x, line.y, 0, middle.x, middle.y, 0, 0, 5, 1, 1.0,
                                    cad::DimensionText(dimension).toStdString(), "Standard", 0);
        // Every kind other than Vertical is measured along the horizontal.
        const double angle = dimension.dimension == cad::DimensionKind::Vertical ? 90.0 : 0.0;
        m_dxf.writeDimLinear(m_out, data, DL_DimLinearData(first.x, first.y, 0, second.x, second.y, 0, angle, 0),
                             attributes);
    }

    void WriteLeader(const cad::Graphic& leader, const DL_Attributes& attributes)
    {
        namespace point = cad::dimension_point;
        // The last argument is the number of vertices, which must match the three that the loop
        // writes.
        const DL_LeaderData data(1, 0, 3, 0, 0, 2.5, 10, 3);
        m_dxf.writeLeader(m_out, data, attributes);
        for (const int index : {point::Second, point::Line, point::First})
            m_dxf.writeLeaderVertex(m_out, DL_LeaderVertexData(leader.vertices[index].x, leader.vertices[index].y, 0));
        m_dxf.writeLeaderEnd(m_out, data);
    }

    DL_Dxf& m_dxf;
    DL_WriterA& m_out;
};

/// The dimensions, which DXF draws from a block of their own: those blocks are entities of the file too.
void CollectDimensions(const cad::GraphicList& graphics, std::vector<const cad::Graphic*>& dimensions)
{
    // The vertex test is the same as in PlainWriter::Write, so a dimension too short to be written
    // gets no block either. The pointers lead into the drawing, which must stay unchanged until
    // the file is complete.
    for (const auto& graphic : graphics) {
        if (graphic->kind == cad::Kind::Dimension && graphic->vertices.size() >= cad::dimension_point::Count)
            dimensions.push_back(graphic.get());
        CollectDimensions(graphic->children, dimensions);
    }
}

} // namespace

void WriteWithDxflibAlone(const cad::Drawing& drawing, const QString& path)
{
    DL_Dxf dxf;
    const std::unique_ptr<DL_WriterA> out(dxf.out(QFile::encodeName(path).constData(), DL_Codes::AC1015));
    // dxflib can report failure either by a null writer or by one whose file did not open.
    if (!out || out->openFailed())
        throw std::runtime_error(qPrintable(path + " cannot be written"));
    // writeHeader leaves its section open, hence the sectionEnd that follows.
    dxf.writeHeader(*out);
    out->sectionEnd();
    out->sectionTables();
    dxf.writeVPort(*out);
    out->tableLinetypes(1);
    dxf.writeLinetype(*out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    out->tableEnd();
    out->tableLayers(static_cast<int>(drawing.Layers().size()));
    // Each layer gets the same colour, width and line type, whatever the drawing holds; CONTINUOUS
    // is the line type defined in the table above.
    for (const cad::Layer& layer : drawing.Layers())
        dxf.writeLayer(*out, DL_LayerData(layer.name.toStdString(), 0), DL_Attributes("", 7, -1, 100, "CONTINUOUS"));
    out->tableEnd();
    out->tableStyle(1);
    // The text and dimension entities refer to this style by name.
    dxf.writeStyle(*out, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
    out->tableEnd();
    dxf.writeView(*out);
    dxf.writeUcs(*out);
    out->tableAppid(1);
    dxf.writeAppid(*out, "ACAD");
    out->tableEnd();
    dxf.writeDimStyle(*out, 2.5, 1.25, 0.625, 0.625, 2.5);
    std::vector<const cad::Graphic*> dimensions;
    // Dimensions in blocks come first: with two there and three in the drawing itself, the blocks
    // are *D1 and *D2, then *D3 to *D5.
    for (const auto& block : drawing.Blocks())
        CollectDimensions(block->graphics, dimensions);
    CollectDimensions(drawing.Graphics(), dimensions);
    // Without a name this call starts the table and records the model and paper spaces; the named
    // calls add to it until tableEnd.
    dxf.writeBlockRecord(*out);
    for (const auto& block : drawing.Blocks())
        dxf.writeBlockRecord(*out, block->name.toStdString());
    for (std::size_t index = 0; index < dimensions.size(); ++index)
        dxf.writeBlockRecord(*out, "*D" + std::to_string(index + 1));
    out->tableEnd();
    out->sectionEnd();

    PlainWriter writer(dxf, *out);
    out->sectionBlocks();
    // These layout blocks stay empty, since the drawing's own graphics go into the entities
    // section.
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(*out, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*out, name);
    }
    for (const auto& block : drawing.Blocks()) {
        dxf.writeBlock(*out, DL_BlockData(block->name.toStdString(), 0, block->baseX, block->baseY, 0.0));
        for (const auto& graphic : block->graphics)
            writer.Write(*graphic);
        dxf.writeEndBlock(*out, block->name.toStdString());
    }
    // The same order and index + 1 as for the block records, so that each record finds its block.
    // The block holds the dimension's drawn parts, as plain graphics from DimensionGeometry.
    for (std::size_t index = 0; index < dimensions.size(); ++index) {
        const std::string name = "*D" + std::to_string(index + 1);
        dxf.writeBlock(*out, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
        for (const cad::Graphic& part : cad::DimensionGeometry(*dimensions[index]))
            writer.Write(part);
        dxf.writeEndBlock(*out, name);
    }
    out->sectionEnd();
    out->sectionEntities();
    for (const auto& graphic : drawing.Graphics())
        writer.Write(*graphic);
    out->sectionEnd();
    // writeObjects opens the last section and writeObjectsEnd closes it, so both precede the
    // end-of-file mark.
    dxf.writeObjects(*out);
    dxf.writeObjectsEnd(*out);
    out->dxfEOF();
    out->close();
}
