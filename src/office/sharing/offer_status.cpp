// Status messages about shared offers, one entity of STATUSIDREMOTEOFFER each.

#include "core/format.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/cloud_tables.h"
#include "office/sharing/cloud_text.h"

// Returns false before anything is written when AdmitUpload refuses the store; otherwise the
// result is WriteEntity's, which gets the properties through the callback.
bool CCloudManager::PostOfferStatus(const infoOfferStatus& status)
{
    const Store store = Snapshot();
    if (!AdmitUpload(store))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    // Id 42 and number 7 append "0042" and "   7" to the prefix: the id is padded with zeros, the
    // number with blanks. The cut at 199 characters takes from the end.
    const QString rowKey = Format("%s%04d%4d", status.keyPrefix, status.uniqueId, status.keyNumber).left(199);
    return WriteEntity(
        store, kStatusTable, rowKey,
        [&](Entity& entity) {
            entity.Set("idunivoco", PropertyType::Int32, Format("%d", status.uniqueId));
            entity.Set("idutente", PropertyType::Int32, Format("%d", status.user));
            entity.Set("nomeutente", PropertyType::String, status.userName);
            entity.Set("riferimento", PropertyType::String, status.reference);
            entity.Set("cliente", PropertyType::String, status.customer);
            // Both stamps come from the same `now`, so they differ only by the zone's offset: at
            // UTC+2, 08:00 here and 10:00 below.
            entity.Set("msgdate", PropertyType::DateTime, UtcStamp(now));
            entity.Set("msglocaldate", PropertyType::DateTime, LocalStamp(now));
            entity.Set("status", PropertyType::Int32, Format("%d", status.status));
            entity.Set("messaggio", PropertyType::String, status.message);
        },
        InsertWhen::AnyFailure);
}
