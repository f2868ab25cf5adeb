/*
 * Looks up currencies and converts list prices by the ratio of two exchange rates.
 */
#include "model/pricing/offer_currency.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"

Currency GetValuta(const COffer& offer, int id)
{
    if (const std::optional<Currency> currency = FindCurrency(id < 0 ? offer.unit.IDValuta : id))
        return *currency;
    return FindCurrency(kEuro).value_or(Currency{});
}

Money ToOfferCurrency(const COffer& offer, Money amount)
{
    if (offer.unit.IDValuta == GetConfigInt("VALUTAPREZZI"))
        return amount;
    // With a rate of 2 for the list and 4 for the unit, 100 becomes 50.
    return amount * SafeDivide(offer.GetCambioListino(), offer.unit.cambio);
}
