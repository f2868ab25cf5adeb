/*
 * Finds, rates and prices plate packs. Search settles the width once, walks the listed sizes
 * upward and tries the pitches of each, judging efficiency by RateReference and pressure drop by
 * Rate at the real duty. Rating goes through Model, which restates a pack in metres for the
 * physics code; two packs in series are iterated on top of that. Weight and price rest on the same
 * model, and nothing is kept between calls.
 */
#include "makers/recovery/plate_packs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ranges>

using physics::Air;
using physics::AirStream;
using std::numbers::sqrt2;

namespace plate_packs {
namespace {

/// Above 1200 mm a pack is put together from four or more blocks.
constexpr int kSizes[] = {300,  400,  500,  600,  700,  800,  900,  1000, 1100, 1200, 1350, 1500, 1650, 1800,
                          2000, 2200, 2400, 2600, 2800, 3000, 3200, 3400, 3600, 3800, 4000, 4400, 4800};
constexpr double kHexagonLengthOverHeight = 1.4;
constexpr int kCounterFlowPitchType = 1;
constexpr int kNarrowestPlates = 150;
/// What is left free beside a pack that is made to fit the room.
constexpr int kFittingPlay = 50;

/// The side of a square plate of the same area.
double EqualSide(const Pack& pack)
{
    // The hexagon is a rectangle between two triangles, which makes its area the height times the
    // length less half the height: 1400 by 1000 gives 900000 mm², a square of about 949.
    return pack.counterFlow ? std::sqrt(pack.Height() * (pack.Length() - pack.Height() / 2)) : pack.size;
}

int PlatesWidth(const Pack& pack)
{
    return pack.width - pack.bypass - 2 * kSideWall;
}

physics::PlatePack Model(const Pack& pack)
{
    using Flow = physics::PlatePack::Flow;
    return {pack.counterFlow ? Flow::Counter : Flow::Cross, EqualSide(pack) / 1000, PlatesWidth(pack) / 1000.0,
            pack.pitch / 1000};
}

/// Larger plates are embossed deeper, and each type is a tenth wider than the one before.
double PitchOf(const Pack& pack, int type)
{
    const auto rank = std::ranges::find(kPitchTypes, type) - std::begin(kPitchTypes);
    // The rank counts from the finest type. For size 600 and type 1, which has rank 4, 0.9 + 600 /
    // 560 is 1.971; times 1.1 to the fourth it is 2.886, rounded to 2.9 mm.
    return std::round((0.9 + EqualSide(pack) / 560) * std::pow(1.1, rank) * 10) / 10;
}

/// The packs of one size that the request allows, from the widest pitch to the finest.
std::vector<Pack> Variants(Pack pack, const Request& request)
{
    std::vector<Pack> variants;
    const int wanted = pack.counterFlow ? kCounterFlowPitchType : request.pitchType;
    // Widest first, because Search takes the first that is efficient enough.
    for (int type : kPitchTypes | std::views::reverse) {
        pack.pitchType = type;
        pack.pitch = PitchOf(pack, type);
        // The pitches are rounded to tenths, hence the tolerance for a given one. If none agrees
        // the list stays empty, which Search counts as a lack of efficiency.
        if (request.pitch > 0 ? std::abs(pack.pitch - request.pitch) < 0.05 : wanted == 0 || wanted == type)
            variants.push_back(pack);
    }
    return variants;
}

std::vector<int> SizesFor(const Request& request)
{
    std::vector<int> sizes;
    // Without a fixed size the value is a height for counter-flow packs, while the sizes are their
    // lengths: 1000 reaches to 1400, which makes 1350 the largest.
    const double reach = request.counterFlow && !request.size.fixed ? kHexagonLengthOverHeight : 1;
    std::ranges::copy_if(kSizes, std::back_inserter(sizes),
                         [&](int size) { return size <= request.size.value * reach; });
    // A fixed size becomes the largest listed one that does not exceed it: 1250 gives 1200, and
    // anything under 300 gives nothing.
    if (request.size.fixed && !sizes.empty())
        sizes = {sizes.back()};
    return sizes;
}

Pack FitWidth(const Request& request)
{
    Pack pack{.counterFlow = request.counterFlow, .inSeries = request.inSeries};
    // Clamped before the cast, as a double beyond the range of int has no defined conversion.
    const int width = static_cast<int>(std::clamp(request.width.value, 0.0, 1e5));
    pack.width = request.width.fixed ? width : (width - kFittingPlay) / 10 * 10;
    // 50 mm for each full 500 of width but at least 150: a width of 1180 gets 150, one of 2200
    // gets 200. It is taken out of the pack's width, not added to it.
    if (request.withBypass)
        pack.bypass = request.bypassWidth > 0 ? request.bypassWidth : std::max(150, pack.width / 500 * 50);
    return pack;
}

StreamRating Stream(const physics::RecoverySide& side, const AirStream& in, double difference, double dryTransfer)
{
    const double dry = 100 * dryTransfer / in.CapacityRate();
    // The drop is scaled to standard density: 100 Pa in air of nine tenths of it become 90. With
    // equal inlet temperatures there is nothing to divide by, so the dry efficiency serves for
    // both.
    return {.out = side.out,
            .velocity = side.faceVelocity,
            .drop = side.pressureDrop * in.air.Density() / AirStream::kStandardDensity,
            .actualDrop = side.pressureDrop,
            .efficiency = difference == 0 ? dry : 100 * (side.out.t - in.air.t) / difference,
            .dryEfficiency = dry};
}

/// Two packs that the streams pass in opposite order. The air between them settles in a few rounds.
physics::RecoveryRating RateSeries(const physics::PlatePack& model, const Duty& duty)
{
    constexpr int kRounds = 20;
    physics::RecoveryRating first;
    physics::RecoveryRating second;
    AirStream exhaustBetween = duty.exhaust;
    // Outdoor air enters the first pack, exhaust air the second. What the first gets on its
    // exhaust side is not known at the start, so it begins as the raw exhaust air and is replaced
    // after each round. Rate comes here only once a single pack has given a result for the same
    // duty.
    for (int round = 0; round < kRounds; ++round) {
        first = *RateRecovery(model, duty.outdoor, exhaustBetween);
        second = *RateRecovery(model, {first.supply.out, duty.outdoor.massFlow}, duty.exhaust);
        exhaustBetween.air = second.exhaust.out;
    }
    physics::RecoveryRating whole{second.supply, first.exhaust};
    whole.supply.pressureDrop += first.supply.pressureDrop;
    whole.exhaust.pressureDrop += second.exhaust.pressureDrop;
    whole.heatToSupply = first.heatToSupply + second.heatToSupply;
    const double one = first.dryTemperatureEfficiency;
    const double ratio = duty.outdoor.CapacityRate() / duty.exhaust.CapacityRate();
    // Two equal packs in counter-current, both with the first one's efficiency: 0.5 at equal
    // capacity rates gives (1 - 0.5) / (1 - 0.25), or 0.667.
    whole.dryTemperatureEfficiency = (2 * one - (1 + ratio) * one * one) / (1 - ratio * one * one);
    return whole;
}

} // namespace

double Pack::Length() const
{
    return counterFlow ? size : std::round(size * sqrt2);
}

double Pack::Height() const
{
    return counterFlow ? std::round(size / kHexagonLengthOverHeight) : Length();
}

double Pack::Face() const
{
    return counterFlow ? std::round(Height() / sqrt2) : size;
}

double Pack::Weight() const
{
    constexpr double kBypassPerSquareMetre = 9; // its wall, and the dampers over the whole face
    return Model(*this).Weight() + (bypass > 0 ? kBypassPerSquareMetre * Face() * (Face() + width) / 1e6 : 0);
}

bool Duty::IsValid() const
{
    return outdoor.massFlow > 0 && exhaust.massFlow > 0;
}

bool Rating::RisksFrost() const
{
    // The cold corner is some degrees below the mean of the leaving air.
    constexpr double kLowestSafeOutlet = 2;
    constexpr double kWet = 90;
    return heat > 0 && exhaust.out.t < kLowestSafeOutlet && exhaust.out.RelHumidity() > kWet;
}

Rating Rate(const Pack& pack, const Duty& duty)
{
    std::optional<physics::RecoveryRating> rated = RateRecovery(Model(pack), duty.outdoor, duty.exhaust);
    if (!rated)
        return {};
    if (pack.inSeries > 1)
        rated = RateSeries(Model(pack), duty);
    // The exhaust side gets this negated, so its efficiency comes out positive too: cooled from 20
    // to 8 against outdoor air at 0, it has 100 * -12 / -20, or 60.
    const double difference = duty.exhaust.air.t - duty.outdoor.air.t;
    const double dryTransfer = rated->dryTemperatureEfficiency * duty.outdoor.CapacityRate();
    return {Stream(rated->supply, duty.outdoor, difference, dryTransfer),
            Stream(rated->exhaust, duty.exhaust, -difference, dryTransfer), rated->heatToSupply};
}

Rating RateReference(const Pack& pack, const Duty& duty)
{
    // Goes through Rate, so packs in series count here as well. Of the duty only the outdoor flow
    // matters.
    return Rate(pack, {{Air{5, 0}, duty.outdoor.massFlow}, {Air{25, 0}, duty.outdoor.massFlow}});
}

double Referred(double efficiency, const Duty& duty)
{
    // 60 % at 1.2 kg/s of outdoor and 1.0 kg/s of exhaust air is referred to 72 %.
    return duty.IsValid() ? std::min(100.0, efficiency * duty.outdoor.massFlow / duty.exhaust.massFlow) : 0;
}

Found Search(const Request& request)
{
    if (!request.duty.IsValid())
        return {.refusal = Refusal::BadDuty};
    Pack pack = FitWidth(request);
    if (PlatesWidth(pack) < kNarrowestPlates)
        return {.refusal = Refusal::NoRoom};

    Found found{.refusal = Refusal::NoRoom};
    for (int size : SizesFor(request)) {
        pack.size = size;
        const std::vector<Pack> variants = Variants(pack, request);
        if (request.size.fixed && request.width.fixed && variants.size() == 1)
            return {variants};
        const auto efficient = std::ranges::find_if(variants, [&](const Pack& variant) {
            return RateReference(variant, request.duty).outdoor.dryEfficiency >= request.minEfficiency;
        });
        if (efficient == variants.end()) {
            // The refusal moves one way, from no room through efficiency to pressure drop, so it
            // names the furthest test that a size has reached.
            if (found.refusal == Refusal::NoRoom)
                found.refusal = Refusal::Efficiency;
            continue;
        }
        found.refusal = Refusal::PressureDrop;
        const Rating rating = Rate(*efficient, request.duty);
        if (std::max(rating.outdoor.drop, rating.exhaust.drop) <= request.maxDrop)
            found.packs.push_back(*efficient);
        if (found.packs.size() == request.mostPacks)
            break;
    }
    if (!found.packs.empty())
        found.refusal = Refusal::None;
    return found;
}

double Cost(const Pack& pack, const Finish& finish)
{
    constexpr double kSetUp = 140;
    constexpr double kPerKilogram = 7.5;
    constexpr double kDamperDrive = 70;
    constexpr double kDamperPerSquareMetre = 120;
    // The extras add up before they multiply the material, and leave the set-up alone:
    // counter-flow and coated make 1.52.
    const double extras = 1 + (pack.counterFlow ? 0.3 : 0) + (finish.coated ? 0.22 : 0) + (finish.sealed ? 0.06 : 0) +
                          (finish.reinforced ? 0.15 : 0);
    const double dampers = kDamperDrive + kDamperPerSquareMetre * pack.Face() * pack.width / 1e6;
    // Two in series double the packs but not the dampers.
    return std::round(pack.inSeries * (kSetUp + kPerKilogram * Model(pack).Weight() * extras) +
                      (pack.bypass > 0 && finish.withDampers ? dampers : 0));
}

} // namespace plate_packs
