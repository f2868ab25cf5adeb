#include "formats/solids/kernel/part_shapes.h"

#include "formats/solids/solid_model.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Sheet steel and the aluminium of profiles, mm.
constexpr double kProfileWall = 2.0;
constexpr double kDoorFrameWidth = 30.0;
constexpr double kDoorFrameThickness = 5.0;
constexpr double kOmegaThickness = 1.5;

TopoDS_Shape Box(double x, double y, double z, double dx, double dy, double dz)
{
    if (dx <= 0 || dy <= 0 || dz <= 0)
        throw std::invalid_argument("a size is not positive");
    return BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), dx, dy, dz).Shape();
}

// A point of a section, in the plane of the section's frame.
struct SectionPoint {
    double u, v;
};

TopoDS_Wire SectionWire(const gp_Ax3& frame, const std::vector<SectionPoint>& points)
{
    BRepBuilderAPI_MakePolygon polygon;
    for (const SectionPoint& point : points)
        polygon.Add(ElSLib::Value(point.u, point.v, gp_Pln(frame)));
    polygon.Close();
    return polygon.Wire();
}

// A solid of one section: the outline (anticlockwise in the frame's plane, without holes, or with one given clockwise)
// swept `length` along the frame's direction. It is the solid that boxes fused or cut along the same direction give,
// without the boolean operations that cost nearly all of making a part.
TopoDS_Shape Extrusion(const gp_Ax3& frame, const std::vector<SectionPoint>& outline,
                       const std::vector<SectionPoint>& hole, double length)
{
    BRepBuilderAPI_MakeFace face(gp_Pln(frame), SectionWire(frame, outline), Standard_True);
    if (!hole.empty())
        face.Add(SectionWire(frame, hole));
    if (!face.IsDone())
        throw std::runtime_error("the section failed");
    return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(frame.Direction()) * length).Shape();
}

// A rectangle u0..u1 x v0..v1 of a section, with the rectangle hole within it.
TopoDS_Shape HollowRectangle(const gp_Ax3& frame, double u0, double v0, double u1, double v1, double hu0, double hv0,
                             double hu1, double hv1, double length)
{
    return Extrusion(frame, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, {{hu0, hv0}, {hu0, hv1}, {hu1, hv1}, {hu1, hv0}},
                     length);
}

// The union of the shape with all the tools, or the shape less all of them, as one boolean operation: each operation
// intersects everything it is given, and one after another each met again the faces that the ones before had made.
// Only the solid is wanted, not the history of which faces became which, which the kernel records unless told.
template <typename Operation>
TopoDS_Shape WithTools(const TopoDS_Shape& shape, const TopTools_ListOfShape& tools, const char* failure)
{
    if (tools.IsEmpty())
        return shape;
    Operation operation;
    operation.SetToFillHistory(false);
    TopTools_ListOfShape arguments;
    arguments.Append(shape);
    operation.SetArguments(arguments);
    operation.SetTools(tools);
    operation.Build();
    if (!operation.IsDone())
        throw std::runtime_error(failure);
    return operation.Shape();
}

TopoDS_Shape Fuse(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    if (a.IsNull())
        return b;
    TopTools_ListOfShape tools;
    tools.Append(b);
    return WithTools<BRepAlgoAPI_Fuse>(a, tools, "the union failed");
}

TopoDS_Shape Cut(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    TopTools_ListOfShape tools;
    tools.Append(b);
    return WithTools<BRepAlgoAPI_Cut>(a, tools, "the cut failed");
}

double Required(const SolidPart& part, const char* name)
{
    if (!part.HasParameter(name))
        throw std::invalid_argument(QString("the parameter %1 is missing").arg(name).toStdString());
    return part.Parameter(name);
}

// A panel lies on 0..LEN, 0..ALT, 0..SP.
TopoDS_Shape Panel(const SolidPart& part)
{
    return Box(0, 0, 0, Required(part, "LEN"), Required(part, "ALT"), Required(part, "SP"));
}

