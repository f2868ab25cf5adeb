#include "model/pricing/price_command.h"

#include "core/user.h"
#include "model/casing/casing_state.h"
#include "model/offer/casing_growth.h"
#include "model/offer/document.h"

namespace pricing {

bool OnCalcoloPrezzo(CZELDoc& document, const std::function<bool()>& priceSheet)
{
    COffer& offer = document.Offer();
    document.UpdateAllViews({Hint::PriceStarting});
    EnlargeCasingForSections(document);
    document.Editor().RicomponiModuli();
    document.UpdateAllViews({Hint::StoreInputs});

    if (priceSheet && IsOptionEnabled(UserOption::Prices)) {
        if (!priceSheet())
            return false;
    } else {
        // Formulas may speak of the production hours (TOTORE), which the first run leaves for the second. Where it
        // left them as it found them, the second would read what the first read, and come to the same price.
        const double hoursBefore = offer.Casing().productionHours;
        offer.GetPrice();
        if (offer.HasPrice() && offer.Casing().productionHours != hoursBefore)
            offer.GetPrice();
        document.UpdateAllViews({Hint::PriceComputed});
    }

    // A price that fails does not clear the mark: the edits before it would then go unsaved without a question. A
    // saved unit priced again as it was saved has nothing new to save.
    const bool asSaved = offer.unit.IDOfferRighe != kNotSaved && offer.totals.m_price == offer.unit.PREZZOPREC;
    if ((offer.HasPrice() || !offer.extraPrices.empty()) && !asSaved)
        document.SetModifiedFlag();
    document.NotifyUnitChanged();
    return true;
}

} // namespace pricing
