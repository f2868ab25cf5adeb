// The formulas' module: muParser is loaded with the first formula rather than at every start, which evaluates none.

#include "model/sections/formulas/formula_entry.h"

#include "core/numbers.h"

#include <muParser.h>

#include <algorithm>
#include <cmath>

namespace {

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

} // namespace

extern "C" Q_DECL_EXPORT bool zelnor_evaluate_formula(const char* expression, double* value)
{
    static mu::Parser parser = MakeParser();
    try {
        parser.SetExpr(expression);
        *value = parser.Eval();
        return parser.GetNumResults() == 1 && std::isfinite(*value);
    } catch (const mu::ParserError&) {
        // The caller reports it: it knows the formula as the catalogue has it.
    }
    return false;
}
