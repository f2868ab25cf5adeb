// Answers for the two calculators of the maker INTERSAM from the finned-coil model. The calculator reports the coil
// at its design duty: the water flow that carries the capacity asked between the two water temperatures, and the air
// leaving with that capacity (at the outlet asked, or along the coil's own line for a capacity asked), the reserve of
// the rounded-up rows being the control valve's. Air and water drops, the
// velocities and the surfaces are those of the coil as built.

#include "makers/coils/intersam.h"

#include "core/numbers.h"
#include "physics/liquid_coil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace intersam {
namespace {

using namespace physics;

constexpr int kMaxRows = 12;
constexpr double kNoRows = 99; ///< The row figure of a fin pitch with which no coil of kMaxRows meets the duty.
constexpr double kPascalsPerMetreOfWater = 9806.65;
constexpr TubePattern kPattern32x28{0.03175, 0.0275, 0.0130};
constexpr double kFinThickness = 0.12e-3;

struct Calculator {
    int mode = mode::ByOutlet;
    double capacity = 0; ///< W, asked
    double airOutlet = 0;
    double outletHumidity = 0;
    double airFlow = 0; ///< m³/h
    double airIn = 0;
    double humidityIn = 0;
    double waterIn = 0;
    double waterOut = 0;
    int geometry = 0;
    int finPitch = 0; ///< from 1
    int tubesPerRow = 0;
    int length = 0;
    int rows = 0;
    int circuits = 0;

    AirStream Stream() const;
    /// The air that a duty by the outlet asks for: at the typed humidity, but no wetter than it came.
    Air AskedOutlet() const;
    double Duty() const;      ///< W
    double WaterFlow() const; ///< kg/s
    bool Heats(Library library) const { return library == Library::Heating; }
    FinnedCoil Coil(int pitch, int rowCount, int circuitCount) const;
    std::optional<LiquidCoilRating> Rate(const FinnedCoil& coil) const;
    std::optional<LiquidCoilRating> Built() const { return Rate(Coil(finPitch, rows, circuits)); }
    double RowFigure(int pitch) const;
    Air Outlet(Library library) const;
    std::vector<int> CircuitOptions() const;
};

std::array<Calculator, 2> calculators;

Calculator& Of(Library library)
{
    return calculators[library == Library::Heating ? 0 : 1];
}

AirStream Calculator::Stream() const
{
    const Air air = Air::FromRelHumidity(airIn, std::clamp(humidityIn, 0.0, 100.0));
    return AirStream::FromStandardVolume(air, airFlow / 3600);
}

Air Calculator::AskedOutlet() const
{
    const AirStream stream = Stream();
    const double x =
        outletHumidity > 0 ? std::min(stream.air.x, Air::FromRelHumidity(airOutlet, outletHumidity).x) : stream.air.x;
    return {airOutlet, x, stream.air.pressure};
}

double Calculator::Duty() const
{
    if (mode != mode::ByOutlet)
        return capacity;
    const AirStream stream = Stream();
    return stream.massFlow * std::abs(AskedOutlet().Enthalpy() - stream.air.Enthalpy());
}

double Calculator::WaterFlow() const
{
    const double rise = std::abs(waterIn - waterOut);
    const double cp = Liquid{}.At((waterIn + waterOut) / 2).specificHeat;
    return rise > 0 ? Duty() / (cp * rise) : 0;
}

FinnedCoil Calculator::Coil(int pitch, int rowCount, int circuitCount) const
{
    FinnedCoil coil{.pattern = geometry == geometry::FiveEighths ? kPattern60x30 : kPattern32x28,
                    .length = length / 1000.0,
                    .tubesPerRow = tubesPerRow,
                    .rows = rowCount,
                    .circuits = std::clamp(circuitCount, 1, std::max(tubesPerRow * rowCount, 1)),
                    .finThickness = kFinThickness};
    coil.finPitch = kFinPitches[std::clamp(pitch, 1, 3) - 1] / 1000;
    return coil;
}

std::optional<LiquidCoilRating> Calculator::Rate(const FinnedCoil& coil) const
{
    const double flow = WaterFlow();
    if (!(flow > 0 && airFlow > 0 && coil.IsBuildable()))
        return std::nullopt;
    return RateCoil(coil, Stream(), LiquidSupply{.inlet = waterIn, .massFlow = flow});
}

/// Where the capacity of whole rows, one circuit to a front tube, crosses the duty.
double Calculator::RowFigure(int pitch) const
{
    const double duty = Duty();
    double before = 0;
    for (int n = 1; n <= kMaxRows; ++n) {
        const std::optional<LiquidCoilRating> rating = Rate(Coil(pitch, n, tubesPerRow));
        if (!rating)
            return kNoRows;
        if (rating->air.capacity >= duty)
            return n - 1 + (duty - before) / (rating->air.capacity - before);
        before = rating->air.capacity;
    }
    return kNoRows;
}

Air Calculator::Outlet(Library library) const
{
    // The coil is built for the outlet asked; its control valve takes the reserve of the rounded-up rows.
    if (mode == mode::ByOutlet)
        return AskedOutlet();
    const AirStream stream = Stream();
    const double duty = Duty();
    if (const std::optional<LiquidCoilRating> built = Built()) {
        // Along the coil's own line from the inlet, as far as the duty takes the air.
        const double share = std::min(duty / built->air.capacity, 1.0);
        return {std::lerp(stream.air.t, built->air.airOut.t, share),
                std::lerp(stream.air.x, built->air.airOut.x, share), stream.air.pressure};
    }
    // Before the coil is known: a dry coil.
    const double sign = Heats(library) ? 1 : -1;
    return {stream.air.t + sign * duty / stream.CapacityRate(), stream.air.x, stream.air.pressure};
}

/// Every count of circuits whose passes are even and equal, from the fewest.
std::vector<int> Calculator::CircuitOptions() const
{
    std::vector<int> options;
    const int tubes = tubesPerRow * rows;
    for (int passes = tubes - tubes % 2; passes >= 2; passes -= 2) {
        if (tubes % passes == 0)
            options.push_back(tubes / passes);
    }
    return options;
}

double Number(const std::optional<LiquidCoilRating>& rating, double LiquidCoilRating::*member)
{
    return rating ? (*rating).*member : 0;
}

} // namespace

