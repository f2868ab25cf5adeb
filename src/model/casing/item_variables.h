#pragma once

#include "model/sections/variable_table.h"

class COffer;

namespace casing {

/// The formula variables that speak of the module, panel, part or sheet that the `FormulaContext` points at. Where it
/// points at none they are 0, or the unit's value if the unit has one.
const VariableTable<COffer>& ItemVariables();

} // namespace casing
