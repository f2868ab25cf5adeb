#pragma once

#include <cmath>

namespace physics {

/// The x between `low` and `high` at which the rising function `f` is zero, to within `tolerance`; the nearer
/// bound when it has no zero there. False position with the Illinois rule, so it always keeps the zero bracketed.
///
/// This form takes f's values at both bounds, for a caller that has already worked them out.
template <class Function>
double SolveRising(Function f, double low, double atLow, double high, double atHigh, double tolerance = 1e-6)
{
    if (atLow >= 0)
        return low;
    if (atHigh <= 0)
        return high;

    constexpr int kMaxSteps = 200;
    int lastMoved = 0;
    for (int step = 0; step < kMaxSteps && high - low > tolerance; ++step) {
        const double x = (low * atHigh - high * atLow) / (atHigh - atLow);
        const double value = f(x);
        if (value == 0 || std::isnan(value))
            return x;
        if (value < 0) {
            low = x;
            atLow = value;
            atHigh /= lastMoved < 0 ? 2 : 1;
            lastMoved = -1;
        } else {
            high = x;
            atHigh = value;
            atLow /= lastMoved > 0 ? 2 : 1;
            lastMoved = 1;
        }
    }
    return (low + high) / 2;
}

template <class Function>
double SolveRising(Function f, double low, double high, double tolerance = 1e-6)
{
    const double atLow = f(low);
    if (atLow >= 0)
        return low;
    return SolveRising(f, low, atLow, high, f(high), tolerance);
}

} // namespace physics
