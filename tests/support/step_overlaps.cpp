/*
 * Finds the solids of a STEP assembly that run into each other. The file is read into an XCAF
 * document, whose tree of labels Collect() flattens into a list of solids, each moved to its final
 * place. Each pair is then compared once, and a cheap test of the boxes spares pairs that lie
 * apart the costly Boolean operation. A file that cannot be read or transferred gives nullopt,
 * unlike an empty list, which means that no overlap was found.
 */
#include "step_overlaps.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>

#include <algorithm>

namespace {

// A leaf of the assembly tree, in the coordinates of the whole. The path joins the component names
// from the top, as in "frame/panel", and is empty for a free shape that is no assembly.
struct PlacedSolid {
    QString path;
    TopoDS_Shape shape;
    Bnd_Box box;
    double volume = 0;
};

QString NameOf(const TDF_Label& label)
{
    Handle(TDataStd_Name) name;
    if (!label.FindAttribute(TDataStd_Name::GetID(), name))
        return {};
    return QString::fromStdU16String(
        std::u16string(reinterpret_cast<const char16_t*>(name->Get().ToExtString()), name->Get().Length()));
}

double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    // No density is given, so the mass is the volume.
    return properties.Mass();
}

void Collect(const TDF_Label& label, const TopLoc_Location& where, const QString& path, std::vector<PlacedSolid>& found)
{
    if (XCAFDoc_ShapeTool::IsAssembly(label)) {
        TDF_LabelSequence components;
        XCAFDoc_ShapeTool::GetComponents(label, components);
        for (const TDF_Label& component : components) {
            // A component has its own name and location, but its shape or further parts are those
            // of the label it refers to. Outer locations multiply from the left: a part moved by
            // 100 within an assembly moved by 1,000 the same way ends at 1,100.
            TDF_Label referred;
            XCAFDoc_ShapeTool::GetReferredShape(component, referred);
            const QString name = NameOf(component);
            Collect(referred, where * XCAFDoc_ShapeTool::GetLocation(component),
                    path.isEmpty() ? name : path + '/' + name, found);
        }
        return;
    }
    PlacedSolid solid{path, XCAFDoc_ShapeTool::GetShape(label), {}, 0};
    solid.shape.Location(where * solid.shape.Location());
    // False takes the box from the geometry and not from a triangulation.
    BRepBndLib::Add(solid.shape, solid.box, false);
    solid.volume = Volume(solid.shape);
    found.push_back(solid);
}

// The volume that the two boxes share: no more than the solids in them can.
double BoxesShare(const Bnd_Box& a, const Bnd_Box& b)
{
    double a0[3], a1[3], b0[3], b1[3];
    a.Get(a0[0], a0[1], a0[2], a1[0], a1[1], a1[2]);
    b.Get(b0[0], b0[1], b0[2], b1[0], b1[1], b1[2]);
    double volume = 1;
    // Sides from 0 to 10 and from 8 to 20 share 2; sides that lie apart give 0, and with it a
    // volume of 0.
    for (int i = 0; i < 3; ++i)
        volume *= std::max(0.0, std::min(a1[i], b1[i]) - std::max(a0[i], b0[i]));
    return volume;
}

} // namespace

std::optional<std::vector<StepOverlap>> SharedVolumes(const QString& path, double allowed, double share)
{
    STEPCAFControl_Reader reader;
    reader.SetNameMode(true);
    if (reader.ReadFile(QFile::encodeName(path).constData()) != IFSelect_RetDone)
        return std::nullopt;
    Handle(TDocStd_Document) document;
    const Handle(XCAFApp_Application) application = XCAFApp_Application::GetApplication();
    application->NewDocument("MDTV-XCAF", document);
    std::vector<PlacedSolid> solids;
    bool read = reader.Transfer(document);
    if (read) {
        TDF_LabelSequence free;
        XCAFDoc_DocumentTool::ShapeTool(document->Main())->GetFreeShapes(free);
        for (const TDF_Label& label : free)
            Collect(label, {}, {}, solids);
    }
    // The shapes in `solids` hold their geometry through handles, so they outlive the document.
    application->Close(document);
    if (!read)
        return std::nullopt;

    std::vector<StepOverlap> overlaps;
    for (size_t i = 0; i < solids.size(); ++i)
        for (size_t j = i + 1; j < solids.size(); ++j) {
            const PlacedSolid &a = solids[i], &b = solids[j];
            const double smaller = std::min(a.volume, b.volume);
            // With `allowed` at 100 and `share` at 0.01, a smaller solid of 50,000 sets the limit
            // at 500, and one of 5,000 leaves it at 100.
            const double enough = std::max(allowed, share * smaller);
            if (BoxesShare(a.box, b.box) <= enough)
                continue;
            BRepAlgoAPI_Common common(a.shape, b.shape);
            if (!common.IsDone())
                continue;
            if (const double shared = Volume(common.Shape()); shared > enough)
                overlaps.push_back({a.path, b.path, shared, smaller});
        }
    std::ranges::sort(overlaps, std::ranges::greater{}, &StepOverlap::shared);
    return overlaps;
}
