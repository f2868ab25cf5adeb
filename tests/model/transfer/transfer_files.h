#pragma once

#include "core/database.h"
#include "model/offer/transfer/transfer_reader.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <functional>

// A transfer file as text, to damage it as a hand, a disk or another program would, and what the archive then holds.

/// The rows of all the archive's tables: an import that is refused adds none.
inline int ArchiveRows(CDBCmdBase& archive)
{
    int count = 0;
    for (const QString& table : archive.Tables())
        count += archive.QueryRow("SELECT COUNT(*) FROM " + QuoteName(table)).Int(1);
    return count;
}

inline QString TransferText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QStringDecoder(QStringDecoder::Utf16LE).decode(file.readAll()) : QString();
}

inline QByteArray TransferBytes(const QString& text)
{
    return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
}

/// Changes a row's literals; `At` gives the place of a column among them, -1 where the block has none.
using RowEdit = std::function<void(QStringList& values, const std::function<qsizetype(const QString&)>& At)>;

/// The file with every row of every block of the table edited.
inline QString WithRows(const QString& text, const QString& table, const RowEdit& edit)
{
    QStringList lines = text.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (lines[n] != "[TABLE = " + table + "]")
            continue;
        const qsizetype count = n + (lines[n + 1].startsWith("[IDFIELD") ? 2 : 1);
        QStringList columns = lines[count + 1].split(',');
        for (QString& column : columns)
            column = column.mid(1).chopped(1).toUpper();
        const auto at = [&](const QString& column) { return columns.indexOf(column.toUpper()); };
        n = count + 2;
        for (int row = lines[count].toInt(); row > 0; --row, ++n) {
            QStringList values = SplitTransferValues(lines[++n]);
            edit(values, at);
            lines[n] = values.join(',');
            if (n + 1 < lines.size() && lines[n + 1].startsWith("[MEMO=")) {
                for (n += 2; !(lines[n].endsWith('\'') && lines[n].size() > 1);)
                    ++n;
            }
        }
    }
    return lines.join('\n');
}

/// The file with one column given one literal in every row of the table.
inline QString WithColumn(const QString& text, const QString& table, const QString& column, const QString& literal)
{
    return WithRows(text, table, [&](QStringList& values, const auto& At) { values[At(column)] = literal; });
}
