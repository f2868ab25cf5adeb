#pragma once

#include <QString>

#include <functional>

/// What a caller of COffer::GetPrice may ask for besides the price.
struct PriceRequest {
    /// %; when not 0 it is granted in place of the unit's own discount.
    double discountOverride = 0;
    /// Told the name of each section before it is priced.
    std::function<void(const QString& sectionName)> progress{};
    /// Also writes the itemised costs into the offer's dump files; `brief` leaves out the lists of parts.
    bool detail = false;
    bool brief = false;
};
