#pragma once

#include "core/format.h"
#include "model/offer/offer_header.h"

// How an offer is named on pages and in file names.

/// An offer that has become an order goes by its job-order text.
inline bool IsNumberedByJobOrder(const OfferHeader& header)
{
    return header.NCOMMESSA > 0 && !header.COMMESSAS.isEmpty();
}

inline int ShortYear(const OfferHeader& header)
{
    return header.ANNO % 100;
}

/// "0014-26"
inline QString ShortOfferNumber(const OfferHeader& header)
{
    return Format("%04d-%02d", header.PROGR, ShortYear(header));
}

/// The offer's number as its pages give it: "0014-26", or the job order's "0007-26" once it is an order.
inline QString PrintedOfferNumber(const OfferHeader& header)
{
    if (IsNumberedByJobOrder(header))
        return Format("%s-%02d", header.COMMESSAS, ShortYear(header));
    return ShortOfferNumber(header);
}

/// Whether the pages name the offer's revision: an order goes by its job order alone.
inline bool ShowsRevision(const OfferHeader& header)
{
    return !IsNumberedByJobOrder(header) && !header.REVISIONE.isEmpty();
}

/// "0014-26 rev. B", as the bills and workbooks of the production office name the offer.
inline QString OfferNumberAndRevision(const OfferHeader& header)
{
    return ShowsRevision(header) ? Format("%s rev. %s", PrintedOfferNumber(header), header.REVISIONE)
                                 : PrintedOfferNumber(header);
}

inline QString PrintedDate(const QDate& date)
{
    return date.toString("dd-MM-yyyy");
}

/// A unit's place in its offer: "A" to "Z", "AA" to "AZ", "AAA" ...
inline QString UnitLetters(int position)
{
    constexpr int kLetters = 26;
    const int index = std::max(0, position - 1);
    return QString(index / kLetters, 'A') + QChar('A' + index % kLetters);
}
