/*
 * Turns RTF into plain text with emphasis ranges, and plain text into escaped RTF. The reader
 * walks its string once: braces push and pop a stack of groups, a backslash leads through
 * ReadControl to a symbol or a word, and whatever yields a character ends in Put. Put alone
 * appends to the result, so skipping, hiding and emphasis are settled there. ReadRtf makes a new
 * reader for each text, as position and groups are not reset.
 */
#include "formats/pages/rich_text.h"

#include "core/text_tools.h"

#include <QHash>
#include <QSet>

namespace {

class RtfReader {
public:
    explicit RtfReader(const QString& rtf) : m_rtf(rtf) {}

    RichText Read()
    {
        while (m_at < m_rtf.size()) {
            const QChar c = m_rtf[m_at++];
            // A new group starts as a copy of the one around it, so a hidden group also hides what
            // is nested in it. The outermost group is never popped and a surplus closing brace is
            // dropped, so back() stays valid.
            if (c == '{')
                m_groups.push_back(m_groups.back());
            else if (c == '}' && m_groups.size() > 1)
                m_groups.pop_back();
            else if (c == '\\')
                ReadControl();
            else if (c != '\r' && c != '\n' && c != '}')
                Put(c);
        }
        while (m_result.text.endsWith('\n'))
            m_result.text.chop(1);
        return m_result;
    }

private:
    struct Group {
        bool bold = false, italic = false, underline = false, hidden = false;
        int fallbackLength = 1; ///< characters after a \u that only repeat it for old readers
    };

    QChar Peek() const { return m_at < m_rtf.size() ? m_rtf[m_at] : QChar(); }

    void Put(QChar c)
    {
        const Group& group = m_groups.back();
        if (m_toSkip > 0) {
            --m_toSkip;
            return;
        }
        if (group.hidden)
            return;
        const int at = static_cast<int>(m_result.text.size());
        m_result.text += c;
        if (!group.bold && !group.italic && !group.underline)
            return;
        // A character joins the last run only if it follows directly with the same flags: a{\b
        // bc}d gives one run with start 1 and length 2.
        TextEmphasis* last = m_result.emphasis.empty() ? nullptr : &m_result.emphasis.back();
        if (last && last->start + last->length == at && last->bold == group.bold && last->italic == group.italic &&
            last->underline == group.underline)
            ++last->length;
        else
            m_result.emphasis.push_back({at, 1, group.bold, group.italic, group.underline});
    }

    void ReadControl()
    {
        if (!Peek().isLetter()) {
            ReadSymbol();
            return;
        }
        QString word, digits;
        while (Peek().isLetter())
            word += m_rtf[m_at++];
        while (Peek().isDigit() || (digits.isEmpty() && Peek() == '-'))
            digits += m_rtf[m_at++];
        // One space after a control word ends the word and is not text.
        if (Peek() == ' ')
            ++m_at;
        // A word without a number counts as 1, so \b switches bold on and \b0 switches it off.
        Apply(word, digits.isEmpty() ? 1 : digits.toInt());
    }

    void ReadSymbol()
    {
        // After a backslash at the very end this is a null character, which matches no branch. The
        // position then lies past the end, which the tests with < allow for.
        const QChar symbol = Peek();
        ++m_at;
        if (symbol == '\'') {
            Put(FromWindows1252(m_rtf.mid(m_at, 2).toInt(nullptr, 16)));
            m_at += 2;
        } else if (symbol == '*') {
            m_groups.back().hidden = true;
        } else if (symbol == '~') {
            Put(QChar::Nbsp);
        } else if (symbol == '\\' || symbol == '{' || symbol == '}' || symbol == '\n') {
            Put(symbol);
        }
    }

    void Apply(const QString& word, int value)
    {
        static const QSet<QString> kNotText = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer"};
        static const QHash<QString, char16_t> kCharacters = {
            {"par", u'\n'},   {"line", u'\n'},  {"row", u'\n'},      {"tab", u'\t'},
            {"cell", u'\t'},  {"bullet", u'•'}, {"endash", u'–'},    {"emdash", u'—'},
            {"lquote", u'‘'}, {"rquote", u'’'}, {"ldblquote", u'“'}, {"rdblquote", u'”'}};

        Group& group = m_groups.back();
        if (kNotText.contains(word)) {
            group.hidden = true;
        } else if (kCharacters.contains(word)) {
            Put(kCharacters[word]);
        } else if (word == "u") {
            // Codes above 32767 are written as negative numbers; the cast brings them back, -3913
            // to 61623.
            Put(QChar(static_cast<char16_t>(value)));
            m_toSkip = group.fallbackLength;
        } else if (word == "uc") {
            group.fallbackLength = value;
        } else if (word == "b") {
            group.bold = value != 0;
        } else if (word == "i") {
            group.italic = value != 0;
        } else if (word == "ul" || word == "ulnone") {
            group.underline = word == "ul" && value != 0;
        } else if (word == "plain") {
            group.bold = group.italic = group.underline = false;
        }
    }

    const QString& m_rtf;
    qsizetype m_at = 0;
    int m_toSkip = 0;
    std::vector<Group> m_groups{1};
    RichText m_result;
};

} // namespace

bool IsRtf(const QString& text)
{
    return text.contains(u"{\\");
}

RichText ReadRtf(const QString& rtf)
{
    return RtfReader(rtf).Read();
}

QByteArray EscapeRtf(QStringView text)
{
    QByteArray rtf;
    for (const QChar c : text) {
        if (c == '\n')
            rtf += "\\line ";
        else if (c == '\t')
            rtf += "\\tab ";
        else if (c == '\\' || c == '{' || c == '}')
            rtf.append('\\').append(c.toLatin1());
        else if (c.unicode() >= 0x80)
            rtf += "\\u" + QByteArray::number(static_cast<short>(c.unicode())) + '?';
        else if (c >= ' ')
            rtf += c.toLatin1();
    }
    return rtf;
}
