/*
 * Holds the account and company key that the threads share, and sends table and blob requests with
 * them. Requests work on a Snapshot(), taken under the mutex, so no lock is held while the store
 * is contacted and a later change of account does not reach a request already under way. Errors
 * and query results go to the calling thread's state, so LastError() and QueriedEntity() must be
 * called on the thread that ran the operation. Probe() raises the connected flag, which Admit(),
 * AdmitUpload() and ReadApplicationVersion() consult before they let an operation go on.
 */
#include "office/sharing/cloud_manager.h"

#include "core/format.h"
#include "core/paths.h"
#include "core/profile.h"
#include "office/sharing/cloud_credentials.h"
#include "office/sharing/cloud_tables.h"
#include "office/sharing/cloud_text.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr int kBlobNameLimit = 199;

} // namespace

CCloudManager::CCloudManager() = default;

// The manager is made on the first call; C++ lets simultaneous first calls make only one.
CCloudManager& CloudManager()
{
    static CCloudManager manager;
    return manager;
}

// The failure is recognised by words in the error text, so an error must be passed here with its
// wording unchanged. Timeouts count only when asked for.
bool IsNetworkFailure(const QString& error, bool timeoutsToo)
{
    return error.contains("Host not found") || (timeoutsToo && error.contains("Connection timed out"));
}

CCloudManager::ThreadState& CCloudManager::State() const
{
    // Each thread's own, gone with the thread: the worker's jobs leave nothing behind.
    thread_local std::map<const CCloudManager*, ThreadState> states;
    // The first access creates an empty state. Keying by manager keeps the errors of two managers
    // used on one thread apart.
    return states[this];
}

CCloudManager::Store CCloudManager::Snapshot() const
{
    const std::lock_guard lock(m_mutex);
    // Before any account is set the clients get a default one; Probe() asks IsValid() before it
    // sends anything.
    const StorageAccount account = m_account.value_or(StorageAccount{});
    return {TableClient(account), BlobClient(account), m_companyKey};
}

QString CCloudManager::LastError() const
{
    return State().lastError;
}

void CCloudManager::SetError(const QString& text) const
{
    State().lastError = text;
}

void CCloudManager::SetError(const StorageError& error) const
{
    SetError(Format("Error [%i]: %s\n", error.code, error.text));
}

QString CCloudManager::CompanyKey() const
{
    const std::lock_guard lock(m_mutex);
    return m_companyKey;
}

void CCloudManager::Initialize()
{
    if (GetProfileInt("Options", "NOCLOUD") == 1)
        return;
    if (const auto account = ReadCloudCredentials(InstallationFolder() + kCredentialsFile))
        Initialize(*account);
}

void CCloudManager::Initialize(const StorageAccount& account)
{
    {
        // The lock ends with this block because Snapshot() below takes the same mutex, which is
        // not recursive: holding it longer would deadlock.
        const std::lock_guard lock(m_mutex);
        m_account = account;
    }
    // Probe() can raise this flag but never lowers it. Without this line a failed probe of the new
    // account would leave the former account's connection standing.
    m_connected = false;
    SetError(QString());
    // Each request makes its own connection, and a store that cannot be reached answers at once: there is no
    // separate question whether the machine is online. A second probe helps a store that refused the first, not one
    // that the network does not reach.
    if (Probe(Snapshot()) != 0 && !IsNetworkFailure(LastError(), true))
        Probe(Snapshot());
}

// Answers 0 when the store replied, -1 without an error text when the account is not valid, else
// the store's code. A store that replies but lacks kOffersTable also gives 0 and leaves the flag
// as it was.
int CCloudManager::Probe(const Store& store)
{
    if (!store.tables.Account().IsValid())
        return -1;
    QStringList tables;
    if (const StorageError error = store.tables.ListTables(tables)) {
        SetError(error);
        return error.code;
    }
    if (tables.contains(kOffersTable))
        m_connected = true;
    return 0;
}

int CCloudManager::Reconnect()
{
    return Probe(Snapshot());
}

// Only code 0 disconnects; other values change nothing.
void CCloudManager::MarkDisconnected(short code)
{
    if (code == 0)
        m_connected = false;
}

