#pragma once

#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

struct TransferRow {
    int id = 0;
    QVariantList values; ///< whole numbers, doubles, dates and texts, in the order of the block's columns
    QString memoColumn;
    QString memo;
};

struct TransferBlock {
    QString table;
    QString idField; ///< empty for a table without a row id
    QStringList columns;
    std::vector<TransferRow> rows;

    /// Invalid when the block has no such column.
    QVariant Value(const TransferRow& row, const QString& column) const;
};

struct TransferUnit {
    int id = 0;
    std::vector<TransferBlock> blocks;
};

/// A transfer file as data. Its form has been checked, but nothing in it can be trusted yet.
struct TransferFile {
    enum class Status { Read, OtherEdition, NotValid };

    Status status = Status::NotValid;
    QString user;
    TransferBlock offer; ///< there also when something after it is not valid
    std::vector<TransferUnit> units;
};

/// The literals of a line of values, as the file writes them. A comma between apostrophes is part of a text.
QStringList SplitTransferValues(const QString& line);

/// No offer comes near this; a larger file is not read at all.
inline constexpr qint64 kLargestTransferFile = 64 << 20;

/// Reads UTF-16, or the 8-bit text (Windows Western) of older files.
TransferFile ParseTransferFile(const QByteArray& content);
TransferFile ReadTransferFile(const QString& path);

/// The four-character code of the agency that wrote a transfer file. Empty when the file cannot be read, is of a
/// version that cannot be imported, or names no agency.
QString ReadTransferAgency(const QString& path);
