/*
 * Parses the opening lines of a table's block strictly in order, with one helper that takes the
 * value out of a bracketed line.
 */
#include "model/offer/transfer_header.h"

#include "core/numbers.h"

#include <QTextStream>

std::optional<QString> EstraiValore(const QString& text, QChar start, QChar end)
{
    // A missing `start` gives -1 + 1 = 0, so `from > 0` also tells that it was found.
    const qsizetype from = text.indexOf(start) + 1;
    const qsizetype to = from > 0 ? text.indexOf(end, from) : -1;
    if (to < 0)
        return std::nullopt;
    return text.mid(from, to - from);
}

std::optional<TransferHeader> LeggiIntestazione(QTextStream& file)
{
    const auto valueOf = [](const QString& line) { return EstraiValore(line, '=', ']'); };
    const std::optional<QString> table = valueOf(file.readLine());
    const QString second = file.readLine();
    const bool hasIdField = second.startsWith('[');
    // Without its line the id is empty but present, so the check below passes, and the line
    // already read serves as the row count.
    const std::optional<QString> idField = hasIdField ? valueOf(second) : QString();
    const int rowCount = WholePart(LeadingNumber(hasIdField ? file.readLine() : second));
    const QString columns = file.readLine();
    const std::optional<QString> firstId = valueOf(file.readLine());
    if (!table || !idField || !firstId)
        return std::nullopt;
    return TransferHeader{table->trimmed(), idField->trimmed(), rowCount, columns, firstId->trimmed()};
}