// A door is a panel with its frame on the inner face (below z = 0), the feature TELAIO.
TopoDS_Shape Door(const SolidPart& part)
{
    TopoDS_Shape door = Panel(part);
    if (part.Suppressed("TELAIO"))
        return door;
    const double len = part.Parameter("LEN"), alt = part.Parameter("ALT");
    const double width = std::min(kDoorFrameWidth, std::min(len, alt) / 4);
    const gp_Ax3 section(gp_Pnt(0, 0, -kDoorFrameThickness), gp::DZ(), gp::DX());
    return Fuse(door,
                HollowRectangle(section, 0, 0, len, alt, width, width, len - width, alt - width, kDoorFrameThickness));
}

// A frame profile is a square tube of side SIZE along x, LEN long.
TopoDS_Shape Profile(const SolidPart& part)
{
    const double len = Required(part, "LEN"), size = Required(part, "SIZE");
    const double wall = part.Parameter("SP", kProfileWall);
    if (size <= 2 * wall)
        return Box(0, 0, 0, len, size, size);
    if (wall <= 0) // no wall left: the cut takes all
        return Cut(Box(0, 0, 0, len, size, size), Box(-1, wall, wall, len + 2, size - 2 * wall, size - 2 * wall));
    if (len <= 0)
        throw std::invalid_argument("a size is not positive");
    const gp_Ax3 section(gp::Origin(), gp::DX(), gp::DY()); // y and z across, along x
    return HollowRectangle(section, 0, 0, size, size, wall, wall, size - wall, size - wall, len);
}

// A frame's corner piece: a cube of SIZE, or, where its PROFILE section is smaller, three legs of that section SIZE
// long from the corner, which fill the frame's corner and leave the faces between the profiles to the panels.
TopoDS_Shape Corner(const SolidPart& part)
{
    const double size = Required(part, "SIZE"), section = part.Parameter("PROFILE", size);
    if (section <= 0 || section >= size)
        return Box(0, 0, 0, size, size, size);
    TopTools_ListOfShape legs;
    legs.Append(Box(0, 0, 0, section, size, section));
    legs.Append(Box(0, 0, 0, section, section, size));
    return WithTools<BRepAlgoAPI_Fuse>(Box(0, 0, 0, size, section, section), legs, "the union failed");
}

// An omega profile: two feet, two webs and a crown over the width LARG, ALT high, extruded LEN along +z. Its first
// foot starts OFFSET along x, where the series' placements expect the profile.
TopoDS_Shape Omega(const SolidPart& part)
{
    const double len = Required(part, "LEN"), width = Required(part, "LARG"), height = Required(part, "ALT");
    const double t = part.Parameter("SP", kOmegaThickness);
    const double foot = width / 4, offset = part.Parameter("OFFSET");
    // One section where its walls leave room between them; else the union of its boxes, as it always was.
    if (len > 0 && t > 0 && height > t && foot + t < width - foot - t) {
        const gp_Ax3 section(gp_Pnt(offset, 0, 0), gp::DZ(), gp::DX()); // x and y across, along z
        return Extrusion(section,
                         {{0, 0},
                          {foot + t, 0},
                          {foot + t, height - t},
                          {width - foot - t, height - t},
                          {width - foot - t, 0},
                          {width, 0},
                          {width, t},
                          {width - foot, t},
                          {width - foot, height},
                          {foot, height},
                          {foot, t},
                          {0, t}},
                         {}, len);
    }
    TopoDS_Shape omega = Box(offset, 0, 0, foot, t, len);
    omega = Fuse(omega, Box(offset + width - foot, 0, 0, foot, t, len));
    omega = Fuse(omega, Box(offset + foot, 0, 0, t, height, len));
    omega = Fuse(omega, Box(offset + width - foot - t, 0, 0, t, height, len));
    return Fuse(omega, Box(offset + foot, height - t, 0, width - 2 * foot, t, len));
}

// A component's envelope: three sizes along x, y and z, LEN, ALT and PROF unless the part names others. Its frame
// TELAIO, where the part has one (TELX, TELY, TELZ), stands centred on it from z = 0.
TopoDS_Shape Envelope(const SolidPart& part)
{
    const QStringList names = part.envelope.size() == 3 ? part.envelope : QStringList{"LEN", "ALT", "PROF"};
    const double dx = Required(part, qPrintable(names[0])), dy = Required(part, qPrintable(names[1]));
    TopoDS_Shape box = Box(0, 0, 0, dx, dy, Required(part, qPrintable(names[2])));
    const double frameX = part.Parameter("TELX"), frameY = part.Parameter("TELY"), frameZ = part.Parameter("TELZ");
    if (!part.Suppressed("TELAIO") && frameX > 0 && frameY > 0 && frameZ > 0)
        box = Fuse(box, Box(-(frameX - dx) / 2, -(frameY - dy) / 2, 0, frameX, frameY, frameZ));
    return box;
}

