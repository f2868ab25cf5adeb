#include "model/sections/offer_lines.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "formats/pages/grid_document.h"
#include "model/sections/price_lines.h"

namespace {
constexpr int kMultiplierColumn = 37;
}

OfferLines::OfferLines(GridDocument& grid, const QString& currencySymbol)
    : m_grid(grid), m_currencySymbol(currencySymbol)
{
}

OfferLines& OfferLines::Add(const QString& text)
{
    m_grid.AppendRow();
    return Set(kTextColumn, text);
}

OfferLines& OfferLines::Add(const QString& text, Money amount)
{
    return Add(text).Set(kAmountColumn, amount);
}

OfferLines& OfferLines::Add(const QString& text, const priceInfo& line, Amount shown)
{
    // The article that the price comes from, so that whoever keeps the price list knows which row to change.
    const bool namesCode = line.code.isEmpty() || text.contains(line.code, Qt::CaseInsensitive);
    return Add(namesCode ? text : QString("%1 [%2]").arg(text, line.code),
               shown == Amount::Unit ? line.price : line.price * line.quantity);
}

OfferLines& OfferLines::AddHeading(const QString& text)
{
    Add(text);
    m_grid.SetBold(m_grid.RowCount(), kTextColumn);
    return *this;
}

OfferLines& OfferLines::Set(int column, const QString& text)
{
    if (!text.isEmpty())
        m_grid.SetText(m_grid.RowCount(), column, text);
    return *this;
}

OfferLines& OfferLines::Set(int column, Money amount)
{
    return Set(column, FormatPrice(m_currencySymbol, amount));
}

OfferLines& OfferLines::ShowPriceMultiplier(const priceInfo& line)
{
    if (GetConfigInt("SUPPC_MOLTPRICE") != 1)
        return *this;
    const double multiplier = SafeDivide(line.Total().ToDouble(), (line.price * line.quantity).ToDouble());
    return Set(kMultiplierColumn,
               Format("(multiplier %.2f - %s)", multiplier, FormatPrice(m_currencySymbol, line.Total())));
}
