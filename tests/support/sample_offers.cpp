#include "support/sample_offers.h"

#include "core/paths.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/transfer_import.h"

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
