// The shared offers: one entity of REMOTEOFFERZEL for each offer, and its zipped transfer file as a blob.

#include "core/format.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/cloud_tables.h"
#include "office/sharing/cloud_text.h"

#include <QFile>
#include <QUuid>

namespace {

/// Each attempt to copy a version under the row key fails only to another office's copy, made meanwhile.
constexpr int kRowKeyCopyAttempts = 8;

/// "%s%05d%04d%06d%07d": agency, user, year, offer number and the offer's record id where it was uploaded.
QString OfferRowKey(const infoRemoteOffer& offer)
{
    return Format("%s%05d%04d%06d%07d", offer.agency, offer.user, offer.year, offer.number, offer.offerId);
}

/// The range of a key field: the value given, else every value that the field can hold.
struct Bounds {
    int low, high;
};

Bounds Range(int value, bool given, int highest)
{
    return given ? Bounds{value, value} : Bounds{0, highest};
}

QString Container(const QString& companyKey)
{
    return kOffersContainerPrefix + companyKey;
}

/// The filter of a text field: from the text itself up to the text followed by "z", or that text exactly.
QString TextFilter(const char* format, const QString& text)
{
    const QString literal = Literal(text);
    return Format(format, literal, literal, literal);
}

void ReadOffer(const Entity& entity, infoRemoteOffer& offer)
{
    offer = {};
    offer.rowKey = entity.rowKey;
    offer.agency = row_key::Agency(entity.rowKey);
    offer.user = row_key::User(entity.rowKey);
    offer.year = row_key::Year(entity.rowKey);
    offer.number = row_key::Number(entity.rowKey);
    offer.offerId = row_key::OfferId(entity.rowKey);
    const auto text = [&](const char* name) {
        const EntityProperty* property = entity.Find(name);
        return property ? property->value : QString();
    };
    const auto number = [&](const char* name, auto fallback) {
        const EntityProperty* property = entity.Find(name);
        return property ? static_cast<decltype(fallback)>(property->value.toDouble()) : fallback;
    };
    offer.customer = ReadUtf8Value(text("cliente"));
    offer.reference = ReadUtf8Value(text("riferimento"));
    offer.total = number("totale", 0.0);
    offer.units = number("nmacchine", 1);
    offer.date = entity.Find("dataoffer") ? ReadStamp(text("dataoffer"), offer.dateText) : QDateTime();
    // An installation that names no file of its own keeps the offer's under its row key.
    const QString named = text("blobname");
    offer.blobName = named.isEmpty() ? entity.rowKey : named;
    offer.revision = text("revisione");
    offer.order = number("ordine", 0);
    offer.shared = number("shared", kPrivateCopy);
    offer.offerText = ReadUtf8Value(text("OffertaS"));
}

void WriteOffer(const infoRemoteOffer& offer, const QString& blobName, Entity& entity)
{
    entity.Set("cliente", PropertyType::String, offer.customer);
    entity.Set("riferimento", PropertyType::String, offer.reference);
    entity.Set("totale", PropertyType::Double, Format("%.2f", offer.total));
    entity.Set("nmacchine", PropertyType::Int32, Format("%d", offer.units));
    entity.Set("dataoffer", PropertyType::DateTime, OfferDateStamp(offer.date));
    entity.Set("blobname", PropertyType::String, blobName);
    entity.Set("revisione", PropertyType::String, offer.revision.isEmpty() ? QString("0") : offer.revision);
    entity.Set("ordine", PropertyType::Int32, Format("%d", offer.order));
    entity.Set("shared", PropertyType::Int32, Format("%d", offer.shared));
    entity.Set("OffertaS", PropertyType::String, offer.offerText);
}

/// A blob of its own for each version of an offer: its row key and a unique suffix. The version listed last is also
/// copied under the row key itself, where an installation that names no other file looks for it.
QString NewBlobName(const QString& rowKey)
{
    return rowKey + "-" + QUuid::createUuid().toString(QUuid::Id128);
}

/// Whether a row key lies in the year and offer number asked for; the key range alone does not restrict them when
/// every user is asked for.
bool MatchesKey(const QString& rowKey, int year, int number)
{
    return (year < 0 || row_key::Year(rowKey) == year) && (number < 1 || row_key::Number(rowKey) == number);
}

} // namespace

