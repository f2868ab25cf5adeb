/*
 * Exports the open offer to a zip, uploads it with a record describing it, and writes the outcome
 * into the offer's EXPORT mark. The work is split into prepare, upload and finish, with a
 * CloudCopy carrying the offer's id, record and file from one to the next. RunCloudJobNow runs
 * them in a row; UpdateRemoteAfterSave can hand the middle step to the application's worker and
 * finish in its completion callback. Because time may pass before that callback, the finish works
 * from the id in the copy and not from whatever offer is open by then.
 */
#include "office/sharing/remote_copies.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/thread_job.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/offer_copies.h"
#include "model/offer/transfer/transfer_export.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/cloud_tables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

using export_state::kSendFailed;
using export_state::kSent;
using export_state::kToSend;

// Numbers the zips of background uploads, so that two of them in one run of the program never
// share a name.
int g_backgroundUploads = 0;

// The header is touched only while the same offer is still open; the database row is found by id
// and can be updated either way.
void SetExport(COffer& offer, int offerId, int state, bool inDatabase)
{
    if (offer.header.IDOffer == offerId)
        offer.header.EXPORT = state;
    if (inDatabase)
        offer.Archive().ExecuteSQL("UPDATE OFFERTE SET EXPORT = ? WHERE IDOFFER = ?", {state, offerId});
}

/// The give-back goes under the keys of the entity that the offer came from.
void TakeRemoteIdentity(COffer& offer, CloudCopy& copy)
{
    const Row row = offer.Archive().QueryRow(
        "SELECT BLOBNAME, REMOTEANNO, REMOTEPROGR, LOCKED FROM OFFERTE WHERE IDOFFER = ?", {copy.offerId});
    const QString blob = row ? row.Text("BLOBNAME") : QString();
    // A complete key has 4 + 5 + 4 + 6 + 7 = 26 characters. With a shorter one the record keeps
    // this installation's own keys.
    if (blob.size() < row_key::kOfferKeyLength)
        return;
    copy.record.year = row.Int("REMOTEANNO");
    copy.record.number = row.Int("REMOTEPROGR");
    // For an offer taken from another user, LOCKED holds that owner's number, which is part of the
    // entity's key.
    copy.record.user = row.Int("LOCKED");
    copy.record.offerId = blob.right(row_key::kOfferIdDigits).toInt();
    copy.record.agency = row_key::Agency(blob);
    const QString renamed = QFileInfo(copy.zipPath).path() + "/" + CleanFileName(blob) + ".zip";
    // QFile::rename does not overwrite, so a leftover of that name must go first. If the rename
    // still fails, the zip is uploaded under its old name.
    QFile::remove(renamed);
    if (QFile::rename(copy.zipPath, renamed))
        copy.zipPath = renamed;
}

} // namespace

// The values of REMOTEPROJECT.
constexpr int kFetchAndShare = 1;
constexpr int kShareOnly = 2;

bool FetchesRemoteOffers()
{
    return GetConfigInt("REMOTEPROJECT") == kFetchAndShare;
}

bool SharesRemoteOffers()
{
    const int setting = GetConfigInt("REMOTEPROJECT");
    return setting == kFetchAndShare || setting == kShareOnly;
}

int CloudUser()
{
    return GetProfileInt("Options", "IDUTENTE", -1);
}

QString CloudAgency()
{
    return AgencyCode();
}

infoRemoteOffer LocalRemoteRecord(const COffer& offer)
{
    infoRemoteOffer record;
    record.year = offer.header.ANNO;
    record.number = offer.header.PROGR;
    record.user = CloudUser();
    record.agency = CloudAgency();
    record.offerId = offer.header.IDOffer;
    record.revision = offer.header.REVISIONE;
    return record;
}

