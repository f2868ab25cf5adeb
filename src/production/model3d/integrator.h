#pragma once

#include "formats/solids/solid_part.h"
#include "production/model3d/components.h"
#include "production/model3d/model_records.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <vector>

class COffer;

/// Copy codes of `C3DIntegrator::CopyPartFile`.
namespace copy_code {
inline constexpr int Copied = 0;    ///< a fresh copy, which the caller fills in
inline constexpr int Existing = 12; ///< the part is there already and is used as it is
inline constexpr int NoName = 16;
inline constexpr int Failed = 18;
} // namespace copy_code

/// The 3-D model export as the driver and the sections see it: the options and folders of one export, the module
/// records, and the operations that build the unit's assembly in a solid-modelling program. One object serves one
/// export.
class C3DIntegrator {
public:
    virtual ~C3DIntegrator() = default;

    // Options of the export dialog.
    bool assemblaLamiere = true;
    bool assemblaComponenti = true;
    bool assemblaPannelli = true;
    bool assemblaOmega = true;
    bool lavorazioniLamiere = true;
    bool lavorazioniPannelli = true;
    bool lavorazioniProfili = true;
    bool assemblaBasamento = false;
    int moduleIndex = -1; ///< from 0; -1 exports the whole unit
    bool connected = false;
    QString libraryFolder;
    QString outputFolder;
    std::vector<MyModule> modules;

    virtual int BuildModule(double x, double y, double z, double L, double H, double P, int module, int value,
                            const CModuleInfo& info) = 0;
    virtual int BuildProfilePart(int module, MyModule& record, const CModuleInfo& info, bool compartment) = 0;
    virtual int BuildBaseFrame(int module, MyModule& record) = 0;
    virtual int Connect() = 0;
    virtual int BuildSheetPart(int module, MyModule& record, const CModuleInfo& info, bool compartment) = 0;
    virtual int CreateAssembly(const QString& source, const QString& target) = 0;
    virtual int PrepareSession(bool begin, bool skipFiles);

    // The sections' way in, one a component: each takes the index of the module (from 0) and answers its builder's
    // result. An index outside the module list throws std::out_of_range.
    int BuildDamperAt(int module, const C3DComponent& damper, int face, double x, double y);
    int BuildSilencerAt(int module, const C3DComponent& baffle);
    int BuildCoilAt(int module, const C3DComponent& coil);
    int BuildElectricHeaterAt(int module, const C3DComponent& heater);
    int BuildHumidifierAt(int module, const C3DComponent& pack);
    int BuildFilterAt(int module, const C3DComponent& filter);
    int BuildSeparatorAt(int module, const C3DComponent& separator);
    int BuildPlateRecuperatorAt(int module, const C3DComponent& pack);
    int BuildRotaryRecuperatorAt(int module, const C3DComponent& wheel);
    int BuildFanAt(int module, const C3DComponent& fan);
    int BuildMotorAt(int module, const C3DComponent& motor);
    int BuildFanLengthPartAt(int module, const C3DComponent& part);
    int BuildSlideAt(int module, const C3DComponent& slide);
    int BuildFanOutletAt(int module, const C3DComponent& outlet);
    int BuildJointAt(int module, const C3DComponent& joint);
    int BuildBurnerAt(int module, const C3DComponent& burner);
    int BuildFlueAt(int module, const C3DComponent& flue);

    // The builders: each makes its component's part from the library's template and adds it, fixed, to the module's
    // assembly: 0 done (also with a part made before), 1 its template cannot be copied, 2 its part cannot be made;
    // nothing is placed then. The damper, silencer, coil, electric heater, humidifier, filter and separator are given
    // the module's number (from 1); the others its index (from 0).
    virtual int BuildDamper(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& damper, int face,
                            double x, double y) = 0;
    virtual int BuildSilencer(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& baffle) = 0;
    virtual int BuildCoil(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& coil) = 0;
    virtual int BuildElectricHeater(int module, MyModule& record, const CModuleInfo& info,
                                    const C3DComponent& heater) = 0;
    virtual int BuildHumidifier(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& pack) = 0;
    virtual int BuildFilter(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& filter) = 0;
    virtual int BuildSeparator(int module, MyModule& record, const CModuleInfo& info,
                               const C3DComponent& separator) = 0;
    virtual int BuildPlateRecuperator(int module, MyModule& record, const CModuleInfo& info,
                                      const C3DComponent& pack) = 0;
    virtual int BuildRotaryRecuperator(int module, MyModule& record, const CModuleInfo& info,
                                       const C3DComponent& wheel) = 0;
    virtual int BuildFan(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& fan) = 0;
    virtual int BuildMotor(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& motor) = 0;
    virtual int BuildFanLengthPart(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& part) = 0;
    virtual int BuildSlide(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& slide) = 0;
    virtual int BuildFanOutlet(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& outlet) = 0;
    virtual int BuildJoint(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& joint) = 0;
    /// The gas heater's burner, given the module's index as the fan.
    virtual int BuildBurner(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& burner) = 0;
    /// The burner's flue, given the module's index as the fan.
    virtual int BuildFlue(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& flue) = 0;

