/*
 * Finds the sheet for a material and thickness with casing::FindSheet, joins it to the price
 * article of its code, and derives weights, costs and texts from the two. A sheet or price that is
 * not found comes back as an empty optional, -1 or an empty text, which callers must test before
 * they calculate. The tray sheet is priced from the structure components instead, and also writes
 * the tray limits to the offer.
 */
#include "model/pricing/sheet_prices.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/casing/sheet_metal.h"
#include "model/catalogue/panels.h"
#include "model/offer/catalogue_gaps.h"
#include "model/offer/offer.h"
#include "model/pricing/structure_prices.h"

namespace pricing {

std::optional<PricedSheet> GetDatoLamiera(const COffer& offer, int material, double thickness)
{
    const catalogue::SheetMetal* sheet = casing::FindSheet(offer, material, thickness);
    if (!sheet)
        return std::nullopt;
    const CPrezziAccessor* article = CPrezzi::Find(sheet->code);
    // A negative price counts as missing, like an absent article; a price of 0 passes.
    if (!article || article->price.IsNegative()) {
        TellMissingPriceCode(offer, sheet->code);
        return std::nullopt;
    }
    return PricedSheet{*sheet, article->price};
}

double GetPesoLamiera(const COffer& offer, int material, double thickness)
{
    // Asks for the sheet alone, so one without a price still has its weight.
    const catalogue::SheetMetal* sheet = casing::FindSheet(offer, material, thickness);
    return sheet ? sheet->weight : -1;
}

Money GetPrezzoLamiera(const COffer& offer, int material, double thickness)
{
    const std::optional<PricedSheet> sheet = GetDatoLamiera(offer, material, thickness);
    return sheet ? sheet->price : Money::FromUnits(-1);
}

Money GetCostoLamiera(const COffer& offer, int material, double area, double thickness)
{
    const std::optional<PricedSheet> sheet = GetDatoLamiera(offer, material, thickness);
    // At 2 per kg, 8 kg/m² and 3 m² this is 48. The waste of LossFactor is not in it.
    return sheet ? sheet->price * (sheet->weight * area) : Money::FromUnits(-1);
}

QString GetTestoLamiera(const COffer& offer, int material, double thickness)
{
    const catalogue::SheetMetal* sheet = casing::FindSheet(offer, material, thickness);
    return sheet ? sheet->code : QString();
}

QString GetDescrizioneLamiera(const COffer& offer, int material, double thickness)
{
    constexpr std::pair<int, int> textByMaterial[] = {{1, 65060}, {7, 65060}, {2, 65050},  {3, 65040}, {4, 65075},
                                                      {5, 65073}, {6, 65070}, {16, 65051}, {17, 65052}};
    for (const auto& [id, text] : textByMaterial)
        if (id == casing::ResolveMaterial(offer, material))
            return Format(UiText(TextId{text}), casing::ResolveThickness(offer, thickness) * 10);
    return {};
}

int GetEsclusioneLamiera(const COffer& offer, int material, double thickness)
{
    // Off an assembled unit the sheet is not even looked up, and the result is 0.
    const catalogue::SheetMetal* sheet =
        offer.unit.ASSEMBLEDUNIT ? casing::FindSheet(offer, material, thickness) : nullptr;
    return sheet ? sheet->dealerExclusion : 0;
}

double GetSpessoreStandard(const COffer& offer)
{
    return casing::ResolveThickness(offer, sheet_code::InnerParts);
}

TraySheet GetLamieraBacinella(COffer& offer, int material, double area)
{
    const bool aluminium = material == catalogue::kAluminium;
    const char* code = aluminium ? "LAMALLBAC" : material == catalogue::kStainlessSteel ? "LAMINOXBAC" : "LAMZNBAC";
    const StructureComponent* sheet = FindStructureComponent(code);
    if (!sheet) {
        ShowWarning("Unable to find sheet frame info");
        return {};
    }
    // Set whatever the area, so a call with area 0 serves to load the limits alone. When the row
    // is missing they stay as they were.
    offer.build.maxTrayDepth = WholePart(sheet->maxHeight);
    offer.build.maxTrayLength = WholePart(sheet->maxLength);

    const double thickness = sheet->pesoUnitario; // what these rows hold in place of a weight
    const double density = aluminium ? 2.85 : 7.9;
    // One mm over one m² is one dm³, so a density in kg/dm³ gives kg: 1.5 mm, 2 m² and 7.9 make
    // 23.7 kg.
    const double weight = thickness * area * density;
    return {sheet->prezzo * weight, weight};
}

double CalcolaPesoIsolante(int kind, double thickness, double area, int panel)
{
    constexpr double kFoamDensity = 40; // kg/m³
    double density = kFoamDensity;
    if (kind != catalogue::Insulation::Polyurethane) {
        const catalogue::Insulation* insulation = catalogue::FindInsulationOfKind(kind, panel);
        // A kind that the catalogue lacks weighs nothing. Polyurethane has its fixed density and
        // is not looked up.
        density = insulation ? insulation->density : 0;
    }
    // The thickness goes from mm to m: 40 kg/m³ at 50 mm over 2 m² is 4 kg.
    return density * thickness / 1000 * area;
}

} // namespace pricing
