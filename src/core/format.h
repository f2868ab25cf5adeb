#pragma once

#include <QString>

class QLocale;

#include <concepts>
#include <initializer_list>
#include <variant>

/// One argument of Format(). Only numbers and texts convert to it, so anything else fails to compile.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<qint64>(number))
    {
    }
    template <std::floating_point T>
    FormatArgument(T number) : value(static_cast<double>(number))
    {
    }
    FormatArgument(const QString& text) : value(text) {}
    FormatArgument(const char* text) : value(QString::fromUtf8(text)) {}
    FormatArgument(QChar character) : value(QString(character)) {}
    FormatArgument(char character) : value(QString(QLatin1Char(character))) {}

    std::variant<qint64, double, QString> value;
};

QString FormatArguments(const QString& format, std::initializer_list<FormatArgument> arguments);

/// printf in the C locale, safe with formats that come from the language tables.
///
/// A number is converted to what its field asks for (%d cuts the decimals); infinity and NaN print as 0. A field
/// without an argument, or a numeric field given a text, is reported as a data fault. A '%' that starts no field is
/// kept, so that "50% glycol" needs no escape.
template <typename... Arguments>
QString Format(const QString& format, const Arguments&... arguments)
{
    return FormatArguments(format, {FormatArgument(arguments)...});
}

/// A text of a page in the decimal sign and the thousands separator of its language: "1.25 m/s" becomes "1,25 m/s"
/// and "10,000 m³/h" becomes "10.000 m³/h" in Italian. Only numbers that stand as words change, so that codes such as
/// "2.5pa", versions such as "1.0.0" and amounts already in the language's own form stay as they are.
QString WithDecimalSignOf(const QLocale& locale, const QString& text);

/// A figure grouped by thousands, in the form that WithDecimalSignOf turns into a page's language: "10,000.5". For the
/// air flows, which a page groups as it groups its amounts.
QString GroupedNumber(double value, int decimals = 0);
