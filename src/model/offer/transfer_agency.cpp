/*
 * Finds the agency of a transfer file by reading the file whole, checking the version on its first
 * line and then looking up one column. The heading line gives the column's index, so it has to
 * come before the line of values that is split by it. An empty line ends the search.
 */
#include "model/offer/transfer_agency.h"

#include "core/config.h"
#include "core/format.h"
#include "model/offer/transfer_header.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const char* const kOldestVersion = "320";
const char* const kAgencyColumn = "[CODAGENZIA]";
constexpr int kCodeLength = 4;

bool IsKnownVersion(const QString& text)
{
    const QString version = EstraiValore(text.section('\n', 0, 0), '=', ']').value_or("").trimmed();
    return version == GetVerTxp() || version == kOldestVersion;
}

// Files are UTF-16; older ones are 8-bit text.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    // A known version on the first line is the proof of a right decoding, so the same bytes are
    // read as Latin-1 only when UTF-16 yields none.
    QString text = QStringDecoder(QStringDecoder::Utf16LE).decode(content);
    if (!IsKnownVersion(text))
        text = QString::fromLatin1(content).remove('\r');
    return IsKnownVersion(text) ? text.split('\n') : QStringList();
}

/// The fields of a line of values that a comma closes. A comma between apostrophes is part of a text.
QStringList ClosedFields(const QString& line)
{
    // Text after the last comma is dropped: 1,'A,B',2 gives 1 and 'A,B'.
    QStringList fields;
    QString field;
    bool inText = false;
    for (const QChar character : line) {
        inText ^= character == '\'';
        if (character == ',' && !inText)
            fields << std::exchange(field, {});
        else
            field += character;
    }
    return fields;
}

} // namespace

QString GetVerTxp()
{
    return Format("%.0f", GetConfigValue("VERTXP"));
}

QString ReadTransferAgency(const QString& path)
{
    qsizetype column = 0;
    for (const QString& line : ReadLines(path)) {
        if (line.isEmpty())
            break;
        if (line.contains(kAgencyColumn)) {
            // The commas before the heading are its index; 0 stands for not found yet.
            column = line.left(line.indexOf(kAgencyColumn)).count(',');
        } else if (column > 0 && line.contains('#')) { // the offer's values, which alone have a date
            const QString field = ClosedFields(line).value(column);
            // The two extra characters are the apostrophes: 'AB12' has six, and the code starts at
            // index 1.
            return field.size() >= kCodeLength + 2 ? field.mid(1, kCodeLength) : QString();
        }
    }
    return {};
}
