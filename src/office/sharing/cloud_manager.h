#pragma once

#include "office/sharing/cloud_records.h"
#include "office/sharing/storage/blob_client.h"
#include "office/sharing/storage/table_client.h"

#include <QDateTime>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

/// The program's one way to the cloud store of the company: the shared offers, their status messages, the users and
/// their messages, the branches, dealers and currencies, and the programs' version records.
///
/// No operation shows anything: each answers its result and leaves the last error for its caller. Each thread has its
/// own last error and its own query results, so that the upload on the worker thread never disturbs the window's
/// list, and IsConnected() answers at once.
class CCloudManager {
public:
    CCloudManager();

    /// Start-up: reads the credentials, probes the store and selects the shared offers. Does nothing under NOCLOUD.
    void Initialize();
    /// The same with the account given, for the tests and the seeding of a store.
    void Initialize(const StorageAccount& account);

    bool SetCompany(int company);
    QString CompanyKey() const;
    bool IsConnected() const { return m_connected; }
    void MarkDisconnected(short code);
    /// 0 when the probe reached the store; it connects when the store lists the shared offers.
    int Reconnect();
    /// The calling thread's last error.
    QString LastError() const;

    int ReadApplicationVersion(int program, infoApplication& info);
    bool WriteCurrencyVersion(int program, const infoApplication& info);
    bool UploadBlob(const QString& localFile, const QString& blobName, const QString& container);
    bool DownloadBlob(const QString& localFile, const QString& blobName, const QString& container);
    /// Falls back on the account of the build's settings CLOUDDEFAULTACCOUNT and CLOUDDEFAULTKEY when `flag` is 0.
    int UseDefaultAccount(short flag);

    // Shared offers
    int QueryRemoteOffers(const QString& agency, int user, int year, bool sharedOnly, int number,
                          const QString& reference, const QString& customer);
    bool GetRemoteOffer(int index, infoRemoteOffer& offer);
    /// Fails with kChangedMeanwhile, leaving the store as the other installation left it, when the offer's entity
    /// changed after this upload read it.
    bool UploadRemoteOffer(infoRemoteOffer& offer, const QString& localFile);
    bool DeleteRemoteOffer(const infoRemoteOffer& offer);
    bool DownloadRemoteOffer(const QString& localFile, const QString& blobName);
    bool LockRemoteOffer(const QString& rowKey, int user);
    bool WithdrawRemoteOffer(const QString& rowKey);
    bool DeleteAllRemoteOffers();
    bool QueryOfferStatistics(const QDateTime& from, const QDateTime& to, const QString& agency, int& offers,
                              double& total, int& users);

    bool PostOfferStatus(const infoOfferStatus& status);

    // Users and messages
    int QueryAgencyUsers(const QString& agency);
    bool GetAgencyUser(int index, RemoteUserInfo& user);
    QString FindUserAgency(int user);
    bool DeleteUser(const QString& agency, int user);
    int QueryMessages(const QString& agency, int user);
    bool GetMessage(int index, infoMessage& message);
    bool WriteMessage(const infoMessage& message, const QString& attachment);

    // Branches, dealers and currencies
    int QueryBranches();
    int QueryCurrencies();
    bool GetBranch(int index, infoBranch& branch);
    bool GetCurrency(int index, infoCurrency& currency);
    bool ReadBranch(const QString& rowKey, infoBranch& branch, bool useSelected);
    bool ReadCurrency(const QString& rowKey, infoCurrency& currency, bool useSelected);
    bool SaveBranchKFactor(const infoBranch& branch);
    bool SaveDealer(const infoDealer& dealer);
    bool SaveCurrency(const infoCurrency& currency);

    /// Called between the steps of an upload, for the tests that stop the store in the middle of one.
    void SetUploadStepObserver(std::function<void(const char* step)> observer)
    {
        m_uploadObserver = std::move(observer);
    }

private:
    /// What one thread has of the manager: its last error, and the last query and selected entity of each table.
    struct ThreadState {
        QString lastError;
        std::map<QString, std::vector<Entity>> queries;
        std::map<QString, Entity> selected;
    };
    /// The account and company as they are when an operation starts.
    struct Store {
        TableClient tables;
        BlobClient blobs;
        QString companyKey;
    };

    ThreadState& State() const;
    Store Snapshot() const;
    void SetError(const QString& text) const;
    void SetError(const StorageError& error) const;
    /// Empties the last error; false, with "no Table" or without text, when the operation must refuse.
    bool Admit(const Store& store, bool probeWhenDisconnected = false);
    int Probe(const Store& store);

    /// Fetch, or insert when the fetch failed as `insertOn` says; the entity then has its keys and ETag.
    enum class InsertWhen { AnyFailure, NotFound };
    bool FetchOrNew(const Store& store, const QString& table, const QString& rowKey, Entity& entity, bool& isNew,
                    InsertWhen insertWhen);
    /// Runs a query, keeps its entities for the gets of this thread, answers their count or -1.
    int RunQuery(const Store& store, const QString& table, const QByteArray& query);
    /// Runs the query of `filter` and the company's key: 0, with no error, where no company is set; -1 where the
    /// store refuses.
    int QueryCompany(const QString& table, const std::function<QString(const QString& companyKey)>& filter);
    /// Fetches an entity of the company; false, with the store's error, where that fails.
    bool FetchEntity(const Store& store, const QString& table, const QString& rowKey, Entity& entity);
    /// Puts a shared offer's version under its row key too, while the listing names that version.
    bool CopyUnderRowKey(const Store& store, const QString& container, const QString& rowKey, const QString& blobName,
                         const QString& localFile);
    /// The entity of `rowKey`: the one that the last get selected, or else the one fetched into `fetched`; nothing,
    /// with the error, where the key or the store refuses.
    const Entity* EntityToRead(const QString& table, const QString& rowKey, bool useSelected, Entity& fetched);
    const Entity* QueriedEntity(const QString& table, int index);
    int QueryPartition(const QString& table);
    bool WriteEntity(const Store& store, const QString& table, const QString& rowKey,
                     const std::function<void(Entity&)>& setProperties, InsertWhen insertWhen);
    /// Writes an entity of a small shared table, inserted where it is missing, with "lastupdate" stamped now; false,
    /// with the error, where the store refuses or a value was too long for it (`tooLong` then says which).
    bool SaveStamped(const QString& table, const QString& rowKey,
                     const std::function<void(Entity& entity, QString& tooLong)>& setProperties);
    /// As Admit, but where the store is not connected that is said first, with or without a company.
    bool AdmitUpload(const Store& store);
    void ReadBranchEntity(const Entity& entity, infoBranch& branch) const;
    void ReadCurrencyEntity(const Entity& entity, infoCurrency& currency) const;

    mutable std::mutex m_mutex;
    std::optional<StorageAccount> m_account;
    QString m_companyKey;
    std::atomic<bool> m_connected = false;
    std::function<void(const char*)> m_uploadObserver;
};

/// The manager of the program, made at start-up.
CCloudManager& CloudManager();

/// Whether the error is one after which the store counts as not connected, so that the timer reconnects.
bool IsNetworkFailure(const QString& error, bool timeoutsToo = false);

/// The error of an upload that another installation overtook: it wrote the same offer after this one had read it.
inline constexpr const char* kChangedMeanwhile = "Another office sent this offer to the cloud meanwhile";
inline bool IsChangedMeanwhile(const QString& error)
{
    return error.contains(kChangedMeanwhile);
}
