#pragma once

#include <QString>

/// Replaces every occurrence of a placeholder such as "(V1)". True when there was one.
bool ReplacePlaceholder(const QString& placeholder, QString& text, const QString& value);

bool EqualsNoCase(const QString& a, const QString& b);

/// The text in capitals, as names are kept for a lookup in any letter case. A name already in capitals is returned as
/// it is, without the copy that most lookups would otherwise make.
QString InCapitals(const QString& text);
QString InCapitals(QStringView text);

/// A character, and a text, in the Western code page of older Windows files, where 0x80 is the euro sign.
QChar FromWindows1252(int code);
QString FromWindows1252(const QByteArray& text);

/// The text from `position` up to the next separator, or to the end; `position` moves past it. With a start marker,
/// the token begins after the first such marker. Empty at the end of the text.
QString GetNextToken(const QString& text, int& position, const QString& separator, const QString& startMarker = {});

/// The next line, without its line break.
QString GetNextLine(const QString& text, int& position);

/// The next field closed by ';'.
QString GetNextField(const QString& text, int& position);

/// The next "{...}" block, braces included and without regard to nesting. `position` becomes -1 when there is none.
QString GetNextJsonObject(const QString& text, int& position);

/// The value of a key (in any letter case) of a flat JSON object, without quotes. Only the whole key counts: "ZA_U"
/// is never read from "ZA_UN", nor "ZA_ETAF_SYS" from "ZA_ETAF_SYS_MAINS_OPERATED".
QString GetJsonValue(const QString& object, const QString& key, const QString& fallback = {});