void Call(Library library, int ordinal)
{
    if (ordinal == fn::Start.Of(library))
        Of(library) = {};
}

void Call(Library library, int ordinal, int value)
{
    Calculator& c = Of(library);
    const auto is = [&](Ordinal function) { return ordinal == function.Of(library); };
    if (is(fn::Mode))
        c.mode = value;
    else if (is(fn::SetGeometry))
        c.geometry = value;
    else if (is(fn::SetFinPitch))
        c.finPitch = value;
    else if (is(fn::SetTubesPerRow))
        c.tubesPerRow = value;
    else if (is(fn::SetFinnedLength))
        c.length = value;
    else if (is(fn::SetRows))
        c.rows = value;
    else if (is(fn::SetCircuits))
        c.circuits = value;
}

void Call(Library library, int ordinal, double value)
{
    Calculator& c = Of(library);
    const auto is = [&](Ordinal function) { return ordinal == function.Of(library); };
    if (is(fn::SetAirOutlet))
        c.airOutlet = value;
    else if (is(fn::SetOutletHumidity))
        c.outletHumidity = value;
    else if (is(fn::SetAirTemperature))
        c.airIn = value;
    else if (is(fn::SetAirHumidity))
        c.humidityIn = value;
    else if (is(fn::SetWaterIn))
        c.waterIn = value;
    else if (is(fn::SetWaterOut))
        c.waterOut = value;
    // The water velocity is only the caller's estimate: the calculator works out its own from the circuits.
}

