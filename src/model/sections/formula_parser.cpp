#include "model/sections/formula_parser.h"

#include "core/numbers.h"

#include <QHash>
#include <QRegularExpression>
#include <muParser.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSubstitutedDecimals = 4;

double All(const double* values, int count)
{
    return std::all_of(values, values + count, [](double value) { return value != 0; });
}

double Any(const double* values, int count)
{
    return std::any_of(values, values + count, [](double value) { return value != 0; });
}

double Round(const double* values, int count)
{
    return RoundDecimals(values[0], count > 1 ? WholePart(values[1]) : 0);
}

mu::Parser MakeParser()
{
    using Unary = double (*)(double);
    const std::pair<const char*, Unary> unary[] = {
        {"NOT", [](double x) -> double { return x == 0; }}, {"INT", [](double x) { return std::trunc(x); }},
        {"CEIL", [](double x) { return std::ceil(x); }},    {"FLOOR", [](double x) { return std::floor(x); }},
        {"ABS", [](double x) { return std::abs(x); }},      {"SQRT", [](double x) { return std::sqrt(x); }},
        {"SIN", [](double x) { return std::sin(x); }},      {"COS", [](double x) { return std::cos(x); }},
        {"TAN", [](double x) { return std::tan(x); }},      {"ATAN", [](double x) { return std::atan(x); }},
    };
    mu::Parser parser;
    for (const auto& [name, function] : unary)
        parser.DefineFun(name, function);
    parser.DefineFun(
        "IF", +[](double condition, double yes, double no) { return condition != 0 ? yes : no; });
    parser.DefineFun(
        "MOD", +[](double x, double y) { return std::fmod(x, y); });
    parser.DefineFun(
        "MIN", +[](const double* x, int count) { return *std::min_element(x, x + count); });
    parser.DefineFun(
        "MAX", +[](const double* x, int count) { return *std::max_element(x, x + count); });
    parser.DefineFun("AND", All);
    parser.DefineFun("OR", Any);
    parser.DefineFun("ROUND", Round);
    return parser;
}

/// A negative value put in place of a variable leaves runs of signs, as in "5--1"; each becomes one sign.
QString MergeSigns(const QString& formula)
{
    const auto isSign = [](QChar c) { return c == u'+' || c == u'-'; };
    QString merged;
    for (const QChar c : formula) {
        if (isSign(c) && !merged.isEmpty() && isSign(merged.back()))
            merged.back() = merged.back() == c ? u'+' : u'-';
        else
            merged += c;
    }
    return merged;
}

/// From the notation of the catalogue to that of muParser.
QString Normalise(const QString& formula)
{
    static const QRegularExpression blanksBeforeSymbol(R"(\s+(?=[-+(]))");
    static const QRegularExpression singleEquals("(?<![<>=!])=(?!=)");
    QString text = formula.trimmed().toUpper();
    if (text.startsWith(u'='))
        text.remove(0, 1);
    text.remove(blanksBeforeSymbol).replace(u';', u',').replace("<>", "!=").replace(singleEquals, "==");
    return MergeSigns(text);
}

std::optional<double> Parse(const QString& formula)
{
    static mu::Parser parser = MakeParser();
    try {
        parser.SetExpr(Normalise(formula).toStdString());
        const double value = parser.Eval();
        if (parser.GetNumResults() == 1 && std::isfinite(value))
            return value;
    } catch (const mu::ParserError&) {
        // The caller reports it: it knows the formula as the catalogue has it.
    }
    return std::nullopt;
}

} // namespace

std::optional<double> CFormulaParser::Evaluate(const QString& formula)
{
    // A repricing evaluates the same formulas with the same values again, and parsing is most of their cost. A formula
    // of numbers only has one value, so it is remembered, up to a bound.
    constexpr qsizetype kMostRemembered = 50'000;
    static QHash<QString, std::optional<double>> remembered;
    if (const auto found = remembered.constFind(formula); found != remembered.constEnd())
        return *found;
    if (remembered.size() >= kMostRemembered)
        remembered.clear();
    return remembered[formula] = Parse(formula);
}

std::optional<QString> CFormulaParser::Substitute(const QString& formula, QChar marker, const Lookup& lookup)
{
    if (!formula.contains(marker))
        return formula;
    const QStringList pieces = formula.split(marker);
    if (pieces.size() % 2 == 0)
        return std::nullopt;

    QString result = pieces.front();
    for (qsizetype i = 1; i < pieces.size(); i += 2) {
        const double value = lookup(pieces[i]);
        const QString number = FormatNumber(value, kSubstitutedDecimals);
        result += (value < 0 ? u'(' + number + u')' : number) + pieces[i + 1];
    }
    return result;
}
