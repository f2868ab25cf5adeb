/*
 * Builds a unit as solid files in outputFolder: library templates are copied, sized through their
 * parameters, cut, and placed as occurrences in one assembly per module, which the unit's assembly
 * then refers to. A run goes from PrepareSession(true) to CreateAssembly, then for a module
 * BuildModule before BuildProfilePart, BuildSheetPart and TurnOverAlong, and ends with
 * PrepareSession(false). Occurrences added after BuildModule gather in m_moduleAssemblies, and
 * m_unwritten marks the files that lag behind it. The closing call writes those, spreads the
 * casing's weights over the parts, then writes the unit and its STEP file. m_written remembers
 * parts as written, so that weighing need not read them back.
 */
#include "production/model3d/solid_exporter.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "production/model3d/placements.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr const char* kUnitAssembly = "centrale1";
constexpr const char* kStepFile = "centrale1.step";
// Generators whose parts share the structure's weight in Weigh. A generator in neither this list
// nor kPanels is a component there and keeps its template's weight.
const QStringList kStructure{"profile", "corner", "omega"};
const QStringList kPanels{"panel", "door"};
constexpr double kPanelDensity = 40; // kg/m3 of the insulation, the weight of a panel that the casing did not price

QString PartFile(const QString& folder, const QString& stem)
{
    return folder + '/' + stem + kSolidPartExtension;
}

// Occurrences hold their file relative to the output folder; Weigh joins the folder on again to
// find the part.
QString Relative(const QString& folder, const QString& file)
{
    return QDir(folder).relativeFilePath(file);
}

} // namespace

QString C3DSolidExporter::UnitAssemblyFile() const
{
    return outputFolder + '/' + kUnitAssembly + kSolidAssemblyExtension;
}

QString C3DSolidExporter::StepFile() const
{
    return outputFolder + '/' + kStepFile;
}

QString C3DSolidExporter::ModuleAssemblyFile(const QString& name, int module) const
{
    // The module number is padded to two digits: module 3 gives name_03, module 12 gives name_12.
    return Format("%s/%s_%02d", outputFolder, name, module) + kSolidAssemblyExtension;
}

// There is no program to reach, so connecting only sets the flag and cannot fail.
int C3DSolidExporter::Connect()
{
    connected = true;
    return 0;
}

// Opens the export when begin is true, else closes it. The result is 1 on every path, so a failure
// shows only through ShowError and m_stepWritten.
int C3DSolidExporter::PrepareSession(bool begin, bool skipFiles)
{
    QDir().mkpath(outputFolder);
    // Runs before the clearing below: it looks up each file of m_unwritten in m_moduleAssemblies
    // and empties that list, so no name is left there without its assembly.
    const bool modulesWritten = WriteModuleAssemblies();
    if (begin) {
        // QDir::rmdir removes a folder only when it is empty, so one that still holds files stays.
        QDir(outputFolder).rmdir("OldVersions");
        m_unit.reset();
        m_built.clear();
        m_stepWritten = false;
        m_moduleAssemblies.clear();
        m_written.clear();
        m_omegasMade.clear();
        return 1;
    }
    // With skipFiles the modules' assemblies are still written above; the weighing, the unit and
    // the STEP file are left out. A module that could not be written stops them too.
    if (skipFiles || !m_unit || !modulesWritten)
        return 1;
    // The weights go into the part files first, so that the unit and the STEP file are made when
    // the parts are final.
    Weigh();
    if (!WriteSolidAssembly(*m_unit, UnitAssemblyFile())) {
        ShowError(Format("%s cannot be written", UnitAssemblyFile()));
        return 1;
    }
    const StepExportResult step = WriteStepAssembly(UnitAssemblyFile(), StepFile());
    m_stepWritten = step.ok;
    if (!step.ok)
        ShowError(step.error);
    return 1;
}

