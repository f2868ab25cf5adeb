#include "core/format.h"

#include "core/data_faults.h"
#include "core/numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <optional>
#include <string>
#include <string_view>

#include <cmath>

namespace {

struct Field {
    std::string flagsAndSize; ///< "-08.2", short enough to need no allocation
    bool leftAligned = false;
    int width = 0;
    int precision = -1;
    char conversion = 's';
};

double AsDouble(const FormatArgument& argument)
{
    if (const auto* whole = std::get_if<qint64>(&argument.value))
        return static_cast<double>(*whole);
    const double value = std::get<double>(argument.value);
    return std::isfinite(value) ? value : 0;
}

qint64 AsWhole(const FormatArgument& argument)
{
    constexpr double kLargest = 9e18;
    if (const auto* whole = std::get_if<qint64>(&argument.value))
        return *whole;
    return static_cast<qint64>(std::clamp(AsDouble(argument), -kLargest, kLargest));
}

QString AsText(const FormatArgument& argument, char conversion)
{
    constexpr int kDecimalsOfUnformattedNumber = 6;
    if (const auto* text = std::get_if<QString>(&argument.value))
        return *text;
    if (conversion == 'c')
        return QChar(static_cast<char16_t>(AsWhole(argument)));
    return FormatNumber(AsDouble(argument), kDecimalsOfUnformattedNumber);
}

QString FormatField(const Field& field, const FormatArgument& argument)
{
    const bool wantsText = std::string_view("sSc").find(field.conversion) != std::string_view::npos;
    if (wantsText || std::holds_alternative<QString>(argument.value)) {
        QString text = AsText(argument, field.conversion);
        if (wantsText && field.precision >= 0)
            text.truncate(field.precision);
        return field.leftAligned ? text.leftJustified(field.width) : text.rightJustified(field.width);
    }
    if (std::string_view("diuxX").find(field.conversion) != std::string_view::npos) {
        // A plain "%d", or "%.3d" of a number that is not negative, as printf writes it: most fields of a repricing's
        // names and codes, which the general formatter took some two thousand instructions each to write.
        const qint64 whole = AsWhole(argument);
        const bool signedDecimal = field.conversion == 'd' || field.conversion == 'i';
        if (signedDecimal && field.flagsAndSize.empty())
            return QString::number(whole);
        if (signedDecimal && whole >= 0 && field.precision > 0 &&
            field.flagsAndSize == '.' + std::to_string(field.precision))
            return QString::number(whole).rightJustified(field.precision, u'0');
        return QString::asprintf(('%' + field.flagsAndSize + "ll" + field.conversion).c_str(), whole);
    }

    double value = AsDouble(argument);
    // Nobody wants to read "-0.00".
    if (field.conversion == 'f' && field.precision >= 0 && RoundDecimals(value, field.precision) == 0)
        value = 0;
    // A plain "%.2f" is what QString::number writes with those decimals, through the same conversion.
    if (field.conversion == 'f' && field.precision >= 0 && field.flagsAndSize == '.' + std::to_string(field.precision))
        return QString::number(value, 'f', field.precision);
    return QString::asprintf(('%' + field.flagsAndSize + field.conversion).c_str(), value);
}

/// The pieces of a printf field, as views of the format: "%%", or
/// '%' [-+0#]* digits{0,3} ('.*' | '.' digits{0,2})? (ll|l|h|L|I64)? [diuxXfeEgGsSc].
struct FieldSpec {
    bool percent = false; ///< "%%"
    QStringView flags;
    QStringView width;
    QStringView precision;    ///< with its '.', null where the field has none
    QStringView flagsAndSize; ///< the three together
    char conversion = 0;
    qsizetype end = 0; ///< just after the field
};

/// The field that starts at the '%' at `start`, read as the format's grammar above; nothing where none starts there.
/// Read by hand, as a regular expression took most of formatting a short text.
std::optional<FieldSpec> ReadField(const QString& format, qsizetype start)
{
    const QStringView text(format);
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // A character of a set, compared as a character: a QChar given to QStringView::contains() is searched as a text.
    const auto isOneOf = [](QChar c, std::u16string_view set) { return set.find(c.unicode()) != set.npos; };
    const auto run = [&](qsizetype from, qsizetype most, auto&& belongs) {
        qsizetype to = from;
        while (to < text.size() && to - from < most && belongs(text[to]))
            ++to;
        return to;
    };
    qsizetype at = start + 1;
    if (at < text.size() && text[at] == u'%')
        return FieldSpec{.percent = true, .end = at + 1};

    FieldSpec spec;
    const qsizetype flagsEnd = run(at, text.size(), [&](QChar c) { return isOneOf(c, u"-+0#"); });
    spec.flags = text.mid(at, flagsEnd - at);
    at = flagsEnd;
    const qsizetype widthEnd = run(at, 3, isDigit);
    spec.width = text.mid(at, widthEnd - at);
    at = widthEnd;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype precisionEnd = at + 1 < text.size() && text[at + 1] == u'*' ? at + 2 : run(at + 1, 2, isDigit);
        spec.precision = text.mid(at, precisionEnd - at);
        at = precisionEnd;
    }
    for (const QStringView length : {u"ll", u"l", u"h", u"L", u"I64"}) {
        if (at >= text.size() || !isOneOf(text[at], u"lhLI"))
            break; // no length modifier starts here
        if (text.mid(at).startsWith(length)) {
            at += length.size();
            break;
        }
    }
    if (at >= text.size() || !isOneOf(text[at], u"diuxXfeEgGsSc"))
        return std::nullopt;
    spec.flagsAndSize = text.mid(start + 1, spec.flags.size() + spec.width.size() + spec.precision.size());
    spec.conversion = static_cast<char>(text[at].unicode());
    spec.end = at + 1;
    return spec;
}

