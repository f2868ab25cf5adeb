#pragma once

#include "formats/pages/grid_document.h"
#include "model/offer/offer_header.h"
#include "model/offer/unit_drawing.h"
#include "model/ratings/unit_sound.h"
#include "output/printing/print_settings.h"

#include <optional>
#include <vector>

class COffer;

/// What is kept of a printed unit for the price summary and for the frames of its pages.
struct cip1 {
    int lastRow = 0; ///< of the print grid
    int number = 1;  ///< place in the offer's list of units
    int POSMACCHINA = 1;
    int NMACCHINE = 1;
    QString reference;
    QString sigla;
    int supplyFlow = 0;
    int returnFlow = 0;

    // Amounts are for one unit, after the discount, in the unit's currency.
    int IDValuta = 0;
    double discount = 0;
    Money price;
    Money listPrice; ///< before the discount
    std::vector<przextra> extraLines;
    Money extraTotal; ///< included in `price`

    GridDocument continuationHeader;
};

/// What the fields of a layout speak of while it is being filled.
struct PrintContext {
    static constexpr int kNone = -1;

    COffer* offer = nullptr; ///< holds the unit that is being printed
    PrintSettings settings;
    std::vector<cip1> summaries;

    // The entry that a layout printed once for each entry of a list is about.
    int summaryIndex = kNone;
    int extraLineIndex = kNone;
    int glossaryIndex = kNone;
    int sheetPartIndex = kNone;
    int moduleIndex = kNone;
    int drawingScale = 0;    ///< n of a production drawing at 1:n
    int sheetFormat = kNone; ///< n of the An sheet of a production drawing

    /// The unit's sound, which its pages state in many fields but cannot change: worked out at the first of them.
    /// Cleared when another unit is printed.
    std::optional<UnitSound> sound;
    /// The units' drawings on the pages so far.
    UnitDrawingShelf drawings;

    /// The user may see prices.
    bool HasPriceRights() const;
    /// And has asked for them.
    bool IsPriced() const { return settings.prices && HasPriceRights(); }
    /// The discount that the unit is printed with, %.
    double Discount() const;
    const UnitSound& Sound();
};

/// The element at a cursor, or null.
template <typename T>
const T* ElementAt(const std::vector<T>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// The price summary gives a unit's extra price lines rows of their own.
bool ListsExtraLines();
