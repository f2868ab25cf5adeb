// Answers for Recuperator's plate server from the program's own model.

#include "makers/recovery/plate_server.h"

#include "core/format.h"
#include "makers/recovery/plate_packs.h"

#include <algorithm>
#include <cmath>

using namespace plate_packs;
using physics::Air;
using physics::AirStream;

namespace plate_server {
namespace {

constexpr int kEpoxy = 2;
constexpr double kStandardDifference = 1800;
constexpr double kReinforcedDifference = 3500;

Duty ReadDuty(const Input& input, const Condition& condition)
{
    // A flow in kg/h needs just the division by 3600. One in m³/h is taken at standard density,
    // whatever the pressure.
    const double density = input.flowUnit == FlowUnit::KilogramsPerHour ? 1 : AirStream::kStandardDensity;
    const auto read = [&](const Stream& stream) {
        return AirStream{Air::FromRelHumidity(stream.temperature, stream.humidity, input.pressure * 100),
                         stream.flow / 3600 * density};
    };
    return {read(condition.outdoor), read(condition.exhaust)};
}

Performance Perform(const Pack& pack, const Duty& duty)
{
    const Rating rating = Rate(pack, duty);
    const auto write = [](const StreamRating& stream) {
        return StreamResult{stream.out.t, stream.out.RelHumidity(), stream.velocity, std::round(stream.drop),
                            stream.actualDrop};
    };
    // The power loses its sign, so whether the outdoor air was heated or cooled shows in the
    // temperatures alone.
    return {.outdoor = write(rating.outdoor),
            .exhaust = write(rating.exhaust),
            .power = std::abs(rating.heat) / 1000,
            .efficiency = rating.outdoor.efficiency,
            .referredEfficiency = Referred(rating.outdoor.efficiency, duty),
            .dryEfficiency = rating.outdoor.dryEfficiency,
            .referredDryEfficiency = Referred(rating.outdoor.dryEfficiency, duty)};
}

/// Changes a duty that risks frost, by a value between `frosting` and `safe`, until it just does not.
Duty JustFreeOfFrost(const Pack& pack, Duty duty, double frosting, double safe, auto change)
{
    // Twelve halvings divide the interval by 4096, so 10 K shrink to about 0.002.
    constexpr int kHalvings = 12;
    for (int step = 0; step < kHalvings; ++step) {
        const double middle = (frosting + safe) / 2;
        change(duty, middle);
        (Rate(pack, duty).RisksFrost() ? frosting : safe) = middle;
    }
    // The last value tried may be one that frosts, so the duty is set once more.
    change(duty, safe);
    return duty;
}

Frost FindFrost(const Pack& pack, const Duty& duty)
{
    const AirStream& outdoor = duty.outdoor;
    // An early return leaves the onset at kNone. Past this line the duty is known to frost below 0
    // °C, which gives the search its two ends.
    if (outdoor.air.t >= 0 || !Rate(pack, duty).RisksFrost())
        return {};
    const Duty warmer = JustFreeOfFrost(pack, duty, outdoor.air.t, 0, [](Duty& d, double t) { d.outdoor.air.t = t; });
    const Duty less =
        JustFreeOfFrost(pack, duty, outdoor.massFlow, 0, [](Duty& d, double flow) { d.outdoor.massFlow = flow; });
    // The flow taken away goes round the pack and joins the supply air cold, so the heat still
    // gained is spread over the full outdoor flow: 10000 W at 1000 W/K lift it by 10 K.
    return {warmer.outdoor.air.t, (outdoor.massFlow - less.outdoor.massFlow) * 3600 / AirStream::kStandardDensity,
            outdoor.air.t + Rate(pack, less).heat / outdoor.CapacityRate()};
}

QString Name(const Pack& pack, const Input& input)
{
    // Dereferenced without a test: the pitch type comes from kPitchTypes by way of Search, and all
    // the types there have a letter. A type added there needs one in kPitchLetters too.
    const char letter = std::ranges::find(kPitchLetters, pack.pitchType, &std::pair<char, int>::second)->first;
    // Aluzinc wins over epoxy if both are asked for.
    const char* plates = input.aluzinc ? "AZ" : input.coating == kEpoxy ? "AC" : "AL";
    // The blank that ends the format is the fourth, after which the letter has to stand, as in BI
    // AL 600 800 C.
    QString name =
        Format("%s %s %d %d ", input.arrangement == Arrangement::Steel ? "FI" : "BI", plates, pack.size, pack.width) +
        QLatin1Char(letter);
    if (pack.bypass > 0)
        name += Format(" BP%d", pack.bypass);
    return input.reinforced ? name + " HP" : name;
}

} // namespace

bool RegisterServers()
{
    // The stand-ins are part of the program.
    return true;
}

Reply Calculate(const Input& input)
{
    // A positive size is exact here: 800 is fixed at 800, while -800 allows anything up to it.
    const auto extent = [](double size) { return Extent{std::abs(size), size > 0}; };
    const Duty duty = ReadDuty(input, input.design);
    // The fields left out keep their defaults, so the packs are cross-flow, the pitch follows from
    // the type and there are at most four.
    const Found found = Search({.duty = duty,
                                .size = extent(input.side),
                                .width = extent(input.width),
                                .withBypass = input.bypass,
                                .bypassWidth = static_cast<int>(input.bypassWidth),
                                .pitchType = input.pitchType,
                                .inSeries = input.twoInSeries ? 2 : 1,
                                .maxDrop = input.maxDrop,
                                .minEfficiency = input.minEfficiency});

    // The position is the value of Refusal, so the two orders must agree: no room gives 902.
    constexpr int kCodeOfRefusal[] = {0, 901, 902, 1001, 1002};
    Reply answer{kCodeOfRefusal[static_cast<int>(found.refusal)]};
    for (const Pack& pack : found.packs) {
        // The second case and the frost search have no say in the selection; a pack already chosen
        // is merely rated for them.
        answer.results.push_back(
            {.model = Name(pack, input),
             .count = 1,
             .side = pack.size,
             .width = pack.width,
             .freeWidth = pack.width - pack.bypass - 2 * kSideWall,
             .bypassWidth = pack.bypass,
             .weight = static_cast<int>(std::lround(pack.Weight())),
             .price = Cost(pack, {input.coating == kEpoxy, input.sealed, input.reinforced}),
             .maxDifferentialPressure = input.reinforced ? kReinforcedDifference : kStandardDifference,
             .ecodesignEfficiency = RateReference(pack, duty).outdoor.dryEfficiency,
             .design = Perform(pack, duty),
             .second = Perform(pack, ReadDuty(input, input.second)),
             .frost = FindFrost(pack, duty)});
    }
    return answer;
}

} // namespace plate_server
