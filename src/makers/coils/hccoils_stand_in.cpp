// Answers for the coils of the maker HCCOILS from the finned-coil model: 1/2" and 5/8" coils of up to ten rows, for
// water, glycol, steam and five refrigerants, priced in euros.

#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/hccoils.h"
#include "makers/coils/hccoils_range.h"
#include "makers/coils/stand_in_rating.h"
#include "physics/gas.h"
#include "physics/refrigerant_coil.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace hccoils {
namespace {

using namespace physics;

/// Of the geometry that the request asks for.
int MaxRows(const CoilExchangeInput& input)
{
    // The limit depends on the tube class, so the same row count may pass for one geometry and be
    // refused for the other.
    return range::RangeOf(input[in::TubeClass] == 2).maxRows;
}
constexpr double kUsualLiquidDrop = 50; // kPa
constexpr double kFrameSheet = 1.5;     // mm
using range::kMillimetresPerInch;

// The same object that the call for pairs fills, which is why the getters at the end serve both
// kinds of call.
range::LastCodes& last = range::Last();

/// An input out of the library's range.
struct OutOfRange {
    const char* name;
    double least, largest;
};

// One row of the table below: the place in the input, the name to report and the range that is
// accepted, ends included.
struct Limit {
    int place;
    const char* name;
    double least, largest;
};

constexpr Limit kLimits[] = {
    {in::FinPitch, "FinPitch", 4, 12},       {in::Height, "Height", 150, 3000}, {in::Length, "Length", 250, 4500},
    {in::GlycolShare, "GlycolShare", 0, 50}, {in::Coils, "Coils", 1, 2},
};

using coil_makers::AirOf;
using coil_makers::CoilOf;
using coil_makers::Rating;

// Null for `None` and for unknown codes; the constructor of `Selection` turns that into a refusal.
const Refrigerant* RefrigerantOf(double code)
{
    switch (WholePart(code)) {
    case refrigerant::R134a: return FindRefrigerant("R134a");
    case refrigerant::R22: return FindRefrigerant("R22");
    case refrigerant::R404A: return FindRefrigerant("R404A");
    case refrigerant::R410A: return FindRefrigerant("R410A");
    case refrigerant::R407C: return FindRefrigerant("R407C");
    default: return nullptr;
    }
}

// One request, checked and converted by the constructor and then rated by `Run`. It keeps a
// reference to the input, which must outlive it. Depending on the kind, either the liquid or the
// refrigerant is filled and the other keeps its defaults.
class Selection {
public:
    explicit Selection(const CoilExchangeInput& input);
    std::optional<Rating> Run() const;
    const AirStream& Stream() const { return m_stream; }
    bool Heats() const { return m_heats; }
    int Kind() const { return m_kind; }
    // The temperature at which the refrigerant changes phase in this coil, to be compared with the
    // air's; meaningful only for kinds without a liquid.
    double Saturation() const { return m_refrigerant.Heats() ? m_refrigerant.condensing : m_refrigerant.evaporating; }
    // Every calculation other than `Duty` rates the given rows, a 0 included.
    bool ByRows() const { return WholePart(m_input[in::Calculation]) != calculation::Duty; }

private:
    bool HasLiquid() const { return m_kind == kind::Heating || m_kind == kind::Cooling; }
    FinnedCoil BaseCoil() const;
    std::optional<Rating> Rate(FinnedCoil coil) const;

