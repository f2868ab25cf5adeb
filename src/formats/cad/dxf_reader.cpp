/*
 * Reads a DXF file into a Drawing in two passes over the same bytes: dxflib reports layers, blocks
 * and entities to Builder, then ReadDimensionStyles goes through the DIMSTYLE table itself. In
 * Builder, extended data gathers in m_extra until the handler of its entity collects it with Take;
 * Make then builds the graphic from it and from the entity's attributes, and Place puts it into
 * the open block or the drawing. Polylines and leaders arrive in several calls and wait in members
 * until they are complete.
 */
#include "formats/cad/dxf_codes.h"
#include "formats/cad/dxf_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>

namespace cad {

namespace {

using namespace dxf;

constexpr double kRadians = std::numbers::pi / 180;

/// A text of the file: UTF-8 where it is that (as newer files are), else the Western code page, with its \U+XXXX.
QString FromUtf8(const std::string& text)
{
    static const QRegularExpression kEscape(QStringLiteral(R"(\\[Uu]\+([0-9A-Fa-f]{4}))"));
    QString decoded = QString::fromUtf8(text);
    // Bytes that are not UTF-8 decode to replacement characters, and then the whole text is read
    // again byte by byte: a lone 0xE9 becomes an e with an acute accent.
    if (decoded.contains(QChar::ReplacementCharacter))
        decoded = QString::fromLatin1(text);
    if (!decoded.contains(QLatin1String("\\")))
        return decoded;
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : kEscape.globalMatch(decoded)) {
        result += decoded.mid(from, match.capturedStart() - from);
        // Four hexadecimal digits make one UTF-16 unit, so \U+03A9 gives the Greek capital omega.
        // A backslash that starts no such escape stays as it is.
        result += QChar(match.captured(1).toUShort(nullptr, 16));
        from = match.capturedEnd();
    }
    return result + decoded.mid(from);
}

int RgbOf(const DL_Attributes& attributes)
{
    // A true colour goes before the colour number; it is negative when the file gives none.
    if (attributes.getColor24() >= 0)
        return attributes.getColor24();
    // A layer that is off has its colour number negated, so the sign is dropped here. Number 3
    // gives 0x00FF00, and a number past the table gives black.
    const int number = std::abs(attributes.getColor());
    return number < std::ssize(kStandardColours) ? kStandardColours[number] : 0;
}

/// Our extended data of one entity, as it is read.
struct ExtendedData {
    // Empty when the entity itself tells the kind.
    QString kind;
    QString style;
    std::vector<Vertex> vertices;
    Properties properties;
    std::map<QString, QString> attributes;
};

/// Builds the drawing as dxflib reports the file. Extended data comes before the entity that it belongs to.
class Builder : public DL_CreationAdapter {
public:
    explicit Builder(Drawing& drawing) : m_drawing(drawing) {}

