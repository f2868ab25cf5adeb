/*
 * Reads a STEP file into an OpenCASCADE XCAF document and turns it into a tree of nodes or a list
 * of overlapping pairs. Both entry points go through ReadDocument(), which lends the open document
 * to a callback and closes it afterwards, so labels must not be kept beyond the callback. Both
 * walk an assembly alike: a component's label gives the occurrence's name and location, the label
 * it refers to gives the shape. Locations are multiplied on the way down, so boxes and overlaps
 * come out in the root's frame.
 */
#include "step_reader.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Material.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>

#include <algorithm>
#include <functional>

namespace {

QString LabelName(const TDF_Label& label)
{
    Handle(TDataStd_Name) name;
    if (!label.FindAttribute(TDataStd_Name::GetID(), name))
        return {};
    return QString::fromStdU16String(
        std::u16string(reinterpret_cast<const char16_t*>(name->Get().ToExtString()), name->Get().Length()));
}

double MaterialDensity(const TDF_Label& part)
{
    Handle(TDataStd_TreeNode) node;
    // The part refers to its material through a tree node whose father sits on the material's
    // label. Without such a link the density is 0, and so is the part's mass.
    if (!part.FindAttribute(XCAFDoc::MaterialRefGUID(), node) || !node->HasFather())
        return 0;
    Handle(XCAFDoc_Material) material;
    if (!node->Father()->Label().FindAttribute(XCAFDoc_Material::GetID(), material))
        return 0;
    return material->GetDensity();
}

double ShapeVolume(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    // Volume properties are worked out at unit density, so this mass is the volume.
    return properties.Mass();
}

// `where` is the placement of `label` in the whole, its own component's location included, and
// `occurrence` is passed in because the label referred to knows only the product's name.
StepNode ReadNode(const Handle(XCAFDoc_ShapeTool) & shapes, const Handle(XCAFDoc_ColorTool) & colours,
                  const TDF_Label& label, const TopLoc_Location& where, const QString& occurrence)
{
    StepNode node;
    node.name = occurrence;
    node.product = LabelName(label);
    node.assembly = XCAFDoc_ShapeTool::IsAssembly(label);
    if (node.assembly) {
        TDF_LabelSequence components;
        XCAFDoc_ShapeTool::GetComponents(label, components);
        for (const TDF_Label& component : components) {
            TDF_Label referred;
            XCAFDoc_ShapeTool::GetReferredShape(component, referred);
            // The parent's placement stands on the left: locations do not commute, and the
            // component's is given in the parent's frame. A part at x = 10 in an unrotated module
            // at x = 100 lies at 110.
            node.children.push_back(ReadNode(shapes, colours, referred,
                                             where * XCAFDoc_ShapeTool::GetLocation(component), LabelName(component)));
        }
        // A plain sum over the children: space that two parts share counts twice.
        for (const StepNode& child : node.children)
            node.volume += child.volume;
    }
    TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
    // Moves this handle's placement only; the geometry stays shared with the other occurrences of
    // the part.
    shape.Location(where * shape.Location());
    Bnd_Box box;
    BRepBndLib::Add(shape, box, false);
    // A void box has no corners to read, so a shape without geometry keeps bounds of zero.
    if (!box.IsVoid()) {
        box.Get(node.bounds.min[0], node.bounds.min[1], node.bounds.min[2], node.bounds.max[0], node.bounds.max[1],
                node.bounds.max[2]);
        const double gap = box.GetGap(); // the reader's box is widened by the tolerance
        for (int i = 0; i < 3; ++i) {
            node.bounds.min[i] += gap;
            node.bounds.max[i] -= gap;
        }
    }
    if (!node.assembly) {
        node.volume = ShapeVolume(shape);
        node.density = MaterialDensity(label);
        Quantity_Color colour;
        // The generic colour wins over the surface colour; with neither, the node's colour stays
        // unset.
        if (colours->GetColor(label, XCAFDoc_ColorGen, colour) || colours->GetColor(label, XCAFDoc_ColorSurf, colour)) {
            double red, green, blue;
            colour.Values(red, green, blue, Quantity_TOC_sRGB);
            node.colour = QColor::fromRgbF(red, green, blue);
        }
    }
    return node;
}

// Reads the file with the names, colours and materials of its parts and hands the document and its free shapes to
// `use`: false when the reader fails or finds no shape.
bool ReadDocument(const QString& path,
                  const std::function<void(const Handle(TDocStd_Document) &, const TDF_LabelSequence&)>& use)
{
    STEPCAFControl_Reader reader;
    // The modes decide what Transfer() carries into the document, so they are set before it runs.
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    reader.SetMatMode(true);
    if (reader.ReadFile(QFile::encodeName(path).constData()) != IFSelect_RetDone)
        return false;
    Handle(TDocStd_Document) document;
    const Handle(XCAFApp_Application) application = XCAFApp_Application::GetApplication();
    application->NewDocument("MDTV-XCAF", document);
    bool read = false;
    if (reader.Transfer(document)) {
        TDF_LabelSequence free;
        // Free shapes are the ones that no assembly refers to, the roots of the file.
        XCAFDoc_DocumentTool::ShapeTool(document->Main())->GetFreeShapes(free);
        // The assignment is meant: it records that there is a shape, and `use` runs only then.
        if ((read = !free.IsEmpty()))
            use(document, free);
    }
    application->Close(document);
    return read;
}

// One occurrence of a part, with its box and volume measured once, as the search for overlaps
// compares it with each other solid.
struct PlacedSolid {
    QString path; ///< of occurrence names from the root
    TopoDS_Shape shape;
    Bnd_Box box;
    double volume = 0;
};

// Only the leaves of the tree are added, so a part used twice gives two entries with their own
// placements. The root's own name is not in the path.
void CollectSolids(const TDF_Label& label, const TopLoc_Location& where, const QString& path,
                   std::vector<PlacedSolid>& found)
{
    if (XCAFDoc_ShapeTool::IsAssembly(label)) {
        TDF_LabelSequence components;
        XCAFDoc_ShapeTool::GetComponents(label, components);
        for (const TDF_Label& component : components) {
            TDF_Label referred;
            XCAFDoc_ShapeTool::GetReferredShape(component, referred);
            const QString name = LabelName(component);
            CollectSolids(referred, where * XCAFDoc_ShapeTool::GetLocation(component),
                          path.isEmpty() ? name : path + '/' + name, found);
        }
        return;
    }
    PlacedSolid solid{path, XCAFDoc_ShapeTool::GetShape(label), {}, 0};
    solid.shape.Location(where * solid.shape.Location());
    BRepBndLib::Add(solid.shape, solid.box, false);
    solid.volume = ShapeVolume(solid.shape);
    found.push_back(solid);
}

// The volume that the two boxes share: no more than the solids in them can.
double BoxesShare(const Bnd_Box& a, const Bnd_Box& b)
{
    double a0[3], a1[3], b0[3], b1[3];
    a.Get(a0[0], a0[1], a0[2], a1[0], a1[1], a1[2]);
    b.Get(b0[0], b0[1], b0[2], b1[0], b1[1], b1[2]);
    double volume = 1;
    // Ranges of 0 to 10 and 6 to 20 share 4; 0 to 10 and 12 to 20 give -2, raised to 0. Without
    // that, two negative sides would multiply into a positive volume.
    for (int i = 0; i < 3; ++i)
        volume *= std::max(0.0, std::min(a1[i], b1[i]) - std::max(a0[i], b0[i]));
    return volume;
}

} // namespace

