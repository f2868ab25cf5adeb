// The builders of the components that the sections add to their modules: each prepares its part from the library's
// template and adds it, fixed, to the module's assembly.

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "production/model3d/solid_exporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace component_part;

namespace {

constexpr int kParameterDecimals = 1; // a parameter is set as "%.1f mm"

} // namespace

QString C3DSolidExporter::TemplateFile(const ComponentPart& part) const
{
    return libraryFolder + '/' + part.family + '/' + part.templ + kSolidPartExtension;
}

// Parts of all families lie side by side in the output folder, so the file name alone tells them
// apart, and components with equal names share one part.
QString C3DSolidExporter::PartFileOf(const ComponentPart& part) const
{
    return outputFolder + '/' + part.file + kSolidPartExtension;
}

// Returns 0 when the part is ready, whether new or made before, 1 when the template could not be
// copied, and 2 when the copy could not be given its parameters, computed or written. It shows no
// message itself; that is left to the callers.
int C3DSolidExporter::PrepareLibraryPart(const QString& templ, const QString& file,
                                         const std::vector<infoPar>& parameters)
{
    auto [code, part] = ReadLibraryPart(templ, file, false);
    if (code == copy_code::Existing)
        return 0; // made before: kept as it is, whatever the template says now
    if (code != copy_code::Copied)
        return 1;
    // The copy may exist on disk and still not have been read as a part; this then counts as a
    // failure and the copy is removed below.
    bool made = part.has_value();
    for (const infoPar& parameter : parameters) {
        // Testing made first keeps the empty optional from being dereferenced.
        if (!made || !part->HasParameter(parameter.nome)) {
            made = false; // the template has no such parameter
            break;
        }
        // Rounded to the precision in which parameters are set: 812.34 is stored as 812.3.
        part->parameters[parameter.nome] = RoundDecimals(parameter.valore, kParameterDecimals);
    }
    // The volume serves as a trial build: parameters that yield no computable solid are caught
    // before the part is written.
    if (made && SolidPartVolume(*part).has_value() && WritePart(*part, file))
        return 0;
    // A part that could not be made must not be reused by the next component of its sizes.
    QFile::remove(file);
    return 2;
}

// Adds a message for code 2 only. Code 1 passes silently, since TellFailure reports it together
// with the missing template.
int C3DSolidExporter::MakeLibraryPart(const QString& templ, const QString& file, const std::vector<infoPar>& parameters)
{
    const int code = PrepareLibraryPart(templ, file, parameters);
    if (code == 2)
        ShowError(Format("Error while creating part %s", file));
    return code;
}

// Makes the part without placing it. File name and parameters depend on the damper alone, so an
// empty module record, face 0 and zero coordinates will do; the placement computed from them is
// dropped.
int C3DSolidExporter::MakeDamperPart(const QString& templ, const C3DComponent& damper)
{
    const ComponentPart part = Damper(templ, damper, {}, 0, 0, 0);
    return PrepareLibraryPart(TemplateFile(part), PartFileOf(part), part.parameters);
}

// The empty record is enough here too, because Humidifier does not read its module.
int C3DSolidExporter::MakeHumidifierPart(const C3DComponent& pack)
{
    const ComponentPart part = Humidifier(pack, {});
    return PrepareLibraryPart(TemplateFile(part), PartFileOf(part), part.parameters);
}

bool C3DSolidExporter::SuppressFilterFrame(const QString& file)
{
    auto part = ReadSolidPart(file);
    if (!part)
        return false;
    // A part reused from an earlier filter already has the feature suppressed, so it is neither
    // rewritten nor listed twice.
    if (part->Suppressed("TELAIO"))
        return true;
    part->suppressed << "TELAIO";
    return WritePart(*part, file);
}

// Hands the code back unchanged, so that a builder can report and return in one statement. Code 1
// without detail and with no template on disk reads "Err 1: template missing" and the path.
int C3DSolidExporter::TellFailure(int code, const QString& templ, const QString& detail) const
{
    QString text = detail.isEmpty() ? Format("Err %d", code) : Format("Err %d: %s", code, detail);
    // Only code 1 can stem from a missing template; code 2 means that it was already copied.
    if (code == 1 && !QFileInfo::exists(templ))
        text += Format(": template missing %s", templ);
    ShowError(text);
    return code;
}

int C3DSolidExporter::PlaceComponent(int module, const CModuleInfo& info, const ComponentPart& part, Placing placing)
{
    const QString assemblyFile = ModuleAssemblyFile(info.modulo, module);
    // The number follows the module's occurrences, not those of this part: with two already there,
    // the next is named with ":3" even if it is the first of its kind.
    const int number = OccurrencesIn(module, info) + 1;
    const bool placed = AddToModule(module, info,
                                    {part.file + ":" + QString::number(number),
                                     QDir(outputFolder).relativeFilePath(PartFileOf(part)), part.placement, true});
    // A tolerated part that the assembly refuses is passed over without any message.
    if (placed || placing == Placing::Tolerated)
        return 0;
    ShowError(Format("%s cannot be written", assemblyFile));
    return 2;
}

// The damper's, the coil's and the electric heater's part counts as placed even when the module's assembly does not
// take it; for the others that is a failure.

int C3DSolidExporter::BuildDamper(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& damper,
                                  int face, double x, double y)
{
    constexpr const char* kTemplate = "SERRANDA";
    const ComponentPart part = Damper(kTemplate, damper, record, face, x, y);
    // MakeDamperPart must get the same template as the call above, or the file it makes would not
    // be the one placed below. Any code but 0 ends the build before the assembly is touched.
    if (const int code = MakeDamperPart(kTemplate, damper))
        return TellFailure(code, TemplateFile(part));
    return PlaceComponent(module, info, part, Placing::Tolerated);
}

