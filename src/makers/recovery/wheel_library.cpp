/*
 * Answers selections for the four wheel families. Select finds the family's row, reads the
 * numbered input into a duty and a kind of wheel, tries one or more wave heights, and turns each
 * wheel it keeps into a name and a vector of results. The family decides throughout how an input
 * is read and which output places are filled. Nothing is kept between calls but the constant table
 * of makers.
 */
#include "makers/recovery/wheel_library.h"

#include "core/format.h"
#include "makers/recovery/wheel_range.h"
#include "physics/gas.h"

#include <algorithm>
#include <cmath>

namespace wheel {
namespace {

using physics::Air;
using sirelib::Vector;

constexpr double kPascalsPerBar = 1e5;

// The same rotor code differs between families: 6 is hygroscopic for Heatex and sorption for
// Klingenburg, so a code has to be compared with its own family's row.
struct Maker {
    Family family;
    int epoxy, hygroscopic, sorption; ///< Its rotor codes.
    double priceLevel;
    std::vector<double> waveHeights;
};

const Maker* FindMaker(double code)
{
    // Static, because callers keep a pointer to a row. Hoval's -1 matches no rotor code from 0 up.
    static const Maker makers[]{{Heatex, 1, 6, 5, 0.98, {1.5, 1.7, 2.0}},
                                {Klingenburg, 3, 2, 6, 1.04, {1.4, 1.6, 1.8}},
                                {KlingenburgSecond, 3, 2, 6, 1.04, {1.4, 1.6, 1.8}},
                                {Hoval, -1, 2, 3, 1.08, {1.4, 1.6, 1.9}}};
    const auto found = std::ranges::find(makers, static_cast<int>(code), &Maker::family);
    return found == std::end(makers) ? nullptr : found;
}

Duty ReadDuty(const Vector& input, Family family)
{
    const auto stream = [&](int flow, int pressure, int temperature, int humidity) {
        const double pascals = input[pressure] * kPascalsPerBar;
        // Hoval gives relative humidity in %, the others g/kg, which becomes kg/kg: 8 is 0.008.
        const Air air = family == Hoval ? Air::FromRelHumidity(input[temperature], input[humidity], pascals)
                                        : Air{input[temperature], input[humidity] / 1000, pascals};
        // Heatex counts cubic metres at 0 °C and standard pressure, so the stream's own pressure
        // does not alter the mass: 3600 m³/h is about 1.29 kg/s. The others go through
        // Duty::Stream, which scales by pressure.
        if (family == Heatex)
            return physics::AirStream{air, input[flow] / 3600 * CGas::GetDensity(0, 0, CGas::kStandardPressure)};
        return Duty::Stream(air, input[flow]);
    };
    return {stream(in::SupplyFlow, in::SupplyPressure, in::SupplyTemperature, in::SupplyHumidity),
            stream(in::ExhaustFlow, in::ExhaustPressure, in::ExhaustTemperature, in::ExhaustHumidity)};
}

Model ReadModel(const Vector& input, const Maker& maker)
{
    const int rotor = static_cast<int>(input[in::Rotor]);
    // The wave height stays 0 until Select sets it, which must happen before pricing, as ListPrice
    // divides by it. Drive codes run opposite ways: variable speed is 1 for Hoval and 2 for the
    // rest.
    return {.diameter = static_cast<int>(input[in::Diameter]),
            .speed = input[in::Speed],
            .coating = rotor == maker.sorption      ? Coating::Sorption
                       : rotor == maker.hygroscopic ? Coating::Hygroscopic
                                                    : Coating::None,
            .epoxy = rotor == maker.epoxy,
            .variableSpeed = maker.family == Hoval ? input[in::HovalDrive] == 1 : input[in::Drive] == 2};
}

/// The wave height, in tenths of a millimetre, follows the second dash; Klingenburg puts the matrix's letter first.
QString NameOf(const Model& model, const Vector& input, Family family)
{
    constexpr int kSegmentedHousing = 4;
    const char* finish = model.coating == Coating::Sorption      ? "S"
                         : model.coating == Coating::Hygroscopic ? "E"
                         : model.epoxy                           ? "K"
                                                                 : "P";
    const int wave = static_cast<int>(std::lround(10 * model.waveHeight));
    const char* drive = model.variableSpeed ? "V" : "C";
    if (family == Heatex || family == Hoval)
        return Format("%s%s-%04d-%03d-%s", family == Heatex ? "W" : "H", finish, model.diameter, wave, drive);
    // SecondMatrix takes precedence when it is set. Matrix 3 is the letter C, and numbers outside
    // 1 to 26 take the nearest letter, so 0 is A. A plain 900 mm constant-speed rotor with matrix
    // 3 and 1.6 mm waves reads "RRS-PT-C16-0900-C".
    const int matrix = static_cast<int>(input[in::SecondMatrix] > 0 ? input[in::SecondMatrix] : input[in::Matrix]);
    return Format("%s-%sT-%s%02d-%04d-%s", input[in::Housing] == kSegmentedHousing ? "RRSE" : "RRS", finish,
                  QString(QChar('A' + std::clamp(matrix, 1, 26) - 1)), wave, model.diameter, drive);
}

void AddHovalValues(Vector& values, const Model& model, const Duty& duty, const Vector& input)
{
    // Summer keeps the design mass flows and takes the supply's pressure for both airs; only
    // temperature and humidity change.
    Duty summerDuty = duty;
    const double pressure = duty.supply.air.pressure;
    summerDuty.supply.air =
        Air::FromRelHumidity(input[in::SummerSupplyTemperature], input[in::SummerSupplyHumidity], pressure);
    summerDuty.exhaust.air =
        Air::FromRelHumidity(input[in::SummerExhaustTemperature], input[in::SummerExhaustHumidity], pressure);
    const Rating design = Rate(model, duty);
    const Rating summer = Rate(model, summerDuty);

    // These three replace what ValuesOf wrote: the efficiency becomes the referred one, and the
    // humidities go from g/kg to %.
    values[out::Efficiency] = design.Referred(design.Temperature());
    values[out::SupplyHumidity] = design.supply.out.RelHumidity();
    values[out::ExhaustHumidity] = design.exhaust.out.RelHumidity();
    values[hoval::Count] = 1;
    // Copied, so ValuesOf must have filled the balanced efficiency first.
    values[hoval::BalancedEfficiency] = values[out::BalancedEfficiency];
    values[hoval::Efficiency] = design.Temperature();
    values[hoval::ActualSupplyDrop] = design.supply.pressureDrop;
    values[hoval::ActualExhaustDrop] = design.exhaust.pressureDrop;
    values[hoval::SummerEfficiency] = summer.Temperature();
    values[hoval::SummerHumidityEfficiency] = summer.Humidity();
    values[hoval::SummerReferredEfficiency] = summer.Referred(summer.Temperature());
    values[hoval::SummerSupplyDrop] = summer.supply.pressureDrop;
    values[hoval::SummerExhaustDrop] = summer.exhaust.pressureDrop;
    values[hoval::SummerSupplyTemperature] = summer.supply.out.t;
    values[hoval::SummerSupplyHumidity] = summer.supply.out.RelHumidity();
    values[hoval::SummerExhaustTemperature] = summer.exhaust.out.t;
    values[hoval::SummerExhaustHumidity] = summer.exhaust.out.RelHumidity();
    values[hoval::SummerPower] = summer.heatToSupply;
}

Vector ValuesOf(const Model& model, const Duty& duty, const Vector& input, const Maker& maker)
{
    const Rating rating = Rate(model, duty);
    const Rating reference = Rate(model, duty.Reference());
    // Starts at zero, so a place not written below, such as the warning without a frost risk,
    // reads 0.
    Vector values{};
    values[out::SupplyDrop] = values[out::ActualSupplyDrop] = rating.supply.pressureDrop;
    values[out::SupplyTemperature] = rating.supply.out.t;
    values[out::SupplyHumidity] = 1000 * rating.supply.out.x;
    values[out::SupplyVelocity] = rating.supply.faceVelocity;
    values[out::ExhaustDrop] = values[out::ActualExhaustDrop] = rating.exhaust.pressureDrop;
    values[out::ExhaustTemperature] = rating.exhaust.out.t;
    values[out::ExhaustHumidity] = 1000 * rating.exhaust.out.x;
    values[out::ExhaustVelocity] = rating.exhaust.faceVelocity;
    values[out::Power] = rating.heatToSupply;
    values[out::Efficiency] = rating.Temperature();
    values[out::HumidityEfficiency] = rating.Humidity();
    values[out::ReferredHumidityEfficiency] = rating.Referred(rating.Humidity());
    values[out::TotalEfficiency] = rating.total;
    values[out::Leakage] = rating.leakage;
    values[out::ReferenceEfficiency] = reference.Temperature();
    values[out::ReferenceSupplyDrop] = reference.supply.pressureDrop;
    values[out::ReferenceExhaustDrop] = reference.exhaust.pressureDrop;
    // Klingenburg's first family has to be asked again for balanced flows.
    if (maker.family != Klingenburg)
        values[out::BalancedEfficiency] = Rate(model, duty.Balanced()).Temperature();
    if (rating.frostRisk)
        values[out::Warning] = maker.family == Klingenburg ? kFrostWarning : kSecondFrostWarning;

    values[out::Side] = values[out::CasingWidth] = model.Side();
    values[out::Diameter] = model.diameter;
    values[out::Depth] = kCasingDepth;
    values[out::WaveHeight] = model.waveHeight;
    values[out::Speed] = model.speed;
    values[out::Weight] = std::round(model.Rotor().Weight());
    // A factor of 0 or less counts as 1: a list price of 2000 becomes 2080 at Klingenburg's level
    // of 1.04.
    values[out::Price] =
        std::round(model.ListPrice() * maker.priceLevel * (input[in::PriceFactor] > 0 ? input[in::PriceFactor] : 1));
    if (maker.family == Hoval)
        AddHovalValues(values, model, duty, input);
    return values;
}

} // namespace

bool IsFamily(double code)
{
    return FindMaker(code) != nullptr;
}

sirelib::Selection Select(const Vector& input)
{
    const Maker* maker = FindMaker(input[in::Family]);
    if (!maker)
        return {};
    const Duty duty = ReadDuty(input, maker->family);
    if (!duty.IsValid())
        return {};
    // The larger of the two rooms counts, and 0 in both means no limit on the side.
    const Limits limits{std::max(input[in::Room], input[in::SecondRoom]), input[in::MaxPressureDrop],
                        input[in::MinEfficiency]};

    sirelib::Selection selection;
    Model kind = ReadModel(input, *maker);
    // Each family has three wave heights and SmallestFor gives up to three diameters for each, so
    // a free choice yields nine candidates at most, in order of wave height.
    for (const double wave : input[in::WaveHeight] > 0 ? std::vector{input[in::WaveHeight]} : maker->waveHeights) {
        kind.waveHeight = wave;
        for (const Model& model : kind.diameter > 0 ? std::vector{kind} : SmallestFor(kind, duty, limits)) {
            const Vector values = ValuesOf(model, duty, input, *maker);
            // Needed for a diameter the caller names, which skips SmallestFor; the room and
            // efficiency limits are not applied then. A pressure limit of 0 does not mean none.
            if (std::max(values[out::SupplyDrop], values[out::ExhaustDrop]) <= limits.pressureDrop)
                selection.models.push_back({NameOf(model, input, maker->family), values});
        }
    }
    return selection;
}

} // namespace wheel
