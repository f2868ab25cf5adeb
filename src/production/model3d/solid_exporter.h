#pragma once

#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "production/model3d/integrator.h"
#include "production/model3d/placements.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

/// The export into our own solid modeller: the library's template parts are copied into the output folder and set
/// to the unit's sizes, the module and unit assemblies are written beside them, and the session's end writes the
/// whole unit as one STEP file, "centrale1.step".
class C3DSolidExporter : public C3DIntegrator {
public:
    int BuildModule(double x, double y, double z, double L, double H, double P, int module, int value,
                    const CModuleInfo& info) override;
    int BuildProfilePart(int module, MyModule& record, const CModuleInfo& info, bool compartment) override;
    int BuildBaseFrame(int module, MyModule& record) override;
    int Connect() override;
    int BuildSheetPart(int module, MyModule& record, const CModuleInfo& info, bool compartment) override;
    int CreateAssembly(const QString& source, const QString& target) override;
    int PrepareSession(bool begin, bool skipFiles) override;
    void TurnOverAlong(int module) override;
    std::optional<std::array<double, 2>> FreeRoom(int module, const ModuleBox& box, int axis) override;
    int PartsIn(int module) override;
    void SetClear(int module, int first, std::initializer_list<int> axes) override;

    // The component builders (component_builders.cpp)

    int BuildDamper(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& damper, int face,
                    double x, double y) override;
    int BuildSilencer(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& baffle) override;
    int BuildCoil(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& coil) override;
    int BuildElectricHeater(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& heater) override;
    int BuildHumidifier(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& pack) override;
    int BuildFilter(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& filter) override;
    int BuildSeparator(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& separator) override;
    int BuildPlateRecuperator(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& pack) override;
    int BuildRotaryRecuperator(int module, MyModule& record, const CModuleInfo& info,
                               const C3DComponent& wheel) override;
    int BuildFan(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& fan) override;
    int BuildMotor(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& motor) override;
    int BuildFanLengthPart(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& part) override;
    int BuildSlide(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& slide) override;
    int BuildFanOutlet(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& outlet) override;
    int BuildJoint(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& joint) override;
    int BuildBurner(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& burner) override;
    int BuildFlue(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& flue) override;

    /// Copies the template and sets its parameters, each to a tenth of a mm: 0 ready (or there already, and kept as
    /// it is), 1 not copied, 2 not made, which says "Error while creating part"; a part not made leaves no file.
    int MakeLibraryPart(const QString& templ, const QString& file, const std::vector<infoPar>& parameters);
    /// As `MakeLibraryPart` with the damper's sizes, from the template of that name in "SERRANDA"; says nothing.
    int MakeDamperPart(const QString& templ, const C3DComponent& damper);
    /// As `MakeLibraryPart` with the pack's model and sizes, from "UMIDIFICATORI"; says nothing.
    int MakeHumidifierPart(const C3DComponent& pack);
    /// Leaves the frame feature "TELAIO" out of the part file: false when the file cannot be read or written.
    bool SuppressFilterFrame(const QString& file);

    /// The part files of the module's twelve frame profiles by occurrence: 0, or 5, 6 or 7 when a profile along L,
    /// H or P cannot be prepared.
    int PrepareFrameProfiles(const CModuleInfo& info, const ModuleFrame& frame, int module, const QString& subfolder,
                             std::map<QString, QString>& files);
    /// The module's profile overrides in place of the template parts that their names name: codes as above.
    int PrepareProfileOverrides(int module, const CModuleInfo& info, const SolidAssembly& assembly,
                                const QString& subfolder, std::map<QString, QString>& files);
    /// Sets the freshly copied corner part, whose text is `copied`, to the module's corner and profile sizes: false
    /// when it cannot be.
    bool SizeCorner(const QString& file, const QByteArray& copied, const CModuleInfo& info);
    /// Prepares one frame profile; its file, or "-1" when the library part cannot be copied, "-2" when it cannot
    /// be set.
    QString PrepareProfilePart(const QString& name, double length, int module, const QString& subfolder, int number);
    /// Whose machinings `CutProfileMachinings` cuts: a frame profile's, or an omega's (machining kinds 3 and 4).
    enum class ProfileFamily { Frame, Omega };
    /// Drills the module's profile machinings of that profile number and family into the part, each a round hole of
    /// its size as radius, 30 mm deep from the part's face. The module is numbered from 1.
    void CutProfileMachinings(int module, int number, SolidPart& part, ProfileFamily family) const;
    /// 0 ready or reused, 1 not copied, 2 not set.
    int PrepareOmegaPart(const QString& name, double length, const QString& subfolder, int number, int module);
    /// 0 ready or reused, 1 not copied.
    int PreparePanelPart(const QString& name, const MyModule::Panel& panel, const QString& subfolder);

    /// The panel's part file name in the output folder.
    QString PanelFileName(const QString& name, const MyModule::Panel& panel) const;
    QString OmegaFileName(const QString& name, double length, int number) const;

    // Sheet-metal parts (sheet_metal_part.cpp, sheet_machinings.cpp, sheet_metal_placement.cpp)

