/*
 * Lists stored offers and units for choosing from. FindOffers builds its query from the filter,
 * with each value bound in the order of its question mark, and compares the customer's name
 * afterwards in memory. The other two run fixed queries, and the caller picks the archive for all
 * three.
 */
#include "model/offer/offer_search.h"

#include "core/config.h"
#include "core/database.h"
#include "core/user.h"

Rows FindOffers(CDBCmdBase& archive, const OfferFilter& filter)
{
    // A job order also changes the year: jobOrderYear then takes the place of year.
    const bool byJobOrder = !filter.jobOrder.isEmpty() && filter.jobOrder != "0";
    QString sql = "SELECT IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA, COMMESSAS, REVISIONE, EXPORT "
                  "FROM OFFERTE WHERE OPER = ? AND ANNO = ? AND IDCLLTC = ?";
    SqlValues values{UserName(), byJobOrder ? filter.jobOrderYear : filter.year, GetConfigInt("COMPANY")};
    if (filter.number > 0) {
        sql += " AND PROGR = ?";
        values.emplace_back(filter.number);
    }
    if (byJobOrder) {
        sql += " AND COMMESSAS LIKE ?";
        // "12*" is searched as "12%" and finds all job orders that begin with 12.
        values.emplace_back(QString(filter.jobOrder).replace('*', '%'));
    }

    Rows offers = archive.OpenQuery(sql + " ORDER BY IDOFFER DESC", values);
    // Here, because SQLite would tell "É" from "é".
    std::erase_if(offers.rows, [&](const Row& offer) {
        // An empty customer keeps all rows.
        return !filter.customer.isEmpty() && !offer.Text("CLIENTE").startsWith(filter.customer, Qt::CaseInsensitive);
    });
    return offers;
}

Rows FindTemplateOffers(CDBCmdBase& archive)
{
    return archive.OpenQuery("SELECT IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA, COMMESSAS, REVISIONE, "
                             "EXPORT FROM OFFERTE ORDER BY CLIENTE, IDOFFER");
}

Rows FindUnits(CDBCmdBase& archive, int offerId)
{
    return archive.OpenQuery(
        "SELECT IDOFFERRIGHE, RIFERIMENTO, SIGLA, PORTATA FROM OFFERTE_RIGHE WHERE IDOFFER = ? ORDER BY IDOFFERRIGHE",
        {offerId});
}