// A cylinder along z from the origin: DIAM and LEN unless the part names others.
TopoDS_Shape Cylinder(const SolidPart& part)
{
    const QStringList names = part.envelope.size() == 2 ? part.envelope : QStringList{"DIAM", "LEN"};
    const double diameter = Required(part, qPrintable(names[0])), len = Required(part, qPrintable(names[1]));
    if (diameter <= 0 || len <= 0)
        throw std::invalid_argument("a size is not positive");
    return BRepPrimAPI_MakeCylinder(diameter / 2, len).Shape();
}

// A plate heat exchanger's pack standing on an edge: a square of side LATOREC turned by 45 degrees, its near corner at
// the origin, its diagonal along x and centred on y = 0, LENREC long along z, unless the part names other sizes.
TopoDS_Shape Diamond(const SolidPart& part)
{
    const QStringList names = part.envelope.size() == 2 ? part.envelope : QStringList{"LATOREC", "LENREC"};
    const double side = Required(part, qPrintable(names[0])), len = Required(part, qPrintable(names[1]));
    if (side <= 0 || len <= 0)
        throw std::invalid_argument("a size is not positive");
    const double half = side * std::numbers::sqrt2 / 2;     // half the diagonal
    const gp_Ax3 section(gp::Origin(), gp::DZ(), gp::DX()); // x and y across, along z
    return Extrusion(section, {{0, 0}, {half, -half}, {2 * half, 0}, {half, half}}, {}, len);
}

// A droplet separator's pack, BASE wide along x, ALT high along y and SPESSORE deep along z, in the place of its frame:
// the part's x starts at the frame's outer edge on its TELR side, its y at the pack's foot. The frame itself, which
// may stand in the casing's walls, is not drawn.
TopoDS_Shape FramedPack(const SolidPart& part)
{
    const double base = Required(part, "BASE"), height = Required(part, "ALT"), depth = Required(part, "SPESSORE");
    return Box(part.Parameter("TELR"), 0, 0, base, height, depth);
}

// A sheet-metal part: a plate LEN x ALT, SP thick, on 0..LEN, 0..ALT, 0..SP, with up to two flanges on each edge.
// The first flange of an edge bends off the plate, the second off the first's far edge: P2 and P1 on the edge at
// x = 0, P3 and P4 at x = LEN, H1 and H2 at y = ALT, H3 and H4 at y = 0. Each is a feature that may be suppressed,
// made when its distance D_<name> (mm, from the hinge to its far edge) is positive, bent by A_<name> degrees (90
// unless given) towards +z, or towards -z when S_<name> is 1 or the angle is negative: either says the other side,
// and the two never cancel. A second flange bends the same way as its first unless it names the other side.
struct FlangeEdge {
    const char* first;
    const char* second;
    gp_Dir outward;
    bool alongX; ///< the edge runs along x
    bool far;    ///< at LEN or ALT rather than at 0
};

constexpr int kEdges = 4;
const FlangeEdge kFlangeEdges[kEdges] = {
    {"P2", "P1", gp_Dir(-1, 0, 0), false, false},
    {"P3", "P4", gp_Dir(1, 0, 0), false, true},
    {"H1", "H2", gp_Dir(0, 1, 0), true, true},
    {"H3", "H4", gp_Dir(0, -1, 0), true, false},
};

/// A flange as it lies: its frame (origin at a hinge corner, x along the edge, y away from the hinge, z through the
/// sheet), its length along the edge, its distance and whether x runs from the edge's far corner.
struct Flange {
    gp_Ax3 frame;
    gp_Trsf toWorld;
    double length = 0, distance = 0;
    bool reversed = false;
};

double FlangeDistance(const SolidPart& part, const QString& name)
{
    return part.Suppressed(name) ? 0 : part.Parameter("D_" + name);
}