// Copies the library's assembly under the target's name in lower case and loads m_unit, to which
// BuildModule adds its modules. It returns 0, or a copy code after showing the error. An existing
// file is accepted like a fresh copy.
int C3DSolidExporter::CreateAssembly(const QString& source, const QString& target)
{
    const QString file = outputFolder + '/' + target.toLower() + kSolidAssemblyExtension;
    QByteArray copied;
    const int code = CopyPartFile(libraryFolder + '/' + source + kSolidAssemblyExtension, file, true, &copied);
    if (code != copy_code::Copied && code != copy_code::Existing) {
        ShowError(Format("Err %d", code));
        return code;
    }
    QString error;
    // The copy's own text where it is the unit's file: nothing to read back.
    m_unit = file == UnitAssemblyFile() ? ReadSolidAssemblyText(copied, file, &error)
                                        : ReadSolidAssembly(UnitAssemblyFile(), &error);
    if (!m_unit) {
        ShowError(error);
        return copy_code::Failed;
    }
    m_unit->occurrences.clear(); // the library's assembly is the empty unit
    return 0;
}

// Returns the part's path, or "-1" when the library part was not obtained and "-2" when it could
// not be read or written; callers test for the leading '-'. Number -1 means a part shared by
// length: "abL" of 1200 becomes abL_1200. Otherwise the last letter gives way to module and
// number: "abL" in module 2, number 5, becomes ab-2-5.
QString C3DSolidExporter::PrepareProfilePart(const QString& name, double length, int module, const QString& subfolder,
                                             int number)
{
    const QString output =
        number == -1 ? Format("%s/%s_%.0f", outputFolder, name, length) + kSolidPartExtension
                     : Format("%s/%s-%d-%d", outputFolder, name.chopped(1), module, number) + kSolidPartExtension;
    auto [code, part] = ReadLibraryPart(PartFile(libraryFolder + '/' + subfolder, name), output, number != -1);
    // A part already in the output folder under this name is taken as it stands, neither sized nor
    // cut again.
    if (code == copy_code::Existing)
        return output;
    if (code != copy_code::Copied)
        return "-1";
    if (!part)
        return "-2";
    part->parameters["LEN"] = RoundDecimals(length, 1);
    // A shared part gets no machinings, as a hole meant for one module would appear in each module
    // that uses the file.
    if (number != -1)
        CutProfileMachinings(module, number, *part, ProfileFamily::Frame);
    if (!WritePart(*part, output))
        return "-2";
    return output;
}

namespace {

// One depth for each hole, since no depth is taken from the machining.
constexpr double kProfileHoleDepth = 30; // mm

// Types 3 and 4 belong to omegas, the others to frame profiles. CutProfileMachinings needs the
// split because idProfilo alone does not tell the two families apart.
bool IsOmegaMachining(const infoLavProfili& machining)
{
    return machining.tipoLavorazione == 3 || machining.tipoLavorazione == 4;
}

} // namespace

// The casing gives no profile machinings to the export's modules today; a module that has them gets them cut.
void C3DSolidExporter::CutProfileMachinings(int module, int number, SolidPart& part, ProfileFamily family) const
{
    // Modules count from 1, so module must lie between 1 and the size of modules.
    const MyModule& record = modules.at(module - 1);
    for (const infoLavProfili& machining : record.lavProfili) {
        if (machining.idProfilo != number || IsOmegaMachining(machining) != (family == ProfileFamily::Omega) ||
            machining.lunghezza <= 0)
            continue;
        // The cut's size is twice lunghezza: a machining with lunghezza 4 gives a = 8. Cuts are
        // appended, so those the part already has remain.
        part.cuts.push_back({.shape = SolidCut::Shape::Round,
                             .x = machining.x,
                             .y = machining.y,
                             .a = 2 * machining.lunghezza,
                             .depth = kProfileHoleDepth});
    }
}

