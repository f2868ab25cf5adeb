/*
 * Turns a drawing into a DXF file. WriteDxf has a Writer write the sections in order to a side
 * file, which then takes the place of the old one. The Writer names the dimensions' picture blocks
 * at the start, because the tables list those names before blocks and entities use them. Graphics
 * go through Write, which picks the entity for the kind and sees that named properties and
 * attributes follow it as extended data. Named groups are collected with their members' handles on
 * the way, so Objects must come after Entities.
 */
#include "core/replace_file.h"
#include "formats/cad/dimension_geometry.h"
#include "formats/cad/dxf_codes.h"
#include "formats/cad/dxf_file.h"
#include "formats/cad/dxf_group_lines.h"
#include "formats/cad/dxf_objects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

using namespace dxf;

constexpr double kDegrees = 180 / std::numbers::pi;

// The number is the position of the RGB value in kStandardColours. A value outside the table gets
// 7 as well; its exact shade then stands only in the 24-bit colour that the callers pass along.
int ColourNumber(int rgb)
{
    const auto* found = std::ranges::find(kStandardColours, rgb);
    // 0 is "by block" to DXF: black is colour 7, as on a white sheet.
    return found == std::end(kStandardColours) || rgb == 0 ? 7 : static_cast<int>(found - std::begin(kStandardColours));
}

DL_Attributes AttributesOf(const Graphic& graphic)
{
    const int colour = graphic.PenColor();
    // A missing, zero or negative width leaves the lineweight to the layer. A width of 0.25
    // becomes 25, while 3.0 would be 300 and is held at 211.
    const QVariant width = graphic.Property(QStringLiteral("PenWidth"));
    // DXF lineweights are hundredths of a mm, at most 2.11 mm.
    const int lineweight = width.isValid() && width.toDouble() > 0
                               ? std::min(211, static_cast<int>(std::lround(width.toDouble() * 100)))
                               : kWidthByLayer;
    // -1 makes dxflib write no 24-bit colour. It must go with the by-layer number, or an exact
    // colour would override the layer's.
    const bool byLayer = colour == kByLayer || colour < 0;
    return DL_Attributes(CodePage(graphic.layer), byLayer ? kColourByLayer : ColourNumber(colour),
                         byLayer ? -1 : colour, lineweight, "BYLAYER");
}

// One instance serves one file: call Header, Tables, Blocks, Entities and Objects once each, in
// that order. It refers to the drawing and the DL_WriterA, so both must outlive it.
class Writer {
public:
    Writer(const Drawing& drawing, DL_WriterA& out) : m_drawing(drawing), m_out(out)
    {
        for (const auto& block : drawing.Blocks())
            NamePictures(block->graphics);
        NamePictures(drawing.Graphics());
    }

    void Header();
    void Tables();
    void Blocks();
    void Entities();
    void Objects();

private:
    void Layers();
    void DimensionStyles();
    void Write(const Graphic& graphic);
    void WriteDimension(const Graphic& dimension, const DL_Attributes& attributes);
    void WriteLeader(const Graphic& leader, const DL_Attributes& attributes);
    void WriteDoubleLine(const Graphic& line, const DL_Attributes& attributes);
    /// Our extended data of the entity just written.
    void ExtendedData(const Graphic& graphic, const char* kind = nullptr, bool withVertices = false);
    /// Extended data that tells only the kind of the entity just written.
    void KindOnly(const char* kind);
    void Value(GroupLines& lines, const QVariant& value);
    /// Every dimension gets a block of its own that holds its picture, as DXF wants.
    void NamePictures(const GraphicList& graphics);
    void WriteText(const Graphic& text, const DL_Attributes& attributes);

    const Drawing& m_drawing;
    // Block names by the address of the dimension, so the graphics must stay where they are while
    // the Writer lives; a copy is not found here.
    std::map<const Graphic*, std::string> m_pictures;
    std::vector<const Graphic*> m_picturesInOrder; ///< as the drawing holds them, so that a file is written alike
    std::vector<GroupRecord> m_groups;             ///< the model space's named groups, as their members are written
    // True only while Entities() runs, so a named group inside a block leaves no GroupRecord.
    bool m_inModelSpace = false;
    GroupLines m_data; ///< an entity's extended data, as it is composed

