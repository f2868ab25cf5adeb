#pragma once

#include <optional>

class COffer;

namespace pricing {

/// `List` is a factor; the other two are shares that are added.
enum class Multiplier { List = 0, Materials = 1, Overheads = 2 };

/// The highest margin on the cost that a unit takes (MOLTSELL), per cent: ten times the cost is no margin one offers.
inline constexpr double kHighestMargin = 1000;

/// What GetMoltiplicatore gives for a unit that the table has no row for.
inline constexpr double kNoMultiplierRow = 100;

/// Nothing when the table cannot be read.
std::optional<double> FindMultiplier(const COffer& offer, Multiplier kind);

/// The same, with 1 for nothing.
double GetMoltiplicatore(const COffer& offer, Multiplier kind);

} // namespace pricing
