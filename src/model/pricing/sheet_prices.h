#pragma once

#include "core/money.h"
#include "model/catalogue/construction.h"

#include <optional>

class COffer;

/// What sheet metal weighs and costs. Materials and thicknesses (mm) may be a `sheet_code`.
namespace pricing {

/// A sheet in stock with its price.
struct PricedSheet : catalogue::SheetMetal {
    Money price; ///< per kg

    double LossFactor() const { return 1 + wastePercent / 100.0; }
};

/// Nothing, after a warning, when the sheet is not in stock or has no price.
std::optional<PricedSheet> GetDatoLamiera(const COffer& offer, int material, double thickness);

// Single values of the same; each is -1 where that gives nothing.
double GetPesoLamiera(const COffer& offer, int material, double thickness); ///< kg/m²
Money GetPrezzoLamiera(const COffer& offer, int material, double thickness);
Money GetCostoLamiera(const COffer& offer, int material, double area, double thickness);

/// The sheet's price code.
QString GetTestoLamiera(const COffer& offer, int material, double thickness);
/// "Galvanised sheet 8/10"; empty for a material without such a text.
QString GetDescrizioneLamiera(const COffer& offer, int material, double thickness);
/// 1 for a sheet that the dealer supplies, on a unit to be assembled.
int GetEsclusioneLamiera(const COffer& offer, int material, double thickness);
/// The thickness of the unit's inner parts.
double GetSpessoreStandard(const COffer& offer);

struct TraySheet {
    Money price;
    double weight = 0; ///< kg
};

/// The sheet of a drain tray of `area` m² (1 galvanised, 2 aluminium, 3 stainless); zero, after a message, when the
/// price list lacks it. Also takes the largest tray that can be made of it into `offer.build`.
TraySheet GetLamieraBacinella(COffer& offer, int material, double area);

/// kg, of `area` m² of an insulation kind that is `thickness` mm thick.
double CalcolaPesoIsolante(int kind, double thickness, double area, int panel = catalogue::kAny);

} // namespace pricing
