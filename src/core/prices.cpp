/*
 * Loads the price table and the discount row from their databases, and answers lookups from
 * memory. Seek() and CurrentDiscounts() each hold a function-local Cached object built on its
 * loader, and the other public functions go through one of these two. Price codes are put in
 * capitals both on loading and on lookup, so the two sides must change together. Callers get
 * pointers into the cached map, not copies.
 */
#include "core/prices.h"

#include "core/cached.h"
#include "core/data_faults.h"
#include "core/database.h"
#include "core/messages.h"

#include <array>
#include <unordered_map>

namespace {

constexpr int kDiscountCount = 40;

struct Discounts {
    std::array<double, kDiscountCount> fractions{};
    double deliverySurcharge = 0;
};

/// By code in capitals: a repricing looks up some four hundred codes, which a search through the ordered codes
/// compared a dozen times each.
using PriceList = std::unordered_map<QString, CPrezziAccessor>;

PriceList LoadPrices()
{
    PriceList prices;
    // Some twenty thousand rows, which the map below holds: the rows themselves are not kept as well.
    for (const Row& row : CDBPrezzi().OpenQueryUnkept("SELECT * FROM PREZZI ORDER BY ID")) {
        CPrezziAccessor price{.code = row.Text("CODINTERNO"),
                              .price = row.Currency("PREZZO"),
                              .description = row.Text("DESCRIZIONE"),
                              .descriptionId = row.TextNumber("IDDESCR"),
                              .unit = row.Text("UM"),
                              .weight = row.Double("PESO"),
                              .size = row.Double("DIMENSIONE"),
                              .exclusionGroup = row.Int("ESCLUSIONE"),
                              .articleId = row.Int("IDARTICOLO"),
                              .articleCode = row.Text("CODARTICOLO"),
                              .category = row.Int("CATEGORIA")};
        // emplace() keeps the first of two codes that differ only in letter case; with the rows
        // ordered by ID, that is the one with the lowest ID. The code inside the entry keeps the
        // spelling of the table.
        prices.emplace(price.code.toUpper(), price);
    }
    return prices;
}

Discounts LoadDiscounts()
{
    Discounts discounts;
    const Row row = CDBMacchine().QueryRow("SELECT * FROM [SCONTI]");
    // A short row only warns. With 25 columns the loop below fills fractions[0] to fractions[24],
    // and the rest stay 0.
    if (row.ColumnCount() < kDiscountCount)
        ShowWarning("Error while reading table SCONTI. Possible problems in costs calculation");
    for (int column = 1; column <= std::min(kDiscountCount, row.ColumnCount()); ++column)
        discounts.fractions[column - 1] = row.Double(column);
    // Has() is asked first because reading a column that the result lacks would be reported as a
    // data fault.
    discounts.deliverySurcharge = row.Has("TRASPORTO") ? row.Double("TRASPORTO") : 0;
    return discounts;
}

const Discounts& CurrentDiscounts()
{
    static Cached<Discounts> discounts(LoadDiscounts);
    return discounts.Get();
}

} // namespace

const CPrezziAccessor* CPrezzi::Seek(const QString& code)
{
    static Cached<PriceList> prices(LoadPrices);
    const auto found = prices.Get().find(code.toUpper());
    return found == prices.Get().end() ? nullptr : &found->second;
}

const CPrezziAccessor* CPrezzi::Find(const QString& code)
{
    const CPrezziAccessor* price = Seek(code);
    if (!price)
        ReportDataFault(DataFault::PriceCode, code);
    return price;
}

double DiscountTable(int column)
{
    // Columns count from 1 and the array from 0: column 40 reads fractions[39], while 0 and 41
    // give 0.
    return column >= 1 && column <= kDiscountCount ? CurrentDiscounts().fractions[column - 1] : 0;
}

double DeliverySurcharge()
{
    return CurrentDiscounts().deliverySurcharge;
}
