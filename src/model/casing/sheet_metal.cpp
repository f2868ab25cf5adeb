/*
 * Answers which material and thickness a part has and which catalogue sheet that is.
 * ResolveMaterial and ResolveThickness replace the negative sheet codes with the unit's choices,
 * and FindSheet looks up the resolved pair and reports a gap. The bend allowance and the price
 * factor go through FindSheet, while GetSpessoreLamiera picks a thickness without consulting the
 * catalogue.
 */
#include "model/casing/sheet_metal.h"

#include "core/config.h"
#include "core/format.h"
#include "core/texts.h"
#include "model/catalogue/construction.h"
#include "model/catalogue/panels.h"
#include "model/offer/catalogue_gaps.h"
#include "model/offer/offer.h"

namespace casing {
namespace {

constexpr TextId kSheetNotInCatalogue{931637};

constexpr double kDefaultThickness = 1.5;
constexpr double kAluminiumThickness = 2;

// Translates the unit's code to mm: 4 gives 1.2, and a code outside the table, such as 5, gives
// 1.5.
double StandardThickness(const COffer& offer)
{
    constexpr std::pair<int, double> byCode[] = {{2, 0.8}, {3, 1.0},  {4, 1.2}, {7, 2.0},
                                                 {8, 3.0}, {9, 1.25}, {10, 0.9}};
    for (const auto& [code, thickness] : byCode)
        if (code == offer.unit.SPESVITERIA)
            return thickness;
    return kDefaultThickness;
}

double SkinThickness(int sheetId)
{
    const catalogue::SkinSheet* sheet = catalogue::FindSkinSheet(sheetId);
    return sheet ? sheet->thickness : 0;
}

} // namespace

// Resolves one step only: the unit's own value is returned as it stands, and a material that is no
// code passes through.
int ResolveMaterial(const COffer& offer, int material)
{
    switch (material) {
    case sheet_code::InnerParts: return offer.unit.Viteria;
    case sheet_code::DrainTray: return offer.unit.matBacinella;
    case sheet_code::OuterSkin: return offer.unit.MatEsterno;
    case sheet_code::InnerSkin: return offer.unit.MatInterno;
    case sheet_code::BaseFrame: {
        const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(offer.unit.Basamento);
        // An unknown base frame falls back to the material of the inner parts, just as its
        // thickness does below.
        return frame ? frame->material : offer.unit.Viteria;
    }
    default: return material;
    }
}

double ResolveThickness(const COffer& offer, double thickness)
{
    // Comparing doubles exactly works here because the codes are small whole numbers.
    if (thickness == sheet_code::InnerParts)
        return StandardThickness(offer);
    if (thickness == sheet_code::OuterSkin)
        return SkinThickness(offer.unit.SpessViteria);
    if (thickness == sheet_code::InnerSkin)
        return SkinThickness(offer.unit.SpessViteriaInt);
    if (thickness == sheet_code::BaseFrame) {
        const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(offer.unit.Basamento);
        return frame ? frame->thickness : StandardThickness(offer);
    }
    return thickness;
}

const catalogue::SheetMetal* FindSheet(const COffer& offer, int material, double thickness)
{
    // The arguments are overwritten so that the warning names the real material and thickness
    // instead of the codes.
    material = ResolveMaterial(offer, material);
    thickness = ResolveThickness(offer, thickness);
    const catalogue::SheetMetal* sheet = catalogue::FindSheetMetal(material, thickness);
    if (!sheet)
        TellCatalogueGapOnce(offer, Format(UiText(kSheetNotInCatalogue), material, thickness));
    return sheet;
}

double GetSpessoreLamiera(const COffer& offer, int material, bool standard)
{
    // Resolved first, so that an aluminium tray reaches the last line as aluminium and gets 2 mm.
    if (material == sheet_code::DrainTray)
        material = offer.unit.matBacinella;
    if (standard || material == sheet_code::InnerParts)
        return StandardThickness(offer);
    return material == catalogue::kAluminium ? kAluminiumThickness : kDefaultThickness;
}

// Thickness comes before material here, the reverse of FindSheet; both convert silently, so
// swapped arguments would still compile.
double GetPGLamiera(const COffer& offer, double thickness, int material)
{
    const catalogue::SheetMetal* sheet = FindSheet(offer, material, thickness);
    return sheet ? sheet->bendAllowance : 0;
}

double GetCoeffLamiera(const COffer& offer, int material, double thickness)
{
    if (offer.unit.USOINTERNO)
        FindSheet(offer, material, thickness);
    return 1;
}

double GetMaxLenLamiera(const COffer& offer)
{
    // A setting of 60 is raised to 100 and 2400 stays; at 0 or below the configured sheet length
    // applies, without that minimum.
    return offer.unit.LENMAXBAS > 0 ? std::max(offer.unit.LENMAXBAS, kShortestBaseFramePiece)
                                    : GetConfigValue(QStringLiteral("MAXLENLAMIERA"));
}

double GetAltBacinella()
{
    return GetConfigValue("ALTBACINELLA");
}

} // namespace casing
