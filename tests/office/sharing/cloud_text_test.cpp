/*
 * Checks the conversions of text, filter values and dates on their way to and from the store. The
 * functions are called directly on fixed input, so no server is needed and the tests share no
 * state.
 */
#include "office/sharing/cloud_text.h"

#include <QTimeZone>
#include <gtest/gtest.h>

TEST(CloudText, Utf8RoundTripsAndRejectsWhatIsNotUtf8)
{
    // U+1F600 lies above U+FFFF, so it takes four bytes in UTF-8 and two units in a QString:
    // 0x1F600 less 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00.
    const QString face = QString::fromUcs4(U"\U0001F600", 1);
    EXPECT_EQ(EncodeUtf8(face), QByteArray("\xF0\x9F\x98\x80"));
    QString decoded;
    ASSERT_EQ(DecodeUtf8("\xF0\x9F\x98\x80", decoded), 0);
    EXPECT_EQ(decoded.size(), 2);
    EXPECT_EQ(decoded[0].unicode(), 0xD83D);
    EXPECT_EQ(decoded[1].unicode(), 0xDE00);

    // In turn: a continuation byte alone, a lead byte beyond the four-byte range, a sequence cut
    // short, a lead byte followed by a plain letter, an encoded surrogate, and a code point above
    // U+10FFFF. Malformed input gives -2, while empty input gives -1.
    for (const char* bytes : {"\x80", "\xF8\x80\x80\x80", "\xC3", "\xC3\x41", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(DecodeUtf8(bytes, decoded), -2) << QByteArray(bytes).toHex().toStdString();
    EXPECT_EQ(DecodeUtf8({}, decoded), -1);

    QString text = "R&D";
    EscapeAmpersand(text);
    EXPECT_EQ(text, "R&amp;D");
    EXPECT_EQ(ReadUtf8Value(QString::fromLatin1("Citt\xC3\xA0")), "Città") << "UTF-8 stored as ANSI";
    EXPECT_EQ(ReadUtf8Value(QString::fromLatin1("Citt\xE0")), "Città") << "ANSI stays ANSI";
}

TEST(CloudText, FilterValuesCannotLeaveTheirApostrophes)
{
    EXPECT_EQ(Literal("Rossi & C"), "Rossi%20%26%20C");
    // The apostrophe is doubled, as a filter literal requires, and then percent-encoded, so "'"
    // becomes "%27%27". The accented letter is encoded as its two UTF-8 bytes.
    EXPECT_EQ(Literal("L'Oréal"), "L%27%27Or%C3%A9al");
    EXPECT_EQ(QuerySetting("QueryString=$filter=PartitionKey eq '00001'"), "$filter=PartitionKey%20eq%20'00001'");
}

TEST(CloudText, OfferDatesKeepTheirDayEastOfGreenwich)
{
    const QDate day(2024, 5, 30);
    const auto at = [&](int hoursAhead, QTime time = {0, 0}) {
        return QDateTime(day, time, QTimeZone(hoursAhead * 3600));
    };
    // Midnight two hours ahead of Greenwich is 22:00 UTC on 29 May, so a plain conversion would
    // move the offer to the day before. West of Greenwich the conversion keeps the day, and the
    // stamp is the real UTC time, 05:00.
    EXPECT_EQ(OfferDateStamp(at(2)), "2024-05-30T00:00:00Z");
    EXPECT_EQ(OfferDateStamp(at(-5)), "2024-05-30T05:00:00Z");
    EXPECT_EQ(OfferDateStamp(at(0)), "2024-05-30T00:00:00Z");
    EXPECT_EQ(UtcStamp(at(1, {10, 15, 30})), "2024-05-30T09:15:30Z");
    EXPECT_EQ(LocalStamp(at(1, {10, 15, 30})), "2024-05-30T10:15:30Z");

    QString text;
    // The time is read as it stands, 05:00, without a shift to the local zone. The text loses its
    // "T" and "Z", and text that is no date comes back unchanged beside an invalid date.
    EXPECT_EQ(ReadStamp("2024-05-30T05:00:00.0000000Z", text), QDateTime(day, QTime(5, 0)));
    EXPECT_EQ(text, "2024-05-30 05:00:00.0000000");
    EXPECT_FALSE(ReadStamp("yesterday", text).isValid());
    EXPECT_EQ(text, "yesterday");
}