    void addLayer(const DL_LayerData& data) override
    {
        Layer& layer = m_drawing.AddLayer(FromUtf8(data.name), RgbOf(attributes));
        // A layer is hidden when its colour number is negative, when it is reported as off, or
        // when flag 1 says that it is frozen.
        layer.visible = attributes.getColor() >= 0 && !data.off && !(data.flags & 0x01);
    }
    void addBlock(const DL_BlockData& data) override
    {
        // Drops extended data still waiting, which would otherwise go to the first entity in the
        // block.
        Take();
        const QString name = FromUtf8(data.name);
        // Model and paper space, and the pictures of dimensions, which are made again from the dimensions.
        m_block = name.startsWith(u'*') ? nullptr : &m_drawing.AddBlock(name, data.bpx, data.bpy);
        // Set even when m_block is null: Place then discards the contents of a skipped block
        // instead of adding them to the drawing.
        m_inBlock = true;
    }
    void endBlock() override
    {
        Take();
        m_block = nullptr;
        m_inBlock = false;
    }
    void addLine(const DL_LineData& data) override
    {
        // Taken before the test, so that the data of a skipped line does not pass to the next
        // entity.
        ExtendedData extra = Take();
        if (extra.kind == QLatin1String(kPartOfDoubleLine))
            return;
        // A double line has its vertices from the extended data of its first line, through Make;
        // the entity's own ends serve a plain line only.
        auto line = Make(extra.kind == QLatin1String(kDoubleLine) ? Kind::DoubleLine : Kind::Line, extra);
        if (line->kind == Kind::Line) {
            line->AddVertex(data.x1, data.y1);
            line->AddVertex(data.x2, data.y2);
        }
        Place(std::move(line));
    }
    void addPolyline(const DL_PolylineData& data) override
    {
        // Rectangle is provisional: EndPolyline decides once all the vertices are in.
        m_polyline = Make(Kind::Rectangle, Take());
        m_polylineClosed = data.flags & 0x01;
    }
    void addVertex(const DL_VertexData& data) override
    {
        if (m_polyline)
            m_polyline->AddVertex(data.x, data.y);
    }
    // Either call may finish a polyline; the one that comes later finds m_polyline empty and does
    // nothing.
    void endSequence() override { EndPolyline(); }
    void endEntity() override { EndPolyline(); }
    void addCircle(const DL_CircleData& data) override
    {
        auto circle = Make(Kind::Circle, Take());
        circle->AddVertex(data.cx, data.cy);
        // A circle is kept as its centre and a point on it, here the one to the right.
        circle->AddVertex(data.cx + data.radius, data.cy);
        Place(std::move(circle));
    }
    void addArc(const DL_ArcData& data) override
    {
        auto arc = Make(Kind::Arc, Take());
        arc->AddVertex(data.cx, data.cy);
        // An arc is kept as centre, start and end. Centre (0, 0), radius 10 and angles 0 to 90
        // give (10, 0) and (0, 10) for the last two.
        for (const double angle : {data.angle1 * kRadians, data.angle2 * kRadians})
            arc->AddVertex(data.cx + data.radius * std::cos(angle), data.cy + data.radius * std::sin(angle));
        Place(std::move(arc));
    }
    void addText(const DL_TextData& data) override
    {
        ExtendedData extra = Take();
        // The leader is painted with its text, so a text of its own would show twice.
        if (extra.kind == QLatin1String(kLeaderText))
            return;
        auto text = Make(Kind::Text, extra);
        // With horizontal justification 1 the alignment point is the middle of the text; otherwise
        // the insertion point is its start.
        text->centred = data.hJustification == 1;
        if (text->centred)
            text->AddVertex(data.apx, data.apy);
        else
            text->AddVertex(data.ipx, data.ipy);
        text->text = FromUtf8(data.text);
        text->textHeight = data.height;
        // A factor that is zero or negative is taken as the normal width.
        text->widthFactor = data.xScaleFactor > 0 ? data.xScaleFactor : 1;
        text->rotation = data.angle * kRadians;
        Place(std::move(text));
    }
    void addInsert(const DL_InsertData& data) override
    {
        auto reference = Make(Kind::BlockReference, Take());
        reference->block = FromUtf8(data.name);
        reference->AddVertex(data.ipx, data.ipy);
        reference->scaleX = data.sx;
        reference->scaleY = data.sy;
        reference->rotation = data.angle * kRadians;
        Place(std::move(reference));
    }
    void addDimLinear(const DL_DimensionData& data, const DL_DimLinearData& linear) override
    {
        // Half turns are taken off first, so 90, 270 and -90 are all vertical; any other angle
        // counts as horizontal.
        const bool vertical = std::abs(std::fmod(std::abs(linear.angle), 180.0) - 90) < 1e-6;
        AddDimension(data, {linear.dpx1, linear.dpy1}, {linear.dpx2, linear.dpy2},
                     vertical ? DimensionKind::Vertical : DimensionKind::Horizontal);
    }
    void addDimAlign(const DL_DimensionData& data, const DL_DimAlignedData& aligned) override
    {
        AddDimension(data, {aligned.epx1, aligned.epy1}, {aligned.epx2, aligned.epy2}, DimensionKind::Aligned);
    }
    void addLeader(const DL_LeaderData&) override
    {
        // Only begun here: the leader is placed when its third vertex arrives.
        m_leader = Make(Kind::Leader, Take());
        m_leaderPath.clear();
    }
    void addLeaderVertex(const DL_LeaderVertexData& data) override
    {
        if (!m_leader)
            return;
        m_leaderPath.push_back({data.x, data.y});
        // Placing the leader empties m_leader, so the test above ignores any vertex after the
        // third.
        if (m_leaderPath.size() < 3)
            return;
        // Arrow point, elbow and text end, as the writer puts them: the six roles from them.
        const Vertex arrow = m_leaderPath[0], elbow = m_leaderPath[1], end = m_leaderPath[2];
        // Six vertices from the extended data are kept as they are, since the path has only three
        // points to rebuild them from.
        if (m_leader->vertices.size() < dimension_point::Count)
            m_leader->vertices = {end, end, arrow, elbow, end, end};
        Place(std::move(m_leader));
    }