// The module's assembly is read once and then kept as it was last written, as a module takes its parts one by one:
// each of them read the whole file back, more of it with each part.
SolidAssembly* C3DSolidExporter::ModuleAssembly(const QString& file)
{
    auto known = m_moduleAssemblies.find(file);
    if (known == m_moduleAssemblies.end()) {
        // A failed read is not kept, so the next call tries the file again. On success the pointer
        // leads into the map itself and must not be held across BuildModule or
        // PrepareSession(true), which erase entries.
        auto assembly = ReadSolidAssembly(file);
        if (!assembly)
            return nullptr;
        known = m_moduleAssemblies.emplace(file, std::move(*assembly)).first;
    }
    return &known->second;
}

// Adds the occurrence in memory only; the file follows when WriteModuleAssemblies runs. False
// means the module's assembly could not be read, and nothing was added.
bool C3DSolidExporter::AddToModule(int module, const CModuleInfo& info, const SolidOccurrence& occurrence)
{
    const QString file = ModuleAssemblyFile(info.modulo, module);
    SolidAssembly* known = ModuleAssembly(file);
    if (!known)
        return false;
    known->occurrences.push_back(occurrence);
    // A file is marked once however many parts are added, so it is written once for all of them.
    m_unwritten.insert(file);
    return true;
}

// Counts what is in memory, parts not yet written included. Zero can mean an empty assembly or one
// that could not be read.
int C3DSolidExporter::OccurrencesIn(int module, const CModuleInfo& info)
{
    const SolidAssembly* assembly = ModuleAssembly(ModuleAssemblyFile(info.modulo, module));
    return assembly ? static_cast<int>(assembly->occurrences.size()) : 0;
}

// Tries each marked file even after one has failed, and returns false if one did. The marks are
// dropped in either case, so a failed file is tried again only after a new change marks it. Each
// marked file must have its entry in m_moduleAssemblies, as at() throws without it.
bool C3DSolidExporter::WriteModuleAssemblies()
{
    bool written = true;
    for (const QString& file : m_unwritten)
        if (!WriteSolidAssembly(m_moduleAssemblies.at(file), file)) {
            ShowError(Format("%s cannot be written", file));
            written = false;
        }
    m_unwritten.clear();
    return written;
}

namespace {

// The order matters: a letter's place here gives the failure code of ProfileFailure, so L is 5, H
// is 6 and P is 7.
constexpr char kDirections[] = "LHP";

/// 5, 6 or 7: the frame profile of that direction could not be prepared.
int ProfileFailure(QChar direction)
{
    return 5 + static_cast<int>(QString(kDirections).indexOf(direction));
}

} // namespace

// With profile machinings each of the twelve profiles gets its own numbered part, else each direction one part shared
// by every module of its length.
int C3DSolidExporter::PrepareFrameProfiles(const CModuleInfo& info, const ModuleFrame& frame, int module,
                                           const QString& subfolder, std::map<QString, QString>& files)
{
    if (lavorazioniProfili) {
        for (const FrameProfile& profile : FrameProfiles()) {
            const QString file = PrepareProfilePart(info.profilo + profile.direction, frame.Length(profile.direction),
                                                    module, subfolder, profile.number);
            if (file.startsWith('-'))
                return ProfileFailure(profile.direction);
            // The key must equal the occurrence's name in the library's assembly, because
            // BuildModule looks the file up by that name.
            files[info.profilo + profile.occurrence] = file;
        }
        return 0;
    }
    std::map<QChar, QString> shared;
    for (const QChar direction : QString(kDirections))
        shared[direction] =
            PrepareProfilePart(info.profilo + direction, frame.Length(direction), module, subfolder, -1);
    // Checked in the order of kDirections, so if several fail the first letter gives the code.
    // Nothing enters files until all three are ready.
    for (const QChar direction : QString(kDirections))
        if (shared[direction].startsWith('-'))
            return ProfileFailure(direction);
    for (const FrameProfile& profile : FrameProfiles())
        files[info.profilo + profile.occurrence] = shared[profile.direction];
    return 0;
}