/// A field's flags, width and precision, which the grammar above keeps to ASCII.
std::string Ascii(QStringView text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (const QChar character : text)
        bytes += static_cast<char>(character.unicode());
    return bytes;
}

} // namespace

QString FormatArguments(const QString& format, std::initializer_list<FormatArgument> arguments)
{
    QString result;
    qsizetype copied = 0;
    const auto* argument = arguments.begin();
    for (qsizetype at = format.indexOf(u'%'); at >= 0; at = format.indexOf(u'%', at)) {
        const std::optional<FieldSpec> spec = ReadField(format, at);
        if (!spec) {
            ++at; // a '%' that starts no field stays as it is
            continue;
        }
        result += QStringView(format).mid(copied, at - copied);
        at = copied = spec->end;
        if (spec->percent) {
            result += '%';
            continue;
        }
        const bool takesPrecision = spec->precision == u".*";
        if (arguments.end() - argument < (takesPrecision ? 2 : 1)) {
            ReportDataFault(DataFault::Format, "too few values for \"" + format + '"');
            continue;
        }
        Field field{.leftAligned = spec->flags.contains(u'-'),
                    .width = spec->width.isEmpty() ? 0 : spec->width.toInt(),
                    .precision = spec->precision.isNull() ? -1 : spec->precision.mid(1).toInt(),
                    .conversion = spec->conversion};
        field.flagsAndSize = Ascii(spec->flagsAndSize);
        if (takesPrecision) {
            const QString precision = AsText(*argument++, 'd').left(2);
            const std::string digits = std::to_string(precision.toUInt());
            for (size_t star = field.flagsAndSize.find('*'); star != std::string::npos;
                 star = field.flagsAndSize.find('*', star))
                field.flagsAndSize.replace(star, 1, digits);
            field.precision = precision.toInt();
        }
        if (std::holds_alternative<QString>(argument->value) &&
            std::string_view("sSc").find(field.conversion) == std::string_view::npos)
            ReportDataFault(DataFault::Format, "a text for a number in \"" + format + '"');
        result += FormatField(field, *argument++);
    }
    result += QStringView(format).mid(copied);
    return result;
}

QString WithDecimalSignOf(const QLocale& locale, const QString& text)
{
    const QString sign = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if ((sign == "." && group == ",") || (!text.contains('.') && !text.contains(',')))
        return text;
    // A decimal, or a figure grouped by thousands with or without decimals: "1.25", "10,000", "10,000.5".
    static const QRegularExpression kNumber(R"((?<![\w.,/])(?:[1-9]\d{0,2}(?:,\d{3})+|\d+)(?:\.\d+)?(?![\w.]|,\d))");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& number : kNumber.globalMatch(text)) {
        result += text.mid(copied, number.capturedStart() - copied);
        for (const QChar digit : number.captured())
            result += digit == '.' ? sign : digit == ',' ? group : QString(digit);
        copied = number.capturedEnd();
    }
    return result + text.mid(copied);
}

QString GroupedNumber(double value, int decimals)
{
    static const QLocale kGrouped(QLocale::English, QLocale::UnitedStates);
    return kGrouped.toString(RoundDecimals(value, decimals), 'f', decimals);
}