    void addXDataApp(const std::string& application) override
    {
        // Items under another application's name are passed over until ours comes up again.
        m_readingOurs = application == kApplication;
        m_pendingTag.clear();
    }
    void addXDataString(int code, const std::string& value) override
    {
        if (!m_readingOurs || code != kText)
            return;
        const QString text = FromUtf8(value);
        // Texts alternate between tag and value. "p:PenWidth" waits as the tag, and a real 0.25
        // after it becomes the property PenWidth. A vertex tag opens a vertex at once instead, as
        // its values come as numbers.
        if (m_pendingTag.isEmpty()) {
            m_pendingTag = text;
            if (text == QLatin1String(kVertexTag)) {
                m_extra.vertices.emplace_back();
                m_vertexField = 0;
                m_pendingTag.clear();
                m_inVertex = true;
            } else {
                m_inVertex = false;
            }
            return;
        }
        Assign(text);
    }
    void addXDataReal(int code, double value) override
    {
        if (!m_readingOurs)
            return;
        if (m_inVertex && code == kReal && !m_extra.vertices.empty()) {
            // The first real is x, the second y, and any further one z.
            Vertex& vertex = m_extra.vertices.back();
            (m_vertexField == 0 ? vertex.x : m_vertexField == 1 ? vertex.y : vertex.z) = value;
            ++m_vertexField;
            return;
        }
        if (!m_pendingTag.isEmpty())
            Assign(value);
    }
    void addXDataInt(int code, int value) override
    {
        if (!m_readingOurs)
            return;
        // Within a vertex the integer is its flags, which come last and so close it. Elsewhere it
        // is the value of the waiting tag.
        if (m_inVertex && !m_extra.vertices.empty()) {
            m_extra.vertices.back().flags = static_cast<unsigned>(value);
            m_inVertex = false;
            return;
        }
        if (!m_pendingTag.isEmpty())
            Assign(code == kShort ? QVariant(static_cast<short>(value)) : QVariant(value));
    }
    void setVariableInt(const std::string& key, int value, int) override
    {
        if (key == "$TILEMODE")
            m_drawing.properties[QStringLiteral("TileMode")] = static_cast<short>(value);
    }

    /// Makes up for a file whose entities refer to blocks it does not define.
    void Finish() { Take(); }

private:
    void Assign(const QVariant& value)
    {
        const QString tag = m_pendingTag;
        // Cleared before the value is used, so that the next text is read as a tag again. A value
        // under an unknown tag is dropped.
        m_pendingTag.clear();
        if (tag == QLatin1String(kKindTag))
            m_extra.kind = value.toString();
        else if (tag == QLatin1String(kStyleTag))
            m_extra.style = value.toString();
        else if (tag.startsWith(QLatin1String(kPropertyTag)))
            m_extra.properties[tag.mid(2)] = value;
        else if (tag.startsWith(QLatin1String(kAttributeTag)))
            m_extra.attributes[tag.mid(2)] = value.toString();
    }

