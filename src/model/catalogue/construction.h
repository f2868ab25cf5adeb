#pragma once

#include "core/money.h"
#include "model/catalogue/series.h"

#include <QString>

#include <vector>

/// The rest of a casing: roof, base frame, technical compartment, and the sheet metal of its inner parts.
/// Lengths are in mm. A `machine` argument is the size's rank, the unit's `IDMacchina`.
namespace catalogue {

/// Sheet materials that rules name.
inline constexpr int kGalvanisedSteel = 1;
inline constexpr int kAluminium = 2;
inline constexpr int kStainlessSteel = 3;
inline constexpr int kStainlessSteel316 = 6;

inline constexpr int kNoRoof = 0;
inline constexpr int kNoBaseFrame = -1;
inline constexpr int kNoCompartment = 0;
/// The compartment whose three sizes the user gives.
inline constexpr int kCustomCompartment = 50;
/// Added to a compartment's id for one on each side; by itself, the second of the two.
inline constexpr int kDoubleCompartment = 1000;

/// A row of COPERTURA. Its id, the unit's `Costruzione`, is also the roof's sheet material.
struct Roof {
    int IDTETTO = kNoRoof;
    int IDMACCHINA = kAny;
    TextId IDDESCR{};
    int TIPO = 0;
    QString CODICELAM; ///< its name, and the start of the codes of its sheet-metal parts
    QString SPESS;     ///< formula of the sheet thickness
};

/// A row of BASAMENTO.
struct BaseFrame {
    enum Kind { SheetMetal = 1, RolledProfile = 2 };
    /// Any other pricing unit is by the piece.
    static constexpr int kByWeightOrLength = 1;

    int id = kNoBaseFrame;
    int series = kAny;
    int machine = kAny;
    TextId nameText{};
    double thickness = 0;
    int material = 0;
    int kind = 0;
    int pricingUnit = 0;
    double height = 0;
    double flange = 0; ///< width of the channel's flange
    Money price;
    QString code; ///< its price code, and the start of the codes of its sheet-metal parts
    QString description;
    double weightPerMetre = 0;
};

/// A row of VANOTECNICO.
struct Compartment {
    /// Under any other rule it is as long as the wet sections.
    enum LengthRule { WholeUnit = 1, GivenLength = 9 };

    int id = kNoCompartment;
    int machine = kAny;
    TextId nameText{};
    TextId printText{};
    double width = 0;
    double extraLength = 0;
    int lengthRule = 0;
};

/// A row of CARPENTERIA: the sheet of the inner parts. Its id, the unit's `Viteria`, is the material.
struct Carpentry {
    int id = -1;
    int thicknessCode = 0; ///< the unit's `SPESVITERIA`
    TextId nameText{};
};

/// A row of TIPOESECUZIONE.
struct Execution {
    int id = 0;
    TextId nameText{};
    int series = kAny;
};

/// A row of MATBACINELLE. Its id is the material.
struct TrayMaterial {
    int id = -1;
    TextId nameText{};
};

/// A row of MATSERRANDE.
struct DamperMaterial {
    int id = -1;
    TextId nameText{};
    TextId offerText{};
    TextId reportText{};
    int discountIndex = 0;
    double maxDiscountHeight = 0; ///< a higher damper gets no discount
    double maxLength = 0;         ///< 0 when not given
    QString codePrefix;
    QString billText;
};

/// A row of [INFO LAMIERE]: a sheet in stock. Its price per kg is that of `code` in the price list.
struct SheetMetal {
    int material = -1;
    double thickness = 0;
    double weight = 0; ///< kg/m²
    double bendAllowance = 0;
    QString code;
    TextId nameText{};
    int wastePercent = 0;
    int dealerExclusion = 0;
};

const Roof* FindRoof(int id);
std::vector<Roof> RoofsFor(int machine);

const BaseFrame* FindBaseFrame(int id);
/// The series' own base frames, or the common ones when it has none.
std::vector<BaseFrame> BaseFramesFor(int machine, int series);

/// Takes the unit's `VanoTecnico` as it is: a double compartment answers the row of its type.
const Compartment* FindCompartment(int code);
std::vector<Compartment> CompartmentsFor(int machine);

const std::vector<Carpentry>& Carpentries();
const Carpentry* FindCarpentry(int id);

const Execution* FindExecution(int id);
std::vector<Execution> ExecutionsFor(int series);

const std::vector<TrayMaterial>& TrayMaterials();

const std::vector<DamperMaterial>& DamperMaterials();
const DamperMaterial* FindDamperMaterial(int id);

const std::vector<SheetMetal>& SheetMetals();
const SheetMetal* FindSheetMetal(int material, double thickness);

} // namespace catalogue
