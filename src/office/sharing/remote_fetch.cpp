/*
 * Brings one offer picked from the cloud's list into the local offers database. Run takes the
 * cloud entity for this user, looks for a local copy, downloads and unpacks the transfer file and
 * imports it under a new id. What it found then decides the marking: a new offer, a new revision
 * of the local copy, or a replacement of the copy that this user had shared. Each marking is one
 * transaction, and a failure after the take goes through Release. A Fetch object serves a single
 * fetch and holds references to its caller's data.
 */
#include "office/sharing/remote_fetch.h"

#include "office/sharing/cloud_records.h"

#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "formats/zip/single_file_zip.h"
#include "model/offer/offer.h"
#include "model/offer/offer_archive.h"
#include "model/offer/transfer/transfer_import.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/remote_copies.h"

#include <QFile>

namespace {

constexpr TextId kNewRevisionOfLocalCopy{190170};
constexpr TextId kReleaseFailed{190230};
constexpr TextId kBlobMissing{190240};

constexpr const char* kLockedByOther = "Sorry, this project was locked by another user.\nOperation aborted";
constexpr const char* kUnpackFailed = "Errore in recupero file da cloud";
constexpr qint64 kLargestTransferFile = 512LL * 1024 * 1024;

// The local row as it was before the import; the marking steps take the number and revision to
// keep from it.
struct LocalCopy {
    int offerId = -1;
    int year = 0;
    int number = 0;
    QString revision;
    bool shared = false; ///< sent to the cloud, and closed here since
};

/// The steps of one fetch, with what they learn on the way.
class Fetch {
public:
    Fetch(CCloudManager& manager, COffer& offer, const PickedRemoteOffer& picked)
        : m_manager(manager), m_archive(offer.Archive()), m_picked(picked), m_heldBefore(picked.shared != kSharedFree)
    {
    }

    int Run(const AskFetchedRevision& askRevision);

private:
    bool Take();
    std::optional<LocalCopy> FindLocalCopy() const;
    bool Download();
    int NextNumber(int year) const;
    bool MarkNewOffer(int newId);
    bool MarkNewRevision(int newId, const LocalCopy& local, const QString& revision);
    /// The offer that this office shared comes home: it takes the place of the copy kept here, under its number.
    bool ReplaceSharedCopy(int newId, const LocalCopy& local);
    /// Gives the offer back to the cloud, unless this user held it before the fetch.
    void Release();