// An override's part, as long as its second size, takes the place of the first template part whose name holds the
// override's name, in every occurrence of it; the record keeps its file.
int C3DSolidExporter::PrepareProfileOverrides(int module, const CModuleInfo& info, const SolidAssembly& assembly,
                                              const QString& subfolder, std::map<QString, QString>& files)
{
    for (size_t i = 0; i < info.profili.size(); ++i) {
        const profili3DInfo& override = info.profili[i];
        // The search runs over the assembly as the library has it, since BuildModule changes the
        // occurrences only afterwards. One override therefore never matches a file that another
        // has just put in.
        const auto replaced = std::ranges::find_if(assembly.occurrences, [&](const SolidOccurrence& occurrence) {
            return occurrence.file.contains(override.nome) && occurrence.file != override.nomeFile;
        });
        const QString file = PrepareProfilePart(override.nome, override.lunghezza, module, subfolder, -1);
        // The code follows the direction of the replaced occurrence, the first of its name's last
        // three characters: a name ending in "H:2" gives 6. With nothing to replace it is L's 5.
        if (file.startsWith('-'))
            return replaced == assembly.occurrences.end() ? ProfileFailure('L')
                                                          : ProfileFailure(replaced->name.right(3).front());
        // info is const, so the file is kept in the module's own record, provided that record
        // exists and has an override at this place.
        if (module >= 1 && module <= static_cast<int>(modules.size()) && i < modules[module - 1].info.profili.size())
            modules[module - 1].info.profili[i].nomeFile = file;
        if (replaced == assembly.occurrences.end())
            continue;
        // Overwrites what PrepareFrameProfiles entered under the same names, which is why the
        // overrides come after it.
        for (const SolidOccurrence& occurrence : assembly.occurrences)
            if (occurrence.file == replaced->file)
                files[occurrence.name] = file;
    }
    return 0;
}

// The corner piece fills the frame's corner between the ends of its three profiles: legs of the profile's section
// as long as the corner's size.
bool C3DSolidExporter::SizeCorner(const QString& file, const QByteArray& copied, const CModuleInfo& info)
{
    // Works from the text the copying handed over, so the fresh copy need not be read back.
    auto corner = ReadSolidPartText(copied, file);
    if (!corner)
        return false;
    corner->parameters["SIZE"] = info.dimAngolo[0];
    corner->parameters["PROFILE"] = info.dimProfilo[0];
    return WritePart(*corner, file);
}