std::optional<CloudCopy> PrepareCloudCopy(COffer& offer, CloudJob job)
{
    // An own offer already marked as sent has nothing new to send; one held for another owner
    // passes even with that mark.
    if (!offer.IsSaved() || (offer.header.EXPORT == kSent && offer.header.LOCKED == kOwnOffer))
        return std::nullopt;
    CloudCopy copy{job, offer.header.IDOffer, LocalRemoteRecord(offer), {}};
    const QString path = ExportFilePath(offer);
    if (ExportOfferZipped(offer.Archive(), {.offerId = copy.offerId}, path) != ExportOutcome::Done)
        return std::nullopt;
    copy.zipPath = QFileInfo(path).path() + "/" + QFileInfo(path).completeBaseName() + ".zip";
    // The database says 0 from here until a successful finish, so a failed or interrupted upload
    // does not leave an earlier mark behind.
    SetExport(offer, copy.offerId, export_state::kNothingToShare, true);
    // This replaces the key fields set by LocalRemoteRecord; the assignments that follow touch
    // only descriptive fields, so the owner's identity survives.
    if (job == CloudJob::GiveBack)
        TakeRemoteIdentity(offer, copy);

    const OfferHeader& header = offer.header;
    copy.record.customer = header.Cliente;
    copy.record.reference = header.Riferimento;
    copy.record.revision = header.REVISIONE;
    copy.record.order = header.NCOMMESSA != 0 || !header.COMMESSAS.isEmpty() ? 1 : 0;
    copy.record.date = QDateTime(header.DataOfferta, QTime(0, 0));
    copy.record.offerText = offer.GetNumero();
    // Copies made by a share or a give-back can be taken by other users; the one made after a save
    // stays private.
    copy.record.shared = job == CloudJob::Upload ? kPrivateCopy : kSharedFree;
    // Lines of 2 machines at 100 and 1 at 50 give a total of 250 and 3 units.
    const Row totals = offer.Archive().QueryRow(
        "SELECT SUM(PREZZOPREC*NMACCHINE) AS TOTALE, SUM(NMACCHINE) AS UNITA FROM OFFERTE_RIGHE WHERE IDOFFER = ?",
        {copy.offerId});
    copy.record.total = totals.Double("TOTALE");
    copy.record.units = totals.Int("UNITA");
    return copy;
}

bool UploadCloudCopy(CCloudManager& manager, CloudCopy& copy, QString& error)
{
    const bool uploaded = manager.UploadRemoteOffer(copy.record, copy.zipPath);
    // The error is copied at once, on the thread that ran the upload, so that the finish does not
    // depend on the manager's later state.
    error = manager.LastError();
    return uploaded;
}

void FinishCloudCopy(CCloudManager& manager, COffer& offer, const CloudCopy& copy, bool uploaded, const QString& error)
{
    if (uploaded) {
        SetExport(offer, copy.offerId, copy.job == CloudJob::Share ? kSent : kToSend, true);
    } else {
        WriteLog("Cloud upload failed: " + error.trimmed());
        if (IsNetworkFailure(error))
            manager.MarkDisconnected(0);
        // Only the open offer shows the failure; the database keeps the 0 written by the
        // preparation.
        SetExport(offer, copy.offerId, kSendFailed, false);
    }
    QFile::remove(copy.zipPath);
}

bool RunCloudJobNow(CCloudManager& manager, COffer& offer, CloudJob job, QString* error)
{
    std::optional<CloudCopy> copy = PrepareCloudCopy(offer, job);
    // When nothing could be prepared, `error` is left as the caller passed it.
    if (!copy)
        return false;
    QString failure;
    const bool uploaded = UploadCloudCopy(manager, *copy, failure);
    FinishCloudCopy(manager, offer, *copy, uploaded, failure);
    if (error)
        *error = failure.trimmed();
    return uploaded;
}

void UpdateRemoteAfterSave(CCloudManager& manager, COffer& offer, bool runNow)
{
    // Without a store the copy could not go, and the export would only slow the save down.
    if (offer.session.unattended || offer.session.regressionRun || !SharesRemoteOffers() || !offer.IsSaved() ||
        !manager.IsConnected())
        return;
    const Row row =
        offer.Archive().QueryRow("SELECT RemoteOper FROM OFFERTE WHERE IDOFFER = ?", {offer.header.IDOffer});
    // LOCKED from 0 up marks an offer that belongs to another user; it goes back through a
    // give-back, not through a save.
    if (row.Bool("RemoteOper") || offer.header.LOCKED >= 0 || offer.header.EXPORT == kSent)
        return;
    if (runNow) {
        RunCloudJobNow(manager, offer, CloudJob::Upload);
        return;
    }
    // The upload and the completion callback share this copy and the error text, which therefore
    // outlive this function.
    auto copy = std::make_shared<std::optional<CloudCopy>>(PrepareCloudCopy(offer, CloudJob::Upload));
    if (!*copy)
        return;
    // The file is the upload's own while it goes, so that a command that exports the offer meanwhile cannot clash.
    const QString own = (*copy)->zipPath.chopped(4) + Format("-%d.zip", ++g_backgroundUploads);
    QFile::remove(own);
    if (QFile::rename((*copy)->zipPath, own))
        (*copy)->zipPath = own;
    auto failure = std::make_shared<QString>();
    const auto upload = [&manager, copy, failure] { return UploadCloudCopy(manager, **copy, *failure); };
    // The callback uses `manager` and `offer` by reference, so both must live until the job has
    // ended.
    const bool started = ApplicationJob().Start(
        QCoreApplication::instance(), upload, [&manager, &offer, copy, failure](CThreadJob::State state) {
            FinishCloudCopy(manager, offer, **copy, state == CThreadJob::State::Succeeded, *failure);
        });
    // While other work holds the worker, the copy goes now rather than not at all.
    if (!started)
        FinishCloudCopy(manager, offer, **copy, upload(), *failure);
}
