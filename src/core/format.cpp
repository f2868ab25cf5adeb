#include "core/format.h"

#include "core/data_faults.h"
#include "core/numbers.h"

#include <QLocale>

#include <optional>
#include <string>
#include <string_view>

#include <cmath>

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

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
    const qsizetype widthEnd = run(at, 3, IsDigit);
    spec.width = text.mid(at, widthEnd - at);
    at = widthEnd;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype precisionEnd = at + 1 < text.size() && text[at + 1] == u'*' ? at + 2 : run(at + 1, 2, IsDigit);
        spec.precision = text.mid(at, precisionEnd - at);
        at = precisionEnd;
    }
    // Views of a known size: a QStringView of a literal would measure it at every field.
    static constexpr std::u16string_view kLengths[] = {u"ll", u"l", u"h", u"L", u"I64"};
    for (const std::u16string_view length : kLengths) {
        if (at >= text.size() || !isOneOf(text[at], u"lhLI"))
            break; // no length modifier starts here
        if (text.mid(at).startsWith(QStringView(length))) {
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

/// A letter, a digit or '_' of ASCII: what a figure that stands as a word may not touch.
bool IsWordCharacter(QChar c)
{
    return IsDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

qsizetype DigitsEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && IsDigit(text[from]))
        ++from;
    return from;
}

/// The end of the figure that starts at `start`, if one starts there: digits, or one to three digits without a leading
/// 0 followed by groups of ",ddd"; either with ".digits" after. It stands as a word: no word's character, '.', ',' or
/// '/' just before it, no word's character or '.' just after it, nor ',' and a digit. -1 where none starts there.
qsizetype FigureEnd(QStringView text, qsizetype start)
{
    const auto at = [text](qsizetype index) { return index < text.size() ? text[index] : QChar(); };
    if (!IsDigit(at(start)))
        return -1;
    if (start > 0) {
        const QChar before = text[start - 1];
        if (IsWordCharacter(before) || before == u'.' || before == u',' || before == u'/')
            return -1;
    }
    qsizetype end = DigitsEnd(text, start);
    // Grouped by thousands as far as the groups go: one group fewer would leave a ',' and a digit after the figure.
    if (text[start] != u'0' && end - start <= 3)
        while (at(end) == u',' && IsDigit(at(end + 1)) && IsDigit(at(end + 2)) && IsDigit(at(end + 3)))
            end += 4;
    if (at(end) == u'.' && IsDigit(at(end + 1)))
        end = DigitsEnd(text, end + 1);
    const QChar after = at(end);
    if (IsWordCharacter(after) || after == u'.' || (after == u',' && IsDigit(at(end + 1))))
        return -1;
    return end;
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
    const QStringView view(text);
    QString result;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < view.size(); ++at) {
        const qsizetype end = FigureEnd(view, at);
        if (end < 0)
            continue;
        result += view.mid(copied, at - copied);
        for (const QChar digit : view.mid(at, end - at))
            result += digit == u'.' ? QStringView(sign) : digit == u',' ? QStringView(group) : QStringView(&digit, 1);
        copied = end;
        at = end - 1;
    }
    result += view.mid(copied);
    return result;
}

QString GroupedNumber(double value, int decimals)
{
    static const QLocale kGrouped(QLocale::English, QLocale::UnitedStates);
    return kGrouped.toString(RoundDecimals(value, decimals), 'f', decimals);
}
