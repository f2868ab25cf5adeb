#pragma once

#include <QString>

#include <optional>

class QTextStream;

/// The text between the first `start` and the first `end` after it; nothing when either is missing.
std::optional<QString> EstraiValore(const QString& text, QChar start, QChar end);

/// The lines that open the block of one table in a transfer file, up to the id of its first row.
struct TransferHeader {
    QString table;
    QString idField; ///< empty for a table without a row id, whose block lacks the line
    int rowCount = 0;
    QString columns;
    QString firstId;
};

/// Reads those lines. Nothing when one that should have the form "[KEY = value]" does not.
std::optional<TransferHeader> LeggiIntestazione(QTextStream& file);