// With another flag, or with no default account in the build settings, this probes the account
// already set.
int CCloudManager::UseDefaultAccount(short flag)
{
    if (flag == 0)
        if (const auto account = DefaultCloudAccount()) {
            const std::lock_guard lock(m_mutex);
            m_account = *account;
        }
    return Probe(Snapshot());
}

bool CCloudManager::SetCompany(int company)
{
    const std::lock_guard lock(m_mutex);
    // The key is padded to five digits, so company 42 becomes "00042". It is the partition key of
    // the fetches and inserts, and an empty one means that no company is set.
    m_companyKey = Format("%05d", company);
    return true;
}

bool CCloudManager::Admit(const Store& store, bool probeWhenDisconnected)
{
    SetError(QString());
    if (store.companyKey.isEmpty())
        return false;
    if (!m_connected) {
        SetError("no Table");
        // The probe serves the next call: this one refuses even if the probe connects. The text is
        // set again because Probe() may have replaced it with the store's error.
        if (probeWhenDisconnected)
            Probe(store), SetError("no Table");
        return false;
    }
    return true;
}

bool CCloudManager::AdmitUpload(const Store& store)
{
    SetError(QString());
    if (!m_connected) {
        SetError("no Table");
        return false;
    }
    return !store.companyKey.isEmpty();
}

// Answers 1 when the record was read, 0 when the fetch failed and -1 when there is no company or
// connection. The info is reset first, so a property that the entity lacks keeps its default.
int CCloudManager::ReadApplicationVersion(int program, infoApplication& info)
{
    info = {};
    const Store store = Snapshot();
    if (store.companyKey.isEmpty() || !m_connected) {
        SetError(store.companyKey.isEmpty() ? QString() : QString("no Table"));
        return -1;
    }
    SetError(QString());
    Entity entity;
    if (!FetchEntity(store, kApplicationsTable, Format("%05d", program), entity))
        return 0;
    const std::pair<const char*, QString*> texts[] = {
        {"Version", &info.version}, {"VersionDBMac", &info.catalogueVersion}, {"VersionDBPrz", &info.priceVersion},
        {"exever", &info.build},    {"VersionSetup", &info.setupVersion},     {"urlSetup", &info.setupAddress}};
    for (const auto& [name, field] : texts)
        if (const EntityProperty* property = entity.Find(name))
            *field = property->value;
    // toInt() gives 0 for text that is not a number, the same as the default.
    if (const EntityProperty* property = entity.Find("VersionValuta"))
        info.currencyVersion = property->value.toInt();
    return 1;
}

bool CCloudManager::WriteCurrencyVersion(int program, const infoApplication& info)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    // Only a record reported as missing is inserted. An existing one is fetched, given this single
    // property and sent back.
    return WriteEntity(
        store, kApplicationsTable, Format("%05d", program),
        [&](Entity& entity) { entity.Set("VersionValuta", PropertyType::String, Format("%d", info.currencyVersion)); },
        InsertWhen::NotFound);
}

bool CCloudManager::UploadBlob(const QString& localFile, const QString& blobName, const QString& container)
{
    const Store store = Snapshot();
    if (store.companyKey.isEmpty())
        return false;
    // The limit counts bytes, not characters: a blob name of 100 letters "é" takes 200 bytes in
    // UTF-8 and is refused.
    if (localFile.toLocal8Bit().size() > kBlobNameLimit || blobName.toUtf8().size() > kBlobNameLimit) {
        SetError(Format("Error [%i]: %s\n", -5, "The file or blob name is too long"));
        return false;
    }
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(Format("Error [%i]: %s\n", -6, "Cannot read " + localFile + ": " + file.errorString()));
        return false;
    }
    if (const StorageError error = store.blobs.Put(container, blobName, file.readAll())) {
        SetError(error);
        return false;
    }
    return true;
}