    // Hands over the extended data gathered so far and resets the reading state. An entity handler
    // has to call this once even if it skips its entity, or the data would stick to the next one.
    ExtendedData Take()
    {
        m_readingOurs = false;
        m_inVertex = false;
        m_pendingTag.clear();
        return std::exchange(m_extra, {});
    }

    // Sets what the kinds have in common: layer, pen, style, properties and attributes. The caller
    // adds the vertices, except for the kinds that bring them in the extended data.
    std::unique_ptr<Graphic> Make(Kind kind, const ExtendedData& extra)
    {
        auto graphic = std::make_unique<Graphic>(kind);
        graphic->layer = FromUtf8(attributes.getLayer());
        if (graphic->layer.isEmpty())
            graphic->layer = QStringLiteral("0");
        // Number 0 means the colour of the block; like the layer's colour, it gives the graphic no
        // pen colour of its own.
        if (attributes.getColor() != kColourByLayer && attributes.getColor() != 0)
            graphic->SetProperty(QStringLiteral("PenColor"), RgbOf(attributes));
        // DXF counts lineweights in hundredths of a millimetre, so 25 gives 0.25. Negative ones,
        // such as by layer, set no width.
        if (attributes.getWidth() > 0)
            graphic->SetProperty(QStringLiteral("PenWidth"), attributes.getWidth() / 100.0);
        graphic->style = extra.style;
        // Comes after the pen colour and width, so a property from the extended data replaces the
        // one worked out from the entity.
        for (const auto& [name, value] : extra.properties)
            graphic->properties[name] = value;
        graphic->attributes = extra.attributes;
        // The other kinds must start without vertices, because their handlers append those of the
        // entity.
        if (kind == Kind::DoubleLine || kind == Kind::Dimension || kind == Kind::Leader)
            graphic->vertices = extra.vertices;
        return graphic;
    }

    void AddDimension(const DL_DimensionData& data, Vertex first, Vertex second, DimensionKind kind)
    {
        ExtendedData extra = Take();
        auto dimension = Make(Kind::Dimension, extra);
        dimension->dimension = kind;
        // The style name in our extended data goes before the one in the entity.
        if (dimension->style.isEmpty())
            dimension->style = FromUtf8(data.style);
        if (dimension->vertices.size() < dimension_point::Count) {
            // Written by another program: the roles from the DXF points.
            const Vertex line{data.dpx, data.dpy}, middle{data.mpx, data.mpy};
            dimension->vertices = {middle, first, second, line, middle, middle};
        }
        Place(std::move(dimension));
    }

    void EndPolyline()
    {
        if (!m_polyline)
            return;
        auto& v = m_polyline->vertices;
        // Compares exactly and expects the first edge to be horizontal. Corners (0, 0), (10, 0),
        // (10, 5), (0, 5) pass, and the rectangle keeps the opposite corners (0, 0) and (10, 5).
        const bool rectangle = m_polylineClosed && v.size() == 4 && v[0].y == v[1].y && v[1].x == v[2].x &&
                               v[2].y == v[3].y && v[3].x == v[0].x;
        if (rectangle) {
            v = {v[0], v[2]};
            Place(std::move(m_polyline));
            return;
        }
        // Any other outline becomes its lines.
        auto polyline = std::move(m_polyline);
        // Moving the pointer leaves the graphic where it is, so v still refers to its vertices.
        // Three points give two lines when open and three when closed, the last one from point 2
        // back to point 0.
        for (std::size_t i = 0; i + 1 < v.size() + (m_polylineClosed ? 1 : 0); ++i) {
            // A copy, so that each line has the layer, pen and properties of the polyline.
            auto line = std::make_unique<Graphic>(*polyline);
            line->kind = Kind::Line;
            line->vertices = {v[i], v[(i + 1) % v.size()]};
            Place(std::move(line));
        }
    }

    void Place(std::unique_ptr<Graphic> graphic)
    {
        // Null m_block within a block means a skipped one, and the graphic is dropped.
        if (m_inBlock) {
            if (m_block)
                m_block->graphics.push_back(std::move(graphic));
        } else {
            m_drawing.Add(std::move(graphic));
        }
    }

