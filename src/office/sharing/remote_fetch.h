#pragma once

#include <QString>

#include <functional>
#include <optional>

class CCloudManager;
class COffer;

/// The offer picked in the list of the cloud's offers.
struct PickedRemoteOffer {
    QString rowKey;
    QString blobName;
    QString revision;
    QString agency;
    int year = 0;
    int number = 0;
    int offerId = -1; ///< in its owner's offers database
    int owner = -1;   ///< the user who uploaded it
    int shared = -1;  ///< as listed: 1 or more when this user holds it already
};

/// The revision of the fetched offer when it becomes a new revision of a local copy: asked with the local copy's
/// revision and the shared one; nothing when the user cancels.
using AskFetchedRevision = std::function<std::optional<QString>(const QString& local, const QString& shared)>;

/// Takes the offer (unless this user holds it already), downloads and imports it, and marks whose it is, as a new
/// offer or as a new revision of the local copy. Every failure after the take gives the offer back and tells the user.
/// The new offer's id, or -1.
int FetchRemoteProject(CCloudManager& manager, COffer& offer, const PickedRemoteOffer& picked,
                       const AskFetchedRevision& askRevision);
