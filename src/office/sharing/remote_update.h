#pragma once

#include <QDate>

class CCloudManager;
class COffer;

/// The user's offers of a period that were never exported, whose private cloud copies the update of remote offers
/// uploads in one run.
int CountUnexportedOffers(const COffer& open, QDate from, QDate to);

/// Uploads the private copy of each of them, loading its header into the open offer in turn; the open offer is as it
/// was afterwards. The number of offers updated.
int UpdateRemoteOffers(CCloudManager& manager, COffer& open, QDate from, QDate to);
