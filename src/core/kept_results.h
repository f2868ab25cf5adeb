#pragma once

#include "core/rows.h"

#include <optional>
#include <vector>

// The results that a start asked of a database that the program only reads, kept in a file of the installation under
// a checksum of the database's pages: the next start that finds the same pages answers them without reading the
// database's structure, which was most of its first query.

/// A statement, the values bound to it, and what it answered.
struct KeptResult {
    QString sql;
    QVariantList values;
    Rows rows;
};

/// The results, with the stamp that they stand for.
QByteArray PackResults(const QByteArray& stamp, const std::vector<KeptResult>& results);

/// Nothing where the file was kept under another stamp, or is cut short.
std::optional<std::vector<KeptResult>> UnpackResults(const QByteArray& content, const QByteArray& stamp);