    DL_WriterA& m_out;
    DL_Dxf m_dxf;
};

void Writer::Header()
{
    m_dxf.writeHeader(m_out);
    m_out.dxfString(9, "$DWGCODEPAGE");
    m_out.dxfString(3, "ANSI_1252");
    m_out.dxfString(9, "$INSUNITS");
    m_out.dxfInt(70, 4); // mm
    const QVariant tileMode = m_drawing.properties.count(QStringLiteral("TileMode"))
                                  ? m_drawing.properties.at(QStringLiteral("TileMode"))
                                  : QVariant(1);
    m_out.dxfString(9, "$TILEMODE");
    m_out.dxfInt(70, tileMode.toInt());
    m_out.sectionEnd();
}

void Writer::Layers()
{
    // DXF needs a layer "0". If the drawing has none, one is added and counted: three layers
    // without it are announced as four.
    const bool hasZero = m_drawing.FindLayer(QStringLiteral("0"));
    m_out.tableLayers(static_cast<int>(m_drawing.Layers().size()) + (hasZero ? 0 : 1));
    if (!hasZero)
        m_dxf.writeLayer(m_out, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (const Layer& layer : m_drawing.Layers()) {
        const int number = ColourNumber(layer.color);
        // A layer that is off has its colour negated.
        DL_Attributes attributes("", number, layer.color, 100, "CONTINUOUS"); // dxflib negates an off layer's colour
        m_dxf.writeLayer(m_out, DL_LayerData(CodePage(layer.name), 0, !layer.visible), attributes);
    }
    m_out.tableEnd();
}

void Writer::DimensionStyles()
{
    std::vector<Style> styles = m_drawing.Styles();
    if (!m_drawing.FindStyle(QStringLiteral("Standard")))
        styles.insert(styles.begin(), Style{QStringLiteral("Standard"), {}});
    m_out.dxfString(0, "TABLE");
    m_out.dxfString(2, "DIMSTYLE");
    m_out.handle();
    m_out.dxfString(100, "AcDbSymbolTable");
    m_out.dxfInt(70, static_cast<int>(styles.size()));
    m_out.dxfString(100, "AcDbDimStyleTable");
    m_out.dxfInt(71, 0);
    const auto real = [](const Style& style, const char* name, double otherwise) {
        const auto found = style.properties.find(QString::fromLatin1(name));
        return found == style.properties.end() ? otherwise : found->second.toDouble();
    };
    for (const Style& style : styles) {
        m_out.dxfString(0, "DIMSTYLE");
        m_out.handle(105);
        m_out.dxfString(100, "AcDbSymbolTableRecord");
        m_out.dxfString(100, "AcDbDimStyleTableRecord");
        m_out.dxfString(2, CodePage(style.name));
        m_out.dxfInt(70, 0);
        m_out.dxfReal(41, real(style, "$DIMASZ", 2.5));
        m_out.dxfReal(140, real(style, "$DIMTXT", 2.5));
        m_out.dxfReal(147, real(style, "$DIMGAP", 0.625));
        m_out.dxfInt(77, static_cast<int>(real(style, "$DIMTAD", 1)));
        // Only four settings have a code of their own above, so all properties are repeated here
        // by name. Extended data must come after the record's ordinary codes.
        if (!style.properties.empty()) {
            m_data.Text(kApplicationName, kApplication);
            for (const auto& [name, value] : style.properties) {
                m_data.Text(kText, name, kPropertyTag);
                Value(m_data, value);
            }
            m_data.WriteTo(m_out);
        }
    }
    m_out.dxfString(0, "ENDTAB");
}

void Writer::Tables()
{
    m_out.sectionTables();
    m_dxf.writeVPort(m_out);
    m_out.tableLinetypes(3);
    m_dxf.writeLinetype(m_out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    m_dxf.writeLinetype(m_out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    m_dxf.writeLinetype(m_out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    m_out.tableEnd();
    Layers();
    m_out.tableStyle(1);
    m_dxf.writeStyle(m_out, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
    m_out.tableEnd();
    m_dxf.writeView(m_out);
    m_dxf.writeUcs(m_out);
    // Extended data may only name an application that is registered here. The 2 must match the
    // number of writeAppid calls that follow.
    m_out.tableAppid(2);
    m_dxf.writeAppid(m_out, "ACAD");
    m_dxf.writeAppid(m_out, kApplication);
    m_out.tableEnd();
    DimensionStyles();
    // Without a name this opens the table and writes the records of the model and paper spaces.
    // The blocks that Blocks() adds need their records here.
    m_dxf.writeBlockRecord(m_out);
    for (const auto& block : m_drawing.Blocks())
        m_dxf.writeBlockRecord(m_out, CodePage(block->name));
    for (const Graphic* dimension : m_picturesInOrder)
        m_dxf.writeBlockRecord(m_out, m_pictures.at(dimension));
    m_out.tableEnd();
    m_out.sectionEnd();
}

void Writer::Blocks()
{
    m_out.sectionBlocks();
    // DXF expects these spaces as blocks. They stay empty because the drawing's own graphics go to
    // the ENTITIES section.
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        m_dxf.writeBlock(m_out, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        m_dxf.writeEndBlock(m_out, name);
    }
    for (const auto& block : m_drawing.Blocks()) {
        m_dxf.writeBlock(m_out, DL_BlockData(CodePage(block->name), 0, block->baseX, block->baseY, 0.0));
        for (const auto& graphic : block->graphics)
            Write(*graphic);
        m_dxf.writeEndBlock(m_out, CodePage(block->name));
    }
    for (const Graphic* dimension : m_picturesInOrder) {
        const std::string& name = m_pictures.at(dimension);
        // Flag 1 marks an anonymous block. With its base at the origin, the parts keep the
        // drawing's coordinates.
        m_dxf.writeBlock(m_out, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
        for (const Graphic& part : DimensionGeometry(*dimension))
            Write(part);
        m_dxf.writeEndBlock(m_out, name);
    }
    m_out.sectionEnd();
}

// Goes down into groups, where a dimension may stand at any depth. One with fewer than six
// vertices gets no name, and WriteDimension then leaves it out.
void Writer::NamePictures(const GraphicList& graphics)
{
    for (const auto& graphic : graphics) {
        if (graphic->kind == Kind::Dimension && graphic->vertices.size() >= dimension_point::Count) {
            // The right side is evaluated before operator[] adds the entry, so the size is still
            // the old one and the first name is *D1.
            m_pictures[graphic.get()] = "*D" + std::to_string(m_pictures.size() + 1);
            m_picturesInOrder.push_back(graphic.get());
        }
        NamePictures(graphic->children);
    }
}

// The caller must make sure of a first vertex. The point goes in twice because DXF places a
// left-aligned text by its insertion point and a centred one by its alignment point.
void Writer::WriteText(const Graphic& text, const DL_Attributes& attributes)
{
    const Vertex& at = text.vertices[0];
    m_dxf.writeText(m_out,
                    DL_TextData(at.x, at.y, 0, at.x, at.y, 0, text.textHeight, text.widthFactor, 0,
                                text.centred ? 1 : 0, 0, CodePage(text.text), "Standard", text.rotation * kDegrees),
                    attributes);
}

void Writer::Entities()
{
    m_out.sectionEntities();
    m_inModelSpace = true;
    for (const auto& graphic : m_drawing.Graphics())
        Write(*graphic);
    m_inModelSpace = false;
    m_out.sectionEnd();
}

// Reads the m_groups that Entities() fills; called earlier, it would write no named group.
void Writer::Objects()
{
    WriteObjects(m_out, m_groups);
    m_dxf.writeObjectsEnd(m_out);
}

// The group code follows the value's type, so the file still tells a whole number from a real:
// true becomes a short 1, 2.5 a real. Types not listed become text, cut to 255 characters, the
// limit of an extended data string.
void Writer::Value(GroupLines& lines, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool: lines.Integer(kShort, value.toInt()); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: lines.Integer(kLong, value.toInt()); break;
    case QMetaType::Double:
    case QMetaType::Float: lines.Real(kReal, value.toDouble()); break;
    default: lines.Text(kText, QStringView(value.toString()).left(255)); break;
    }
}

// DXF ties extended data to the entity before it, so this call must come before the next entity is
// written.
void Writer::ExtendedData(const Graphic& graphic, const char* kind, bool withVertices)
{
    // The style needs no test here, because the kinds that have one ask for their vertices, too.
    if (!kind && !withVertices && graphic.properties.empty() && graphic.attributes.empty())
        return;
    GroupLines& data = m_data;
    data.Text(kApplicationName, kApplication);
    if (kind) {
        data.Text(kText, kKindTag);
        data.Text(kText, kind);
    }
    if (!graphic.style.isEmpty()) {
        data.Text(kText, kStyleTag);
        data.Text(kText, graphic.style);
    }
    // The entities are written flat and without flags, so z, the flags and points such as a double
    // line's axis are kept only here.
    if (withVertices) {
        for (const Vertex& vertex : graphic.vertices) {
            data.Text(kText, kVertexTag);
            data.Real(kReal, vertex.x);
            data.Real(kReal, vertex.y);
            data.Real(kReal, vertex.z);
            data.Integer(kShort, static_cast<int>(vertex.flags));
        }
    }
    for (const auto& [name, value] : graphic.properties) {
        data.Text(kText, name, kPropertyTag);
        Value(data, value);
    }
    for (const auto& [name, value] : graphic.attributes) {
        data.Text(kText, name, kAttributeTag);
        data.Text(kText, QStringView(value).left(255));
    }
    data.WriteTo(m_out);
}

// For an entity that is just a part of another. The vertices and properties stand with the main
// entity and are not repeated.
void Writer::KindOnly(const char* kind)
{
    m_data.Text(kApplicationName, kApplication);
    m_data.Text(kText, kKindTag);
    m_data.Text(kText, kind);
    m_data.WriteTo(m_out);
}

// A kind that breaks out of the switch has written one entity and gets its extended data at the
// end. Those that return have written nothing or had their data attached already; a further call
// would tie data to the wrong entity.
void Writer::Write(const Graphic& graphic)
{
    const DL_Attributes attributes = AttributesOf(graphic);
    const auto& v = graphic.vertices;
    const auto need = [&](std::size_t count) { return v.size() >= count; };
    switch (graphic.kind) {
    case Kind::Line:
        if (!need(2))
            return;
        m_dxf.writeLine(m_out, DL_LineData(v[0].x, v[0].y, 0, v[1].x, v[1].y, 0), attributes);
        break;
    case Kind::Rectangle:
        if (!need(2))
            return;
        // Flag 1 closes the outline, so no fifth vertex is needed. Corners (0, 0) and (10, 5) run
        // round as (0, 0), (10, 0), (10, 5), (0, 5).
        m_dxf.writePolyline(m_out, DL_PolylineData(4, 0, 0, 1), attributes);
        for (const auto& [x, y] : {std::pair{v[0].x, v[0].y}, {v[1].x, v[0].y}, {v[1].x, v[1].y}, {v[0].x, v[1].y}})
            m_dxf.writeVertex(m_out, DL_VertexData(x, y, 0));
        m_dxf.writePolylineEnd(m_out);
        break;
    case Kind::Circle:
        if (!need(2))
            return;
        m_dxf.writeCircle(m_out, DL_CircleData(v[0].x, v[0].y, 0, std::hypot(v[1].x - v[0].x, v[1].y - v[0].y)),
                          attributes);
        break;
    case Kind::Arc:
        if (!need(3))
            return;
        // The start vertex sets the radius; of the end vertex only the direction counts. atan2 may
        // give negative angles: a start straight below the centre is written as -90, the same
        // direction as 270.
        m_dxf.writeArc(m_out,
                       DL_ArcData(v[0].x, v[0].y, 0, std::hypot(v[1].x - v[0].x, v[1].y - v[0].y),
                                  std::atan2(v[1].y - v[0].y, v[1].x - v[0].x) * kDegrees,
                                  std::atan2(v[2].y - v[0].y, v[2].x - v[0].x) * kDegrees),
                       attributes);
        break;
    case Kind::Text:
        if (!need(1))
            return;
        WriteText(graphic, attributes);
        break;
    case Kind::BlockReference:
        if (!need(1))
            return;
        m_dxf.writeInsert(m_out,
                          DL_InsertData(CodePage(graphic.block), v[0].x, v[0].y, 0, graphic.scaleX, graphic.scaleY, 1,
                                        graphic.rotation * kDegrees, 1, 1, 0, 0),
                          attributes);
        break;
    case Kind::Dimension: WriteDimension(graphic, attributes); return;
    case Kind::Leader: WriteLeader(graphic, attributes); return;
    case Kind::DoubleLine: WriteDoubleLine(graphic, attributes); return;
    case Kind::Group: {
        // A named group of the model space stays one in the file; its members are written as they are.
        const QString name = graphic.Property(QStringLiteral("Name")).toString();
        const bool named = m_inModelSpace && !name.isEmpty();
        GroupRecord group{.name = CodePage(name), .members = {}};
        for (const auto& child : graphic.children) {
            // A member is the first entity it writes; one that writes nothing is none.
            const unsigned long first = m_out.getNextHandle();
            Write(*child);
            // The handle moves on only if the child wrote something. A double line that takes
            // handles 64 and 65 is entered as 64 alone.
            if (m_out.getNextHandle() != first)
                group.members.push_back(first);
        }
        if (named && !group.members.empty())
            m_groups.push_back(std::move(group));
        return;
    }
    }
    ExtendedData(graphic);
}

void Writer::WriteDimension(const Graphic& dimension, const DL_Attributes& attributes)
{
    namespace point = dimension_point;
    const auto picture = m_pictures.find(&dimension);
    // A name in m_pictures proves that there are six vertices, so the reads below stay in range.
    if (picture == m_pictures.end())
        return;
    const Vertex& first = dimension.vertices[point::First];
    const Vertex& second = dimension.vertices[point::Second];
    const Vertex& line = dimension.vertices[point::Line];
    const Vertex& middle = dimension.vertices[point::TextMiddle];
    const bool aligned = dimension.dimension == DimensionKind::Aligned;
    // With First (0, 0), Second (10, 4) and Line (5, 8), a horizontal dimension is defined at (10,
    // 8) and a vertical one at (5, 4).
    const bool vertical = dimension.dimension == DimensionKind::Vertical;
    // The definition point is where the dimension line meets the second extension line.
    double definitionX = vertical ? line.x : second.x, definitionY = vertical ? second.y : line.y;
    if (aligned) {
        // The distance of Line from the measured line is taken along the normal and added to
        // Second. First (0, 0), Second (10, 0) and Line (3, 5) give the normal (0, 1), the offset
        // 5 and the point (10, 5). The 1e-9 prevents a division by zero when both points coincide.
        const double length = std::max(std::hypot(second.x - first.x, second.y - first.y), 1e-9);
        const double nx = -(second.y - first.y) / length, ny = (second.x - first.x) / length;
        const double offset = (line.x - first.x) * nx + (line.y - first.y) * ny;
        definitionX = second.x + nx * offset;
        definitionY = second.y + ny * offset;
    }
    // dxflib would name every dimension's style "Standard": the entity is written here, code by code.
    m_out.entity("DIMENSION");
    m_out.subClass("AcDbEntity");
    m_out.entityAttributes(attributes);
    m_out.subClass("AcDbDimension");
    m_out.dxfString(2, picture->second);
    m_out.coord(10, definitionX, definitionY);
    m_out.coord(11, middle.x, middle.y);
    constexpr int kOwnPicture = 32; // the block is this dimension's alone
    // Type 0 is a rotated dimension, which serves horizontal and vertical ones, and 1 an aligned
    // one, so the value is 32 or 33.
    m_out.dxfInt(70, (aligned ? 1 : 0) | kOwnPicture);
    m_out.dxfInt(71, 5); // text attached at its middle
    m_out.dxfString(1, CodePage(DimensionText(dimension)));
    m_out.dxfString(3, CodePage(dimension.style));
    // Aligned and rotated dimensions share this subclass and its points. Only a rotated one goes
    // on with its angle and a subclass of its own.
    m_out.subClass("AcDbAlignedDimension");
    m_out.coord(13, first.x, first.y);
    m_out.coord(14, second.x, second.y);
    if (!aligned) {
        m_out.dxfReal(50, vertical ? 90.0 : 0.0);
        m_out.subClass("AcDbRotatedDimension");
    }
    ExtendedData(dimension, nullptr, true);
}

void Writer::WriteLeader(const Graphic& leader, const DL_Attributes& attributes)
{
    namespace point = dimension_point;
    if (leader.vertices.size() < point::Count)
        return;
    const double height = leader.Property(QStringLiteral("$DIMTXT")).toDouble();
    const QString text = DimensionText(leader);
    // The text width is estimated at 0.6 of the height per character: height 2.5 and 4 characters
    // give 6. The last 3 is the number of vertices and must match the loop below.
    const DL_LeaderData data(1, 0, 3, 0, 0, height, 0.6 * height * text.size(), 3);
    m_dxf.writeLeader(m_out, data, attributes);
    // DXF has the arrow at a leader's first vertex, so the order runs from arrow point to text
    // end.
    for (const int index : {point::Second, point::Line, point::First}) {
        const Vertex& vertex = leader.vertices[index];
        m_dxf.writeLeaderVertex(m_out, DL_LeaderVertexData(vertex.x, vertex.y, 0));
    }
    m_dxf.writeLeaderEnd(m_out, data);
    ExtendedData(leader, nullptr, true);
    // The text stands beside the leader, as DXF keeps a leader's annotation apart.
    if (!text.isEmpty()) {
        // The LEADER entity already stands for the lines and the arrow, so only the text is taken.
        for (const Graphic& part : DimensionGeometry(leader))
            if (part.kind == Kind::Text)
                WriteText(part, attributes);
        KindOnly(kLeaderText);
    }
}

void Writer::WriteDoubleLine(const Graphic& line, const DL_Attributes& attributes)
{
    if (line.vertices.size() < 2)
        return;
    const auto& v = line.vertices;
    // Each side lies half the width from the axis: width 4 on the axis (0, 0) to (10, 0) gives
    // lines at y = 2 and y = -2. Without $DLINEWID both fall on the axis.
    const double half = line.Property(QStringLiteral("$DLINEWID")).toDouble() / 2;
    const double length = std::max(std::hypot(v[1].x - v[0].x, v[1].y - v[0].y), 1e-9);
    const double nx = -(v[1].y - v[0].y) / length * half, ny = (v[1].x - v[0].x) / length * half;
    m_dxf.writeLine(m_out, DL_LineData(v[0].x + nx, v[0].y + ny, 0, v[1].x + nx, v[1].y + ny, 0), attributes);
    // The first side carries the axis, style and properties, so this must stand between the two
    // lines.
    ExtendedData(line, kDoubleLine, true);
    m_dxf.writeLine(m_out, DL_LineData(v[0].x - nx, v[0].y - ny, 0, v[1].x - nx, v[1].y - ny, 0), attributes);
    KindOnly(kPartOfDoubleLine);
}

} // namespace

// The new file grows under another name, so one already at `path` is not touched until the last
// step. On failure the result is false and `error`, which may be null, gets a message.
bool WriteDxf(const Drawing& drawing, const QString& path, QString* error)
{
    const QString partial = path + QStringLiteral(".part");
    {
        // This scope closes and releases the stream before the file is moved; Windows may refuse
        // to move an open one.
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> out(dxf.out(QFile::encodeName(partial).constData(), DL_Codes::AC1015));
        if (!out || out->openFailed()) {
            if (error)
                *error = QStringLiteral("%1 cannot be written").arg(QDir::toNativeSeparators(path));
            return false;
        }
        Writer writer(drawing, *out);
        writer.Header();
        writer.Tables();
        writer.Blocks();
        writer.Entities();
        writer.Objects();
        out->dxfEOF();
        out->close();
    }
    if (!ReplaceWithFile(partial, path)) {
        if (error)
            *error = QStringLiteral("%1 cannot be written").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace cad