    CCloudManager& m_manager;
    CDBCmdBase& m_archive;
    const PickedRemoteOffer& m_picked;
    // Fixed from the listed state before Take changes the entity, so that Release can tell a hold
    // made by this fetch from an earlier one.
    const bool m_heldBefore;
    const int m_user = CloudUser();
    const QString m_zip = ResolvePath("REMOTE/RemoteTXP.zip");
    const QString m_transferFile = ResolvePath("REMOTE/RemoteTXP.txp");
};

int Fetch::Run(const AskFetchedRevision& askRevision)
{
    CreateFolderIfMissing(ResolvePath("REMOTE"));
    // A zip left by an earlier fetch must not be there when this one is unpacked.
    QFile::remove(m_zip);
    // A failed take returns without Release, as there is nothing to give back.
    if (!m_heldBefore && !Take())
        return -1;
    const bool own = m_picked.owner == m_user;
    const std::optional<LocalCopy> local = FindLocalCopy();
    // An own offer whose local row is still marked as sent replaces that row, with no message and
    // no question about the revision.
    const bool homecoming = own && local && local->shared;
    if (local && !homecoming)
        ShowInformation(UiText(kNewRevisionOfLocalCopy));
    if (!Download())
        return -1;

    const int year = local ? local->year : m_picked.year;
    // A local copy passes on its number, and an own offer without one keeps the number it had.
    // Another user's offer gets the next free number of the current year, since its own may be in
    // use here.
    const int number =
        own || local ? (local ? local->number : m_picked.number) : NextNumber(QDate::currentDate().year());
    const std::optional<ImportResult> imported = ImportOfferta(
        m_archive, m_transferFile, {.year = own || local ? year : QDate::currentDate().year(), .number = number});
    QFile::remove(m_transferFile);
    if (!imported) {
        Release();
        return -1;
    }
    if (!local)
        return MarkNewOffer(imported->offerId) ? imported->offerId : -1;
    if (homecoming)
        return ReplaceSharedCopy(imported->offerId, *local) ? imported->offerId : -1;

    // The revision proposed is the local copy's: the cloud's "0" only stands for none.
    const std::optional<QString> revision = askRevision(local->revision, m_picked.revision);
    // Cancelling the question does not stop the fetch: the new offer then keeps the local copy's
    // revision.
    return MarkNewRevision(imported->offerId, *local, revision.value_or(local->revision)) ? imported->offerId : -1;
}

bool Fetch::Take()
{
    if (m_manager.LockRemoteOffer(m_picked.rowKey, m_user))
        return true;
    // LockRemoteOffer sets no error of its own when the offer is held or when another take wins,
    // so the plain message covers those cases; other failures add their text.
    ShowError(m_manager.LastError().isEmpty() ? QString(kLockedByOther)
                                              : QString(kLockedByOther) + "\n\n" + m_manager.LastError().trimmed());
    return false;
}

std::optional<LocalCopy> Fetch::FindLocalCopy() const
{
    // The record id means something in this database only when this user and agency uploaded the
    // offer. Otherwise the search uses the owner's user, agency, year and number.
    const bool mine = m_picked.owner == m_user && m_picked.agency == CloudAgency() && m_picked.offerId != -1;
    const Row row =
        mine ? m_archive.QueryRow("SELECT IDOFFER, ANNO, PROGR, REVISIONE, EXPORT FROM OFFERTE WHERE IDOFFER = ?",
                                  {m_picked.offerId})
             : m_archive.QueryRow("SELECT IDOFFER, ANNO, PROGR, REVISIONE, EXPORT FROM OFFERTE WHERE CODUTENTE = ? AND "
                                  "CODAGENZIA = ? AND REMOTEANNO = ? AND REMOTEPROGR = ?",
                                  {m_picked.owner, m_picked.agency, m_picked.year, m_picked.number});
    if (!row)
        return std::nullopt;
    return LocalCopy{row.Int("IDOFFER"), row.Int("ANNO"), row.Int("PROGR"), row.Text("REVISIONE"),
                     row.Int("EXPORT") == export_state::kSent};
}

bool Fetch::Download()
{
    if (!m_manager.DownloadRemoteOffer(m_zip, m_picked.blobName)) {
        // The text is copied before Release, whose own call to the manager may change the last
        // error.
        const QString error = m_manager.LastError();
        ShowError(error.contains("The specified blob does not exist") ? UiText(kBlobMissing) : error.trimmed());
        Release();
        return false;
    }
    const bool unpacked = UnzipSingleFile(m_zip, m_transferFile, kLargestTransferFile);
    // The zip goes whether or not it could be unpacked.
    QFile::remove(m_zip);
    if (!unpacked) {
        Release();
        ShowError(kUnpackFailed);
        return false;
    }
    return true;
}

int Fetch::NextNumber(int year) const
{
    const Rows rows = m_archive.OpenQuery("SELECT MAX(PROGR) AS LAST FROM OFFERTE WHERE ANNO = ?", {year});
    // A failed query yields 9999 and lets the fetch go on; otherwise a highest number of 41 gives
    // 42.
    if (!rows.Ok())
        return 9999;
    return rows.First().Int("LAST") + 1;
}

// BLOBNAME keeps the entity's row key, whatever blob holds its version: the give-back takes its keys from it.
bool Fetch::MarkNewOffer(int newId)
{
    const bool own = m_picked.owner == m_user;
    Transaction transaction(m_archive);
    // LOCKED gets the owner's user number, or -1 for an own offer. Together with BLOBNAME,
    // REMOTEANNO and REMOTEPROGR it lets PrepareCloudCopy rebuild the owner's key for the
    // give-back.
    const bool marked = m_archive.ExecuteSQL(
        "UPDATE OFFERTE SET LOCKED = ?, BLOBNAME = ?, CODAGENZIA = ?, REMOTEANNO = ?, REMOTEPROGR = ? WHERE IDOFFER = "
        "?",
        {own ? -1 : m_picked.owner, m_picked.rowKey, m_picked.agency, m_picked.year, m_picked.number, newId});
    if (!marked || !transaction.Commit()) {
        transaction.Rollback();
        Release();
        return false;
    }
    // The user's own offer comes home: nobody needs to hold it any more.
    if (own)
        Release();
    return true;
}

bool Fetch::MarkNewRevision(int newId, const LocalCopy& local, const QString& revision)
{
    const bool own = m_picked.owner == m_user;
    Transaction transaction(m_archive);
    bool marked = false;
    // An offer held before this fetch gets only its number and revision here; its cloud fields are
    // not written, and the hold stays.
    if (m_heldBefore) {
        marked = m_archive.ExecuteSQL("UPDATE OFFERTE SET ANNO = ?, PROGR = ?, REVISIONE = ? WHERE IDOFFER = ?",
                                      {local.year, local.number, revision, newId});
    } else {
        // The second statement turns the older local copy back into a plain own offer with nothing
        // to share, leaving the new revision as the one tied to the cloud. Both rows change in one
        // transaction, so they cannot both end up with the role.
        marked =
            m_archive.ExecuteSQL("UPDATE OFFERTE SET ANNO = ?, PROGR = ?, LOCKED = ?, EXPORT = ?, BLOBNAME = ?, "
                                 "REVISIONE = ?, CODAGENZIA = ?, REMOTEANNO = ?, REMOTEPROGR = ? WHERE IDOFFER = ?",
                                 {local.year, local.number, own ? kOwnOffer : m_picked.owner, export_state::kToSend,
                                  m_picked.rowKey, revision, m_picked.agency, m_picked.year, m_picked.number, newId}) &&
            m_archive.ExecuteSQL("UPDATE OFFERTE SET LOCKED = ?, EXPORT = ? WHERE IDOFFER = ?",
                                 {kOwnOffer, export_state::kNothingToShare, local.offerId});
    }
    if (!marked || !transaction.Commit()) {
        transaction.Rollback();
        Release();
        return false;
    }
    // Another owner's offer stays held in the cloud after success, until it is given back.
    if (own && !m_heldBefore)
        Release();
    return true;
}

// The new row takes over number and revision before the old one is deleted, within one
// transaction: on failure the old copy is still there.
bool Fetch::ReplaceSharedCopy(int newId, const LocalCopy& local)
{
    Transaction transaction(m_archive);
    const bool replaced =
        m_archive.ExecuteSQL(
            "UPDATE OFFERTE SET ANNO = ?, PROGR = ?, REVISIONE = ?, LOCKED = ?, EXPORT = ?, BLOBNAME = "
            "?, CODAGENZIA = ?, REMOTEANNO = ?, REMOTEPROGR = ? WHERE IDOFFER = ?",
            {local.year, local.number, local.revision, kOwnOffer, export_state::kNothingToShare, m_picked.rowKey,
             m_picked.agency, m_picked.year, m_picked.number, newId}) &&
        DeleteStoredOffer(m_archive, local.offerId);
    if (!replaced || !transaction.Commit()) {
        transaction.Rollback();
        Release();
        return false;
    }
    // Its entity names the copy that has gone, as that of a deleted offer would: the next save shares the offer anew.
    infoRemoteOffer entity;
    // DeleteRemoteOffer builds the row key from these five fields: agency "AB12", user 7, year
    // 2024, number 15 and id 321 give "AB12" "00007" "2024" "000015" "0000321" run together.
    entity.agency = m_picked.agency;
    entity.user = m_picked.owner;
    entity.year = m_picked.year;
    entity.number = m_picked.number;
    entity.offerId = m_picked.offerId;
    // If the entity cannot be deleted, it would still carry this user's hold, so that is withdrawn
    // instead. The local replacement is already committed, hence true in both cases.
    if (!m_manager.DeleteRemoteOffer(entity))
        Release();
    return true;
}

void Fetch::Release()
{
    // Nothing happens for an offer held before the fetch. A failed withdrawal is shown to the user
    // but does not change the result of the fetch.
    if (!m_heldBefore && !m_manager.WithdrawRemoteOffer(m_picked.rowKey))
        ShowError(UiText(kReleaseFailed) + "\n" + m_manager.LastError().trimmed());
}

} // namespace

int FetchRemoteProject(CCloudManager& manager, COffer& offer, const PickedRemoteOffer& picked,
                       const AskFetchedRevision& askRevision)
{
    // The temporary lives until Run returns, so the references it keeps to the arguments stay
    // valid throughout.
    return Fetch(manager, offer, picked).Run(askRevision);
}
