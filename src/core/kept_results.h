#pragma once

#include "core/rows.h"

#include <QHash>

#include <optional>

// The results that a start asked of a database that the program only reads, kept in a file of the installation under
// a checksum of the database's pages: the next start that finds the same pages answers them without reading the
// database's structure, which was most of its first query.

/// The results under their keys, with the stamp that they stand for.
QByteArray PackResults(const QByteArray& stamp, const QHash<QString, Rows>& results);

/// Nothing where the file was kept under another stamp, or is cut short.
std::optional<QHash<QString, Rows>> UnpackResults(const QByteArray& content, const QByteArray& stamp);