struct FlangeBend {
    double degrees = 90;
    bool otherSide = false;
};

FlangeBend BendOf(const SolidPart& part, const QString& name)
{
    const double angle = part.Parameter("A_" + name, 90);
    return {std::abs(angle), angle < 0 || part.Parameter("S_" + name) == 1};
}

// The first flange of the edge, or the second when `second`.
std::optional<Flange> SheetFlange(const SolidPart& part, const FlangeEdge& edge, bool second)
{
    const double len = part.Parameter("LEN"), alt = part.Parameter("ALT"), t = part.Parameter("SP");
    const QString first = edge.first;
    if (FlangeDistance(part, first) <= 0)
        return std::nullopt;
    const bool down = BendOf(part, first).otherSide;
    const gp_Dir normal = down ? -gp::DZ() : gp::DZ();
    const gp_Dir along = edge.outward.Crossed(normal); // the hinge's axis; y then runs outwards, z along the normal
    // The edge's two corners on the face that the flange bends away from.
    const double z = down ? t : 0;
    const gp_Pnt start = edge.alongX ? gp_Pnt(0, edge.far ? alt : 0, z) : gp_Pnt(edge.far ? len : 0, 0, z);
    const gp_Pnt end = edge.alongX ? gp_Pnt(len, start.Y(), z) : gp_Pnt(start.X(), alt, z);
    const bool reversed = gp_Vec(start, end).Dot(gp_Vec(along)) < 0;

    Flange flange;
    flange.length = edge.alongX ? len : alt;
    flange.reversed = reversed;
    gp_Ax3 frame(reversed ? end : start, normal, along);
    const auto bend = [&](const gp_Ax3& hinge, double degrees) {
        gp_Trsf rotation;
        rotation.SetRotation(gp_Ax1(hinge.Location(), hinge.XDirection()), degrees * std::numbers::pi / 180);
        return hinge.Transformed(rotation);
    };
    flange.distance = FlangeDistance(part, first);
    frame = bend(frame, BendOf(part, first).degrees);
    if (second) {
        const QString name = edge.second;
        flange.distance = FlangeDistance(part, name);
        if (flange.distance <= 0)
            return std::nullopt;
        const gp_Pnt hinge = frame.Location().Translated(gp_Vec(frame.YDirection()) * FlangeDistance(part, first));
        const FlangeBend turn = BendOf(part, name);
        frame =
            bend(gp_Ax3(hinge, frame.Direction(), frame.XDirection()), turn.otherSide ? -turn.degrees : turn.degrees);
    }
    flange.frame = frame;
    gp_Trsf toLocal;
    toLocal.SetTransformation(frame);
    flange.toWorld = toLocal.Inverted();
    return flange;
}

// The flange of an edge where it is the edge's only one and bent square off the plate: it then stands on the plate's
// last SP mm, from the face it bends away from to its distance off that face. Nothing where the edge has another
// kind; a distance of 0 where it has none.
struct SquareFlange {
    double distance = 0;
    bool down = false;
};

std::optional<SquareFlange> SquareFlangeOf(const SolidPart& part, const FlangeEdge& edge)
{
    constexpr double kSquare = 90; // degrees
    const QString name = edge.first;
    const double distance = FlangeDistance(part, name);
    if (distance <= 0)
        return SquareFlange{};
    const FlangeBend bend = BendOf(part, name);
    if (FlangeDistance(part, edge.second) > 0 || bend.degrees != kSquare || distance <= part.Parameter("SP"))
        return std::nullopt;
    return SquareFlange{distance, bend.otherSide};
}

