/*
 * Puts quantities into line texts, works out what a price line adds to a total, and finds its line
 * in the bill.
 */
#include "model/sections/price_lines.h"

#include "core/numbers.h"

QString WithQuantity(QString text, double quantity)
{
    return text.replace(kQuantityPlaceholder, FormatNumber(quantity, 2));
}

void priceInfo::SetPrice(Money unitPrice)
{
    price = unitPrice;
    secondAmount = {};
    if (quantity == 0)
        quantity = 1;
}

Money priceInfo::Total() const
{
    // A price of 100 with a second amount of 120 and a quantity of 2 gives 240.
    return (secondAmount > Money() ? secondAmount : price) * quantity;
}

elemdistbase* SectionPrices::BomLineOf(const priceInfo& line)
{
    return line.bomIndex >= 0 && line.bomIndex < std::ssize(bom) ? &bom[line.bomIndex] : nullptr;
}