    int OpenSheetMetalPart(const CQuotaLamiera& part, double, double) override;
    int BuildSheetMetalPart(int module, MyModule& record, const CModuleInfo& info, const CQuotaLamiera& part,
                            const std::array<double, 6>& values, int number, int mode, int face, bool reuse) override;
    /// Configures the library's template for the part and saves it under `file`, or with no file keeps it as
    /// `OpenSheet`: 0 made (or reused, when asked and the file is there), 1 the template is missing or cannot take
    /// the part, 2 the machinings cannot be cut or the file cannot be written; then no part file is left.
    int MakeSheetMetalPart(const CQuotaLamiera& part, const QString& file, bool reuse);
    /// Adds the cuts of the part's machinings to the configured template. Always 0.
    int AddSheetMetalMachinings(const CQuotaLamiera& part, double ox, double oy, SolidPart& sheet);
    QString SheetMetalTemplate() const;
    QString SheetMetalFileName(const CQuotaLamiera& part, int number) const;
    /// The part that `OpenSheetMetalPart` configured last.
    const std::optional<SolidPart>& OpenSheet() const { return m_openSheet; }

    QString UnitAssemblyFile() const;
    QString StepFile() const;
    /// Whether this export's session ended with its STEP file written; a file left from before does not count.
    bool StepWritten() const { return m_stepWritten; }
    QString ModuleAssemblyFile(const QString& name, int module) const;
    /// Writes the module assemblies that took parts, turns or moves since they were last written; the session's end
    /// and start do it. False, each told, when one cannot be written.
    bool WriteModuleAssemblies();

private:
    /// Whether a component whose part cannot be added to its module's assembly counts as placed.
    enum class Placing { Required, Tolerated };
    /// Prepares the part without a word: the codes of `MakeLibraryPart`.
    int PrepareLibraryPart(const QString& templ, const QString& file, const std::vector<infoPar>& parameters);
    QString TemplateFile(const ComponentPart& part) const;
    QString PartFileOf(const ComponentPart& part) const;
    /// Tells a preparation's failure, "Err %d" with "template missing" where it is; answers the code.
    int TellFailure(int code, const QString& templ, const QString& detail = {}) const;
    /// Prepares the part with `MakeLibraryPart` and places it; a failure is told.
    int BuildFromLibrary(int module, const CModuleInfo& info, const ComponentPart& part, Placing placing);
    /// Adds the prepared part to the assembly of the module of that number (from 1).
    int PlaceComponent(int module, const CModuleInfo& info, const ComponentPart& part, Placing placing);
    bool AddToModule(int module, const CModuleInfo& info, const SolidOccurrence& occurrence);
    /// The module's assembly as this export holds it, read once; null when it cannot be read.
    SolidAssembly* ModuleAssembly(const QString& file);
    /// How many occurrences the assembly of the module of that number (from 1) holds: 0 when it cannot be read.
    int OccurrencesIn(int module, const CModuleInfo& info);

    // What stands where in a module (free_room.cpp)

    /// The occurrence's part, read once; null when it cannot be read.
    const SolidPart* PartOf(const SolidOccurrence& occurrence);
    /// Where the occurrence's part lies in its module; nothing when the part cannot be made.
    std::optional<ModuleBox> PlacedBox(const SolidOccurrence& occurrence);
    /// The assembly of the module of that index (from 0), or null.
    SolidAssembly* ModuleAssemblyAt(int module);
    /// `FreeRoom` among those of the assembly's parts that `counts` takes.
    std::array<double, 2> RoomAmong(const SolidAssembly& assembly, const std::vector<bool>& counts,
                                    const ModuleBox& box, int axis);
    /// Gives the structure and the panels the weights that the casing priced, before the STEP file is written.
    void Weigh();
    /// Writes a part file of this export and keeps what `Weigh` needs of it: a panel or a structure part as the file
    /// holds it, of any other part that it is none.
    bool WritePart(const SolidPart& part, const QString& file);
    /// Writes a part with its weight.
    void WriteWeighedPart(const SolidPart& part, const QString& file);

    std::optional<SolidAssembly> m_unit;
    std::vector<int> m_built; ///< numbers of the modules placed in the unit assembly
    std::optional<SolidPart> m_openSheet;
    bool m_stepWritten = false;

    /// Each module's assembly as this export holds it, by its file. A module takes its parts one by one, and the
    /// assemblies are written when the session ends, each once, not at every part.
    std::map<QString, SolidAssembly> m_moduleAssemblies;
    /// The files of those changed since they were written.
    std::set<QString> m_unwritten;
    /// Each part file as read, and its box in its own frame, made once.
    std::map<QString, std::optional<SolidPart>> m_parts;
    /// Each part file that this export wrote, by its clean path: a panel or a structure part as the file reads back,
    /// nothing for a part that `Weigh` leaves as it is.
    std::map<QString, std::optional<SolidPart>> m_written;
    std::map<QString, std::optional<SolidBox>> m_partBounds;
    /// What each omega file that this export wrote was made of: the omegas of a number are named by their length
    /// alone, and the same omega of the other modules is the same file.
    struct OmegaMaking {
        QString library;
        double length = 0;
        std::vector<SolidCut> cuts; ///< the module's machinings, after the library part's own cuts
        bool operator==(const OmegaMaking&) const = default;
    };
    std::map<QString, OmegaMaking> m_omegasMade;
};
