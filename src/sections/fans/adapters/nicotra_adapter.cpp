/*
 * Selects fans with Nicotra's library and turns its results into the program's candidates. The fan
 * type gives a list of series and the fan series a range of places in it; CalcolaNicotra asks the
 * library for each place in turn, and Convert drops what may not be offered. One results array
 * serves all these calls, and its valid marks keep a fan from being taken twice.
 * RefreshNicotraCurves later asks for the map of the chosen fan by the name that Convert stored.
 */
#include "core/config.h"
#include "core/numbers.h"
#include "makers/fans/nicotra.h"
#include "model/offer/offer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"

namespace {

constexpr double kHottestAir = 60; // °C that the library calculates for
constexpr float kLargestSize = 1200;
// Starting at 5 passes over the blank behind the type: in a name such as AT 15-11 S the blanks are
// at 2 and 8, and the series read is S.
constexpr int kSeriesFrom = 5; ///< The series stands after the first blank from here on.
constexpr int kSeriesLength = 9;

/// Nicotra's series of each fan type, by the place that the fan series gives.
QStringList SeriesOfType(int fanType)
{
    // The places have to match PlacesOfSeries. An empty text is a place for which the type has no
    // series, and it is not asked.
    switch (fanType) {
    case val::ForwardFan: return {"AT-S", "AT-G2L", "", "AT-TIC", ""};
    case val::BackwardFan: return {"", "RDH-R", "RDH-K", "RDH-K1", "RDH-K2"};
    case val::AirfoilFan: return {"", "RDA-R", "RDA-K", "RDA-K1", "RDA-K2"};
    default: return {};
    }
}

/// Standard 0 asks the first two places, heavy 1 the last two, reinforced 2 the middle one, light 4 none.
std::pair<int, int> PlacesOfSeries(int series)
{
    // Both ends are included, so {1, 0} is an empty range. Series 1 asks a forward fan for AT-TIC
    // alone, since its last place is empty.
    switch (series) {
    case 0: return {0, 1};
    case 1: return {3, 4};
    case 2: return {2, 2};
    case 4: return {1, 0};
    default: return {0, 0};
    }
}

/// Results that are not offered: of another kind, too large, or of the twin sizes that the units cannot take.
std::optional<RISVENT> Convert(const CVentMandata& fan, NicotraResult& result)
{
    if (!QString::fromLatin1(result.remark).trimmed().isEmpty() || result.size > kLargestSize)
        return std::nullopt;
    const QString name = QString::fromLatin1(result.name).trimmed();
    if (name == "AT 22-15 TIC" || name == "AT 28-28 TIC")
        return std::nullopt;
    const qsizetype blank = name.indexOf(' ', kSeriesFrom);
    const QString series = blank < 0 ? QString() : name.mid(blank + 1).trimmed().left(kSeriesLength);
    // Of series X1 only the names ending in -0 X1 are kept.
    if (series == "X1" && !name.endsWith("-0 X1"))
        return std::nullopt;

    RISVENT candidate;
    // Kept with its blanks; RefreshNicotraCurves trims it before it asks for the curves.
    candidate.fanCode = QString::fromLatin1(result.name);
    candidate.modelName = candidate.fanCode.left(15);
    candidate.description = candidate.fanCode.left(25);
    candidate.seriesCode = series;
    candidate.erpYear =
        fan.Has(acc::FanType, val::ForwardFan) && !fan.Has(acc::FanMotorKind, val::AtexMotor) ? 2015 : 0;
    // The library gives a fraction: 0.65 becomes 65 percent.
    candidate.totalEfficiency = 100 * result.totalEfficiency;
    candidate.totalPressure = result.totalPressure;
    candidate.staticPressure = result.staticPressure;
    candidate.dynamicPressure = result.dynamicPressure;
    candidate.speed = WholePart(result.speed);
    // Holds the speed as the library gave it, while the field above has it as a whole number.
    candidate.controlVoltage = result.speed;
    candidate.absorbedPower = result.absorbedPower;
    candidate.outletVelocity = result.outletVelocity;
    candidate.soundPowerInlet = result.soundPowerInlet;
    candidate.soundPowerInletA = result.soundPowerInletA;
    candidate.maxSpeed = WholePart(result.maxSpeed);
    candidate.motorPowerSingle = candidate.auxValue3 = result.motorPower;
    candidate.fanSize = WholePart(result.size);
    candidate.fanCount = fan.nVentTot;
    std::ranges::copy(result.outletOctaves, candidate.outletOctaves.begin());
    std::ranges::copy(result.inletOctaves, candidate.inletOctaves.begin());
    return candidate;
}

/// A result that is dropped stays not taken, and is dropped again by a later count of the same calculation.
void ConvertiRisultatiNicotra(const CVentMandata& fan, NicotraResults& results, int count,
                              std::vector<RISVENT>& candidates)
{
    for (int n = 0; n < count; ++n) {
        NicotraResult& result = results[static_cast<size_t>(n)];
        if (std::optional<RISVENT> candidate = Convert(fan, result)) {
            // Marks the result as taken. If the next place is empty, no call refills the array,
            // and the count then stops at this mark instead of adding the fan again.
            result.valid = 0;
            candidates.push_back(*candidate);
        }
    }
}

} // namespace