    const CoilExchangeInput& m_input;
    int m_kind;
    bool m_heats;
    AirStream m_stream;
    LiquidSupply m_liquid;
    RefrigerantSupply m_refrigerant;
};

// Refuses by throwing `OutOfRange`, so a `Selection` that exists has passed the checks. The order
// matters to the caller, since only the first input at fault is reported.
Selection::Selection(const CoilExchangeInput& input)
    : m_input(input), m_kind(WholePart(input[in::Kind])),
      m_heats(m_kind != kind::Cooling && m_kind != kind::DirectExpansion)
{
    // A 0 counts as not given and passes: 0 fins per inch becomes 10 in `CoilOf`, and 0 coils are
    // treated as 1.
    for (const Limit& limit : kLimits)
        if (input[limit.place] != 0 && (input[limit.place] < limit.least || input[limit.place] > limit.largest))
            throw OutOfRange{limit.name, limit.least, limit.largest};
    // When a duty is to be met the rows are the result, so the input's count is not looked at. The
    // negated form also refuses a NaN.
    if (ByRows() && !(input[in::Rows] >= 1 && input[in::Rows] <= MaxRows(input)))
        throw OutOfRange{"Rows", 1, double(MaxRows(input))};
    if (ByRows() && HasLiquid() && !(input[in::ConnectionSize] >= 1 && input[in::ConnectionSize] <= 9))
        throw OutOfRange{"ConnectionSizeIndex", 1, 9};

    const double t = input[in::AirTemperature];
    // Stands for steam, condensing and heating water coils, for which no humidity is read.
    Air air = Air::FromRelHumidity(t, 50);
    // This place also holds the steam's temperature and the height of a heating coil, so the flag
    // means something only in the two cooling branches below.
    const bool relative = input[in::HumidityKind] == 1;
    // Water coils and evaporators keep their humidity ratio in different places, 36 and 37, hence
    // two branches alike in all else. The ratio goes from g/kg to kg/kg: 8 becomes 0.008.
    if (m_kind == kind::Cooling)
        air = relative ? Air::FromRelHumidity(t, input[in::RelativeHumidity])
                       : Air{t, input[in::HumidityRatio] / 1000, Air::kSeaLevel};
    else if (m_kind == kind::DirectExpansion)
        air = relative ? Air::FromRelHumidity(t, input[in::RelativeHumidity])
                       : Air{t, input[in::EvaporatorHumidityRatio] / 1000, Air::kSeaLevel};
    if (!(input[in::AirFlow] > 0))
        throw OutOfRange{"AirFlow", 0.1, 30};
    // Back to standard air by the density at the inlet, as the program measures its flows.
    m_stream = AirStream::FromStandardVolume(air, input[in::AirFlow] * air.Density() / AirStream::kStandardDensity);

    if (HasLiquid()) {
        const int liquid = WholePart(input[in::Liquid]);
        const double share = liquid == liquid::Water ? 0 : input[in::GlycolShare] / 100;
        m_liquid = {Liquid::ByVolume(liquid == liquid::PropyleneGlycol ? Glycol::Propylene : Glycol::Ethylene, share),
                    input[in::LiquidIn], input[in::LiquidOut]};
        const double coils = std::max(input[in::Coils], 1.0);
        // An outlet of 0 means that the flow is given instead. It is for all the coils, so each
        // gets its part: 1 dm³/s over 2 coils at 1000 kg/m³ is 0.5 kg/s.
        if (m_liquid.outlet == 0)
            m_liquid.massFlow = input[in::LiquidFlow] / coils * m_liquid.liquid.At(m_liquid.inlet).density / 1000;
        // A heating liquid must enter warmer than the air and a cooling one no warmer than it. The
        // reported range therefore has the air's temperature as one of its ends.
        if ((m_liquid.inlet > t) != m_heats)
            throw OutOfRange{"WaterInletTemperature", m_heats ? t : -10, m_heats ? 150 : t};
        return;
    }
    if (m_kind == kind::Steam) {
        // For steam this place holds a pressure in bar, and 2 bar are 200000 Pa. Only without a
        // pressure does the temperature in the next place count.
        const double bar = input[in::CondensingTemperature];
        m_refrigerant = RefrigerantSupply::SaturatedSteam(bar > 0 ? Steam().DewTemperature(bar * 1e5)
                                                                  : input[in::SteamTemperature]);
    } else if (m_kind == kind::Condensing) {
        m_refrigerant = {.fluid = RefrigerantOf(input[in::CondenserRefrigerant]),
                         .change = RefrigerantSupply::Change::Condensing,
                         .condensing = input[in::CondensingTemperature],
                         .superheat = kCondenserSuperheat,
                         .subcooling = kCondenserSubcooling};
    } else {
        m_refrigerant = {.fluid = RefrigerantOf(input[in::EvaporatorRefrigerant]),
                         .evaporating = input[in::Evaporating]};
    }
    if (!m_refrigerant.fluid)
        throw OutOfRange{"Refrigerant", 1, 5};
    // The same rule as for the liquid: condensing must lie above the entering air, and evaporating
    // not above it.
    if ((Saturation() > t) != m_heats)
        throw OutOfRange{"RefrigerantTemperature", m_heats ? t : -30, m_heats ? 180 : t};
}

// The rows are not set here; `Run` sets them before each rating.
FinnedCoil Selection::BaseCoil() const
{
    return range::CoilOf(m_input[in::TubeClass] == 2, m_input[in::Length], m_input[in::Height], m_input[in::FinPitch],
                         WholePart(m_input[in::FinMaterial]));
}

// Rates one row count for a single coil. Takes the coil by value because the circuits are changed,
// and comes back empty where no usable rating exists, which `Run` takes as a row count to pass
// over.
std::optional<Rating> Selection::Rate(FinnedCoil coil) const
{
    const double given = m_input[in::Circuits];
    // From 1 to the number of tubes. `Run` refuses fewer than two tubes per row beforehand, which
    // keeps the upper bound from falling below the lower, as `std::clamp` requires.
    coil.circuits = std::clamp(WholePart(given), 1, coil.tubesPerRow * coil.rows);
    if (HasLiquid()) {
        const double limit = m_input[in::MaxLiquidDrop] > 0 ? m_input[in::MaxLiquidDrop] : kUsualLiquidDrop;
        // The drop limit guides only the choice of circuits; a count given by the caller is rated
        // as it is, whatever drop it causes.
        const auto rating =
            given > 0 ? RateCoil(coil, m_stream, m_liquid) : SelectCircuits(coil, m_stream, m_liquid, limit * 1000);
        // A liquid that would leave below its freezing point is no answer, even if the model can
        // rate it.
        if (!rating || rating->liquidOut < m_liquid.liquid.FreezingPoint())
            return std::nullopt;
        return Rating(*rating);
    }
    const auto rating =
        given > 0 ? RateCoil(coil, m_stream, m_refrigerant) : SelectCircuits(coil, m_stream, m_refrigerant);
    return rating ? std::optional<Rating>(*rating) : std::nullopt;
}

// Either rates the given rows once or looks for the fewest rows that meet the duty. Empty means
// that nothing fits, which `HCCoils` reports as a refusal.
std::optional<Rating> Selection::Run() const
{
    FinnedCoil coil = BaseCoil();
    if (coil.tubesPerRow < 2)
        throw OutOfRange{"Height", 150, 3000};
    if (ByRows()) {
        coil.rows = WholePart(m_input[in::Rows]);
        return Rate(coil);
    }
    const double coils = std::max(m_input[in::Coils], 1.0);
    // An outlet temperature takes precedence over a capacity, and 0 means not given. The capacity
    // is for all the coils: 20 kW over 2 coils asks 10000 W of each.
    const CoilDuty duty = m_input[in::AirOutlet] != 0
                              ? CoilDuty{CoilDuty::Kind::AirOutlet, m_input[in::AirOutlet]}
                              : CoilDuty{CoilDuty::Kind::Capacity, m_input[in::Capacity] * 1000 / coils};
    // Counting up makes the first success the coil with the fewest rows. A row count that cannot
    // be rated is skipped and does not end the search.
    for (coil.rows = 1; coil.rows <= MaxRows(m_input); ++coil.rows)
        if (const std::optional<Rating> rating = Rate(coil); rating && duty.IsMetBy(AirOf(*rating), m_heats))
            return rating;
    return std::nullopt;
}

QString CopperSize(double diameter)
{
    // Ascending, as the first size that holds the diameter within 0.1 mm is taken: 0.020 m is too
    // much for 3/4" and gives 7/8". Above the last size the last one is returned.
    constexpr std::pair<double, const char*> kSizes[] = {
        {0.0127, "1/2"},   {0.0159, "5/8"},   {0.0191, "3/4"},  {0.0222, "7/8"},   {0.0286, "1,1/8"},
        {0.0349, "1,3/8"}, {0.0413, "1,5/8"}, {0.054, "2,1/8"}, {0.0667, "2,5/8"}, {0.0794, "3,1/8"}};
    for (const auto& [size, text] : kSizes)
        if (diameter <= size + 1e-4)
            return QString(text) + '"';
    return "3,1/8\"";
}

// Writes the answer for one coil or for the stacked coils of a section. The common places come
// first, then those whose meaning changes with the kind: place 44, for instance, is a humidity, a
// temperature or a pressure drop.
void Describe(const CoilExchangeInput& input, const Selection& selection, const Rating& rating, COILMULTIRESULT& r)
{
    const FinnedCoil& coil = CoilOf(rating);
    const CoilAirSide& air = AirOf(rating);
    const double coils = std::max(input[in::Coils], 1.0);
    const Air leaving = coil_makers::BalancedOutlet(selection.Stream(), air, selection.Heats());
    const double length = RoundDecimals(coil.length * 1000, 0);
    const double height = RoundDecimals(coil.Height() * 1000, 0);
    r[0] = double{kAnswer};
    r[out::AirOutlet] = leaving.t;
    r[out::Rows] = double(coil.rows);
    // The rating is of one coil in W: 10000 W with 2 coils is shown as 20 kW. Flows are multiplied
    // likewise, while weight and price stay those of one coil.
    r[out::Capacity] = air.capacity * coils / 1000;
    r[out::AirDrop] = air.pressureDrop;
    r[out::FaceVelocity] = input[in::AirFlow] / coil.FaceArea();
    r[out::Weight] = RoundDecimals(coil.Weight(), 1);
    r[out::Height] = height * coils;
    r[out::Length] = length;
    r[out::Volume] = coil.Volume() * 1000;
    r[out::Circuits] = double(coil.circuits);
    r[out::Depth] = RoundDecimals(coil.Depth() * 1000, 0);
    r[out::FrameSheet] = kFrameSheet;
    r[out::OverallHeight] = height * coils + range::kFrameHeight;
    r[out::OverallLength] = length + range::kFrameLength;
    r[out::Price] = range::RangeOf(input[in::TubeClass] == 2).PriceOf(coil);
    r[out::Coils] = coils;
    const char* tube = input[in::TubeClass] == 2 ? "5/8" : "1/2";
    last.supply = range::CodeOf(tube, coil);
    // A single coil has no partner in an exhaust, so this text stays empty.
    last.exhaust.clear();
    if (const auto* liquid = std::get_if<LiquidCoilRating>(&rating)) {
        r[out::LiquidFlow] = liquid->volumeFlow * 1000 * coils;
        r[out::LiquidVelocity] = liquid->velocity;
        r[out::LiquidOut] = liquid->liquidOut;
        r[out::LiquidDrop] = liquid->pressureDrop / 1000;
        r[out::FluidDrop] = std::min(leaving.RelHumidity(), 100.0);
        r[out::SensibleRatio] = air.sensibleRatio;
        last.connection = range::SteelSize(liquid->connection.bore);
        return;
    }
    const auto& gas = std::get<RefrigerantCoilRating>(rating);
    r[out::LiquidDrop] = gas.pressureDrop / 1000;
    // From kg/s of one coil to kg/h of all: 0.02 kg/s with 2 coils is 144 kg/h.
    r[out::RefrigerantFlow] = gas.massFlow * 3600 * coils;
    if (selection.Kind() == kind::Steam) {
        r[out::CondensingTemperature] = Steam().DewPressure(selection.Saturation()) / 1e5;
        r[out::FluidDrop] = selection.Saturation();
        // Steam has its flow in the place that holds the sensible ratio of the cooling kinds, in
        // addition to the usual place for the flow.
        r[out::SensibleRatio] = gas.massFlow * 3600 * coils;
        // `SteelSize` compares bores, so nine tenths of the line's diameter stand for its bore: a
        // line of 0.030 m counts as 0.027 m and gives 1".
        last.connection = range::SteelSize(gas.vapourLine * 0.9);
    } else if (selection.Kind() == kind::Condensing) {
        r[out::CondensingTemperature] = selection.Saturation();
        r[out::FluidDrop] = gas.pressureDrop / 1000;
        last.connection = CopperSize(gas.vapourLine);
    } else {
        r[out::FluidDrop] = std::min(leaving.RelHumidity(), 100.0);
        r[out::SensibleRatio] = air.sensibleRatio;
        last.connection = CopperSize(gas.vapourLine);
    }
}

} // namespace