// Starts the module's assembly anew from the library, so it must run before parts are added to
// that module. It returns 0 when done, 1 for a missing folder or module name, 20 for the corner,
// 31 to 33 for a side too short, 3 or 4 when the assembly cannot be read or written, 5 to 7 for a
// profile, or the copy code of the assembly.
int C3DSolidExporter::BuildModule(double x, double y, double z, double L, double H, double P, int module, int,
                                  const CModuleInfo& info)
{
    if (libraryFolder.isEmpty() || outputFolder.isEmpty() || info.modulo.isEmpty())
        return 1;
    const QString subfolder = info.LibrarySubfolder();
    const QString library = libraryFolder + '/' + subfolder;
    const QString assemblyFile = ModuleAssemblyFile(info.modulo, module);
    m_moduleAssemblies.erase(assemblyFile); // made again from the library's
    // Without this, an early return below would leave a mark whose assembly is gone, and
    // WriteModuleAssemblies would fail on looking it up.
    m_unwritten.erase(assemblyFile);
    QByteArray libraryAssembly; // what the module's file holds until its frame is written
    const int copied =
        CopyPartFile(library + '/' + info.modulo + kSolidAssemblyExtension, assemblyFile, true, &libraryAssembly);
    if (copied != copy_code::Copied && copied != copy_code::Existing)
        return copied;
    const QString cornerFile = PartFile(outputFolder, info.angolo);
    if (!info.angolo.isEmpty()) {
        QByteArray libraryCorner;
        const int code = CopyPartFile(PartFile(library, info.angolo), cornerFile, false, &libraryCorner);
        // Modules with the same corner share one file. Only a fresh copy is sized below; one
        // already there is used as it is.
        if (code != copy_code::Copied && code != copy_code::Existing)
            return 20;
        if (code == copy_code::Copied)
            m_written.erase(QDir::cleanPath(cornerFile)); // the library's, until it is sized
        if (code == copy_code::Copied && !SizeCorner(cornerFile, libraryCorner, info))
            return 20;
        // Two corners must fit along each side: with corners of 60, a side of 100 leaves -20 and
        // is refused, while 120 leaves 0 and passes.
        if (L - 2 * info.dimAngolo[0] < 0)
            return 31;
        if (H - 2 * info.dimAngolo[1] < 0)
            return 32;
        if (P - 2 * info.dimAngolo[2] < 0)
            return 33;
    }

    const ModuleFrame frame{L, H, P, info.dimProfilo[0], info.dimAngolo};
    std::map<QString, QString> files; // occurrence -> part file
    if (const int code = PrepareFrameProfiles(info, frame, module, subfolder, files))
        return code;
    auto assembly = ReadSolidAssemblyText(libraryAssembly, assemblyFile);
    if (!assembly)
        return 3;
    // Must follow PrepareFrameProfiles, whose entries it replaces, and precede the loop below,
    // which changes the file names it searches.
    if (const int code = PrepareProfileOverrides(module, info, *assembly, subfolder, files))
        return code;
    for (SolidOccurrence& occurrence : assembly->occurrences) {
        // Profiles are known by their full occurrence name and placed by its last three
        // characters. Corners are known by the text before the colon and placed by the number
        // after it. Any other occurrence keeps the library's file and placement and is only fixed.
        if (const auto file = files.find(occurrence.name); file != files.end()) {
            occurrence.file = Relative(outputFolder, file->second);
            occurrence.placement = frame.ProfilePlacement(occurrence.name.right(3));
        } else if (!info.angolo.isEmpty() && occurrence.name.startsWith(info.angolo + ':')) {
            occurrence.file = Relative(outputFolder, cornerFile);
            occurrence.placement = frame.CornerPlacement(occurrence.name.mid(info.angolo.size() + 1).toInt());
        }
        occurrence.fixed = true;
    }
    if (!WriteSolidAssembly(*assembly, assemblyFile))
        return 4;
    // Kept only once the file is written, so memory and disk agree here and the file needs no mark
    // in m_unwritten.
    m_moduleAssemblies.emplace(assemblyFile, std::move(*assembly));
    // The unit's placement takes a tenth of the given coordinates: an x of 1500 is placed at 150.
    if (m_unit)
        m_unit->occurrences.push_back({Format("%s_%02d:%d", info.modulo, module, 1),
                                       Relative(outputFolder, assemblyFile),
                                       {x / 10, y / 10, z / 10, {}},
                                       true});
    // Weigh visits only the modules listed here, so one that failed adds nothing to the weights.
    m_built.push_back(module);
    return 0;
}

// The name does not hold the module, so modules can share an omega. Length 850 gives name_850, and
// with number 3 name_850-3.
QString C3DSolidExporter::OmegaFileName(const QString& name, double length, int number) const
{
    return (number == -1 ? Format("%s/%s_%.0f", outputFolder, name, length)
                         : Format("%s/%s_%.0f-%d", outputFolder, name, length, number)) +
           kSolidPartExtension;
}

