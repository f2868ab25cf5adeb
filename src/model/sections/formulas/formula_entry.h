#pragma once

#include <QtGlobal>

// The call of the formulas' module, which the program loads at the first formula: an expression in muParser's
// notation, and its value where it has one that is finite.
extern "C" {
using EvaluateFormulaEntry = bool (*)(const char* expression, double* value);
}
