#pragma once

#include <QString>
#include <QVariant>

struct ColumnInfo;

// The values that this program itself writes into a transfer file, column by column. A file holding any other value
// was not written by it, or was damaged: the importer refuses it whole, since a unit a million metres long or a text
// of a hundred thousand characters would hang every later open and print of the offer.

/// The most units in an offer, and rows of one table in one unit, that a file may hold.
inline constexpr int kMostTransferUnits = 999;
inline constexpr int kMostTransferSections = 200;
inline constexpr int kMostTransferRows = 20000;

/// Whether the value, as the file gives it, is one that the column can hold here.
bool IsInTransferRange(const QString& table, const ColumnInfo& column, const QVariant& value);