bool CCloudManager::DownloadBlob(const QString& localFile, const QString& blobName, const QString& container)
{
    const Store store = Snapshot();
    QByteArray content;
    if (const StorageError error = store.blobs.Get(container, blobName, content)) {
        SetError(error);
        return false;
    }
    // The blob is complete in memory before the file is touched, and QSaveFile replaces the target
    // only at commit(), so a failed download or write leaves an earlier file intact.
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        SetError(Format("Error [%i]: %s\n", -6, "Cannot write " + localFile + ": " + file.errorString()));
        return false;
    }
    return true;
}

bool CCloudManager::FetchOrNew(const Store& store, const QString& table, const QString& rowKey, Entity& entity,
                               bool& isNew, InsertWhen insertWhen)
{
    isNew = false;
    const StorageError error = store.tables.Fetch(table, store.companyKey, rowKey, entity);
    if (!error)
        return true;
    // Under NotFound, a timeout or a refusal must not pass for a missing entity, so only the 404
    // text leads on to an insert. Under AnyFailure each failed fetch does.
    if (insertWhen == InsertWhen::NotFound && !error.text.contains("404 Not Found")) {
        SetError(error);
        return false;
    }
    // The entity is made whole by the write that follows: an empty one would be half there if that write failed.
    entity = {store.companyKey, rowKey, {}, {}};
    isNew = true;
    return true;
}

bool CCloudManager::WriteEntity(const Store& store, const QString& table, const QString& rowKey,
                                const std::function<void(Entity&)>& setProperties, InsertWhen insertWhen)
{
    Entity entity;
    bool isNew = false;
    if (!FetchOrNew(store, table, rowKey, entity, isNew, insertWhen))
        return false;
    // The result below is whether the last error is empty, so an older error must go first. An
    // error set by setProperties does not stop the write but makes the answer false.
    SetError(QString());
    setProperties(entity);
    const StorageError error = isNew ? store.tables.Insert(table, entity) : store.tables.Update(table, entity);
    if (error)
        SetError(error);
    return LastError().isEmpty();
}

int CCloudManager::RunQuery(const Store& store, const QString& table, const QByteArray& query)
{
    std::vector<Entity> entities;
    ThreadState& state = State();
    // The earlier result goes before the request, so that after a failure the gets find no
    // entities instead of those of the previous query.
    state.queries[table].clear();
    if (const StorageError error = store.tables.Query(table, query, entities)) {
        SetError(error);
        return -1;
    }
    state.queries[table] = std::move(entities);
    return static_cast<int>(state.queries[table].size());
}

// A missing company counts as an empty list, not as a failure. While disconnected, a call answers
// -1 but probes, so that a later one may succeed.
int CCloudManager::QueryCompany(const QString& table, const std::function<QString(const QString& companyKey)>& filter)
{
    const Store store = Snapshot();
    if (store.companyKey.isEmpty()) {
        SetError(QString());
        return 0;
    }
    if (!Admit(store, true))
        return -1;
    return RunQuery(store, table, QuerySetting(filter(Literal(store.companyKey))));
}

bool CCloudManager::FetchEntity(const Store& store, const QString& table, const QString& rowKey, Entity& entity)
{
    if (const StorageError error = store.tables.Fetch(table, store.companyKey, rowKey, entity)) {
        SetError(error);
        return false;
    }
    return true;
}

// Valid indexes run from 0 to one below the count: with 3 entities found, index 3 is refused with
// error -7. The entity is copied into the thread's selection, so the pointer stays usable after
// another query of the table, but the next get from that table overwrites what it points to.
const Entity* CCloudManager::QueriedEntity(const QString& table, int index)
{
    ThreadState& state = State();
    const std::vector<Entity>& entities = state.queries[table];
    if (index < 0 || index >= static_cast<int>(entities.size())) {
        SetError(Format("Error [%i]: %s\n", -7,
                        Format("No entity %d among the %d found", index, static_cast<int>(entities.size()))));
        return nullptr;
    }
    state.selected[table] = entities[static_cast<size_t>(index)];
    return &state.selected[table];
}

int CCloudManager::QueryPartition(const QString& table)
{
    return QueryCompany(
        table, [](const QString& company) { return Format("QueryString=$filter=PartitionKey eq '%s'", company); });
}
