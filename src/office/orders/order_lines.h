#pragma once

#include "core/money.h"
#include "model/sections/price_lines.h"

#include <QDate>
#include <QString>

#include <vector>

class COffer;

/// What a transfer hands to the job-order database, one line a unit.
namespace orders {

/// A line of the unit's structure, or one that the transfer adds (transport, other components, order overhead and
/// extra items).
struct infoCompStrut {
    QString description;
    QString unit; ///< of measure
    QString code; ///< of the article
    QString category;
    double quantity = 0;
    Money price;
    bool newArticle = false; ///< an article of its own even where the code exists
    int stock = 0;
};

/// A unit as a line of the job order.
struct ord {
    int unitRowId = -1;
    int quantity = 1;
    QString reference;
    QString revision;
    QDate offerDate;
    Money price;
    QString model;
    QString lineText;         ///< the line's job-order text
    bool internalUse = false; ///< the stock values go with the rows
    std::vector<elemdistbase> bomLines;
    std::vector<infoCompStrut> components;
};

/// The offer's lines of the last transfer, and the three counters that writing them leaves.
struct OrderState {
    std::vector<ord> lines;
    int newArticles = 0;
    int articlesWithoutCode = 0;
    int articlesWithoutCategory = 0;

    void ClearCounters() { newArticles = articlesWithoutCode = articlesWithoutCategory = 0; }
    bool AnyCounted() const { return newArticles > 0 || articlesWithoutCode > 0 || articlesWithoutCategory > 0; }
};

/// The order line of the unit that was priced last: its bill of materials and its structure, then its transport,
/// other components, order overhead and extra items.
ord MakeOrderLine(COffer& offer);

} // namespace orders
