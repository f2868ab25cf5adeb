#pragma once

#include "core/format.h"
#include "physics/refrigerant_coil.h"

#include <algorithm>
#include <optional>
#include <variant>

// What the stand-ins of the coil makers share about a coil that they have rated, whatever flows in its tubes.
namespace coil_makers {

using Rating = std::variant<physics::LiquidCoilRating, physics::RefrigerantCoilRating>;

inline const physics::CoilAirSide& AirOf(const Rating& rating)
{
    return std::visit([](const auto& r) -> const physics::CoilAirSide& { return r.air; }, rating);
}

inline const physics::FinnedCoil& CoilOf(const Rating& rating)
{
    return std::visit([](const auto& r) -> const physics::FinnedCoil& { return r.coil; }, rating);
}

/// The air that leaves with the coil's capacity exactly, at the humidity that the coil gives it: a maker reports a
/// heat balance that holds, whatever rounding its rating of each row leaves.
inline physics::Air BalancedOutlet(const physics::AirStream& stream, const physics::CoilAirSide& air, bool heats)
{
    const double enthalpy = stream.air.Enthalpy() + (heats ? 1 : -1) * air.capacity / stream.massFlow;
    return physics::Air::FromEnthalpy(enthalpy, air.airOut.x, stream.air.pressure);
}

/// With `circuits` above 0, or else the fewest that keep the liquid's pressure drop (Pa) within `maxDrop`; nothing
/// for a coil that cannot be built or a liquid that would leave it frozen.
inline std::optional<physics::LiquidCoilRating> RateLiquidCoil(physics::FinnedCoil coil,
                                                               const physics::AirStream& stream,
                                                               const physics::LiquidSupply& supply, int circuits,
                                                               double maxDrop)
{
    if (!coil.IsBuildable())
        return std::nullopt;
    std::optional<physics::LiquidCoilRating> rating;
    if (circuits > 0) {
        coil.circuits = std::clamp(circuits, 1, coil.tubesPerRow * coil.rows);
        rating = physics::RateCoil(coil, stream, supply);
    } else {
        rating = physics::SelectCircuits(coil, stream, supply, maxDrop);
    }
    if (!rating || rating->liquidOut < supply.liquid.FreezingPoint())
        return std::nullopt;
    return rating;
}

/// With `circuits` above 0, or else those that give the coil the most capacity; nothing for a coil that cannot be
/// built or a fluid without figures at its temperatures.
inline std::optional<physics::RefrigerantCoilRating> RateRefrigerantCoil(physics::FinnedCoil coil,
                                                                         const physics::AirStream& stream,
                                                                         const physics::RefrigerantSupply& supply,
                                                                         int circuits)
{
    if (!coil.IsBuildable() || !supply.fluid)
        return std::nullopt;
    if (circuits <= 0)
        return physics::SelectCircuits(coil, stream, supply);
    coil.circuits = std::clamp(circuits, 1, coil.tubesPerRow * coil.rows);
    return physics::RateCoil(coil, stream, supply);
}

/// The coil of `rows` above 0, or else the one of the fewest rows, up to `maxRows`, that meets the duty.
inline std::optional<physics::RefrigerantCoilRating> SelectRefrigerantCoil(physics::FinnedCoil coil,
                                                                           const physics::AirStream& stream,
                                                                           const physics::RefrigerantSupply& supply,
                                                                           int circuits, int rows,
                                                                           const physics::CoilDuty& duty, int maxRows)
{
    if (rows > 0) {
        coil.rows = std::min(rows, maxRows);
        return RateRefrigerantCoil(coil, stream, supply, circuits);
    }
    for (coil.rows = 1; coil.rows <= maxRows; ++coil.rows)
        if (auto rating = RateRefrigerantCoil(coil, stream, supply, circuits);
            rating && duty.IsMetBy(rating->air, supply.Heats()))
            return rating;
    return std::nullopt;
}

/// "28 mm": the smallest copper tube of at least this outside diameter (m).
inline QString CopperSize(double diameter)
{
    constexpr int kSizes[] = {12, 16, 18, 22, 28, 35, 42, 54, 64, 76};
    const auto size = std::ranges::find_if(kSizes, [&](int mm) { return mm >= diameter * 1000 - 0.5; });
    return Format("%d mm", size == std::end(kSizes) ? kSizes[std::size(kSizes) - 1] : *size);
}

} // namespace coil_makers
