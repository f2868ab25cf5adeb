/*
 * Composes DXF groups as text in memory and passes them to dxflib in a single call. Text, Integer
 * and Real each start with Code, then append the value and a line end, so the buffer ends with a
 * line end whenever it holds groups. The first code is kept apart as a number, because WriteTo
 * must give it to dxflib separately.
 */
#include "formats/cad/dxf_group_lines.h"

#include <QList>

#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace cad::dxf {

namespace {

/// What the drawing's code page shares with Latin-1.
constexpr bool SharedWithLatin1(char32_t code)
{
    // From 0x80 to 0x9F Latin-1 has control codes where the Windows page has other characters, so
    // these are escaped.
    return code < 0x80 || (code >= 0xA0 && code < 0x100);
}

void AppendNumber(std::string& out, auto value)
{
    // An int needs at most 11 characters, so the conversion cannot run out of room.
    char text[16];
    const auto [end, failed] = std::to_chars(text, text + sizeof text, value);
    out.append(text, end);
}

} // namespace

void AppendCodePage(std::string& out, QStringView text)
{
    // Most texts hold nothing else, and are copied as they are read.
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(text.size()));
    char* copy = out.data() + start;
    qsizetype copied = 0;
    for (; copied < text.size() && SharedWithLatin1(text[copied].unicode()); ++copied)
        copy[copied] = static_cast<char>(text[copied].unicode());
    if (copied == text.size())
        return;
    // Drops the partial copy and converts the whole text again, now by code points.
    out.resize(start);
    for (const char32_t code : text.toUcs4()) {
        if (SharedWithLatin1(code)) {
            out += static_cast<char>(code);
            continue;
        }
        char escaped[16];
        // The Greek capital omega, for example, becomes \U+03A9.
        const int length = std::snprintf(escaped, sizeof escaped, "\\U+%04X", static_cast<unsigned>(code));
        out.append(escaped, static_cast<std::size_t>(length));
    }
}

std::string CodePage(QStringView text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    AppendCodePage(out, text);
    return out;
}

void GroupLines::Code(int code)
{
    // Only remembered: dxflib writes this code itself, so the buffer begins with its value.
    if (m_firstCode < 0) {
        m_firstCode = code;
        return;
    }
    // dxflib right-aligns the codes below 100 in three places.
    if (code < 10)
        m_lines += "  ";
    else if (code < 100)
        m_lines += ' ';
    AppendNumber(m_lines, code);
    m_lines += '\n';
}

void GroupLines::Text(int code, std::string_view value)
{
    Code(code);
    m_lines.append(value);
    m_lines += '\n';
}

void GroupLines::Text(int code, QStringView value, std::string_view prefix)
{
    Code(code);
    m_lines.append(prefix);
    AppendCodePage(m_lines, value);
    m_lines += '\n';
}

void GroupLines::Integer(int code, int value)
{
    Code(code);
    AppendNumber(m_lines, value);
    m_lines += '\n';
}

void GroupLines::Real(int code, double value)
{
    Code(code);
    constexpr int kDecimals = 16;
    char text[400]; // a double's whole part has at most 309 digits
    if (!std::isfinite(value)) {
        const int length = std::snprintf(text, sizeof text, "%.*f", kDecimals, value);
        m_lines.append(text, static_cast<std::size_t>(length));
    } else {
        const auto [end, failed] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, kDecimals);
        std::string_view written(text, end);
        // One decimal stays, and every one up to the last that is not a zero.
        if (const std::size_t dot = written.find('.'); dot != std::string_view::npos) {
            // The point itself stops the search: 3.000 has its last non-zero character at 1, and
            // max(3, 2) keeps "3.0"; 2.500 keeps "2.5".
            const std::size_t last = written.find_last_not_of('0');
            written = written.substr(0, std::max(dot + 2, last + 1));
        }
        m_lines.append(written);
    }
    m_lines += '\n';
}

void GroupLines::WriteTo(DL_WriterA& out)
{
    if (Empty())
        return;
    // dxflib ends the value with a line end of its own, and a second one would leave an empty line
    // that shifts every later code and value.
    m_lines.pop_back();
    out.dxfString(m_firstCode, m_lines);
    // A negative code marks the buffer empty, so that the next group is again taken as the first.
    m_firstCode = -1;
    m_lines.clear();
}

} // namespace cad::dxf
