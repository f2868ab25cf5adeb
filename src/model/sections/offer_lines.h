#pragma once

#include "core/money.h"
#include "formats/pages/grid_document.h"

#include <QString>

struct priceInfo;

/// Appends rows to the price detail: a description, its amount, and notes in further columns.
///
///     lines.Add(text, Prices().own[kFanLine]).Set(22, label).Set(25, listPrice);
class OfferLines {
public:
    static constexpr int kTextColumn = 3;
    static constexpr int kAmountColumn = 18;

    OfferLines(GridDocument& grid, const QString& currencySymbol);

    OfferLines& Add(const QString& text = {});
    OfferLines& Add(const QString& text, Money amount);
    /// Which amount of a price line a row shows.
    enum class Amount {
        Total, ///< the price times the quantity
        Unit,  ///< the price of one, where the row above gives the count
    };

    /// With the line's price times its quantity, or its price alone.
    OfferLines& Add(const QString& text, const priceInfo& line, Amount shown = Amount::Total);
    OfferLines& AddHeading(const QString& text);

    // These write into the row added last.
    OfferLines& Set(int column, const QString& text);
    OfferLines& Set(int column, Money amount);
    /// Notes the article's own multiplier, where the brand shows it.
    OfferLines& ShowPriceMultiplier(const priceInfo& line);

    GridDocument& Grid() const { return m_grid; }

private:
    GridDocument& m_grid;
    QString m_currencySymbol;
};