int CCloudManager::QueryRemoteOffers(const QString& agency, int user, int year, bool sharedOnly, int number,
                                     const QString& reference, const QString& customer)
{
    const Bounds users = Range(user, user != -1, 99999);
    const Bounds years = Range(year, year != -1, 9999);
    const Bounds numbers = Range(number, number >= 1, 999999);
    const QString code = Literal(agency);
    QString conditions;
    if (sharedOnly)
        conditions += " and shared ge 0";
    if (!reference.isEmpty())
        conditions +=
            TextFilter(" and ((riferimento ge '%s ' and riferimento le '%sz') or riferimento eq '%s')", reference);
    if (!customer.isEmpty())
        conditions += TextFilter(" and ((cliente ge '%s ' and cliente le '%sz') or cliente eq '%s')", customer);

    const int found = QueryCompany(kOffersTable, [&](const QString& company) {
        return Format("QueryString=$filter=PartitionKey eq '%s' and RowKey ge'%s%05d%04d%06d0000000' and "
                      "RowKey le '%s%05d%04d%06d9999999'",
                      company, code, users.low, years.low, numbers.low, code, users.high, years.high, numbers.high) +
               conditions;
    });
    if (found <= 0)
        return found;
    std::vector<Entity>& entities = State().queries[kOffersTable];
    std::erase_if(entities, [&](const Entity& entity) { return !MatchesKey(entity.rowKey, year, number); });
    return static_cast<int>(entities.size());
}

bool CCloudManager::GetRemoteOffer(int index, infoRemoteOffer& offer)
{
    if (!Admit(Snapshot()))
        return false;
    const Entity* entity = QueriedEntity(kOffersTable, index);
    if (!entity)
        return false;
    ReadOffer(*entity, offer);
    return true;
}

bool CCloudManager::UploadRemoteOffer(infoRemoteOffer& offer, const QString& localFile)
{
    const Store store = Snapshot();
    if (!AdmitUpload(store))
        return false;
    const auto step = [this](const char* name) {
        if (m_uploadObserver)
            m_uploadObserver(name);
    };

    const QString rowKey = OfferRowKey(offer);
    Entity entity;
    bool isNew = false;
    // Only an entity that is surely missing counts as new: one that could not be read may exist with its blob.
    if (!FetchOrNew(store, kOffersTable, rowKey, entity, isNew, InsertWhen::NotFound))
        return false;
    const EntityProperty* listedBlob = entity.Find("blobname");
    const QString replacedBlob = listedBlob ? listedBlob->value : QString();
    const QString blobName = NewBlobName(rowKey);
    WriteOffer(offer, blobName, entity);
    step("fetched");

    // The new version goes under a name of its own, which no reader knows until the entity names it: the entity's
    // write, conditional on the version fetched, is the one moment at which the offer changes. A refused or broken
    // upload leaves the version that was listed, with its file, whatever another office did meanwhile.
    const QString container = Container(store.companyKey);
    if (!UploadBlob(localFile, blobName, container))
        return false;
    step("blob");
    if (const StorageError error =
            isNew ? store.tables.Insert(kOffersTable, entity) : store.tables.Update(kOffersTable, entity)) {
        SetError(error.code == 409 || error.code == 412 ? StorageError{error.code, kChangedMeanwhile} : error);
        store.blobs.Delete(container, blobName);
        return false;
    }
    step("entity");
    if (!CopyUnderRowKey(store, container, rowKey, blobName, localFile))
        return false;
    step("row key");
    // The version replaced is nobody's any more; one left behind by a failure here is only space. The file under the
    // row key is the offer's own, whoever wrote it last.
    if (!replacedBlob.isEmpty() && replacedBlob != blobName && replacedBlob != rowKey)
        store.blobs.Delete(container, replacedBlob);
    offer.rowKey = rowKey;
    offer.blobName = blobName;
    return true;
}