// Returns 0 when the file is ready, 1 when the library part was not obtained and 2 when it could
// not be read, measured or written.
int C3DSolidExporter::PrepareOmegaPart(const QString& name, double length, const QString& subfolder, int number,
                                       int module)
{
    const QString output = OmegaFileName(name, length, number);
    const QString library = PartFile(libraryFolder + '/' + subfolder, name);
    // All that decides the content of the part: its template, its length to one decimal and its
    // cuts. Two equal makings give the same file.
    OmegaMaking making{library, RoundDecimals(length, 1), {}};
    const bool known = module >= 1 && module <= static_cast<int>(modules.size());
    if (number != -1 && known) {
        // A throwaway part that only gathers the cuts, so that they can be compared before a file
        // is touched.
        SolidPart machinings;
        CutProfileMachinings(module, number, machinings, ProfileFamily::Omega);
        making.cuts = std::move(machinings.cuts);
        // The omega of that number in another module, of the same length and machinings, is the same file.
        if (const auto made = m_omegasMade.find(output); made != m_omegasMade.end() && made->second == making)
            return 0;
    }
    // Forgotten before the file is made again, so that a failure below leaves no record of a part
    // that was not finished.
    m_omegasMade.erase(output);
    auto [code, part] = ReadLibraryPart(library, output, number != -1);
    if (code == copy_code::Existing)
        return 0;
    if (code != copy_code::Copied)
        return 1;
    if (!part)
        return 2;
    part->parameters["LEN"] = making.length;
    if (number != -1)
        CutProfileMachinings(module, number, *part, ProfileFamily::Omega);
    // A part whose volume cannot be worked out is refused before it is written; Weigh needs that
    // volume for the structure's density.
    if (!SolidPartVolume(*part).has_value() || !WritePart(*part, output))
        return 2;
    if (number != -1 && known)
        m_omegasMade.emplace(output, std::move(making));
    return 0;
}

// Makes and places the omegas one by one and stops at the first failure, leaving those already
// added in the module.
int C3DSolidExporter::BuildProfilePart(int module, MyModule& record, const CModuleInfo& info, bool compartment)
{
    for (const MyModule::Omega& omega : record.omega) {
        OmegaValues values = OmegaValuesOf(omega, info);
        const int number = lavorazioniProfili ? omega.numero : -1;
        const double length = values.length;
        if (const int code = PrepareOmegaPart(values.name, length, info.LibrarySubfolder(), number, module)) {
            ShowError(Format("Err %d", code));
            return code;
        }
        const SolidPlacement at = OmegaPlacement(omega, values, record, compartment);
        const QString file = OmegaFileName(values.name, length, number);
        // The occurrence carries the omega's number even where the file is shared, so two omegas
        // of one length stay apart as name_850:1 and name_850:2.
        if (!AddToModule(module, info,
                         {QFileInfo(file).completeBaseName() + ":" + QString::number(omega.numero),
                          Relative(outputFolder, file), at, true}))
            return 2;
    }
    return 0;
}

// The name tells the content, so equal panels share one file and PreparePanelPart can leave an
// existing one alone. A panel 50 thick, 600 by 800, with a 200 by 300 cut-out at 100, 150 and
// nothing else cut gives name_50-600X800-200X300X100X150-1-S, or F at the end with
// lavorazioniPannelli.
QString C3DSolidExporter::PanelFileName(const QString& name, const MyModule::Panel& panel) const
{
    const QString letter = lavorazioniPannelli ? "F" : "S";
    const double d = panel.spessoreExport;
    const std::vector<lavPann>& cuts = panel.lavorazioni;
    // HasCutOut is asked first, so front() is reached only for a panel it accepts. Only the first
    // machining can be spelled out in the name.
    const bool told =
        HasCutOut(panel) && (cuts.front().tipo == machining::CutOut || cuts.front().tipo == machining::RoundHole);
    QString stem;
    if (told) {
        const lavPann& first = cuts.front();
        stem = Format("%s_%.0f-%.0fX%.0f-%dX%dX%dX%d-%d-", name, d, panel.x, panel.y, first.sx, first.sy,
                      static_cast<int>(first.x), static_cast<int>(first.y), first.tipo == machining::CutOut ? 1 : 2);
    } else {
        stem = Format("%s_%.0f-%.0fX%.0f-", name, d, panel.x, panel.y);
    }
    // Whatever else is cut into the panel makes it another part: a digest of it keeps the file apart.
    const std::vector<lavPann> untold = UntoldMachinings(panel, told, lavorazioniPannelli);
    if (!untold.empty()) {
        QByteArray text;
        // Type, position to a tenth and size all count, and so does the order: the same cuts
        // listed otherwise give another digest.
        for (const lavPann& cut : untold)
            text += Format("%d %.1f %.1f %d %d;", cut.tipo, cut.x, cut.y, cut.sx, cut.sy).toUtf8();
        stem += "M" + QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(8) + "-";
    }
    return outputFolder + '/' + stem + letter + kSolidPartExtension;
}

