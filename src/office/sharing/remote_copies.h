#pragma once

#include "office/sharing/cloud_records.h"

#include <optional>

class CCloudManager;
class COffer;

// The cloud copy of the open offer: the zipped transfer file and its entity, uploaded after a save, when the offer is
// shared and when an offer taken from another office is given back. The export and every database write are on the
// main thread; only the upload may run on the worker thread.

/// The brand setting REMOTEPROJECT is 1: offers are fetched from the cloud as well as shared there.
bool FetchesRemoteOffers();
/// It is 1 or 2: each save uploads a private copy, and the commands that share an offer are shown.
bool SharesRemoteOffers();

/// The background operations of the main frame that concern the cloud.
enum class CloudJob { Upload = 2, Reconnect = 3, Share = 4, GiveBack = 5 };

/// An offer exported and ready to go.
struct CloudCopy {
    CloudJob job = CloudJob::Upload;
    int offerId = -1;
    infoRemoteOffer record;
    QString zipPath;
};

/// The user and agency of this installation: Options "IDUTENTE" and "AGENZIA".
int CloudUser();
QString CloudAgency();

/// The record of the open offer under this installation's keys, as the delete commands need it.
infoRemoteOffer LocalRemoteRecord(const COffer& offer);

/// Exports the open offer and fills its record; its EXPORT mark becomes 0. Nothing when there is nothing to send.
std::optional<CloudCopy> PrepareCloudCopy(COffer& offer, CloudJob job);
/// Uploads it; false with the manager's error in `error`. Any thread.
bool UploadCloudCopy(CCloudManager& manager, CloudCopy& copy, QString& error);
/// Records the outcome: EXPORT 2 after a share and 1 otherwise, in memory and in the database, or -1 in memory when
/// it failed (the store counts as disconnected after "Host not found"); the zip goes.
void FinishCloudCopy(CCloudManager& manager, COffer& offer, const CloudCopy& copy, bool uploaded, const QString& error);
/// The three in a row, as the remote commands and the update of remote offers run it. False, with the manager's
/// error in `error` when there is one, when nothing was uploaded.
bool RunCloudJobNow(CCloudManager& manager, COffer& offer, CloudJob job, QString* error = nullptr);

/// After a save or a unit deletion: a private copy of an offer of this user's own, neither sent nor handled remotely,
/// is uploaded when REMOTEPROJECT is 1 or 2; now, or on the application's worker thread.
void UpdateRemoteAfterSave(CCloudManager& manager, COffer& offer, bool runNow);