// Checks, rates and describes one request. Refusals from any of these steps end in the handler
// below.
int HCCoils(const CoilExchangeInput& input, COILMULTIRESULT& result)
{
    // Done first, so that after a refusal the getters give empty texts and not those of an earlier
    // coil.
    last = {};
    try {
        const Selection selection(input);
        const std::optional<Rating> rating = selection.Run();
        // Names the input that the caller can change: the rows where they were given, otherwise
        // the duty that no row count meets. Both report the range of rows.
        if (!rating)
            throw OutOfRange{selection.ByRows() ? "Rows" : "Duty", 1, double(MaxRows(input))};
        Describe(input, selection, *rating, result);
        // Too fast an air flow is still an answer, with all places filled; only the return value
        // carries the remark.
        return AirOf(*rating).faceVelocity > 3.5 ? kAnswerWithRemarks : kAnswer;
    } catch (const OutOfRange& refused) {
        result[out::Name] = QString(refused.name);
        result[out::Least] = refused.least;
        result[out::Largest] = refused.largest;
        return kRefused;
    }
}

// Gives the text of the latest call, single or pair. It has to be fetched before the next call,
// which clears it.
QString HCCOILSGetCodeSupply()
{
    return last.supply;
}

QString HCCOILSGetCodeExhaust()
{
    return last.exhaust;
}

QString HCCOILSGetSuctionConnection()
{
    // Only single coils set this text; after a pair it is empty.
    return last.connection;
}

} // namespace hccoils
