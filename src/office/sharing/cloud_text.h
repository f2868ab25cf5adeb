#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The conventions of the texts, keys and dates that every office's program writes into the cloud tables.

/// The UTF-8 form of a text; a surrogate pair becomes one four-byte sequence.
QByteArray EncodeUtf8(const QString& text);
/// 0 with `text` set; -1 for no value; -2 for bytes that are not UTF-8 (stray continuation bytes, leads above 0xF7,
/// missing or wrong continuations, surrogates, values above 0x10FFFF).
int DecodeUtf8(const QByteArray& bytes, QString& text);
/// Every "&" becomes "&amp;".
void EscapeAmpersand(QString& text);

/// A text property read as UTF-8: a value that another writer stored as bytes of the ANSI code page is read in that
/// code page instead.
QString ReadUtf8Value(const QString& value);

/// The query text of a filter of the component's form "QueryString=$filter=...", each blank as "%20". The values in
/// it must come through Literal().
QByteArray QuerySetting(const QString& setting);
/// A value for the apostrophes of a filter: apostrophes doubled, percent-encoded throughout (a blank as "%20").
QString Literal(const QString& value);

/// "%04d-%02d-%02dT%02d:%02d:%02dZ" of the moment in Coordinated Universal Time.
QString UtcStamp(const QDateTime& moment);
/// The same fields of the moment's own local time, also marked Z.
QString LocalStamp(const QDateTime& moment);
/// An offer's date for the cloud: in Coordinated Universal Time at or west of Greenwich; east of it the local date and
/// time unchanged, so that the calendar day stays the offer's.
QString OfferDateStamp(const QDateTime& local);
/// A date-time read back: "T" becomes a blank and "Z" goes; the date parsed from that text, invalid when it does not.
QDateTime ReadStamp(const QString& stored, QString& text);

/// A number of the branch, dealer and currency tables: "%.3f".
QString RateText(double value);
