#pragma once

#include "core/money.h"
#include "core/texts.h"

/// A row of the price table PREZZI, in the price-list currency.
struct CPrezziAccessor {
    QString code;           ///< CODINTERNO
    Money price;            ///< PREZZO
    QString description;    ///< DESCRIZIONE; may be empty
    TextId descriptionId{}; ///< IDDESCR; 0 = none
    QString unit;           ///< UM: "NR", "KG", "MQ", "M"
    double weight = 0;      ///< PESO, kg per unit
    double size = 0;        ///< DIMENSIONE
    int exclusionGroup = 0; ///< ESCLUSIONE: 1 = left out of units that a dealer assembles
    int articleId = 0;      ///< IDARTICOLO: positive when linked to an article of the management system
    QString articleCode;    ///< CODARTICOLO
    int category = 0;       ///< CATEGORIA, the 14th column
};

/// The price list, looked up by code in any letter case. Rows stay valid for the run.
class CPrezzi {
public:
    /// For a code that must have a price: null is reported as a data fault. Telling the user is up to the caller.
    static const CPrezziAccessor* Find(const QString& code);
    /// For asking whether a code is priced at all.
    static const CPrezziAccessor* Seek(const QString& code);
};

/// The fraction (0.1 = 10 %) in column 1 to 40 of [SCONTI]; 0 for any other number.
double DiscountTable(int column);

/// The fraction added to bought-in components for their delivery; 0 = none.
double DeliverySurcharge();