int C3DSolidExporter::PreparePanelPart(const QString& name, const MyModule::Panel& panel, const QString& subfolder)
{
    const QString output = PanelFileName(name, panel);
    // The library has one template per thickness, so a panel 50 thick is made from name_50.
    const QString library = Format("%s/%s/%s_%.0f", libraryFolder, subfolder, name, panel.spessoreExport);
    auto [code, part] = ReadLibraryPart(library + kSolidPartExtension, output, false);
    if (code == copy_code::Existing)
        return 0;
    if (code != copy_code::Copied || !part)
        return 1;
    part->parameters["LEN"] = panel.x;
    part->parameters["ALT"] = panel.y;
    part->code = panel.codice;
    // Stands unless Weigh replaces it with the priced share. Thickness 50 and area 2 give 50 * 2 /
    // 1000 * 40 = 4 kg.
    part->mass = panel.spessoreExport * panel.area / 1000 * kPanelDensity;
    // Takes the same flag as PanelFileName, so the cuts agree with the letter and digest in the
    // name.
    part->cuts = PanelCuts(panel, lavorazioniPannelli);
    if (!WritePart(*part, output)) {
        // A file left here would count as existing at the next panel of this name and be taken for
        // a finished part.
        QFile::remove(output);
        return 1;
    }
    return 0;
}

int C3DSolidExporter::BuildSheetPart(int module, MyModule& record, const CModuleInfo& info, bool compartment)
{
    // Counts through all the module's panels and doors, so occurrences of one shared file still
    // get different names.
    int index = 0;
    for (const MyModule::Panel& panel : record.pannelli) {
        const QString name = panel.bDoor == door_kind::Door        ? info.porta1
                             : panel.bDoor == door_kind::Removable ? info.porta2
                                                                   : info.pannello;
        if (const int code = PreparePanelPart(name, panel, info.LibrarySubfolder())) {
            ShowError(Format("Err %d", code));
            return code;
        }
        const QString file = PanelFileName(name, panel);
        if (!AddToModule(module, info,
                         {QFileInfo(file).completeBaseName() + ":" + QString::number(++index),
                          Relative(outputFolder, file), PanelPlacement(panel, record, info, compartment), true}))
            return 1;
    }
    return 0;
}

// Each part turns half about the upright through the module's middle along it and its own middle across, which stands
// it where a mirror along the unit would without turning it inside out.
void C3DSolidExporter::TurnOverAlong(int module)
{
    // A module out of range, or one whose assembly is not in memory, is left as it is. Parts added
    // after this call are not turned, so it belongs after the module's last part.
    if (module < 1 || module > static_cast<int>(modules.size()))
        return;
    const MyModule& record = modules[module - 1];
    const QString file = ModuleAssemblyFile(record.info.modulo, module);
    const auto known = m_moduleAssemblies.find(file);
    if (known == m_moduleAssemblies.end())
        return;
    // A point 300 along a module 2000 long goes to 1700, while the part's middle across stays
    // where it was. A part without a box keeps its placement.
    for (SolidOccurrence& occurrence : known->second.occurrences)
        if (const auto placed = PlacedBox(occurrence))
            occurrence.placement =
                HalfTurnedAbout(occurrence.placement, record.L / 2, (placed->min[1] + placed->max[1]) / 2);
    m_unwritten.insert(file);
}

