#pragma once

#include "model/offer/offer_header.h"

#include <optional>

class CDBCmdBase;

/// What the imported rows become.
struct ImportRequest {
    /// The offer that the file's units join, after its last one. With `kNotSaved` they make a new offer.
    int intoOfferId = kNotSaved;
    // Of the new offer; the file's own where none is given.
    std::optional<int> year;
    std::optional<int> number;
    std::optional<QString> revision;
};

struct ImportResult {
    int offerId = kNotSaved;
    int firstUnitId = kNotSaved;
};

/// Stores a transfer file's offer under new keys, all or nothing. A file that is refused or cannot be stored gives a
/// message and no result.
std::optional<ImportResult> ImportOfferta(CDBCmdBase& archive, const QString& path, const ImportRequest& request);
