#pragma once

#include "production/model3d/components.h"
#include "production/model3d/model_records.h"

#include <QString>

#include <array>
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
    bool modelliSemplificati = true;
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

    /// Adds a component to the assembly of the module at that index (from 0): 0 done, 1 its template cannot be
    /// copied, 2 its part cannot be made. An index outside the module list throws std::out_of_range.
    virtual int BuildComponentAt(ComponentKind kind, int module, const C3DComponent& component, int face = 0,
                                 double x = 0, double y = 0) = 0;

    // The sections' way in, one a component.
    int BuildDamperAt(int module, const C3DComponent& damper, int face, double x, double y)
    {
        return BuildComponentAt(ComponentKind::Damper, module, damper, face, x, y);
    }
    int BuildSilencerAt(int module, const C3DComponent& c)
    {
        return BuildComponentAt(ComponentKind::Silencer, module, c);
    }
    int BuildCoilAt(int module, const C3DComponent& c) { return BuildComponentAt(ComponentKind::Coil, module, c); }
    int BuildElectricHeaterAt(int module, const C3DComponent& c)
    {
        return BuildComponentAt(ComponentKind::ElectricHeater, module, c);
    }
    int BuildHumidifierAt(int module, const C3DComponent& c)
    {
        return BuildComponentAt(ComponentKind::Humidifier, module, c);
    }
    int BuildFilterAt(int module, const C3DComponent& c) { return BuildComponentAt(ComponentKind::Filter, module, c); }
    int BuildSeparatorAt(int module, const C3DComponent& c)
    {
        return BuildComponentAt(ComponentKind::Separator, module, c);
    }
    int BuildPlateRecuperatorAt(int module, const C3DComponent& c)
    {
        return BuildComponentAt(ComponentKind::PlateRecuperator, module, c);
    }
    int BuildRotaryRecuperatorAt(int module, const C3DComponent& c)
    {
        return BuildComponentAt(ComponentKind::RotaryRecuperator, module, c);
    }
    int BuildFanAt(int module, const C3DComponent& c) { return BuildComponentAt(ComponentKind::Fan, module, c); }
    int BuildMotorAt(int module, const C3DComponent& c) { return BuildComponentAt(ComponentKind::Motor, module, c); }
    int BuildFanLengthPartAt(int module, const C3DComponent& c)
    {
        return BuildComponentAt(ComponentKind::FanLengthPart, module, c);
    }
    int BuildSlideAt(int module, const C3DComponent& c) { return BuildComponentAt(ComponentKind::Slide, module, c); }
    int BuildFanOutletAt(int module, const C3DComponent& c)
    {
        return BuildComponentAt(ComponentKind::FanOutlet, module, c);
    }
    int BuildJointAt(int module, const C3DComponent& c) { return BuildComponentAt(ComponentKind::Joint, module, c); }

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

    /// Copies one library file into the output folder; see `copy_code`.
    int CopyPartFile(const QString& source, const QString& destination, bool overwrite);

    /// Builds the whole model of the offer's unit; failures are told to the user. Always 0.
    int ExportUnit(COffer& offer);

private:
    void FillModules(COffer& offer);
    /// Ends the session and tells the code; the remaining steps are left out.
    int Fail(const QString& format, int code);
};
