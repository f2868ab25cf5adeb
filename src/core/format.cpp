#include "core/format.h"

#include "core/data_faults.h"
#include "core/numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

struct Field {
    QByteArray flagsAndSize; ///< "-08.2"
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
    if (std::string_view("diuxX").find(field.conversion) != std::string_view::npos)
        return QString::asprintf(('%' + field.flagsAndSize + "ll" + field.conversion).constData(), AsWhole(argument));

    double value = AsDouble(argument);
    // Nobody wants to read "-0.00".
    if (field.conversion == 'f' && field.precision >= 0 && RoundDecimals(value, field.precision) == 0)
        value = 0;
    return QString::asprintf(('%' + field.flagsAndSize + field.conversion).constData(), value);
}

} // namespace

QString FormatArguments(const QString& format, std::initializer_list<FormatArgument> arguments)
{
    static const QRegularExpression kField(
        R"(%%|%(([-+0#]*)(\d{0,3})(\.\*|\.\d{0,2})?)(?:ll|l|h|L|I64)?([diuxXfeEgGsSc]))");

    QString result;
    qsizetype copied = 0;
    const auto* argument = arguments.begin();
    for (const QRegularExpressionMatch& match : kField.globalMatch(format)) {
        result += QStringView(format).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (!match.hasCaptured(5)) {
            result += '%';
            continue;
        }
        const bool takesPrecision = match.captured(4) == ".*";
        if (arguments.end() - argument < (takesPrecision ? 2 : 1)) {
            ReportDataFault(DataFault::Format, "too few values for \"" + format + '"');
            continue;
        }
        const QString precision = takesPrecision ? AsText(*argument++, 'd').left(2) : match.captured(4).mid(1);
        const Field field{.flagsAndSize =
                              match.captured(1).replace('*', QString::number(precision.toUInt())).toLatin1(),
                          .leftAligned = match.captured(2).contains('-'),
                          .width = match.captured(3).toInt(),
                          .precision = match.hasCaptured(4) ? precision.toInt() : -1,
                          .conversion = match.captured(5).at(0).toLatin1()};
        if (std::holds_alternative<QString>(argument->value) && !QLatin1String("sSc").contains(QChar(field.conversion)))
            ReportDataFault(DataFault::Format, "a text for a number in \"" + format + '"');
        result += FormatField(field, *argument++);
    }
    return result + format.mid(copied);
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
