#include "office/sharing/remote_update.h"

#include "core/config.h"
#include "core/database.h"
#include "model/offer/offer.h"
#include "office/sharing/remote_copies.h"

namespace {

constexpr int kToSend = 1;

Rows Candidates(const COffer& open, QDate from, QDate to, const char* columns, const char* tail)
{
    return open.Archive().OpenQuery(QString("SELECT %1 FROM [OFFERTE] WHERE EXPORT=0 AND DataOfferta>=? AND "
                                            "DataOfferta <=? AND IDCLLTC=? AND CODUTENTE=? %2")
                                        .arg(columns, tail),
                                    {from, to, GetConfigInt("COMPANY"), CloudUser()});
}

} // namespace

int CountUnexportedOffers(const COffer& open, QDate from, QDate to)
{
    int count = 0;
    for (const Row& row :
         Candidates(open, from, to, "COUNT(IDOffer) AS N, DataOfferta", "GROUP BY IDOffer,DataOfferta"))
        count += row.Int("N");
    return count;
}

int UpdateRemoteOffers(CCloudManager& manager, COffer& open, QDate from, QDate to)
{
    const Rows offers = Candidates(open, from, to, "IDOffer, DataOfferta", "ORDER BY IDOffer");
    const OfferHeader kept = open.header;
    const bool quiet = open.session.quiet;
    open.session.quiet = true;
    int updated = 0;
    for (const Row& row : offers) {
        if (!open.LoadTestataOfferta(row.Int("IDOffer")))
            continue;
        UpdateRemoteAfterSave(manager, open, true);
        if (open.header.EXPORT == kToSend)
            ++updated;
    }
    open.session.quiet = quiet;
    open.header = kept;
    return updated;
}