bool StepBounds::Inside(const StepBounds& outer, double tolerance) const
{
    for (int i = 0; i < 3; ++i)
        if (min[i] < outer.min[i] - tolerance || max[i] > outer.max[i] + tolerance)
            return false;
    return true;
}

double StepNode::Mass() const
{
    // 1e6 mm3 are 1 dm3: 2,000,000 mm3 at 7.85 kg/dm3 weigh 15.7 kg.
    if (!assembly)
        return volume / 1e6 * density;
    double total = 0;
    for (const StepNode& child : children)
        total += child.Mass();
    return total;
}

// Looks at direct children only and takes the first of equal names. The pointer is into
// `children`, so it lasts only while that vector is unchanged.
const StepNode* StepNode::Child(const QString& occurrence) const
{
    for (const StepNode& child : children)
        if (child.name == occurrence)
            return &child;
    return nullptr;
}

int StepNode::Parts() const
{
    if (!assembly)
        return 1;
    int parts = 0;
    for (const StepNode& child : children)
        parts += child.Parts();
    return parts;
}

// `root` is filled only if the callback runs, so it stays empty on failure without a look at
// ReadDocument()'s result.
std::optional<StepNode> ReadStepFile(const QString& path)
{
    std::optional<StepNode> root;
    ReadDocument(path, [&](const Handle(TDocStd_Document) & document, const TDF_LabelSequence& free) {
        root = ReadNode(XCAFDoc_DocumentTool::ShapeTool(document->Main()),
                        XCAFDoc_DocumentTool::ColorTool(document->Main()), free.First(), {}, LabelName(free.First()));
    });
    return root;
}

std::optional<std::vector<StepOverlap>> SharedVolumes(const QString& path, double allowed, double share)
{
    // The shapes outlive the closed document, since each holds a counted reference to its
    // geometry.
    std::vector<PlacedSolid> solids;
    const bool read = ReadDocument(path, [&](const Handle(TDocStd_Document)&, const TDF_LabelSequence& free) {
        // Takes in each free shape, where ReadStepFile() reads the first alone.
        for (const TDF_Label& label : free)
            CollectSolids(label, {}, {}, solids);
    });
    if (!read)
        return std::nullopt;
    std::vector<StepOverlap> overlaps;
    for (size_t i = 0; i < solids.size(); ++i)
        for (size_t j = i + 1; j < solids.size(); ++j) {
            const PlacedSolid &a = solids[i], &b = solids[j];
            const double smaller = std::min(a.volume, b.volume);
            // Passing the larger limit means passing both: with 5 mm3 allowed, a share of 0.01 and
            // a smaller part of 1000 mm3, the pair must share more than 10.
            const double enough = std::max(allowed, share * smaller);
            // The boxes bound the shared volume from above, so this spares the costly boolean
            // operation without losing a pair over the limit.
            if (BoxesShare(a.box, b.box) <= enough)
                continue;
            BRepAlgoAPI_Common common(a.shape, b.shape);
            if (!common.IsDone())
                continue;
            if (const double shared = ShapeVolume(common.Shape()); shared > enough)
                overlaps.push_back({a.path, b.path, shared, smaller});
        }
    std::ranges::sort(overlaps, std::ranges::greater{}, &StepOverlap::shared);
    return overlaps;
}