    // Sheet-metal parts: a record of the casing's formula-driven parts made from the library's template.

    /// A machining's reference point on the part's flat sheet, mm.
    struct MachiningPoint {
        double x = 0, y = 0;
    };
    /// From the point's offsets, its horizontal and vertical reference kinds and the gap of each bend; a dimension
    /// list too short for the kinds throws std::out_of_range.
    static MachiningPoint GetMachiningOrigin(double x0, double y0, int horizontal, int vertical, double gap,
                                             const CQuotaLamiera& part);
    /// Configures the template for the part and keeps it, unsaved: 0, or 1 and 2 as `BuildSheetMetalPart`.
    virtual int OpenSheetMetalPart(const CQuotaLamiera& part, double, double) = 0;
    /// Places the part in the module of that index (from 0) by a mode and a face, from six values of which the first
    /// three are its position: 0 placed, 1 its template could not be configured, 2 it could not be made or placed.
    /// An index outside the module list throws std::out_of_range.
    int BuildSheetMetalPartAt(int module, const CQuotaLamiera& part, const std::array<double, 6>& values, int number,
                              int mode, int face, bool reuse);
    virtual int BuildSheetMetalPart(int module, MyModule& record, const CModuleInfo& info, const CQuotaLamiera& part,
                                    const std::array<double, 6>& values, int number, int mode, int face,
                                    bool reuse) = 0;

    /// A box in a module's own frame, mm from its corner: x along the unit, y across, z up.
    struct ModuleBox {
        std::array<double, 3> min{}, max{};
    };
    /// Along one axis of the module of that index (from 0; 0 along, 1 across, 2 up), the room that the parts already
    /// in it leave for a part that would fill `box`: from the far end of those over its footprint that lie wholly
    /// before its middle to the near end of those wholly past it. Nothing when the exporter cannot tell.
    virtual std::optional<std::array<double, 2>> FreeRoom(int /*module*/, const ModuleBox& /*box*/, int /*axis*/)
    {
        return std::nullopt;
    }

    /// How many parts the module of that index (from 0) holds so far.
    virtual int PartsIn(int /*module*/) { return 0; }
    /// Moves the parts that the module of that index (from 0) took from the `first` on, together, clear of those it
    /// held before them along each of the axes (as `FreeRoom`'s): each only as far as it must and as far as the room
    /// lets them, and not at all when they stand in parts on both sides.
    virtual void SetClear(int /*module*/, int /*first*/, std::initializer_list<int> /*axes*/) {}

    /// Turns the parts of the module of that number (from 1) over about its middle along the unit, each where it was
    /// across and up.
    virtual void TurnOverAlong(int /*module*/) {}

    /// Copies one library file into the output folder; see `copy_code`. Where it is `Copied`, `copied` (when given)
    /// takes the text that the copy holds.
    int CopyPartFile(const QString& source, const QString& destination, bool overwrite, QByteArray* copied = nullptr);

    /// A library part read for a part file of the output folder that the caller writes with its own sizes: the code
    /// is CopyPartFile's, and where it is `Copied` the part is the library's (none when that is not a part file).
    struct LibraryPart {
        int code = copy_code::Failed;
        std::optional<SolidPart> part;
    };
    LibraryPart ReadLibraryPart(const QString& source, const QString& destination, bool overwrite);
    /// The library's part file as `ReadSolidPart` reads it, read once an export; nothing when it cannot be read.
    const std::optional<SolidPart>& LibraryPartFile(const QString& path);

    /// Builds the whole model of the offer's unit; failures are told to the user. Always 0.
    int ExportUnit(COffer& offer);

private:
    using ComponentBuilder = int (C3DIntegrator::*)(int, MyModule&, const CModuleInfo&, const C3DComponent&);
    int Adapt(int module, int number, ComponentBuilder builder, const C3DComponent& component);
    void FillModules(COffer& offer);
    /// Ends the session and tells the code; the remaining steps are left out.
    int Fail(const QString& format, int code);
    /// The library's file, read once an export (nothing when it cannot be read): an export asks for the same few
    /// templates for every part it makes from them, and the library does not change while it is read.
    const std::optional<QByteArray>& LibraryFile(const QString& path);

    /// `ClearDestination`, answered without asking again for a file found kept in this export.
    int Clear(const QString& source, const QString& destination, bool overwrite);

    std::map<QString, std::optional<QByteArray>> m_libraryFiles;
    std::set<QString> m_kept; ///< the output files found there and kept, without overwrite
    std::map<QString, std::optional<SolidPart>> m_libraryParts;
};