bool CCloudManager::CopyUnderRowKey(const Store& store, const QString& container, const QString& rowKey,
                                    const QString& blobName, const QString& localFile)
{
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(Format("Error [%i]: %s\n", -6, "Cannot read " + localFile + ": " + file.errorString()));
        return false;
    }
    const QByteArray content = file.readAll();
    // The file's tag is read before the listing: a write that finds the file changed since then was overtaken by
    // another office's, which looks at the listing again. So the copy that stays is that of the version listed last.
    for (int attempt = 0; attempt < kRowKeyCopyAttempts; ++attempt) {
        QByteArray tag;
        Entity listed;
        if (const StorageError error = store.blobs.Tag(container, rowKey, tag)) {
            SetError(error);
            return false;
        }
        if (!FetchEntity(store, kOffersTable, rowKey, listed))
            return false;
        const EntityProperty* named = listed.Find("blobname");
        if (!named || named->value != blobName)
            return true; // a later version is listed, and its upload copies it
        const StorageError error = store.blobs.PutIfUnchanged(container, rowKey, content, tag);
        if (!error)
            return true;
        if (error.code != 409 && error.code != 412) {
            SetError(error);
            return false;
        }
    }
    SetError(StorageError{412, kChangedMeanwhile});
    return false;
}

bool CCloudManager::DeleteRemoteOffer(const infoRemoteOffer& offer)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    if (const StorageError error = store.tables.Delete(kOffersTable, store.companyKey, OfferRowKey(offer)))
        SetError(error);
    return LastError().isEmpty();
}

bool CCloudManager::DownloadRemoteOffer(const QString& localFile, const QString& blobName)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    return DownloadBlob(localFile, blobName, Container(store.companyKey));
}

bool CCloudManager::LockRemoteOffer(const QString& rowKey, int user)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    Entity entity;
    if (!FetchEntity(store, kOffersTable, rowKey, entity))
        return false;
    const EntityProperty* shared = entity.Find("shared");
    if (shared && shared->value.toInt() >= 1)
        return false;
    entity.Set("shared", PropertyType::Int32, Format("%d", user));
    // The write holds only while nobody changed the entity since the fetch: of two takes at once, one wins.
    if (const StorageError error = store.tables.Update(kOffersTable, entity)) {
        if (error.code != 412)
            SetError(error);
        return false;
    }
    return true;
}

bool CCloudManager::WithdrawRemoteOffer(const QString& rowKey)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    // Only the state changes: a version given back meanwhile keeps the file that its entity names.
    Entity entity{store.companyKey, rowKey, {}, {}};
    entity.Set("shared", PropertyType::Int32, Format("%d", kPrivateCopy));
    if (const StorageError error = store.tables.Merge(kOffersTable, entity))
        SetError(error);
    return LastError().isEmpty();
}

bool CCloudManager::DeleteAllRemoteOffers()
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    const QByteArray query =
        QuerySetting(Format("QueryString=$filter=PartitionKey eq '%s'", Literal(store.companyKey)));
    if (RunQuery(store, kOffersTable, query) < 0)
        return false;
    const std::vector<Entity> entities = State().queries[kOffersTable];
    for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity)
        if (const StorageError error = store.tables.Delete(kOffersTable, entity->partitionKey, entity->rowKey))
            SetError(error);
    return RunQuery(store, kOffersTable, query) == 0;
}

bool CCloudManager::QueryOfferStatistics(const QDateTime& from, const QDateTime& to, const QString& agency, int& offers,
                                         double& total, int& users)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    const QString key = Literal(store.companyKey);
    const QString filter =
        agency.isEmpty()
            ? Format("QueryString=$filter=PartitionKey eq '%s' and Timestamp ge datetime'%s' and Timestamp le "
                     "datetime'%s'",
                     key, UtcStamp(from), UtcStamp(to))
            : Format("QueryString=$filter=PartitionKey eq '%s' and RowKey ge '%s0000000000000000000000' and RowKey le "
                     "'%s9999999999999999999999' and Timestamp ge datetime'%s' and Timestamp le datetime'%s'",
                     key, Literal(agency), Literal(agency), UtcStamp(from), UtcStamp(to));
    // The table layer follows the continuation tokens, so one query holds every page.
    if (RunQuery(store, kOffersTable, QuerySetting(filter)) < 0)
        return false;
    offers = 0;
    total = 0;
    for (const Entity& entity : State().queries[kOffersTable]) {
        ++offers;
        const EntityProperty* amount = entity.Find("totale");
        total = std::trunc(total + (amount ? amount->value.toDouble() : 0));
    }
    users = std::max(0, RunQuery(store, kUsersTable, QuerySetting(filter)));
    return true;
}
