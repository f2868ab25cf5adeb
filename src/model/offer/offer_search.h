#pragma once

#include "core/rows.h"

class CDBCmdBase;

/// Narrows the list of the user's saved offers. As it is made, it gives all those of this year.
struct OfferFilter {
    int year = QDate::currentDate().year();
    int number = 0;   ///< 0 for any
    QString customer; ///< the beginning of the name
    QString jobOrder; ///< empty or "0" for any; * and % stand for any text
    int jobOrderYear = year;
};

/// The current user's offers for this company, the newest first.
Rows FindOffers(CDBCmdBase& archive, const OfferFilter& filter);
/// Every offer of the template archive, by its group's name.
Rows FindTemplateOffers(CDBCmdBase& archive);
/// The units of an offer, in the order in which they were saved.
Rows FindUnits(CDBCmdBase& archive, int offerId);
