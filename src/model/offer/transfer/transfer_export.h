#pragma once

#include "core/texts.h"
#include "model/offer/offer_header.h"

#include <functional>

class CDBCmdBase;

/// What to put into a transfer file.
struct ExportRequest {
    int offerId = kNotSaved;
    int unitId = kNotSaved; ///< one unit of that offer; `kNotSaved` for all
    /// Told of each table, with the per cent done of the units and of the unit's tables; false cancels.
    std::function<bool(const QString& unit, const QString& table, int unitsDone, int tablesDone)> watcher;
};

enum class ExportOutcome { Done, Cancelled, Failed };
inline constexpr TextId kExportFailed{60000};

/// Writes the stored rows of an offer as a transfer file (.txp), whole or not at all, from one state of the archive.
/// A failure is told to the user, with its cause, and leaves any earlier file of that name as it was.
/// docs/transfer-file.md tells the format.
ExportOutcome ExportOffer(CDBCmdBase& archive, const ExportRequest& request, const QString& path);

/// The same, packed: the file's name gets the extension ".zip" and no ".txp" stays.
ExportOutcome ExportOfferZipped(CDBCmdBase& archive, const ExportRequest& request, const QString& path);
