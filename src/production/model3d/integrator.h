#pragma once

#include "production/model3d/model_records.h"

#include <QString>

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

    /// Copies one library file into the output folder; see `copy_code`.
    int CopyPartFile(const QString& source, const QString& destination, bool overwrite);

    /// Builds the whole model of the offer's unit; failures are told to the user. Always 0.
    int ExportUnit(COffer& offer);

private:
    void FillModules(COffer& offer);
    /// Ends the session and tells the code; the remaining steps are left out.
    int Fail(const QString& format, int code);
};
