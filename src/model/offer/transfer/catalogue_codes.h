#pragma once

#include <QString>

#include <optional>

struct TransferFile;

/// The first code of the file's units that this installation's catalogue lacks, in words that name the unit, the field
/// and the code. Such a unit could be neither drawn nor priced here, so the file is refused whole.
std::optional<QString> MissingCatalogueCode(const TransferFile& file);
