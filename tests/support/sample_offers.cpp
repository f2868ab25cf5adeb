/*
 * Imports a supplied transfer file into the document's archive and opens the offer by the key that
 * the import gave, and adds sections that are calculated at once.
 */
#include "support/sample_offers.h"

#include "core/paths.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/transfer_import.h"
#include "model/offer/unit_editor.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_selection.h"

#include <stdexcept>

QString SampleOfferPath(const QString& fileName)
{
    return SuppliedDataFolder() + "offers/" + fileName;
}

int ImportSampleOffer(CZELDoc& document, const QString& fileName)
{
    const std::optional<ImportResult> imported =
        ImportOfferta(document.Offer().Archive(), SampleOfferPath(fileName), {});
    if (!imported)
        throw std::runtime_error("The sample offer " + fileName.toStdString() + " is not imported");
    if (!document.Editor().OpenOffer(imported->offerId))
        throw std::runtime_error("The sample offer " + fileName.toStdString() + " does not open");
    return imported->offerId;
}

bool AddAndCalculate(CZELDoc& document, SectionType type)
{
    CBaseSect* added = document.Editor().OnAddSection(type);
    if (!added)
        return false;
    // Other sections that are not initialised are calculated first, in the order of the offer's
    // list, and the first failure ends the work. The added section comes last, and its result is
    // the answer.
    for (CBaseSect* section : document.Offer().Sections())
        if (section != added && !section->IsInitialized() && !section->Selection().OnCalcola())
            return false;
    return added->Selection().OnCalcola();
}
