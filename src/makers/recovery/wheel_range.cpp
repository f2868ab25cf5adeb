/*
 * Prices wheels, rates them against a duty and searches for the smallest that fit. SmallestFor
 * steps through the diameters and rates each with Rate, which hands the heat and moisture transfer
 * to physics::RateRecovery and adds figures of its own. No state is shared here; callers pass in
 * the model, the duty and the limits.
 */
#include "makers/recovery/wheel_range.h"

#include <algorithm>
#include <cmath>

namespace wheel {
namespace {

constexpr int kLargestDiameter = 5000;
constexpr double kSecondsPerHour = 3600;

int NextDiameter(int diameter)
{
    constexpr int kFineStepsUpTo = 1500;
    // 1450 is followed by 1500, and 1500 by 1600.
    return diameter + (diameter < kFineStepsUpTo ? 50 : 100);
}

} // namespace

physics::Wheel Model::Rotor() const
{
    return {.coating = coating, .diameter = diameter / 1000.0, .waveHeight = waveHeight / 1000, .speed = speed};
}

double Model::ListPrice() const
{
    constexpr double kDriveAndBearings = 420;
    constexpr double kCasingPerMetre = 330;
    constexpr double kMatrixPerSquareMetre = 520; // at the usual wave height; finer waves take more foil
    constexpr double kUsualWaveHeight = 1.7;
    constexpr double kSpeedController = 390;
    const double finish = coating == Coating::Sorption ? 1.9 : coating == Coating::Hygroscopic ? 1.35 : epoxy ? 1.2 : 1;
    // A plain 1000 mm rotor with 1.7 mm waves at constant speed costs 420 + 363 for the 1100 mm
    // side + 520 = 1303. The wave height must not be 0, as it divides here.
    const double matrix = kMatrixPerSquareMetre * std::pow(diameter / 1000.0, 2) * kUsualWaveHeight / waveHeight;
    return std::round(kDriveAndBearings + kCasingPerMetre * Side() / 1000 + finish * matrix +
                      (variableSpeed ? kSpeedController : 0));
}

physics::AirStream Duty::Stream(const physics::Air& air, double flow)
{
    // At half of sea-level pressure the same volume holds half the air, so it counts as half the
    // standard volume.
    return physics::AirStream::FromStandardVolume(air, flow / kSecondsPerHour * air.pressure / physics::Air::kSeaLevel);
}

bool Duty::IsValid() const
{
    return supply.massFlow > 0 && exhaust.massFlow > 0 && supply.air.pressure > 0 && exhaust.air.pressure > 0;
}

Duty Duty::Balanced() const
{
    return {supply, {exhaust.air, supply.massFlow}};
}

Duty Duty::Reference() const
{
    return {{{5, 0, supply.air.pressure}, supply.massFlow}, {{25, 0, exhaust.air.pressure}, supply.massFlow}};
}

double Rating::Humidity() const
{
    return std::clamp(100 * humidityEfficiency, 0.0, 100.0);
}

double Rating::Referred(double efficiency) const
{
    // Only the top is limited: 80 % at a flow ratio of 1.4 gives 112 and answers 100.
    return std::min(efficiency * flowRatio, 100.0);
}

Rating Rate(const Model& model, const Duty& duty)
{
    const physics::Wheel rotor = model.Rotor();
    const auto rated = duty.IsValid() ? physics::RateRecovery(rotor, duty.supply, duty.exhaust) : std::nullopt;
    if (!rated)
        return {};

    Rating rating{*rated};
    const double available = duty.supply.massFlow * (duty.exhaust.air.Enthalpy() - duty.supply.air.Enthalpy());
    // Equal enthalpies leave nothing to recover, so the total is then 0 instead of a division by
    // zero.
    rating.total = available != 0 ? std::clamp(100 * rating.heatToSupply / available, 0.0, 100.0) : 0;
    rating.flowRatio = duty.supply.massFlow / duty.exhaust.massFlow;
    // The air inside the channels goes round with the rotor.
    rating.leakage = 100 * 2 * physics::Wheel::kPorosity * rotor.depth * rotor.speed / 60 / rating.supply.faceVelocity;
    constexpr double kNearlySaturated = 90;
    rating.frostRisk = rating.exhaust.out.t < 0 && rating.exhaust.out.RelHumidity() > kNearlySaturated;
    return rating;
}

std::vector<Model> SmallestFor(Model model, const Duty& duty, const Limits& limits)
{
    constexpr size_t kWanted = 3;
    std::vector<Model> found;
    for (model.diameter = kSmallestDiameter; model.diameter <= kLargestDiameter && found.size() < kWanted;
         model.diameter = NextDiameter(model.diameter)) {
        // The side only grows with the diameter, so no later wheel could fit either.
        if (limits.side > 0 && model.Side() > limits.side)
            break;
        const Rating rating = Rate(model, duty);
        // Unequal flows are judged by the smaller one.
        const double efficiency = std::max(rating.Temperature(), rating.Referred(rating.Temperature()));
        const double drop = std::max(rating.supply.pressureDrop, rating.exhaust.pressureDrop);
        // Rate answers zeros when it cannot rate a wheel, and these would pass an efficiency limit
        // of 0 without the first test.
        if (efficiency > 0 && efficiency >= limits.efficiency && drop <= limits.pressureDrop)
            found.push_back(model);
    }
    return found;
}

} // namespace wheel
