/*
 * Converts between the program's Qt strings and dates and the forms that the cloud tables hold:
 * UTF-8 bytes, percent-encoded filter literals, fixed-width stamps and three-decimal numbers. Text
 * read back goes through a strict decoder, and a value that it refuses is kept as it came. Both
 * stamp functions share one formatter that prints the fields as given, so a conversion to
 * Coordinated Universal Time has to happen before it. Nothing here keeps state between calls.
 */
#include "office/sharing/cloud_text.h"

#include "core/format.h"
#include "office/sharing/storage/table_client.h"

#include <QLocale>
#include <QTimeZone>
#include <QUrl>

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The length of the sequence that a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0 || lead > 0xF7)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

QString Stamp(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return Format("%04d-%02d-%02dT%02d:%02d:%02dZ", d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

} // namespace

QByteArray EncodeUtf8(const QString& text)
{
    return text.toUtf8();
}

int DecodeUtf8(const QByteArray& bytes, QString& text)
{
    if (bytes.isEmpty())
        return -1;
    std::u32string points;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = SequenceLength(lead);
        // The length is checked against the end first, so the loop below cannot read past the last
        // byte.
        if (length == 0 || i + length > bytes.size())
            return -2;
        // The mask keeps the lead's payload bits, and each continuation adds six: 0xC3 0xA9 gives
        // 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!IsContinuation(next))
                return -2;
            point = (point << 6) | (next & 0x3F);
        }
        if ((point >= 0xD800 && point <= 0xDFFF) || point > kLastCodePoint)
            return -2;
        points.push_back(point);
        i += length;
    }
    // `text` is assigned only here, so it keeps its old content on failure.
    text = QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
    return 0;
}

void EscapeAmpersand(QString& text)
{
    text.replace('&', "&amp;");
}

QString ReadUtf8Value(const QString& value)
{
    // Bytes of another code page reach us as characters up to 0xFF; only those can be a UTF-8 text read as ANSI.
    if (std::ranges::any_of(value, [](QChar c) { return c.unicode() > 0xFF; }))
        return value;
    QString decoded;
    return DecodeUtf8(value.toLatin1(), decoded) == 0 ? decoded : value;
}

QByteArray QuerySetting(const QString& setting)
{
    QString query = setting;
    // Without "=", indexOf gives -1 and nothing is removed; only the first "=" counts, so those
    // inside the filter stay.
    query.remove(0, query.indexOf('=') + 1); // "QueryString="
    return query.replace(' ', "%20").toUtf8();
}

QString Literal(const QString& value)
{
    return QString::fromLatin1(QuotedLiteral(value));
}

QString UtcStamp(const QDateTime& moment)
{
    return Stamp(moment.toUTC());
}

QString LocalStamp(const QDateTime& moment)
{
    return Stamp(moment);
}

QString OfferDateStamp(const QDateTime& local)
{
    // At UTC+1, midnight of 10 May would become 23:00 on 9 May in Coordinated Universal Time.
    return local.offsetFromUtc() > 0 ? LocalStamp(local) : UtcStamp(local);
}

QDateTime ReadStamp(const QString& stored, QString& text)
{
    text = stored;
    text.replace('T', ' ').remove('Z');
    // The service may add fractions of a second, which the text keeps and the date drops.
    QDateTime date = QDateTime::fromString(text.left(19), "yyyy-MM-dd HH:mm:ss");
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate);
    return date;
}

QString RateText(double value)
{
    return Format("%.3f", value);
}