// The common path: make or reuse the part, then place it. The placing mode governs only the second
// step, so a part that cannot be made is a failure even when Tolerated.
int C3DSolidExporter::BuildFromLibrary(int module, const CModuleInfo& info, const ComponentPart& part, Placing placing)
{
    if (const int code = MakeLibraryPart(TemplateFile(part), PartFileOf(part), part.parameters))
        return TellFailure(code, TemplateFile(part));
    return PlaceComponent(module, info, part, placing);
}

int C3DSolidExporter::BuildCoil(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& coil)
{
    return BuildFromLibrary(module, info, Coil(coil, record), Placing::Tolerated);
}

int C3DSolidExporter::BuildElectricHeater(int module, MyModule& record, const CModuleInfo& info,
                                          const C3DComponent& heater)
{
    return BuildFromLibrary(module, info, ElectricHeater(heater, record), Placing::Tolerated);
}

// A filter without its frame loses the frame's feature, also when its part was made before.
int C3DSolidExporter::BuildFilter(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& filter)
{
    // Does not go through BuildFromLibrary because the frame must be suppressed after the part is
    // made and before it is placed.
    const ComponentPart part = Filter(filter, record);
    if (const int code = MakeLibraryPart(TemplateFile(part), PartFileOf(part), part.parameters))
        return TellFailure(code, TemplateFile(part));
    // Suppressing changes the shared file. A frameless filter's name ends in "-0" and one with a
    // TELZ of 25 in "-25", which keeps the framed part out of it.
    if (LosesFilterFrame(filter) && !SuppressFilterFrame(PartFileOf(part))) {
        ShowError(Format("Error while creating part %s", PartFileOf(part)));
        return TellFailure(2, TemplateFile(part));
    }
    return PlaceComponent(module, info, part, Placing::Required);
}

int C3DSolidExporter::BuildSeparator(int module, MyModule& record, const CModuleInfo& info,
                                     const C3DComponent& separator)
{
    return BuildFromLibrary(module, info, Separator(separator, record), Placing::Required);
}

int C3DSolidExporter::BuildHumidifier(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& pack)
{
    // The real record is passed for the placement, while the part is made from the pack alone;
    // both calls give the same file name.
    const ComponentPart part = Humidifier(pack, record);
    if (const int code = MakeHumidifierPart(pack))
        return TellFailure(code, TemplateFile(part));
    return PlaceComponent(module, info, part, Placing::Required);
}

int C3DSolidExporter::BuildSilencer(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& baffle)
{
    return BuildFromLibrary(module, info, Silencer(baffle, record), Placing::Required);
}

// The builders below are given the module's index.

int C3DSolidExporter::BuildPlateRecuperator(int module, MyModule& record, const CModuleInfo& info,
                                            const C3DComponent& pack)
{
    // The steps below expect the module's number counted from 1, as the builders above receive it:
    // index 2 becomes 3. Without the 1 the part would be meant for another module.
    return BuildFromLibrary(module + 1, info, PlateRecuperator(pack, record), Placing::Required);
}

int C3DSolidExporter::BuildRotaryRecuperator(int module, MyModule& record, const CModuleInfo& info,
                                             const C3DComponent& wheel)
{
    return BuildFromLibrary(module + 1, info, RotaryRecuperator(wheel, record), Placing::Required);
}

// The part is named after the model alone, so a second fan of that model reuses the first one's
// part with the sizes set then.
int C3DSolidExporter::BuildFan(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& fan)
{
    return BuildFromLibrary(module + 1, info, Fan(fan, record), Placing::Required);
}

int C3DSolidExporter::BuildMotor(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& motor)
{
    return BuildFromLibrary(module + 1, info, Motor(motor, record), Placing::Required);
}

int C3DSolidExporter::BuildSlide(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& slide)
{
    return BuildFromLibrary(module + 1, info, Slide(slide, record), Placing::Required);
}

// A fan's length part tells its part file and its template when it cannot be made.
int C3DSolidExporter::BuildFanLengthPart(int module, MyModule& record, const CModuleInfo& info,
                                         const C3DComponent& length)
{
    // The side offset is in the file name but is not a parameter: equal lengths with different
    // offsets give separate files of the same shape. Only flags 0 and 1 get a placement of their
    // own.
    const ComponentPart part = FanLengthPart(length, record);
    const QString templ = TemplateFile(part), file = PartFileOf(part);
    if (const int code = MakeLibraryPart(templ, file, part.parameters))
        return TellFailure(code, templ, Format("%s-%s", file, templ));
    return PlaceComponent(module + 1, info, part, Placing::Required);
}

int C3DSolidExporter::BuildFanOutlet(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& outlet)
{
    return BuildFromLibrary(module + 1, info, FanOutlet(outlet, record), Placing::Required);
}

int C3DSolidExporter::BuildJoint(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& joint)
{
    return BuildFromLibrary(module + 1, info, Joint(joint, record), Placing::Required);
}

int C3DSolidExporter::BuildBurner(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& burner)
{
    return BuildFromLibrary(module + 1, info, Burner(burner, record), Placing::Required);
}

// Diameter and length are both in the name, as whole numbers: lengths of 1000.2 and 1000.4 share
// one file, which keeps the length of whichever was made first.
int C3DSolidExporter::BuildFlue(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& flue)
{
    return BuildFromLibrary(module + 1, info, Flue(flue, record), Placing::Required);
}
