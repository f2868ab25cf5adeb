// Answers the selection library's calls for plate exchangers from the program's own model.

#include "makers/recovery/plate_library.h"

#include "core/format.h"
#include "makers/recovery/plate_packs.h"

#include <algorithm>
#include <cmath>

using namespace plate_packs;
using physics::Air;
using physics::AirStream;
using sirelib::Vector;

namespace plate_library {
namespace {

/// How a family differs from the others.
struct Range {
    int family;
    bool counterFlow;
    // Multiplies the rounded result of Cost into the price answered: 1234 at 1.05 is 1295.7, which
    // Select rounds to 1296.
    double listOverCost;
    // Whether the design humidities come in as relative humidity in %; otherwise they are in g/kg.
    // Independent of the next field: Greenbox is asked in g/kg and answers in %, Recutech the
    // other way round.
    bool takesPercent = false;
    bool answersPercent = false;
    int frostFlag = 0;
};

constexpr Range kRanges[] = {
    {kHeatex, false, 1.6},
    {kKlingenburgFirst, false, 1.3},
    {.family = kGreenbox, .counterFlow = false, .listOverCost = 1.05, .answersPercent = true},
    {.family = kKlingenburgCross, .counterFlow = false, .listOverCost = 1.3, .frostFlag = kKlingenburgFrost},
    {.family = kKlingenburgCounter, .counterFlow = true, .listOverCost = 1.3, .frostFlag = kKlingenburgFrost},
    {kRecutech, true, 1.05, true, false, kRecutechFrost},
    {kHoval, false, 1.1, true, true},
};

constexpr int kHovalHeavySeries = 1;

const Range* FindRange(const Vector& input)
{
    // In the first-range mode the family input is not looked at. The comparison below sets an int
    // against a double, so a fractional number matches nothing and ends as a null pointer, which
    // Select tests for.
    const double family = input[in::Mode] == kFirstRangeMode ? double{kKlingenburgFirst} : input[in::Family];
    const auto found = std::ranges::find_if(kRanges, [&](const Range& range) { return range.family == family; });
    return found == std::end(kRanges) ? nullptr : found;
}

Duty ReadDuty(const Range& range, const Vector& input)
{
    constexpr double kNormalDensity = 1.293;
    // From bar to Pa: 1.013 becomes 101300.
    const double pressure = input[in::Pressure] * 1e5;
    // Turns the flows from m³/h into kg/s. Heatex counts at one fixed density, so 3600 m³/h is
    // 1.293 kg/s at whatever pressure; for the others the density follows the pressure, and half
    // of sea level halves the mass flow.
    const double density =
        range.family == kHeatex ? kNormalDensity : AirStream::kStandardDensity * pressure / Air::kSeaLevel;
    const auto stream = [&](in::Place flow, in::Place temperature, in::Place humidity) {
        const Air air = range.takesPercent ? Air::FromRelHumidity(input[temperature], input[humidity], pressure)
                                           : Air{input[temperature], input[humidity] / 1000, pressure};
        return AirStream{air, input[flow] / 3600 * density};
    };
    return {stream(in::OutdoorFlow, in::OutdoorTemperature, in::OutdoorHumidity),
            stream(in::ExhaustFlow, in::ExhaustTemperature, in::ExhaustHumidity)};
}

Request ReadRequest(const Range& range, const Vector& input)
{
    // A negative number means exactly this size, a positive one the most there is room for: -600
    // is fixed at 600, while 600 allows anything up to it. The plate server's inputs carry the
    // opposite sign.
    const auto extent = [&](in::Place place) { return Extent{std::abs(input[place]), input[place] < 0}; };
    // A pitch above 0 makes the search ignore the pitch type, so counter-flow ranges, which come
    // in one type, pass 0.
    Request request{.duty = ReadDuty(range, input),
                    .counterFlow = range.counterFlow,
                    .size = extent(in::Side),
                    .width = extent(in::Width),
                    .withBypass = input[in::Bypass] == 1,
                    .pitch = range.counterFlow ? 0 : input[in::Pitch],
                    .pitchType = static_cast<int>(input[in::PitchType]),
                    .inSeries = range.family == kHoval && input[in::Stages] == 2 ? 2 : 1,
                    .maxDrop = input[in::MaxDrop],
                    .minEfficiency = input[in::MinEfficiency],
                    .mostPacks = range.family == kHoval ? 3u : 6u};

    // Klingenburg's newer ranges take a given width for that of the plates, and add the bypass to it.
    const bool addsBypass = range.family == kKlingenburgCross || range.family == kKlingenburgCounter;
    if (addsBypass && request.width.fixed && request.withBypass) {
        // A fixed 3000 becomes 3150 overall, so the plates keep 3000 less the side walls. The
        // bypass width has to be set along with it: left at 0, FitWidth would take 300 at this
        // width and the plates would lose 150.
        request.bypassWidth = 150;
        request.width.value += request.bypassWidth;
    }
    return request;
}

QString Name(const Range& range, const Pack& pack, const Vector& input)
{
    const int tenths = static_cast<int>(std::lround(pack.pitch * 10));
    switch (range.family) {
    case kHeatex: return Format("H %04d/%04d-%03d", pack.size, pack.width, tenths);
    case kKlingenburgFirst: return Format("PW-%d-%.1f-%d", pack.size, pack.pitch, pack.width);
    case kKlingenburgCross: return Format("PWT-%d-%.1f-%d", pack.size, pack.pitch, pack.width);
    case kKlingenburgCounter: return Format("GS-%d-%d", pack.size, pack.width);
    case kRecutech: return Format("RC%d-%d", pack.size, pack.width);
    case kHoval:
        return Format("%s-%d/%.1f-%d", input[in::Pass] == kHovalHeavySeries ? "HS" : "HF", pack.size, pack.pitch,
                      pack.width);
    default: break;
    }
    // The letter is looked up by pitch type, with M for a type that is not in the table. The width
    // goes into the name in whole cm, so 855 mm reads 085.
    const auto letter = std::ranges::find(kGreenboxPitches, pack.pitchType, &std::pair<char, int>::second);
    return QString(input[in::SeriesV] == 1 ? "VX" : "GX") +
           QLatin1Char(letter == std::end(kGreenboxPitches) ? 'M' : letter->first) +
           Format("%04d/%03d-%03d", pack.size, pack.width / 10, tenths);
}

Finish ReadFinish(const Range& range, const Vector& input)
{
    const bool hoval = range.family == kHoval;
    // The input codes differ by family: coated is 1 for Hoval and Heatex but 2 elsewhere, sealed
    // is 3 for Hoval but 7 elsewhere. Recutech's price leaves out the bypass dampers, which Cost
    // would otherwise add.
    return {.coated = input[in::Coating] == (hoval || range.family == kHeatex ? 1 : 2),
            .sealed = input[in::Sealing] == (hoval ? 3 : 7),
            .reinforced = hoval ? input[in::Pass] == kHovalHeavySeries : input[in::SeriesV] == 1,
            .withDampers = range.family != kRecutech};
}

void WriteSizes(const Range& range, const Pack& pack, Vector& values)
{
    values[out::Weight] = std::round(pack.Weight());
    // The first Klingenburg range reports its width without the bypass: 1000 with a bypass of 150
    // gives 850 here, but 1000 for the other families. The free width below is 810 either way.
    values[out::Width] = pack.width - (range.family == kKlingenburgFirst ? pack.bypass : 0);
    values[out::Size] = pack.size;
    values[out::Count] = 1;
    values[out::BypassWidth] = pack.bypass;
    values[out::SideWall] = kSideWall;
    values[out::FreeWidth] = pack.width - pack.bypass - 2 * kSideWall;
    values[out::Face] = values[out::DamperHeight] = pack.Face();
    values[out::Length] = pack.Length();
    values[out::Height] = pack.Height();
    // The flat top of the hexagon: a counter-flow pack 1400 long is 1000 high and has 400. A
    // square pack is as long as it is high, so this comes to 0.
    values[out::FlatSide] = pack.Length() - pack.Height();
}

void WriteRating(const Range& range, const Rating& rating, Vector& values)
{
    const auto humidity = [&](const Air& air) { return range.answersPercent ? air.RelHumidity() : air.x * 1000; };
    values[out::OutdoorDrop] = std::round(rating.outdoor.drop);
    values[out::OutdoorActualDrop] = rating.outdoor.actualDrop;
    values[out::OutdoorTemperature] = rating.outdoor.out.t;
    values[out::OutdoorHumidity] = humidity(rating.outdoor.out);
    values[out::OutdoorVelocity] = rating.outdoor.velocity;
    values[out::Efficiency] = rating.outdoor.efficiency;
    values[out::DryEfficiency] = rating.outdoor.dryEfficiency;
    values[out::ExhaustDrop] = std::round(rating.exhaust.drop);
    values[out::ExhaustActualDrop] = rating.exhaust.actualDrop;
    values[out::ExhaustTemperature] = rating.exhaust.out.t;
    values[out::ExhaustHumidity] = humidity(rating.exhaust.out);
    values[out::ExhaustVelocity] = rating.exhaust.velocity;
    values[out::ExhaustEfficiency] = rating.exhaust.efficiency;
    values[out::ExhaustDryEfficiency] = rating.exhaust.dryEfficiency;
    values[out::Heat] = rating.heat;
    values[out::Flag] = rating.RisksFrost() ? range.frostFlag : 0;
}

void WriteReference(const Rating& reference, Vector& values)
{
    // With dry air and equal flows one number serves for both efficiencies. The drops belong to
    // the reference case too and stay unrounded, unlike those of the rating.
    values[out::EcodesignEfficiency] = values[out::BalancedEfficiency] = reference.outdoor.dryEfficiency;
    values[out::OutdoorReferenceDrop] = reference.outdoor.drop;
    values[out::ExhaustReferenceDrop] = reference.exhaust.drop;
}

/// Moves the answers to Hoval's places, and adds the summer case.
void WriteHoval(const Pack& pack, Duty duty, const Vector& input, Vector& values)
{
    using namespace hoval_out;
    values[Width] = pack.width;
    // From here on this reads what WriteRating and WriteReference left in the vector, so both have
    // to run first.
    values[DryEfficiency] = values[out::DryEfficiency];
    values[ReferredDryEfficiency] = Referred(values[DryEfficiency], duty);
    values[ReferredEfficiency] = Referred(values[out::Efficiency], duty);
    values[BalancedEfficiency] = values[out::BalancedEfficiency];
    values[OutdoorActualDrop] = values[out::OutdoorActualDrop];
    values[ExhaustActualDrop] = values[out::ExhaustActualDrop];

    // Kept before the outdoor air is replaced as a whole. The duty is a copy, so the caller's is
    // untouched, and its mass flows carry over: summer is rated at the same kg/s, not the same
    // m³/h.
    const double pressure = duty.outdoor.air.pressure;
    duty.outdoor.air =
        Air::FromRelHumidity(input[in::SummerOutdoorTemperature], input[in::SummerOutdoorHumidity], pressure);
    duty.exhaust.air =
        Air::FromRelHumidity(input[in::SummerExhaustTemperature], input[in::SummerExhaustHumidity], pressure);
    const Rating summer = Rate(pack, duty);
    values[SummerOutdoorDrop] = std::round(summer.outdoor.drop);
    values[SummerOutdoorTemperature] = summer.outdoor.out.t;
    values[SummerOutdoorHumidity] = summer.outdoor.out.RelHumidity();
    values[SummerExhaustDrop] = std::round(summer.exhaust.drop);
    values[SummerExhaustTemperature] = summer.exhaust.out.t;
    values[SummerExhaustHumidity] = summer.exhaust.out.RelHumidity();
    values[SummerHeat] = summer.heat;
    values[SummerEfficiency] = summer.outdoor.efficiency;
    values[SummerReferredEfficiency] = Referred(summer.outdoor.efficiency, duty);
    values[SummerDryEfficiency] = summer.outdoor.dryEfficiency;
    values[SummerReferredDryEfficiency] = Referred(summer.outdoor.dryEfficiency, duty);
}

/// Only Recutech says why it has nothing.
int ErrorNumber(const Range& range, Refusal refusal)
{
    // Indexed by Refusal, so the order must follow that enum: no room gives 3, too much pressure
    // drop 4.
    constexpr int kNumbers[] = {0, 1, 3, 4, 5};
    return range.family == kRecutech ? kNumbers[static_cast<int>(refusal)] : 0;
}

} // namespace

sirelib::Selection Select(const Vector& input)
{
    const Range* range = FindRange(input);
    // Both tests come before the request is read, since that dereferences the range and builds the
    // air from the pressure.
    if (!range || input[in::Pressure] <= 0)
        return {};
    const Request request = ReadRequest(*range, input);
    const Found found = Search(request);

    sirelib::Selection selection{.error = ErrorNumber(*range, found.refusal)};
    for (const Pack& pack : found.packs) {
        // Made anew for each pack, so places that a family leaves unwritten hold nothing from the
        // pack before.
        Vector values{};
        WriteSizes(*range, pack, values);
        WriteRating(*range, Rate(pack, request.duty), values);
        // The first range leaves these to further runs.
        if (range->family != kKlingenburgFirst)
            WriteReference(RateReference(pack, request.duty), values);
        values[out::Price] = std::round(Cost(pack, ReadFinish(*range, input)) * range->listOverCost);
        if (range->family == kHoval)
            WriteHoval(pack, request.duty, input, values);
        selection.models.push_back({Name(*range, pack, input), values});
    }
    return selection;
}

} // namespace plate_library
