#pragma once

#include <QString>

#include <optional>

struct TransferFile;

// What a transfer file must hold for each of its units to open whole. Rows that are each well formed can still make no
// unit: sections of a type that no one makes, parts without the section they belong to, a fan's values given to a
// mixing box. Imported, such a unit would open with sections missing and price at nothing, as if that were its price.

/// Why the file cannot give its units whole, in the user's words; nothing when it can.
std::optional<QString> WholeUnitsFault(const TransferFile& file);
