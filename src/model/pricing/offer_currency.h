#pragma once

#include "core/currencies.h"
#include "core/money.h"

class COffer;

/// A currency by its id, -1 for the unit's own. An unknown one is the euro.
Currency GetValuta(const COffer& offer, int id = -1);

/// An amount of the price list in the unit's currency, not rounded. Zero without an exchange rate.
Money ToOfferCurrency(const COffer& offer, Money amount);