bool CalcolaNicotra(CVentMandata& fan, std::vector<RISVENT>& candidates)
{
    NicotraResults results{};
    // The limit is written into the section's duty and stays there: air at 80 °C is 60 °C from
    // here on. It has to come before the request, which copies the temperature.
    fan.duty.tempAria = std::min(fan.duty.tempAria, kHottestAir);
    fan.request.incrPotenza = std::max(fan.request.incrPotenza, GetConfigValue("NICOTRA_MIN_MOTMARGIN"));
    // A margin of 20 percent gives a factor of 1.2.
    const NicotraRequest request{.temperature = fan.duty.tempAria,
                                 .altitude = fan.Offer().unit.ALTITUDINE,
                                 .airFlow = fan.duty.portata * fan.request.perc / 100,
                                 .pressure = fan.duty.designPressure,
                                 .marginFactor = 1 + fan.request.incrPotenza / 100};
    const QStringList series = SeriesOfType(fan.GetValAccessorio(acc::FanType));
    const auto [first, last] = PlacesOfSeries(fan.request.serie);
    // The test for an empty list keeps a fan type without series from being indexed.
    for (int place = first; place <= last && !series.isEmpty(); ++place) {
        if (!series[place].isEmpty())
            Nicotra().Select(request, series[place].toLatin1(), results);
        // Counts the results up to the first that is not valid. The array starts zeroed, so
        // without a call the count is 0.
        const auto taken = std::ranges::find_if(results, [](const NicotraResult& result) { return result.valid <= 0; });
        ConvertiRisultatiNicotra(fan, results, static_cast<int>(taken - results.begin()), candidates);
    }
    // True even when no fan was added; only the candidates tell.
    return true;
}

bool RefreshNicotraCurves(CVentMandata& fan)
{
    using Curve = NicotraLibrary::Curve;
    const QByteArray name = fan.m_RisVent.fanCode.trimmed().toLatin1();
    const std::pair<Curve, FanCurveKind> kCalls[] = {{Curve::Speed, FanCurveKind::Speed},
                                                     {Curve::Efficiency, FanCurveKind::Efficiency},
                                                     {Curve::Power, FanCurveKind::Power},
                                                     {Curve::Sound, FanCurveKind::Sound}};
    // The kind is the index of the buffer, so the curves land in the right one whatever the order
    // of the calls.
    for (const auto& [call, kind] : kCalls)
        Nicotra().GetCurve(call, name, fan.curveBuffers[static_cast<size_t>(kind)]);
    return true;
}
