#pragma once

#include <QString>

#include <optional>

/// Rounds halves away from zero, as the number is written: 2.675 gives 2.68. Infinity and NaN give 0.
double RoundDecimals(double value, int decimals);

/// The value with the fewest decimals that represent it, at most `maxDecimals`, in the C locale: "2.5", "3".
QString FormatNumber(double value, int maxDecimals);

/// The number that the whole text stands for; either '.' or ',' is the decimal separator.
std::optional<double> ParseNumber(const QString& text);

/// The number at the start of a text ("12.5 kW"), or 0. Only '.' separates decimals.
double LeadingNumber(const QString& text);

/// The whole part of a value, held within the range of int; NaN gives 0.
int WholePart(double value);

/// The quotient, or 0 where there is none: keeps infinity and NaN out of prices, files and pages.
double SafeDivide(double dividend, double divisor);

/// How many pieces of at most `largest` cover `length`, at least one: a length of whole pieces takes no spare one.
int PiecesToCover(double length, double largest);