void Call(Library library, int ordinal, double value, int)
{
    Calculator& c = Of(library);
    if (ordinal == fn::SetCapacity.Of(library))
        c.capacity = value * 1000;
    else if (ordinal == fn::SetAirFlow.Of(library))
        c.airFlow = value;
}

void Call(Library library, int ordinal, double* out)
{
    const Calculator& c = Of(library);
    const auto is = [&](Ordinal function) { return ordinal == function.Of(library); };
    const auto built = [&] { return c.Built(); };
    const FinnedCoil coil = c.Coil(c.finPitch, std::max(c.rows, 1), c.circuits);
    if (is(fn::GetAirOutlet))
        *out = c.Outlet(library).t;
    else if (is(fn::GetWaterRise))
        *out = std::abs(c.waterIn - c.waterOut);
    else if (is(fn::GetFaceVelocity))
        *out = coil.FaceArea() > 0 ? c.airFlow / 3600 / coil.FaceArea() : 0;
    else if (is(fn::GetFaceArea))
        *out = coil.FaceArea();
    else if (is(fn::GetAirMassFlow))
        *out = c.Stream().massFlow;
    else if (is(fn::GetAirDensity))
        *out = c.Stream().air.Density();
    else if (is(fn::GetManifold))
        *out = c.WaterFlow() > 0 ? ConnectionFor(c.WaterFlow() / 1000).nominalSize / 25.0 : 0;
    else if (is(fn::GetWaterDrop))
        *out = Number(built(), &LiquidCoilRating::pressureDrop) / kPascalsPerMetreOfWater;
    else if (is(fn::GetTubeSurface))
        *out = std::numbers::pi * coil.Bore() * coil.TubeLength();
    else if (is(fn::GetWaterVelocity))
        *out = Number(built(), &LiquidCoilRating::velocity);
    else if (is(fn::GetSurface))
        *out = coil.Surface();
    else if (is(fn::GetAirDrop))
        *out = built() ? built()->air.pressureDrop / kPascalsPerMetreOfWater * 1000 : 0;
}

void Call(Library library, int ordinal, int* out)
{
    if (ordinal == fn::GetTubeCount.Of(library))
        *out = Of(library).tubesPerRow;
}

void Call(Library library, int ordinal, int which, double* out)
{
    const Calculator& c = Of(library);
    const auto is = [&](Ordinal function) { return ordinal == function.Of(library); };
    constexpr double kWatts = 1000;
    if (is(fn::GetCapacity) || is(fn::GetSensible)) {
        // Of the duty; the sensible share is that of air that only changes its temperature.
        const AirStream stream = c.Stream();
        const double duty = is(fn::GetCapacity)
                                ? c.Duty()
                                : std::min(c.Duty(), stream.CapacityRate() * std::abs(c.Outlet(library).t - c.airIn));
        *out = which == unit::KcalPerHour ? duty / kWatts * 860 : duty / kWatts;
    } else if (is(fn::GetWaterFlow)) {
        const double litresPerSecond = c.WaterFlow() / Liquid{}.At(c.waterIn).density * 1000;
        *out = which == unit::LitresPerHour ? litresPerSecond * 3600 : litresPerSecond;
    } else if (is(fn::GetRowFigure)) {
        *out = c.RowFigure(which + 1);
    } else if (is(fn::GetRowCapacity)) {
        const std::optional<LiquidCoilRating> one = c.Rate(c.Coil(which + 1, 1, c.tubesPerRow));
        *out = one ? one->air.capacity / kWatts : 0;
    }
}

int Call(Library library, int ordinal, int which, int* out)
{
    if (ordinal != fn::CircuitOption.Of(library))
        return -1;
    const std::vector<int> options = Of(library).CircuitOptions();
    if (which < 1 || which > std::ssize(options))
        return 1;
    *out = options[which - 1];
    return 0;
}

} // namespace intersam
