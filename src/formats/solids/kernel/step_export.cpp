#include "core/replace_file.h"
#include "formats/solids/kernel/part_shapes.h"
#include "formats/solids/kernel/shape_copy.h"
#include "formats/solids/kernel/step_layout.h"
#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_model.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_StepModelType.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_MapOfShape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace {

constexpr int kMaxDepth = 8; // deeper nesting is taken for an assembly that holds itself
constexpr double kCubicMmPerDm3 = 1e6;

TCollection_ExtendedString Text(const QString& text)
{
    return TCollection_ExtendedString(text.toUtf8().constData(), Standard_True);
}

Handle(TCollection_HAsciiString) Ascii(const QString& text)
{
    return new TCollection_HAsciiString(text.toUtf8().constData());
}

// Turns assembly and part files into the labels of one document, each file once.
class DocumentBuilder {
public:
    explicit DocumentBuilder(const Handle(TDocStd_Document) & document)
        : shapes_(XCAFDoc_DocumentTool::ShapeTool(document->Main())),
          colours_(XCAFDoc_DocumentTool::ColorTool(document->Main())),
          materials_(XCAFDoc_DocumentTool::MaterialTool(document->Main()))
    {
    }

    TDF_Label Add(const QString& path, int depth = 0)
    {
        const QString key = QFileInfo(path).absoluteFilePath();
        if (const auto known = labels_.find(key); known != labels_.end())
            return known->second;
        if (depth > kMaxDepth)
            throw std::runtime_error(QString("%1: the assemblies hold each other").arg(path).toStdString());
        const TDF_Label label = IsSolidAssemblyFile(path) ? AddAssembly(path, depth) : AddPart(path);
        labels_[key] = label;
        return label;
    }

    /// Part occurrences under the assembly file, at every depth.
    int PartsIn(const QString& path) { return partsIn_[QFileInfo(path).absoluteFilePath()]; }

private:
    TDF_Label AddAssembly(const QString& path, int depth)
    {
        QString error;
        const auto assembly = ReadSolidAssembly(path, &error);
        if (!assembly)
            throw std::runtime_error(error.toStdString());
        const QDir folder = QFileInfo(path).dir();
        const TDF_Label label = shapes_->NewShape();
        TDataStd_Name::Set(label, Text(assembly->name.isEmpty() ? QFileInfo(path).completeBaseName() : assembly->name));
        int parts = 0;
        for (const SolidOccurrence& each : assembly->occurrences) {
            const QString childPath = folder.filePath(each.file);
            const TDF_Label child = Add(childPath, depth + 1);
            const TDF_Label component =
                shapes_->AddComponent(label, child, TopLoc_Location(PlacementTransform(each.placement)));
            TDataStd_Name::Set(component, Text(each.name));
            parts += IsSolidAssemblyFile(childPath) ? PartsIn(childPath) : 1;
        }
        partsIn_[QFileInfo(path).absoluteFilePath()] = parts;
        return label;
    }

    TDF_Label AddPart(const QString& path)
    {
        QString error;
        const auto part = ReadSolidPart(path, &error);
        if (!part)
            throw std::runtime_error(error.toStdString());
        const auto solid = CachedPartSolid(*part, error);
        if (!solid)
            throw std::runtime_error(QString("%1: %2").arg(path, error).toStdString());
        // Parts of one geometry share a solid; each part of the document has its own faces and edges, as a label
        // is found by its shape, on the same surfaces and curves, which the STEP file writes for each face anyway.
        const TopoDS_Shape shape = used_.Add(solid->shape) ? solid->shape : TopologyCopy(solid->shape);
        const QString stem = QFileInfo(path).completeBaseName();
        const TDF_Label label = shapes_->AddShape(shape, Standard_False);
        TDataStd_Name::Set(label, Text(part->code.isEmpty() ? stem : part->code));
        colours_->SetColor(
            label, Quantity_Color(part->colour.redF(), part->colour.greenF(), part->colour.blueF(), Quantity_TOC_sRGB),
            XCAFDoc_ColorGen);
        // The mass travels as the density that gives it over the solid's volume.
        const double volume = solid->volume / kCubicMmPerDm3;
        const double mass = part->mass.value_or(volume * part->density);
        const double density = volume > 0 ? mass / volume : 0;
        materials_->SetMaterial(label, Ascii(stem), Ascii(part->generator), density, Ascii("density"),
                                Ascii("POSITIVE_RATIO_MEASURE"));
        return label;
    }

