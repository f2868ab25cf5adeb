#pragma once

#include "core/money.h"

#include <array>
#include <vector>

class COffer;

/// A unit of a standard series is a model of the catalogue: a size for a kind of plant, with its price, length and
/// weight, built from a template unit whose sections it takes. One record a unit: `offer.UnitState<CatalogueModel>()`.
struct CatalogueModel {
    int machine = -1; ///< key of MACCHINE, as the unit's NumeroMacchina; -1 while none is loaded
    int plant = 0;    ///< TIPOBATTERIA of the model
    int templateUnit = -1;
    Money price;        ///< in the price-list currency
    int baseLength = 0; ///< mm, without the options
    double weight = 0;  ///< kg, without the options
    /// Inside height, mm, of a casing that holds two decks, each a row of its own height; 0 for a casing of one row.
    int decksHeight = 0;
    /// What the parts of the unit's options add to it, mm, as the unit's last price found them.
    double addedLength = 0;
    double addedHeight = 0;
};

/// One term of a curve of a size's built-in fan, as COEFFICIENTIPRESSVAR holds them.
struct PressureCurveTerm {
    double coefficient = 0;
    int kind = 0;   ///< 0 available static pressure, Pa; 1 absorbed power, W
    int degree = 0; ///< of the air flow, m³/h
    int speed = 0;  ///< step, 0 to 16
    double lowestFlow = 0;
    double highestFlow = 0;
};
struct PressureCurves {
    int machine = -1;
    std::vector<PressureCurveTerm> terms;
};

/// The unit is a template unit of a series whose units are copies of a template (TEMPLATE 1 of [SERIE MACCHINE]), as
/// the standard series are: its fans are those of its model and it prints its sections in their order.
bool IsOfTemplateUnitsSeries(const COffer& offer);

/// Told when a unit of a standard series has no model in the catalogue.
inline constexpr const char* kModelMissing = "UTA missing. Operation aborted";

/// Reads the model of the size for the unit's plant from [MACCHINE CATALOGO] and takes its casing and the figures of
/// the size's exchanger and heaters (LoadStandardUnitFigures). Unless `sameTemplate`, the unit first takes the sections
/// of the model's template unit in place of its own. False, after "UTA missing. Operation aborted", when the catalogue
/// has no such model; the unit is then as it was.
bool LoadMacchinaCatalogo(COffer& offer, int machine, bool sameTemplate, int plant);

/// The model of the unit's size, read again when the unit has been opened or has changed size since. Null when the
/// catalogue has none.
CatalogueModel* CurrentCatalogueModel(COffer& offer);

/// Loads the curves of the size's built-in fan into `offer.UnitState<PressureCurves>()`.
void LoadCoefficientiPressVar(COffer& offer, int machine);

/// The static pressure, Pa, that the built-in fan of a size (`machine`, -1 the unit's) gives at the air flow, m³/h,
/// at full speed: from the cubic of EXTRAINFOMAC1 to 4 (of MACCHINE for a size given), or where the first of them is
/// -1 from the size's curves. Kept in `offer.air.availablePressure`; true when it is no less than `pressure`, Pa.
bool VerificaLimitePressione(COffer& offer, double pressure, double flow, int machine = -1);
