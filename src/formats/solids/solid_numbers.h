#pragma once

#include <QString>
#include <QStringView>

#include <charconv>
#include <cmath>
#include <cstdint>

// The numbers of the part and assembly files. An export writes and reads back hundreds of these files, most of whose
// numbers are whole millimetres or centimetres: those take the short way, which gives the same text and the same value
// as the general one.

/// A number as the files write it: up to 12 significant digits, without trailing zeros.
inline QString SolidFileNumber(double value)
{
    constexpr double kWholeLimit = 1e12; // beyond it, 12 digits take an exponent
    if (value == std::trunc(value) && std::abs(value) < kWholeLimit && !(value == 0 && std::signbit(value)))
        return QString::number(static_cast<std::int64_t>(value));
    return QString::number(value, 'g', 12);
}

/// False unless the text is a finite number.
inline bool ReadSolidFileNumber(QStringView text, double& value)
{
    constexpr qsizetype kShortNumber = 32;
    char ascii[kShortNumber];
    bool plain = text.size() < kShortNumber;
    for (qsizetype i = 0; plain && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        plain = (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E';
        ascii[i] = static_cast<char>(c);
    }
    if (plain) {
        const auto [end, error] = std::from_chars(ascii, ascii + text.size(), value);
        if (error == std::errc() && end == ascii + text.size())
            return std::isfinite(value);
    }
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}
