#include "model/sections/formula_parser.h"

#include "core/numbers.h"
#include "core/program_module.h"
#include "model/sections/formulas/formula_entry.h"

#include <QHash>
#include <QRegularExpression>

namespace {

constexpr int kSubstitutedDecimals = 4;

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
    // Without its module no formula has a value, and each caller reports its formula as it would a malformed one.
    static auto* const evaluator = new ProgramModule("zelnor_formulas");
    static const auto entry = evaluator->Find<EvaluateFormulaEntry>("zelnor_evaluate_formula");
    double value = 0;
    return entry && entry(Normalise(formula).toStdString().c_str(), &value) ? std::optional(value) : std::nullopt;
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
    // A repricing substitutes some thousands of formulas: they are read in place rather than split into pieces.
    const qsizetype markers = formula.count(marker);
    if (markers == 0)
        return formula;
    if (markers % 2 != 0)
        return std::nullopt;

    const QStringView text(formula);
    QString result;
    result.reserve(formula.size() + markers * kSubstitutedDecimals);
    qsizetype from = 0;
    for (qsizetype open = formula.indexOf(marker); open >= 0; open = formula.indexOf(marker, from)) {
        const qsizetype close = formula.indexOf(marker, open + 1);
        result += text.sliced(from, open - from);
        const double value = lookup(formula.sliced(open + 1, close - open - 1));
        const QString number = FormatNumber(value, kSubstitutedDecimals);
        if (value < 0)
            result += u'(' + number + u')';
        else
            result += number;
        from = close + 1;
    }
    result += text.sliced(from);
    return result;
}
