#pragma once

#include <QString>

#include <functional>
#include <optional>

/// Evaluates the formulas of the catalogue.
///
/// Beside arithmetic and `^` there are the comparisons (`=` or `==`, `<>` or `!=`), `&&`, `||` and the functions IF,
/// AND, OR, NOT, INT, ROUND, CEIL, FLOOR, MOD, ABS, MIN, MAX, SQRT, SIN, COS, TAN and ATAN, named in any case.
/// Arguments are separated by ';' or ','. A leading '=' is dropped.
class CFormulaParser {
public:
    using Lookup = std::function<double(const QString& name)>;

    /// The value of a formula of numbers only; nothing when it is malformed or has no finite value.
    static std::optional<double> Evaluate(const QString& formula);

    /// Replaces each name between two `marker`s by its value; nothing when a marker is left unclosed.
    static std::optional<QString> Substitute(const QString& formula, QChar marker, const Lookup& lookup);
};
