#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

double RoundDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;

    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    constexpr double kBeyondPrecision = 1e14;
    if (!(std::abs(scaled) < kBeyondPrecision))
        return value;

    // A written half is often stored a hair below it.
    constexpr double kNudge = 1 + 4 * std::numeric_limits<double>::epsilon();
    const double rounded = std::round(scaled * kNudge);
    return rounded == 0 ? 0 : rounded / scale;
}

QString FormatNumber(double value, int maxDecimals)
{
    const int decimals = std::max(maxDecimals, 0);
    const double rounded = RoundDecimals(value, decimals);
    // Most figures are whole, and are written without the decimals that would be taken off again.
    constexpr double kExactlyWhole = 1e15;
    if (rounded == std::trunc(rounded) && std::abs(rounded) < kExactlyWhole)
        return QString::number(static_cast<qint64>(rounded));
    QString text = QString::number(rounded, 'f', decimals);
    if (decimals > 0) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}

namespace {

/// A plain decimal such as "-12.5" or "3,75" read straight from its digits: settings and profile values are mostly
/// these, and Qt's reading of a text as a number costs some two thousand instructions. Both round correctly, so they
/// agree to the bit. Nothing for any other shape, which Qt reads.
std::optional<double> PlainDecimal(const QString& text)
{
    constexpr qsizetype kLongest = 24;
    if (text.isEmpty() || text.size() > kLongest)
        return std::nullopt;
    std::array<char, kLongest> bytes{};
    bool point = false;
    for (qsizetype n = 0; n < text.size(); ++n) {
        const QChar character = text[n];
        const bool separator = character == u'.' || character == u',';
        if (character >= u'0' && character <= u'9') {
            bytes[n] = static_cast<char>(character.unicode());
        } else if (separator && !point && n > 0 && n + 1 < text.size() && text[n - 1].isDigit()) {
            point = true;
            bytes[n] = '.';
        } else if (character == u'-' && n == 0 && text.size() > 1) {
            bytes[n] = '-';
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + text.size(), value);
    if (error != std::errc() || end != bytes.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> ParseNumber(const QString& text)
{
    if (const std::optional<double> plain = PlainDecimal(text))
        return plain;
    bool ok = false;
    const double value = QString(text).replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double LeadingNumber(const QString& text)
{
    QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.startsWith('+'))
        bytes.remove(0, 1);
    double value = 0;
    std::from_chars(bytes.constBegin(), bytes.constEnd(), value);
    return std::isfinite(value) ? value : 0;
}

int WholePart(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double SafeDivide(double dividend, double divisor)
{
    const double quotient = divisor == 0 ? 0 : dividend / divisor;
    return std::isfinite(quotient) ? quotient : 0;
}

int PiecesToCover(double length, double largest)
{
    constexpr double kRounding = 1e-9; // a length computed as whole pieces may come out a hair over
    return std::max(1, WholePart(std::ceil(SafeDivide(length, largest) - kRounding)));
}
