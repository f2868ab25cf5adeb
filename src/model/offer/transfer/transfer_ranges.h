#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <span>

struct ColumnInfo;

// The values that this program itself writes into a transfer file, column by column, by what each column means. A file
// holding any other value was not written by it, or was damaged: the importer refuses it whole, since a section whose
// thermostat flag stands at 65,536 is 6.5 km long, and a margin of a thousand million per cent prices the unit at as
// many euros, without a word on the way.

/// The most units in an offer, and rows of one table in one unit, that a file may hold.
inline constexpr int kMostTransferUnits = 999;
inline constexpr int kMostTransferSections = 200;
inline constexpr int kMostTransferRows = 20000;

struct TransferRange {
    double lowest;
    double highest;
    std::optional<double> none = std::nullopt; ///< a value outside the range that stands for "none given"
};

/// A meaning that columns share, and the columns that have it: "COLUMN" of any table, or "TABLE.COLUMN".
struct TransferMeaning {
    const char* what;
    TransferRange range;
    std::initializer_list<const char*> columns;
};

/// The columns whose meaning their declared type does not give; the others take their type's whole range.
std::span<const TransferMeaning> TransferMeanings();
/// The meaning of a table's column, where the table above gives one: "TABLE.COLUMN" before "COLUMN".
const TransferMeaning* FindTransferMeaning(const QString& table, const QString& column);

/// Whether the value, as the file gives it, is one that the column can hold here.
bool IsInTransferRange(const QString& table, const ColumnInfo& column, const QVariant& value);