    Handle(XCAFDoc_ShapeTool) shapes_;
    Handle(XCAFDoc_ColorTool) colours_;
    Handle(XCAFDoc_MaterialTool) materials_;
    std::map<QString, TDF_Label> labels_;
    std::map<QString, int> partsIn_;
    TopTools_MapOfShape used_;
};

// What a written file leaves behind: its document, its writer with the file's model, and the solids made for it,
// some hundred thousand objects that take a tenth of an export to take apart, which nobody needs to wait for.
struct Leftovers {
    Handle(TDocStd_Document) document;
    std::unique_ptr<STEPCAFControl_Writer> writer;
    PartSolids solids;
};

// Lets go of a file's leftovers on a thread of its own while the program goes on. The next file starts once the last
// one's are gone, so that there are never two files' in memory; and so does the program's end.
class Disposal {
public:
    Disposal() = default;
    Disposal(const Disposal&) = delete;
    Disposal& operator=(const Disposal&) = delete;
    ~Disposal() { Wait(); }

    void Wait()
    {
        if (thread_.joinable())
            thread_.join();
    }

    void Dispose(Leftovers leftovers)
    {
        Wait();
        try {
            thread_ = std::thread([held = std::move(leftovers)]() mutable { const Leftovers gone = std::move(held); });
        } catch (const std::system_error&) { // no thread to be had: they go here and now
        }
    }

private:
    std::thread thread_;
};

Disposal disposal;

// The program's end waits for a file's leftovers before the kernel's own statics go, most of which the first file made
// after this module's were: an exit calls its functions in the reverse order of their making.
void Dispose(Leftovers leftovers)
{
    static const bool waitedForAtExit = std::atexit([] { disposal.Wait(); }) == 0;
    (void)waitedForAtExit;
    disposal.Dispose(std::move(leftovers));
}

// The kernel reports the statistics of each transfer on standard output; only its failures matter here.
void QuietKernel()
{
    static const bool quiet = [] {
        for (const Handle(Message_Printer) & printer : Message::DefaultMessenger()->Printers())
            printer->SetTraceLevel(Message_Fail);
        return true;
    }();
    (void)quiet;
}

} // namespace

StepExportResult KernelStepAssembly(const QString& assemblyFile, const QString& stepFile)
{
    QuietKernel();
    disposal.Wait();
    StepExportResult result;
    Leftovers leftovers;
    const Handle(XCAFApp_Application) application = XCAFApp_Application::GetApplication();
    application->NewDocument("MDTV-XCAF", leftovers.document);
    try {
        DocumentBuilder builder(leftovers.document);
        builder.Add(assemblyFile);
        XCAFDoc_DocumentTool::ShapeTool(leftovers.document->Main())->UpdateAssemblies();
        result.parts = builder.PartsIn(assemblyFile);

        Interface_Static::SetCVal("write.step.schema", "AP214IS");
        Interface_Static::SetCVal("write.step.unit", "MM");
        leftovers.writer = std::make_unique<STEPCAFControl_Writer>();
        STEPCAFControl_Writer& writer = *leftovers.writer;
        writer.SetNameMode(true);
        writer.SetColorMode(true);
        writer.SetMaterialMode(true);
        if (!writer.Transfer(leftovers.document, STEPControl_AsIs))
            throw std::runtime_error("the assembly could not be turned into STEP");
        SettleLayout(writer.ChangeWriter().Model());
        const QString partial = stepFile + ".partial";
        if (writer.Write(QFile::encodeName(partial).constData()) != IFSelect_RetDone)
            throw std::runtime_error(QString("%1 cannot be written").arg(stepFile).toStdString());
        if (!ReplaceWithFile(partial, stepFile))
            throw std::runtime_error(QString("%1 cannot be replaced").arg(stepFile).toStdString());
        result.ok = true;
    } catch (const Standard_Failure& failure) {
        result.error = failure.GetMessageString();
    } catch (const std::exception& failure) {
        result.error = QString::fromUtf8(failure.what());
    }
    application->Close(leftovers.document);
    leftovers.solids = ForgetPartSolids();
    Dispose(std::move(leftovers));
    return result;
}
