#pragma once

#include "core/money.h"
#include "core/texts.h"
#include "model/sections/section_kinds.h"

#include <QString>

#include <vector>

/// The price code that stands for "no article".
inline const QString kNoPriceCode = QStringLiteral("-1");

/// The price list holds the English wording of some articles under their code with this ending: the same article.
inline const QString kEnglishWordingSuffix = QStringLiteral("_ENG");

/// The article that a price code stands for, in whichever language the list words it.
inline QString ArticleOfPriceCode(const QString& code)
{
    return code.endsWith(kEnglishWordingSuffix) ? code.chopped(kEnglishWordingSuffix.size()) : code;
}

/// One line of a section's price, in the currency of the price list.
struct priceInfo {
    priceInfo() = default;
    explicit priceInfo(Money unitPrice) : price(unitPrice) {}

    /// Stores a price, clears the second amount and makes a quantity of 0 into 1.
    void SetPrice(Money unitPrice);
    /// What the line adds to the section's price.
    Money Total() const;
    bool IsMissing() const { return price < Money() && quantity != 0; }

    Money price;        ///< Of one; negative when not found.
    Money secondAmount; ///< The price with the article's own multiplier; counts in place of `price` when above zero.
    double quantity = 1;
    double unitWeight = 0; ///< kg
    QString code;
    QString description;
    TextId textId{};      ///< Of the description, where it has one.
    int category = 0;     ///< The group of the bill, named by the text of that number.
    int inclusion = 0;    ///< 1: left out of units that the dealer assembles.
    int priceListId = -1; ///< Of the article in the price list.
    int bomIndex = -1;    ///< Into `SectionPrices::bom`.
    bool excludedFromWeight = false;
};

/// The place-holder of a line's text that stands for its quantity: "Finned pack, rows: (V1)".
inline const QString kQuantityPlaceholder = QStringLiteral("(V1)");
/// A line's text as the bill and the price detail print it, and the job order writes it: the quantity in its
/// place-holder.
QString WithQuantity(QString text, double quantity);

/// One line of the bill of materials.
struct elemdistbase {
    int unitId = -1;
    SectionType sectionType = SectionType::None;
    int position = 0;
    QString sectionName;

    QString code;        ///< The price code.
    QString articleCode; ///< The code of the stores.
    QString description;
    QString note;
    TextId textId{};
    QString unit = QStringLiteral("NR");
    double quantity = 1;
    Money price;       ///< Of one.
    double factor = 1; ///< The article's own multiplier.
    QString family;    ///< The prefix of its group of articles: "BA0", "SE0".
    QString group;
    int category = 0;
    int inclusion = 0;
    int stock = 0;
    bool used = false; ///< Already matched with a sheet-metal part.
};

/// One labour line.
struct tempi {
    QString formula;
    QString condition;
    QString description;
    double minutes = 0;
    int phase = 1; ///< From 1, into the table of phases.
};

struct SeparatorPrice {
    priceInfo line; ///< Its price is negative when the lists have none.
    double weight = 0;
};

/// What pricing a section leaves behind.
struct SectionPrices {
    std::vector<priceInfo> base; ///< Accessories, bought sheet-metal parts, door hardware.
    std::vector<priceInfo> own;  ///< The lines of the section's class.
    std::vector<elemdistbase> bom;
    Money total;
    bool incomplete = false; ///< A formula or a look-up failed, so the lines do not make a price.
    Money sheetMetal;        ///< The priced sheet-metal parts.
    double sheetMetalWeight = 0;
    double extraWeight = 0; ///< What the class's price routine adds to the weight.

    std::vector<tempi> labour; ///< From the catalogue.
    std::vector<tempi> steps;  ///< Cutting, bending and assembly of the sheet-metal parts.
    double productionTime = 0;

    /// The bill line that belongs to a price line; null when it has none.
    elemdistbase* BomLineOf(const priceInfo& line);
};