    Drawing& m_drawing;
    // Null outside blocks and also within skipped ones; m_inBlock tells the two apart.
    Block* m_block = nullptr;
    bool m_inBlock = false;
    ExtendedData m_extra;
    bool m_readingOurs = false;
    QString m_pendingTag;
    bool m_inVertex = false;
    // How many reals of the open vertex have been read.
    int m_vertexField = 0;
    std::unique_ptr<Graphic> m_polyline;
    bool m_polylineClosed = false;
    std::unique_ptr<Graphic> m_leader;
    std::vector<Vertex> m_leaderPath;
};

/// dxflib does not report the dimension styles: they are read from the DIMSTYLE table here, with our extended data.
void ReadDimensionStyles(std::istream& in, Drawing& drawing)
{
    std::string codeLine, value;
    bool inTable = false;
    std::optional<Style> style;
    bool ours = false;
    QString tag;
    // Codes may be right-aligned with spaces, and lines may end in a carriage return that getline
    // leaves.
    const auto trim = [](std::string& text) {
        while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        const auto start = text.find_first_not_of(' ');
        text = start == std::string::npos ? std::string() : text.substr(start);
    };
    // Stores the style read so far, if it has a name, and makes ready for the next one.
    const auto keep = [&] {
        if (style && !style->name.isEmpty())
            drawing.AddStyle(style->name).properties = style->properties;
        style.reset();
    };
    // A group takes two lines, the code and then the value; reading them in pairs keeps the two in
    // step.
    while (std::getline(in, codeLine) && std::getline(in, value)) {
        trim(codeLine);
        trim(value);
        const int code = std::atoi(codeLine.c_str());
        // Code 0 starts a new record, which also ends the style before it. That must be stored
        // before the return at the table's end, or the last style would be lost.
        if (code == 0) {
            keep();
            if (inTable && value == "ENDTAB")
                return;
            ours = false;
            if (inTable && value == "DIMSTYLE")
                style.emplace();
            continue;
        }
        if (!inTable) {
            // The table gives its name under code 2; everything before it is passed over.
            inTable = code == 2 && value == "DIMSTYLE";
            continue;
        }
        if (!style)
            continue;
        // Only the first code 2 of a record is the style's name.
        if (code == 2 && style->name.isEmpty())
            style->name = FromUtf8(value);
        else if (code == kApplicationName)
            ours = value == kApplication;
        else if (ours && code == kText && tag.isEmpty())
            tag = FromUtf8(value);
        else if (ours && !tag.isEmpty()) {
            // The group code decides the type of the value: 1040 is a real, 1070 and 1071 are
            // integers, and anything else is kept as text.
            const QVariant item = code == kReal    ? QVariant(std::atof(value.c_str()))
                                  : code == kShort ? QVariant(static_cast<short>(std::atoi(value.c_str())))
                                  : code == kLong  ? QVariant(std::atoi(value.c_str()))
                                                   : QVariant(FromUtf8(value));
            if (tag.startsWith(QLatin1String(kPropertyTag)))
                style->properties[tag.mid(2)] = item;
            // Cleared for tags that are not properties too, so that the next text is taken as a
            // tag and not as a value.
            tag.clear();
        }
    }
}

} // namespace

std::unique_ptr<Drawing> ReadDxf(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return nullptr;
    }
    // Held in memory because both passes read it from the start, each through a stream of its own.
    const std::string content = file.readAll().toStdString();
    auto drawing = std::make_unique<Drawing>(path);
    Builder builder(*drawing);
    DL_Dxf dxf;
    std::istringstream stream(content);
    if (!dxf.in(stream, &builder)) {
        if (error)
            *error = QStringLiteral("%1 is not a DXF drawing").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    // Clears extended data that no entity followed.
    builder.Finish();
    std::istringstream styles(content);
    ReadDimensionStyles(styles, *drawing);
    return drawing;
}

} // namespace cad
