/*
 * Cuts text into tokens, lines, fields and flat JSON blocks, and compares, capitalises and decodes
 * strings. The caller of the GetNext functions keeps `position` and hands it back for the next
 * call, which goes on from there. Lines and fields are both cut by GetNextToken, and a block from
 * GetNextJsonObject suits GetJsonValue.
 */
#include "core/text_tools.h"

#include <QRegularExpression>

#include <algorithm>

bool ReplacePlaceholder(const QString& placeholder, QString& text, const QString& value)
{
    // An empty placeholder is refused, as QString::replace would put the value between all the
    // characters.
    if (placeholder.isEmpty() || !text.contains(placeholder))
        return false;
    text.replace(placeholder, value);
    return true;
}

bool EqualsNoCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

namespace {

bool HasLowerOrOther(QStringView text)
{
    // A character from 0x80 up counts even if it is a capital, such as È: only toUpper can tell.
    return std::ranges::any_of(
        text, [](QChar character) { return character.unicode() >= 0x80 || (character >= u'a' && character <= u'z'); });
}

} // namespace

QString InCapitals(const QString& text)
{
    return HasLowerOrOther(text) ? text.toUpper() : text;
}

QString InCapitals(QStringView text)
{
    return HasLowerOrOther(text) ? text.toString().toUpper() : text.toString();
}

QChar FromWindows1252(int code)
{
    static constexpr char16_t kHighControls[] = u"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
    return code >= 0x80 && code < 0xa0 ? QChar(kHighControls[code - 0x80]) : QChar(code & 0xff);
}

QString FromWindows1252(const QByteArray& text)
{
    QString decoded(text.size(), Qt::Uninitialized);
    // Without the cast a signed char would make byte 0x80 negative, which misses the table and
    // gives no euro sign.
    for (qsizetype n = 0; n < text.size(); ++n)
        decoded[n] = FromWindows1252(static_cast<unsigned char>(text[n]));
    return decoded;
}

QString GetNextToken(const QString& text, int& position, const QString& separator, const QString& startMarker)
{
    if (position < 0 || position >= text.size())
        return {};

    qsizetype start = position;
    // An empty marker is found at `start` itself and has no length, so the start stays put.
    if (const qsizetype marker = text.indexOf(startMarker, start); marker >= 0)
        start = marker + startMarker.size();

    // In "a;b" the first call gives "a" and position 2, the second "b" and position 3, the end. An
    // empty field gives an empty token too, so only `position` tells the end.
    const qsizetype end = separator.isEmpty() ? -1 : text.indexOf(separator, start);
    position = static_cast<int>(end < 0 ? text.size() : end + separator.size());
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString GetNextLine(const QString& text, int& position)
{
    QString line = GetNextToken(text, position, "\n");
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

QString GetNextField(const QString& text, int& position)
{
    return GetNextToken(text, position, ";");
}

QString GetNextJsonObject(const QString& text, int& position)
{
    const qsizetype open = position < 0 ? -1 : text.indexOf('{', position);
    const qsizetype close = open < 0 ? -1 : text.indexOf('}', open);
    if (close < 0) {
        position = -1;
        return {};
    }
    position = static_cast<int>(close + 1);
    return text.mid(open, close + 1 - open);
}

QString GetJsonValue(const QString& object, const QString& key, const QString& fallback)
{
    // Group 2 is a quoted value and group 3 a bare one, which ends at a comma or brace. A quoted
    // empty value still counts as captured, so it is returned instead of the fallback.
    static const QRegularExpression kMember(R"re("?([^"{},:]+)"?\s*:\s*(?:"([^"]*)"|([^,}]*)))re");
    for (const QRegularExpressionMatch& member : kMember.globalMatch(object)) {
        if (EqualsNoCase(member.captured(1).trimmed(), key))
            return member.hasCaptured(2) ? member.captured(2) : member.captured(3).trimmed();
    }
    return fallback;
}
