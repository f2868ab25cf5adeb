/*
 * Derives the cover sheets of a unit from the offer's size, roof and outer material, with the
 * stock limits read from the configuration. A unit without them comes back with every field at 0.
 */
#include "production/panel/unit_cover_sheets.h"

#include "core/config.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"

namespace panel {

UnitCoverSheets UnitCoverSheets::Of(COffer& offer)
{
    UnitCoverSheets sheets;
    // A unit that stands indoors, or whose roof is laid in sheets, has none.
    if (offer.unit.Costruzione == catalogue::kNoRoof || IsTettoInLamiera(offer))
        return sheets;
    sheets.length = offer.CalcolaLunghezzaMacchina() + kEdges;
    sheets.height = offer.GetBaseEsternaTot();
    sheets.maxLength = GetConfigValue("MAXLENLAMIERA");
    sheets.maxHeight = GetConfigValue("MAXALTLAMIERA");
    sheets.material = offer.unit.MatEsterno;
    sheets.kind = sheets.material == catalogue::kGalvanisedSteel ? 1 : 2;
    return sheets;
}

QString UnitCoverSheets::StockCode() const
{
    // Kind 0, which a unit without cover sheets keeps, also gets the second code, so look at the
    // length first.
    return kind == 1 ? QStringLiteral("H40260") : QStringLiteral("H40297");
}

bool IsTettoInLamiera(const COffer& offer)
{
    return offer.unit.Costruzione != catalogue::kNoRoof && offer.IsCoperturaConLamiera();
}

} // namespace panel
