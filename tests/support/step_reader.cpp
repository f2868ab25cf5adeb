#include "step_reader.h"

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
    if (!part.FindAttribute(XCAFDoc::MaterialRefGUID(), node) || !node->HasFather())
        return 0;
    Handle(XCAFDoc_Material) material;
    if (!node->Father()->Label().FindAttribute(XCAFDoc_Material::GetID(), material))
        return 0;
    return material->GetDensity();
}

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
            node.children.push_back(ReadNode(shapes, colours, referred,
                                             where * XCAFDoc_ShapeTool::GetLocation(component), LabelName(component)));
        }
        for (const StepNode& child : node.children)
            node.volume += child.volume;
    }
    TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
    shape.Location(where * shape.Location());
    Bnd_Box box;
    BRepBndLib::Add(shape, box, false);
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
        GProp_GProps properties;
        BRepGProp::VolumeProperties(shape, properties);
        node.volume = properties.Mass();
        node.density = MaterialDensity(label);
        Quantity_Color colour;
        if (colours->GetColor(label, XCAFDoc_ColorGen, colour) || colours->GetColor(label, XCAFDoc_ColorSurf, colour)) {
            double red, green, blue;
            colour.Values(red, green, blue, Quantity_TOC_sRGB);
            node.colour = QColor::fromRgbF(red, green, blue);
        }
    }
    return node;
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
    if (!assembly)
        return volume / 1e6 * density;
    double total = 0;
    for (const StepNode& child : children)
        total += child.Mass();
    return total;
}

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

std::optional<StepNode> ReadStepFile(const QString& path)
{
    STEPCAFControl_Reader reader;
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    reader.SetMatMode(true);
    if (reader.ReadFile(QFile::encodeName(path).constData()) != IFSelect_RetDone)
        return std::nullopt;
    Handle(TDocStd_Document) document;
    const Handle(XCAFApp_Application) application = XCAFApp_Application::GetApplication();
    application->NewDocument("MDTV-XCAF", document);
    std::optional<StepNode> root;
    if (reader.Transfer(document)) {
        const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
        TDF_LabelSequence free;
        shapes->GetFreeShapes(free);
        if (!free.IsEmpty())
            root = ReadNode(shapes, XCAFDoc_DocumentTool::ColorTool(document->Main()), free.First(), {},
                            LabelName(free.First()));
    }
    application->Close(document);
    return root;
}