// The plate with the flanges of its two edges along x (H3 and H1) or along y (P2 and P3) as one section swept along
// them, where those flanges are square and at least one is made: the solid of their union, without the boolean
// operation that took nearly all of making a sheet.
std::optional<TopoDS_Shape> SquareSection(const SolidPart& part, bool alongX)
{
    const auto nearFlange = SquareFlangeOf(part, kFlangeEdges[alongX ? 3 : 0]); // at y = 0, at x = 0
    const auto farFlange = SquareFlangeOf(part, kFlangeEdges[alongX ? 2 : 1]);  // at y = ALT, at x = LEN
    if (!nearFlange || !farFlange || (nearFlange->distance <= 0 && farFlange->distance <= 0))
        return std::nullopt;
    const double t = part.Parameter("SP"), len = part.Parameter("LEN"), alt = part.Parameter("ALT");
    const double width = alongX ? alt : len;
    const auto up = [](const SquareFlange& flange) { return flange.distance > 0 && !flange.down; };
    const auto down = [](const SquareFlange& flange) { return flange.distance > 0 && flange.down; };
    // Across the edges and along z, anticlockwise: the bottom from the near edge to the far one, then the top back.
    std::vector<SectionPoint> outline;
    const auto add = [&outline](std::initializer_list<SectionPoint> points) { outline.insert(outline.end(), points); };
    if (down(*nearFlange))
        add({{0, t - nearFlange->distance}, {t, t - nearFlange->distance}, {t, 0}});
    else
        add({{0, 0}});
    if (down(*farFlange))
        add({{width - t, 0}, {width - t, t - farFlange->distance}, {width, t - farFlange->distance}});
    else
        add({{width, 0}});
    if (up(*farFlange))
        add({{width, farFlange->distance}, {width - t, farFlange->distance}, {width - t, t}});
    else
        add({{width, t}});
    if (up(*nearFlange))
        add({{t, t}, {t, nearFlange->distance}, {0, nearFlange->distance}});
    else
        add({{0, t}});
    // Across runs along y and is swept along x; or along x, swept back along y from y = ALT.
    const gp_Ax3 section =
        alongX ? gp_Ax3(gp::Origin(), gp::DX(), gp::DY()) : gp_Ax3(gp_Pnt(0, alt, 0), -gp::DY(), gp::DX());
    return Extrusion(section, outline, {}, alongX ? len : alt);
}

TopoDS_Shape Sheet(const SolidPart& part)
{
    const double t = Required(part, "SP"), len = Required(part, "LEN"), alt = Required(part, "ALT");
    if (len <= 0 || alt <= 0 || t <= 0)
        throw std::invalid_argument("a size is not positive");
    // The plate with the flanges of one pair of edges as a section where they allow, the others fused onto it.
    TopoDS_Shape body;
    std::optional<bool> sectionAlongX;
    for (const bool alongX : {true, false})
        if (const auto section = SquareSection(part, alongX)) {
            body = *section;
            sectionAlongX = alongX;
            break;
        }
    if (body.IsNull())
        body = Box(0, 0, 0, len, alt, t);
    TopTools_ListOfShape flanges;
    for (const FlangeEdge& edge : kFlangeEdges) {
        if (sectionAlongX == edge.alongX)
            continue;
        for (const bool second : {false, true})
            if (const auto flange = SheetFlange(part, edge, second))
                flanges.Append(
                    BRepBuilderAPI_Transform(Box(0, 0, 0, flange->length, flange->distance, t), flange->toWorld, true)
                        .Shape());
    }
    return WithTools<BRepAlgoAPI_Fuse>(body, flanges, "the union failed");
}

// The flange of that label, or nothing when the part has none made.
std::optional<Flange> FlangeNamed(const SolidPart& part, const QString& label)
{
    for (const FlangeEdge& edge : kFlangeEdges) {
        if (label.compare(edge.first, Qt::CaseInsensitive) == 0)
            return SheetFlange(part, edge, false);
        if (label.compare(edge.second, Qt::CaseInsensitive) == 0)
            return SheetFlange(part, edge, true);
    }
    return std::nullopt;
}

const std::map<QString, std::function<TopoDS_Shape(const SolidPart&)>>& Generators()
{
    static const std::map<QString, std::function<TopoDS_Shape(const SolidPart&)>> generators = {
        {"panel", Panel},  {"door", Door},         {"profile", Profile}, {"corner", Corner},   {"omega", Omega},
        {"box", Envelope}, {"cylinder", Cylinder}, {"sheet", Sheet},     {"diamond", Diamond}, {"framed", FramedPack},
    };
    return generators;
}