// Writes the part and keeps m_written in step: a panel or structure part is stored as
// WriteSolidPartAsRead gives it back, for Weigh to use in place of the file. A failed write drops
// the entry, so that no older content stands for the file.
bool C3DSolidExporter::WritePart(const SolidPart& part, const QString& file)
{
    // Cleaned so that different spellings of one path meet in the same entry; Weigh cleans its
    // paths likewise.
    const QString key = QDir::cleanPath(file);
    if (!kPanels.contains(part.generator) && !kStructure.contains(part.generator)) {
        const bool written = WriteSolidPart(part, file);
        if (written)
            m_written.insert_or_assign(key, std::nullopt); // weighs what its template says
        else
            m_written.erase(key);
        return written;
    }
    auto written = WriteSolidPartAsRead(part, file);
    if (!written) {
        m_written.erase(key);
        return false;
    }
    m_written.insert_or_assign(key, std::move(written));
    return true;
}

void C3DSolidExporter::WriteWeighedPart(const SolidPart& part, const QString& file)
{
    m_written.erase(QDir::cleanPath(file)); // a later weighing reads its file
    WriteSolidPart(part, file);
}

// The casing prices each module's panels and structure by weight; the model's parts are given the same: each panel
// its share of the panels' weight by its area, the profiles and corners one density that weighs them as priced.
void C3DSolidExporter::Weigh()
{
    double panelWeight = 0, structureWeight = 0;
    std::map<QString, int> uses;              // part file -> occurrences
    std::map<QString, const SolidPart*> read; // part file -> the part as this export read it, if it did
    for (const int module : m_built) {
        const MyModule& record = modules.at(module - 1);
        panelWeight += record.pesoPannelli;
        structureWeight += record.pesoStruttura;
        const SolidAssembly* assembly = ModuleAssembly(ModuleAssemblyFile(record.info.modulo, module));
        if (assembly)
            for (const SolidOccurrence& occurrence : assembly->occurrences) {
                const QString file = QDir(outputFolder).filePath(occurrence.file);
                // Counts over all built modules, so a file shared by several weighs once for each
                // occurrence.
                ++uses[file];
                // m_parts is searched by the occurrence's relative file, while read and uses go by
                // the joined path.
                if (const auto known = m_parts.find(occurrence.file); known != m_parts.end() && known->second)
                    read.emplace(file, &*known->second);
            }
    }
    // Holds copies, since WriteWeighedPart erases entries of m_written while the loops below still
    // need the parts.
    std::map<QString, SolidPart> panels, structure;
    double area = 0, volume = 0;
    for (const auto& [file, count] : uses) {
        // What this export wrote, else what it read of a part kept from before, else the file.
        const auto written = m_written.find(QDir::cleanPath(file));
        const auto known = read.find(file);
        // An entry without a value in m_written marks a component: it ends as no part and is
        // skipped without reading its file.
        auto part = written != m_written.end() ? written->second
                    : known != read.end()      ? std::optional<SolidPart>(*known->second)
                                               : ReadSolidPart(file);
        if (!part)
            continue;
        if (kPanels.contains(part->generator)) {
            // Two panels of 600 by 800 add 2 * 600 * 800 / 1e6 = 0.96 to the area.
            area += count * part->Parameter("LEN") * part->Parameter("ALT") / 1e6;
            panels[file] = *part;
        } else if (!kStructure.contains(part->generator)) {
            continue; // a component weighs what its template says
        } else if (const auto solid = SolidPartVolume(*part)) {
            volume += count * *solid / 1e6;
            structure[file] = *part;
        }
    }
    // Without a priced weight the panels keep the mass they have. Otherwise 30 over an area of 3
    // gives a 600 by 800 panel 0.48 * 30 / 3 = 4.8; this is the mass of one panel, as its count is
    // already in the area.
    if (panelWeight > 0 && area > 0)
        for (auto& [file, part] : panels) {
            part.mass = part.Parameter("LEN") * part.Parameter("ALT") / 1e6 * panelWeight / area;
            WriteWeighedPart(part, file);
        }
    if (structureWeight > 0 && volume > 0)
        for (auto& [file, part] : structure) {
            // The mass is cleared so that the part is weighed by its density: a weight of 54 over
            // a volume of 20 gives each structure part 2.7.
            part.mass.reset();
            part.density = structureWeight / volume;
            WriteWeighedPart(part, file);
        }
}