// The tool of a cut on the main body goes through the part along z (or `depth` into it from z = 0); one on a flange
// goes through that flange across its thin side, with the cut's x and y measured along the flange from its corner.
TopoDS_Shape CutTool(const SolidPart& part, const SolidCut& cut, const Bnd_Box& bounds)
{
    double xmin, ymin, zmin, xmax, ymax, zmax;
    bounds.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    double from = zmin - 1, to = cut.depth > 0 ? cut.depth : zmax + 1;
    if (part.generator == "sheet") { // through the plate, not through the flanges that stand over it
        from = -1;
        to = part.Parameter("SP") + 1;
    }
    std::optional<Flange> flange;
    if (!cut.face.isEmpty()) {
        flange = part.generator == "sheet" ? FlangeNamed(part, cut.face) : std::nullopt;
        if (!flange)
            throw std::invalid_argument(QString("the part has no feature %1").arg(cut.face).toStdString());
        from = -1;
        to = part.Parameter("SP") + 1;
    }
    // On a flange x runs along its edge from the edge's first corner and y away from the hinge.
    double x = cut.x;
    if (flange && flange->reversed)
        x = flange->length - cut.x - (cut.shape == SolidCut::Shape::Round ? 0 : cut.a);
    TopoDS_Shape tool;
    if (cut.shape == SolidCut::Shape::Round) {
        if (cut.a <= 0)
            throw std::invalid_argument("a round cut-out has no diameter");
        tool = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, cut.y, from), gp::DZ()), cut.a / 2, to - from).Shape();
    } else {
        tool = Box(x, cut.y, from, cut.a, cut.b, to - from);
    }
    if (flange)
        return BRepBuilderAPI_Transform(tool, flange->toWorld, true).Shape();
    return tool;
}

} // namespace

namespace {

// Runs a step of making a part, telling its failure in `error` with a null shape.
template <typename Step>
TopoDS_Shape Making(const SolidPart& part, QString& error, Step step)
{
    try {
        return step();
    } catch (const Standard_Failure& failure) {
        error = QString("%1 part: %2").arg(part.generator, failure.GetMessageString());
    } catch (const std::exception& failure) {
        error = QString("%1 part: %2").arg(part.generator, failure.what());
    }
    return {};
}

// The part's solid before its cuts.
TopoDS_Shape UncutShape(const SolidPart& part, QString& error)
{
    const auto generator = Generators().find(part.generator);
    if (generator == Generators().end()) {
        error = QString("unknown generator \"%1\"").arg(part.generator);
        return {};
    }
    return Making(part, error, [&] { return generator->second(part); });
}

// The uncut solid less the part's cuts, all in one operation.
TopoDS_Shape CutShape(const SolidPart& part, const TopoDS_Shape& uncut, QString& error)
{
    if (part.cuts.empty())
        return uncut;
    return Making(part, error, [&] {
        Bnd_Box bounds;
        BRepBndLib::Add(uncut, bounds);
        TopTools_ListOfShape tools;
        for (const SolidCut& cut : part.cuts)
            tools.Append(CutTool(part, cut, bounds));
        return WithTools<BRepAlgoAPI_Cut>(uncut, tools, "the cut failed");
    });
}

} // namespace

TopoDS_Shape MakePartShape(const SolidPart& part, QString& error)
{
    const TopoDS_Shape uncut = UncutShape(part, error);
    return uncut.IsNull() ? uncut : CutShape(part, uncut, error);
}

double ShapeVolume(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return properties.Mass();
}

namespace {

// What shapes a part's solid, as one text: its generator, parameters, suppressed features, envelope and cuts, but not
// its code, mass or colour.
QByteArray GeometryKey(const SolidPart& part)
{
    QByteArray key = part.generator.toUtf8();
    const auto number = [&key](double value) { key += ' ' + QByteArray::number(value, 'g', 17); };
    for (const auto& [name, value] : part.parameters) {
        key += ' ' + name.toUtf8();
        number(value);
    }
    QStringList suppressed;
    for (const QString& feature : part.suppressed)
        suppressed << feature.toLower(); // features are named in any case
    suppressed.sort();
    key += " |" + suppressed.join(' ').toUtf8() + "| " + part.envelope.join(' ').toUtf8();
    for (const SolidCut& cut : part.cuts) {
        key += cut.shape == SolidCut::Shape::Round ? " R" : " Q";
        for (const double value : {cut.x, cut.y, cut.a, cut.b, cut.depth})
            number(value);
        key += ' ' + cut.face.toUpper().toUtf8();
    }
    return key;
}

// An edge on a plane keeps no curve of its own in the plane's parameters: the kernel works one out each time it is
// asked, and the volume, the bounds' classifier and the STEP writer each ask for it on every face the edge bounds, the
// writer again for every copy of the solid. The solid keeps each one from the first time.
void StorePlaneCurves(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next())
        for (TopExp_Explorer edge(face.Current(), TopAbs_EDGE); edge.More(); edge.Next())
            BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(edge.Current()), TopoDS::Face(face.Current()));
}

// The solids made since the last STEP file: an export asks for each part's volume as it makes the part, again as it
// weighs the parts, and for its solid as it writes the file; each is made once. A program that asks only for volumes
// starts again when the cache is full.
constexpr std::size_t kMaxCachedSolids = 4096;
std::mutex cacheMutex;
PartSolids cache;

} // namespace

std::optional<PartSolid> CachedPartSolid(const SolidPart& part, QString& error)
{
    const QByteArray key = GeometryKey(part);
    {
        const std::lock_guard lock(cacheMutex);
        if (const auto known = cache.find(key); known != cache.end())
            return known->second;
    }
    // A part with cuts starts from the solid without them, which the export has mostly made already, as it makes
    // each part before it cuts its machinings.
    TopoDS_Shape shape;
    if (part.cuts.empty()) {
        shape = UncutShape(part, error);
    } else {
        SolidPart uncut = part;
        uncut.cuts.clear();
        const auto made = CachedPartSolid(uncut, error);
        if (made)
            shape = CutShape(part, made->shape, error);
    }
    if (shape.IsNull())
        return std::nullopt;
    StorePlaneCurves(shape);
    const PartSolid solid{shape, ShapeVolume(shape)};
    const std::lock_guard lock(cacheMutex);
    if (cache.size() >= kMaxCachedSolids)
        cache.clear();
    cache.emplace(key, solid);
    return solid;
}

PartSolids ForgetPartSolids()
{
    const std::lock_guard lock(cacheMutex);
    return std::exchange(cache, {});
}

std::optional<double> KernelPartVolume(const SolidPart& part, QString* error)
{
    QString why;
    const auto solid = CachedPartSolid(part, why);
    if (!solid && error)
        *error = why;
    return solid ? std::optional<double>(solid->volume) : std::nullopt;
}

std::optional<SolidBox> KernelPartBounds(const SolidPart& part, QString* error)
{
    QString why;
    const auto solid = CachedPartSolid(part, why);
    if (!solid) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    Bnd_Box box;
    BRepBndLib::Add(solid->shape, box, false);
    SolidBox bounds;
    box.Get(bounds.min[0], bounds.min[1], bounds.min[2], bounds.max[0], bounds.max[1], bounds.max[2]);
    for (int axis = 0; axis < 3; ++axis) { // the box is widened by the shape's tolerance
        bounds.min[axis] += box.GetGap();
        bounds.max[axis] -= box.GetGap();
    }
    return bounds;
}

gp_Trsf PlacementTransform(const SolidPlacement& at)
{
    constexpr double kMmPerCm = 10.0;
    gp_Trsf placement;
    placement.SetTranslation(gp_Vec(at.x * kMmPerCm, at.y * kMmPerCm, at.z * kMmPerCm));
    static const gp_Dir kAxes[] = {gp::DX(), gp::DY(), gp::DZ()};
    for (const SolidPlacement::Rotation& turn : at.rotations) {
        gp_Trsf rotation;
        rotation.SetRotation(gp_Ax1(gp::Origin(), kAxes[static_cast<int>(turn.axis)]), SquaredAngle(turn.angle));
        placement = rotation * placement; // each rotation acts on what is placed so far
    }
    return placement;
}

std::optional<double> KernelPartMass(const SolidPart& part, QString* error)
{
    if (part.mass)
        return part.mass;
    const auto volume = KernelPartVolume(part, error);
    if (!volume)
        return std::nullopt;
    constexpr double kCubicMmPerDm3 = 1e6;
    return *volume / kCubicMmPerDm3 * part.density;
}
